#include "wallet/WalletCommon.h"

#include "core/GS.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSet>
#include <QUrl>
#include <cmath>

#include "core/Language.h"
#include "core/PopupBase.h"
#include "core/Read.h"
#include "core/ScreenBus.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "platform/Engine.h"
#include "platform/Money.h"

namespace {
QSet<QString>& flying() {
    static QSet<QString> s;
    return s;
}
// Owns the answer waits on the engine clock; lives with the application.
QObject* waits() {
    static QPointer<QObject> o;
    if (!o) o = new QObject(QCoreApplication::instance());
    return o;
}
QString waitName(const QString& en) { return "answer:" + en; }
// Requests whose answer comes under another event name.
QString requestOf(const QString& answer) {
    if (answer == "manualWithdrawReq") return "placeWithdrawRequest";
    if (answer == "placeWithdrawReuest") return "withdrawMoney";
    if (answer == "manualDeposit") return "placeDepositRequest";
    return answer;
}
}  // namespace

namespace Wallet {
bool sendOnce(const QString& en, const Json& data, double busySeconds) {
    if (flying().contains(en)) return false;
    flying().insert(en);
    if (busySeconds > 0) Ui::showBusy(busySeconds);
    Ui::send(en, data);
    // Some requests are never answered: after the bound the key works again
    // and the player hears why nothing happened.
    Engine::get().invoke(waits(), waitName(en), kAnswerWait, [en] {
        if (!flying().remove(en)) return;
        Ui::hideBusy();
        Ui::alert(QCoreApplication::translate("Wallet", "No answer from the server yet. Please try again."), "Alert");
    });
    return true;
}
bool inFlight(const QString& en) { return flying().contains(en); }
void settle(const QString& answerEvent) {
    for (const QString& en : {answerEvent, requestOf(answerEvent)}) {
        flying().remove(en);
        Engine::get().cancelInvoke(waits(), waitName(en));
    }
}
void settleAll() {
    flying().clear();
    Engine::get().cancelInvokes(waits());
}

QString shownDate(const QString& cd, std::optional<QTimeZone> zone) {
    const QString t = cd.trimmed();
    if (t.isEmpty() || t.size() > 40) return "-";
    QDateTime d = Read::dateTime(t);
    if (!d.isValid()) return "-";
    d = zone ? d.toTimeZone(*zone) : d.toLocalTime();
    const int h = d.time().hour() % 12 == 0 ? 12 : d.time().hour() % 12;
    return QStringLiteral("%1:%2 | %3")
        .arg(h, 2, 10, QChar('0'))
        .arg(d.time().minute(), 2, 10, QChar('0'))
        .arg(Language::locale().toString(d.date(), "dd-MMM-yyyy"));
}

Tone statusTone(const QString& status) {
    const QString s = status.trimmed().toLower();
    if (s == "success" || s == "payment done") return Tone::Good;
    static const QSet<QString> bad{"rejected", "failed", "failure", "cancelled", "canceled", "declined"};
    return bad.contains(s) ? Tone::Bad : Tone::Neutral;
}
Deposit depositState(const QString& status) {
    static const QSet<QString> credited{"", "success", "successful", "completed", "complete", "credited", "paid"};
    const QString s = status.trimmed().toLower();
    if (credited.contains(s)) return Deposit::Credited;
    return statusTone(s) == Tone::Bad ? Deposit::Failed : Deposit::Pending;
}
QColor toneColor(Tone t) { return t == Tone::Good ? Theme::kGreen : t == Tone::Bad ? Theme::kRed : Theme::kInkSoft; }
QString statusLabel(const QString& status) {
    const QString s = status.trimmed().left(40);
    if (s.isEmpty()) return "-";
    return s.left(1).toUpper() + s.mid(1).toLower();
}

QString maskedAccount(const QString& accountNumber) {
    if (accountNumber.size() < 4) return "xxxx";
    return "xxxx" + accountNumber.right(4);
}

QString pictureAddress(const QString& url, const QString& base) {
    const QString scheme = QUrl(url.trimmed()).scheme().toLower();
    if (scheme == "http" || scheme == "https") return url.trimmed();
    QString u = url;
    u.remove("http:\\/\\/");
    u.remove('\\');
    u.replace(' ', "%20");
    return base + u;
}

std::optional<qint64> withdrawalAmount(const QString& typed, Money::Cash winnCash) {
    if (typed.trimmed().isEmpty()) {
        Ui::alert(QCoreApplication::translate("WalletCommon", "Please enter withdrawal amount"),
                  QCoreApplication::translate("WalletCommon", "Alert"));
        return std::nullopt;
    }
    const auto amount = Money::parseWhole(typed);
    if (!amount) {
        Ui::alert(QCoreApplication::translate("WalletCommon", "Please enter the amount in whole rupees"),
                  QCoreApplication::translate("WalletCommon", "Alert"));
        return std::nullopt;
    }
    if (*amount <= 0) {
        Ui::alert(QCoreApplication::translate("WalletCommon", "Amount should greater then ₹1"),
                  QCoreApplication::translate("WalletCommon", "Alert"));
        return std::nullopt;
    }
    if (winnCash < Money::Cash::whole(*amount)) {
        Ui::alert(QCoreApplication::translate("WalletCommon", "You don't have enough cash to withdraw"),
                  QCoreApplication::translate("WalletCommon", "Alert"));
        return std::nullopt;
    }
    return amount;
}

QGridLayout* presetGrid(PopupBase* owner, const Presets& amounts, PresetButtons& out, std::function<void(int)> select) {
    auto* grid = new QGridLayout;
    for (int i = 0; i < int(amounts.size()); ++i) {
        auto* b = Theme::button(Money::rupees(amounts[size_t(i)]), owner->panel(), Theme::Button::Secondary);
        b->setObjectName(QStringLiteral("amount%1").arg(i));
        QObject::connect(b, &QPushButton::clicked, owner, [select, i] { select(i); });
        out[size_t(i)] = b;
        grid->addWidget(b, i / 3, i % 3);
    }
    return grid;
}

void markPreset(const PresetButtons& buttons, int index, QLineEdit* field, int amount) {
    for (int i = 0; i < int(buttons.size()); ++i) buttons[size_t(i)]->setEnabled(i != index);
    field->setText(QString::number(amount));
}

QLabel* note(const QString& text, QWidget* parent, double size) {
    auto* l = Theme::label(text, parent, size, false, Theme::kInkSoft);
    l->setWordWrap(true);
    return l;
}

QPushButton* keyButton(PopupBase* owner, const QString& key, const QString& text, bool primary) {
    auto* b = Theme::button(text, owner->panel(), primary ? Theme::Button::Primary : Theme::Button::Secondary);
    b->setObjectName(key);
    owner->bindKey(b, key);
    return b;
}

QLineEdit* field(QWidget* parent, const QString& name, const QString& placeholder, int maxLength) {
    auto* f = Theme::lineEdit(parent, placeholder);
    f->setObjectName(name);
    f->setMaxLength(maxLength);
    return f;
}
}  // namespace Wallet
