#pragma once
// AES-CBC with PKCS7 padding and Base64, as the server's optional envelope layer uses it.
#include <QString>
#include <stdexcept>

struct AesError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

namespace Aes {
// Key of 16, 24 or 32 ASCII characters selects AES-128/192/256; IV of 16.
// Throws AesError naming "plainText", "cipherText" or "Key" for an empty input,
// key or IV, and for a key or IV of a length the cipher cannot take; throws
// AesError("cipherText") for a text that is not Base64 or does not decrypt.
QString encrypt(const QString& plainText, const QString& key, const QString& iv);
QString decrypt(const QString& cipherText, const QString& key, const QString& iv);
}  // namespace Aes
