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
}  // namespace

namespace LogMask {
bool isSecretKey(const QString& key) {
    const QString k = key.toLower();
    if (exact().contains(k)) return true;
    for (const char* p : kParts)
        if (k.contains(QLatin1String(p))) return true;
    return false;
}

void addSecretKey(const QString& key) {
    if (!exact().contains(key.toLower())) exact() << key.toLower();
}

Json masked(const Json& v) {
    if (v.is_object()) {
        Json out = Json::object();
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (isSecretKey(qs(it.key())) && !it.value().is_null() && !it.value().is_structured())
                out[it.key()] = (it.value().is_string() && it.value().get<std::string>().empty()) ? Json("") : Json("***");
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
