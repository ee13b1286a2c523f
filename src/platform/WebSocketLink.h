#pragma once
// A small RFC 6455 WebSocket client over QTcpSocket (QSslSocket for wss://
// only, so a plain link never loads TLS).
//
// Bytes are read in bulk into one buffer and every complete frame in it is
// parsed in place: a text message is handed on as a view of its bytes, never
// as a QString. A plain link is connected by QTcpSocket and then read and
// written on its descriptor directly, so a paced link reads once per pump(). Client frames are masked. Pings are
// answered, a close is answered and reported with its code and reason, and anything a server must not send (masked
// frames, reserved bits or opcodes, long or fragmented control frames) fails the link.
#include <QObject>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QSocketNotifier;
class QTcpSocket;

class WebSocketLink : public QObject {
public:
    enum CloseCode : int {
        CloseNormal = 1000,
        CloseGoingAway = 1001,
        CloseProtocolError = 1002,
        CloseNoStatus = 1005,  // a close frame without a code
        CloseAbnormal = 1006,  // the TCP link ended without a close frame
        CloseTooBig = 1009,
    };

    explicit WebSocketLink(QObject* parent = nullptr);
    ~WebSocketLink() override;

    // Largest message taken; a bigger one is refused with CloseTooBig as soon as its header says so.
    void setMaxMessageSize(std::uint64_t bytes) { maxMessage_ = bytes; }
    // Paced: after a read the socket is not watched again until pump(), so an
    // owner that pumps once a frame reads a busy link once a frame, in bulk,
    // instead of at every arriving packet.
    void setPaced(bool on) { paced_ = on; }
    // Watches the socket again: what waits is read at the event loop's next turn.
    void pump();
    // Paced and holding off reads until the next pump().
    bool paused() const { return paused_; }

    // ws:// or wss://; any other scheme fails at once, reported from inside open().
    void open(const QUrl& url);
    // One masked text frame; dropped unless the link is open.
    void sendText(std::string_view text);
    // The closing handshake: a close frame, then the server's answer or the end of TCP.
    void close(int code = CloseNormal, std::string_view reason = {});
    // Ends the TCP link at once; nothing more is reported.
    void abort();
    // Hands written frames to the socket now.
    void flush();
    // Lets the link go: no callback runs from here on. A polite open link
    // closes first and deletes itself when the close completes or after
    // `lingerSeconds` of real engine time; otherwise it ends and goes at once.
    void dispose(bool polite, double lingerSeconds);

    bool isOpen() const { return state_ == State::Open; }
    // Set once the link has ended: the peer's close code (or ours when we ended
    // it), its reason, and a transport or protocol error text (empty for a clean close).
    int closeCode() const { return closeCode_; }
    const QString& closeReason() const { return closeReason_; }
    const QString& errorString() const { return error_; }

    // The upgrade succeeded.
    std::function<void()> onConnected;
    // A whole text message; the view is valid during the call.
    std::function<void(std::string_view)> onText;
    // After each batch of messages read from the socket.
    std::function<void()> onBatchEnd;
    // The link ended (once per open()).
    std::function<void()> onDisconnected;

private:
    enum class State { Idle, Connecting, Upgrading, Open, Closing, Done };

    void startUpgrade();
    void takeDescriptor();
    // Reads what the transport holds and parses it; the bytes read, 0 when none.
    std::size_t readAndParse();
    // Into the buffer: the bytes read, 0 when none are waiting, -1 when the link ended.
    long long readSome(char* to, std::size_t room);
    void writeRaw(const char* data, std::size_t size);
    // What the descriptor took of `data` now.
    std::size_t sendNow(const char* data, std::size_t size);
    void sendQueued();
    void closeDescriptor();
    bool readUpgrade();
    // Parses the complete frames in the buffer; false when the link ended meanwhile.
    bool readFrames();
    void writeFrame(int opcode, std::string_view payload);
    void fail(const QString& why, int code);
    void finish();

    QTcpSocket* sock_ = nullptr;  // wss://, and a plain link until it is connected
    int fd_ = -1;  // a connected plain link
    QSocketNotifier* readable_ = nullptr;
    QSocketNotifier* writable_ = nullptr;
    std::string unsent_;  // what the descriptor did not take yet
    bool paced_ = false, paused_ = false;
    State state_ = State::Idle;
    std::uint64_t maxMessage_ = 16 * 1024 * 1024;
    std::string key_;  // Sec-WebSocket-Key sent
    // Bytes read and not yet parsed, from pos_ to len_; no zero-filling on growth.
    std::unique_ptr<char[]> buf_;
    std::size_t cap_ = 0, len_ = 0, pos_ = 0;
    std::string message_;  // a fragmented message gathered so far
    int fragOpcode_ = 0;  // the opcode of the message being gathered; 0 when none
    std::uint64_t fragSize_ = 0;
    bool closeSent_ = false;
    bool broken_ = false;  // a write failed: the socket is gone
    bool parsing_ = false;
    bool detached_ = false;
    bool deleteWhenDone_ = false;
    int closeCode_ = CloseAbnormal;
    QString closeReason_;
    QString error_;
    QUrl url_;
    std::string out_;  // scratch for outgoing frames
};
