// The encrypted envelope: the input is the plaintext of a reply. It is
// encrypted with the test key first, so the fuzzer explores what the server
// would have encrypted, then travels the live path: the frame
// 42["res",{"data":"<base64>"}], the event head peek, the argument reader,
// the AES layer and the dispatcher.
#include <QCoreApplication>
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "platform/Aes.h"
#include "platform/SocketIOCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_envelope";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = (fuzzworld::quiet(), new QCoreApplication(argc, argv));
    static auto* w = new fuzzworld::Link;
    static std::string scratch;
    Json arg, rest;
    (void)app;
    if (size == 0) return 0;
    w->sh.isEncrypt = true;
    const QString plain = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QString cipher;
    try {
        cipher = Aes::encrypt(plain, fuzzworld::kKey, fuzzworld::kIv);
    } catch (const AesError&) {
        return 0;
    }
    const std::string frame = "42[\"res\",{\"data\":\"" + cipher.toStdString() + "\"}]";
    // Our own frame always reads.
    const auto head = sio::peekEvent(frame, scratch);
    if (!head || head->name != "res" || !sio::readEventArgs(frame, head->rest, arg, rest)) std::abort();
    Json decrypted;
    if (const Json* msg = w->sh.reply(arg, decrypted)) w->gs.SocketHandler_OnSocketResponse(*msg);
    w->settle();
    return 0;
}
