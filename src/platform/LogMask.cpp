#include "platform/LogMask.h"

namespace {
QStringList& exact() {
    static QStringList k{"token", "otp", "password", "pass", "oldpassword", "newpassword", "confirmpassword", "pin",
                         "adhar", "adharno", "aadhaar", "aadhar", "aadhaarno", "aadharno", "utr", "utrno", "refno",
                         "referenceno", "transactionid", "txnid", "txnref", "upi", "upiid", "vpa", "merchantupi",
                         "accountno", "accountnumber", "accno", "bankaccount", "firebase_token", "fcm"};
    return k;
}
// Parts of key names that always mean a secret.
const char* kParts[] = {"token", "password", "otp", "adhar", "aadhaar", "aadhar", "upi", "accountno", "accountnumber"};

// Payment and identity details: the payment app's answer, bank and payout
// details, the identity number and its code reference, contact details.
const char* kPaymentParts[] = {"adhaar", "ifsc", "utr", "responce", "transactionid", "accountholder", "bankname",
                               "mobile", "phone", "email", "ref_id", "reqid", "bankaccount", "vpa"};

bool isPaymentKey(const QString& k) {
    for (const char* p : kPaymentParts)
        if (k.contains(QLatin1String(p))) return true;
    return false;
}

// Every plain value inside a secret value (a list of UPI ids, say).
Json maskAll(const Json& v) {
    if (v.is_structured()) {
        Json out = v.is_object() ? Json::object() : Json::array();
        if (v.is_object())
            for (auto it = v.begin(); it != v.end(); ++it) out[it.key()] = maskAll(it.value());
        else
            for (const auto& x : v) out.push_back(maskAll(x));
        return out;
    }
    if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) return v;
    return Json("***");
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

void addSecretKey(const QString& key) {
    if (!exact().contains(key.toLower())) exact() << key.toLower();
}

Json masked(const Json& v) {
    if (v.is_object()) {
        Json out = Json::object();
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (isSecretKey(qs(it.key())))
                out[it.key()] = maskAll(it.value());
            else
                out[it.key()] = masked(it.value());
        }
        return out;
    }
    if (v.is_array()) {
        Json out = Json::array();
        for (const auto& x : v) out.push_back(masked(x));
        return out;
    }
    return v;
}
}  // namespace LogMask
