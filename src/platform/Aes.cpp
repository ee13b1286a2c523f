/*
 * Encrypts text to Base64 and back with OpenSSL's AES in CBC mode. Both directions share run(),
 * which picks the cipher from the key length and turns OpenSSL failures into an AesError naming
 * the input at fault.
 */
#include "platform/Aes.h"

#include <openssl/evp.h>

#include <QByteArray>
#include <memory>

namespace {
// Key length alone selects the cipher, so 24 bytes mean AES-192. A bad IV is reported as "Key"
// too.
const EVP_CIPHER* cipherFor(const QByteArray& key, const QByteArray& iv) {
    if (key.isEmpty() || iv.isEmpty()) throw AesError("Key");
    if (iv.size() != 16) throw AesError("Key");
    switch (key.size()) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            throw AesError("Key");
    }
}

using Ctx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

QByteArray run(bool enc, const QByteArray& in, const QByteArray& key, const QByteArray& iv, const char* what) {
    const EVP_CIPHER* c = cipherFor(key, iv);
    // The smart pointer frees the context on the throwing paths as well.
    Ctx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx) throw AesError(what);
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.constData());
    if (EVP_CipherInit_ex(ctx.get(), c, nullptr, k, v, enc ? 1 : 0) != 1) throw AesError(what);
    // Leaves room for padding: 20 bytes in give 16 from the update and 16 from the final step, 32
    // in a buffer of 52.
    QByteArray out(in.size() + 32, Qt::Uninitialized);
    int n1 = 0, n2 = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    // When decrypting, the final step checks the padding and fails if it is malformed.
    if (EVP_CipherUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(in.constData()), int(in.size())) !=
            1 ||
        EVP_CipherFinal_ex(ctx.get(), o + n1, &n2) != 1)
        throw AesError(what);
    out.resize(n1 + n2);
    return out;
}
}  // namespace

namespace Aes {
QString encrypt(const QString& plainText, const QString& key, const QString& iv) {
    if (plainText.isEmpty()) throw AesError("plainText");
    // Five ASCII letters become one 16-byte block, which is 24 Base64 characters.
    const QByteArray out = run(true, plainText.toUtf8(), key.toLatin1(), iv.toLatin1(), "plainText");
    return QString::fromLatin1(out.toBase64());
}

QString decrypt(const QString& cipherText, const QString& key, const QString& iv) {
    if (cipherText.isEmpty()) throw AesError("cipherText");
    // Strict decoding rejects a stray character instead of skipping it.
    auto decoded = QByteArray::fromBase64Encoding(cipherText.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) throw AesError("cipherText");
    return QString::fromUtf8(run(false, decoded.decoded, key.toLatin1(), iv.toLatin1(), "cipherText"));
}
}  // namespace Aes
