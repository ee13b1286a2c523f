#pragma once
// The support contacts (optional settings) and the links that reach them: a
// mail with subject and body, the chat app's send link, the messenger account.
#include <QString>
#include <QUrl>

namespace SupportLinks {
QString mailAddress();
QString phone();
QString messenger();
// mailto: with the subject and body percent-escaped (spaces as %20).
QUrl mail(const QString& address, const QString& subject, const QString& body);
// The chat app's send link for `phone` with a greeting.
QUrl chat(const QString& phone, const QString& text);
// Opens a mailto: or web link through the link handler (or its test seam).
bool open(const QUrl& url);
}  // namespace SupportLinks
