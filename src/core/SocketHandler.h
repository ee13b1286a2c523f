#pragma once
// The one connection to the game server: configuration fetch, request
// envelope, optional AES layer, heartbeat, drop detection, reconnect and the
// re-login trigger.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "platform/Engine.h"
#include "platform/Json.h"

class SocketIOClient;

class SocketHandler : public QObject {
    Q_OBJECT
public:
    static inline QPointer<SocketHandler> Inst;

    // `link` may be given by tests; otherwise a real client is made.
    explicit SocketHandler(QObject* parent = nullptr, SocketIOClient* link = nullptr);
    ~SocketHandler() override;

    SocketIOClient* socket = nullptr;
    bool isPongReceived = false;
    int pingMissCounter = 0;
    bool isDebugLog = false;
    bool isEncrypt = false;
    int _server = 0;
    QStringList _versionUrls;
    QStringList _uploadImgpaths;
    // Re-opening's back-off, seconds: the first delay, the cap after a refused or
    // reset try, the cap after a try that timed out (it has waited its own time).
    double reopenFirst = 1, reopenCapRefused = 15, reopenCapTimedOut = 2;
    // After a block nothing reconnects for the rest of the run.
    bool isBlocked = false;

    // First frame: wait for the network, then fetch the configuration.
    void firstFrame();
    Routine ChooseServer();
    void AdvanceWWWRequest(QString url, QString _TYPE);
    void DataSplit(const Json& data);

    void Init();
    void Connect();
    bool isSocketConnected() const;
    void Close(float time = 0);
    // Disconnect and close packets; the server ends the link, re-opening stays on.
    void CloseSoft();
    void ReLogin();
    // True once per link (between two drops): the caller sends the automatic
    // login. The remembered sign-in and the re-login both ask, so a first
    // connect that failed before the link was ever up still logs in once.
    bool claimLogin();
    void SendData(const Json& obj);

    // The reply one "res" frame carries: the frame itself, or, with the AES
    // layer on, `plain` holding what it decrypts to; null when it cannot be decoded.
    const Json* reply(const Json& frame, Json& plain) const;
    // The same as a value of its own, for callers that keep it; dropped (false) when it cannot be decoded.
    bool decodeResponse(const Json& frame, Json* out) const;

    // The configuration from a fetched body: decrypted when the layer is on, then parsed.
    bool configFromBody(const QByteArray& raw, Json* out) const;

    // Retry delay of the fallback fetch after `failures` failed tries.
    static double fallbackDelay(int failures);

    // A link whose server answers the heartbeat is dead after this long without
    // a frame from it, and suspect (nothing is sent on it) after kSuspectAfter.
    static constexpr double kDeadAfter = 7.0;
    static constexpr double kSuspectAfter = 4.5;
    // Connected, and not silent for longer than a heartbeat answer takes.
    bool isLinkSteady() const;
    // Links the heartbeat found dead, for the figures and the tests.
    int deadLinks() const { return deadLinks_; }
    // Drops seen (error and close events) since the start.
    int linkDrops() const { return linkDrops_; }

private:
    int linkDrops_ = 0;  // error and close events seen
    int loginLink_ = -1;  // linkDrops_ when the last automatic login went out
    Routine heartbeat();
    void heardFromServer(bool heartbeat);
    void onLinkUp();
    Routine reconnect();
    Routine fallbackFetch(QString url, QString type);
    void onLinkDown(bool isClose);
    void everyFrame();

    double lastLife_ = 0;
    // The server has answered a heartbeat on this link: only then do misses end it
    // (a server that never answers is left to the Engine.IO ping deadline).
    bool answersHeartbeat_ = false;
    int deadLinks_ = 0;
    bool ownsSocket_ = false;
    bool initDone_ = false;
};
