#include "account/SupportLinks.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrlQuery>

#include "core/UiServices.h"
#include "platform/AppSettings.h"

namespace {
QString escaped(const QString& text) {
    // Spaces become %20, and a "+" never stands for a space in a mail client.
    return QString::fromLatin1(QUrl::toPercentEncoding(text)).replace("+", "%20");
}
}  // namespace

namespace SupportLinks {
QString mailAddress() { return AppSettings::current().supportMail; }
QString phone() { return AppSettings::current().supportPhone; }
QString messenger() { return AppSettings::current().supportMessenger; }

QUrl mail(const QString& address, const QString& subject, const QString& body) {
    static const QRegularExpression plain("^[^\\s@?&#/]+@[^\\s@?&#/]+$");
    if (!plain.match(address).hasMatch()) return {};
    return QUrl("mailto:" + address + "?subject=" + escaped(subject) + "&body=" + escaped(body), QUrl::StrictMode);
}

QUrl chat(const QString& number, const QString& text) {
    QString digits = number;
    digits.remove(QRegularExpression("[^0-9]"));
    if (digits.isEmpty()) return {};
    return QUrl("https://api.whatsapp.com/send?phone=" + digits + "&text=" + escaped(text), QUrl::StrictMode);
}

bool open(const QUrl& url) {
    if (!url.isValid() || url.isEmpty()) return false;
    if (url.scheme() != "mailto") return Ui::openLink(url.toString());
    if (Ui::linkOpener) Ui::linkOpener(url);
    else QDesktopServices::openUrl(url);
    return true;
}
}  // namespace SupportLinks
