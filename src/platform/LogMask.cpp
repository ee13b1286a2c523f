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

Json maskedAt(const Json& v, int depth) {
    if (depth > JsonReader::kMaxDepth) return "***";
    if (v.is_object()) {
        Json out = Json::object();
        for (auto it = v.begin(); it != v.end(); ++it) {
            const QString key = qs(it.key());
            const Json& x = it.value();
            if (LogMask::isSecretKey(key) && !x.is_null())
                out[it.key()] = x.is_string() && x.get_ref<const std::string&>().empty() ? Json("") : Json("***");
            else if (LogMask::isMobileKey(key) && (x.is_string() || x.is_number()))
                out[it.key()] = ss(LogMask::maskMobile(x.is_string() ? qs(x.get<std::string>()) : qs(x.dump())));
            else out[it.key()] = maskedAt(x, depth + 1);
        }
        return out;
    }
    if (v.is_array()) {
        Json out = Json::array();
        for (const auto& x : v) out.push_back(maskedAt(x, depth + 1));
        return out;
    }
    if (v.is_string()) return ss(LogMask::maskText(qs(v.get<std::string>())));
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
    QString out = text;
    auto it = digits.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out.replace(m.capturedStart(), m.capturedLength(), QString(m.capturedLength(), '*'));
    }
    return out;
}

Json masked(const Json& v) { return maskedAt(v, 0); }
}  // namespace LogMask
