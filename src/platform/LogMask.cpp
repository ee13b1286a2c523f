#include "platform/LogMask.h"

#include <QRegularExpression>

#include "platform/JsonReader.h"

namespace {
QStringList& exact() {
    static QStringList k{"token",
                         "otp",
                         "password",
                         "pass",
                         "oldpassword",
                         "newpassword",
                         "confirmpassword",
                         "pin",
                         "adhar",
                         "adharno",
                         "aadhaar",
                         "aadhar",
                         "aadhaarno",
                         "aadharno",
                         "utr",
                         "utrno",
                         "refno",
                         "referenceno",
                         "transactionid",
                         "txnid",
                         "txnref",
                         "upi",
                         "upiid",
                         "vpa",
                         "merchantupi",
                         "accountno",
                         "accountnumber",
                         "accno",
                         "bankaccount",
                         "firebase_token",
                         "fcm",
                         "did",
                         "deviceid",
                         "device_id",
                         "serialnumber",
                         "imei",
                         "ifsc",
                         "ifsccode",
                         "secret",
                         "auth"};
    return k;
}
// Parts of key names that always mean a secret.
const char* kParts[] = {"token",  "password", "otp",       "adhar",         "aadhaar",
                        "aadhar", "upi",      "accountno", "accountnumber", "secret"};
const char* kMobileParts[] = {"mobile", "phone", "contact"};

// Payment and identity details: the payment app's answer, bank and payout
// details, the identity number and its code reference, e-mail. Phone numbers
// are cut to their last digits like mobile numbers.
const char* kPaymentParts[] = {"adhaar",   "ifsc",  "utr",    "responce", "transactionid", "accountholder",
                               "bankname", "email", "ref_id", "reqid",    "bankaccount",   "vpa"};

bool isPaymentKey(const QString& k) {
    for (const char* p : kPaymentParts)
        if (k.contains(QLatin1String(p))) return true;
    return false;
}

constexpr int kKeep = 3;

// Every match of `runs` in `text` replaced by as many stars.
QString starred(const QString& text, const QRegularExpression& runs) {
    QString out = text;
    auto it = runs.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out.replace(m.capturedStart(), m.capturedLength(), QString(m.capturedLength(), '*'));
    }
    return out;
}

// A log line is for reading, not for replaying the traffic: it keeps the
// first members of long lists and the start of long texts, so a message of
// megabytes costs a few kilobytes of masking and log.
constexpr size_t kLineText = 256;  // bytes of a text
constexpr size_t kLineMembers = 64;  // members of a list or an object
constexpr qsizetype kLineChars = 16 * 1024;

// The start of a long text, cut on a character boundary. Whether the text
// names a code may lie past the cut, so every run of digits in it is starred.
Json clipped(const std::string& text) {
    size_t end = kLineText;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    static const QRegularExpression digits(QStringLiteral("[0-9]{4,}"));
    const QString head = starred(QString::fromUtf8(text.data(), qsizetype(end)), digits);
    return ss(head + QStringLiteral("…(%1 bytes)").arg(text.size()));
}

Json maskedAt(const Json& v, int depth, bool brief) {
    if (depth > JsonReader::kMaxDepth) return "***";
    if (v.is_object()) {
        Json out = Json::object();
        size_t n = 0;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (brief && n++ == kLineMembers) {
                out["…"] = ss(QStringLiteral("+%1 more").arg(v.size() - kLineMembers));
                break;
            }
            const QString key = qs(it.key());
            const Json& x = it.value();
            if (LogMask::isSecretKey(key) && !x.is_null())
                out[it.key()] = x.is_string() && x.get_ref<const std::string&>().empty() ? Json("") : Json("***");
            else if (LogMask::isMobileKey(key) && (x.is_string() || x.is_number()))
                out[it.key()] = ss(LogMask::maskMobile(x.is_string() ? qs(x.get<std::string>()) : qs(x.dump())));
            else out[it.key()] = maskedAt(x, depth + 1, brief);
        }
        return out;
    }
    if (v.is_array()) {
        Json out = Json::array();
        for (const auto& x : v) {
            if (brief && out.size() == kLineMembers) {
                out.push_back(ss(QStringLiteral("…+%1 more").arg(v.size() - kLineMembers)));
                break;
            }
            out.push_back(maskedAt(x, depth + 1, brief));
        }
        return out;
    }
    if (v.is_string()) {
        const std::string& text = v.get_ref<const std::string&>();
        if (brief && text.size() > kLineText) return clipped(text);
        return ss(LogMask::maskText(qs(text)));
    }
    return v;
}
}  // namespace

namespace LogMask {
bool isSecretKey(const QString& key) {
    const QString k = key.toLower();
    if (exact().contains(k)) return true;
    for (const char* p : kParts)
        if (k.contains(QLatin1String(p))) return true;
    return isPaymentKey(k);
}

bool isMobileKey(const QString& key) {
    const QString k = key.toLower();
    for (const char* p : kMobileParts)
        if (k.contains(QLatin1String(p))) return true;
    return false;
}

QString maskMobile(const QString& number) {
    QString out = number;
    int seen = 0;
    for (qsizetype i = out.size() - 1; i >= 0; --i) {
        if (!out[i].isDigit()) continue;
        if (++seen > kKeep) out[i] = '*';
    }
    return out;
}

QString maskText(const QString& text) {
    static const QRegularExpression names(QStringLiteral("otp|code|pin\\b|password|verif"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression digits(QStringLiteral("(?<![0-9])[0-9]{4,8}(?![0-9])"));
    if (text.size() < 4 || !text.contains(names)) return text;
    return starred(text, digits);
}

Json masked(const Json& v) { return maskedAt(v, 0, false); }

QString line(const Json& v) {
    QString text = qs(maskedAt(v, 0, true).dump());
    if (text.size() > kLineChars) {
        const qsizetype total = text.size();
        text.truncate(text[kLineChars - 1].isHighSurrogate() ? kLineChars - 1 : kLineChars);
        text += QStringLiteral("…(%1 characters)").arg(total);
    }
    return text;
}
}  // namespace LogMask
