/*
 * Starts a node server as a child process, learns its port from the first line it prints, and
 * steers it with small JSON requests over HTTP. The constructor leaves either a port or an error
 * text, and ok() reads the port. The control methods build a JSON body and pass it to call(),
 * which pumps events until the answer arrives or time runs out. Links for the client under test
 * use host_, control requests use controlHost_, and both share port_. The destructor ends the
 * process.
 */
#include "Peer.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QStandardPaths>

#include "TestEnv.h"

namespace {
// The environment variable wins over the path compiled in, so the folder can be moved without a
// rebuild.
QString peerDir() {
    const QString env = qEnvironmentVariable("KESTROW_PEER_DIR");
    return env.isEmpty() ? QStringLiteral(KESTROW_PEER_DIR) : env;
}
}  // namespace

Peer::Peer() : Peer(Options{}) {}

Peer::Options Peer::demo(const QString& dataDir, double pace) {
    Options o;
    o.dir = QStringLiteral(KESTROW_DEMO_DIR);
    o.script = "server.js";
    // These replace the default arguments, so port 0 (any free port) has to be asked for again
    // here.
    o.args = {"--port", "0", "--data", dataDir, "--pace", QString::number(pace), "--quiet"};
    return o;
}

// Failures don't throw: they set error_ and return with port_ still 0, so ok() stays false.
Peer::Peer(const Options& o) {
    nam_.setProxy(QNetworkProxy::NoProxy);
    const QString node = QStandardPaths::findExecutable("node");
    const QString dir = o.dir.isEmpty() ? peerDir() : o.dir;
    if (node.isEmpty()) {
        error_ = "node is not on PATH";
        return;
    }
    if (!QFileInfo::exists(dir + "/node_modules/socket.io")) {
        error_ = "the peer's packages are missing: run npm ci in " + dir;
        return;
    }
    // Tying the child to its stdin also ends it when the test process dies without running the
    // destructor.
    QStringList args = {dir + "/" + o.script, "--exit-with-stdin",
                        "--ping-interval",    QString::number(o.pingIntervalMs),
                        "--ping-timeout",     QString::number(o.pingTimeoutMs)};
    args << (o.args.isEmpty() ? QStringList{"--port", "0"} : o.args);
    if (!o.key.isEmpty()) args << "--key" << o.key << "--iv" << o.iv;
    if (o.encrypt) args << "--encrypt";
    if (o.tls) args << "--tls";
    if (!o.listen.isEmpty()) args << "--host" << o.listen;
    tls_ = o.tls;
    host_ = o.host;
    controlHost_ = o.controlHost.isEmpty() ? o.host : o.controlHost;
    proc_.setWorkingDirectory(dir);
    proc_.setProcessChannelMode(QProcess::SeparateChannels);
    if (o.launcher.isEmpty()) proc_.start(node, args);
    else proc_.start(o.launcher.first(), o.launcher.mid(1) + QStringList{node} + args);
    QByteArray out;
    const bool ready = testenv::pumpUntil(
        [&] {
            // The line may come in pieces, so output is gathered until a newline. A process that
            // exits early ends the wait too, instead of using up the 15 seconds.
            out += proc_.readAllStandardOutput();
            return out.contains('\n') || proc_.state() == QProcess::NotRunning;
        },
        15);
    const Json line = parseJson(out.left(out.indexOf('\n')).toStdString());
    // ready is also true when the process has exited, so the parsed port is what proves a start.
    if (!ready || !line.is_object() || !line.contains("port")) {
        error_ = "the peer did not start: " + QString::fromUtf8(proc_.readAllStandardError());
        return;
    }
    port_ = line["port"].get<int>();
}

// After a failed start nothing is running and this returns at once; otherwise it can block for up
// to 5 seconds.
Peer::~Peer() {
    if (proc_.state() == QProcess::NotRunning) return;
    proc_.closeWriteChannel();  // the peer ends with its stdin
    if (!proc_.waitForFinished(3000)) {
        proc_.kill();
        proc_.waitForFinished(2000);
    }
}

QString Peer::url() const {
    return QStringLiteral("%1://%2:%3/socket.io/?EIO=4&transport=websocket").arg(tls_ ? "wss" : "ws", host_).arg(port_);
}

QString Peer::configUrl(const QString& path) const {
    // The path is appended after the arg() calls, so a percent sign in it isn't taken for a place
    // marker.
    return QStringLiteral("%1://%2:%3").arg(tls_ ? "https" : "http", host_).arg(port_) + path;
}

// Reads from the test peer's folder even when Options::dir names another; a missing file gives a
// null certificate.
QSslCertificate Peer::testCa() {
    const auto certs = QSslCertificate::fromPath(peerDir() + "/tls/ca.pem");
    return certs.isEmpty() ? QSslCertificate() : certs.first();
}

Json Peer::call(const QString& path, const Json& body, double timeoutSec) {
    if (!ok()) return Json();
    QNetworkRequest req(
        QUrl(QStringLiteral("%1://%2:%3").arg(tls_ ? "https" : "http", controlHost_).arg(port_) + path));
    if (tls_) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        // The authority is added to this request alone, so a client under test still has to be
        // told to trust it.
        ssl.addCaCertificate(testCa());
        req.setSslConfiguration(ssl);
    }
    QNetworkReply* reply = nullptr;
    if (body.is_null()) {
        reply = nam_.get(req);
    } else {
        req.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        reply = nam_.post(req, QByteArray::fromStdString(body.dump()));
    }
    testenv::pumpUntil([reply] { return reply->isFinished(); }, timeoutSec);
    Json answer;
    if (reply->isFinished()) answer = parseJson(reply->readAll().toStdString());
    reply->deleteLater();
    // A timeout, an unparsable body and a peer that never started all come back as null.
    return answer.is_discarded() ? Json() : answer;
}

void Peer::script(const QString& en, const Json& reply, int delayMs, std::optional<bool> encrypt, int times) {
    Json b = {{"en", ss(en)}, {"reply", reply}, {"delayMs", delayMs}};
    if (encrypt) b["encrypt"] = *encrypt;
    // Zero is sent as a real count; a negative value leaves the field out.
    if (times >= 0) b["times"] = times;
    call("/_ctl/script", b);
}

void Peer::push(const Json& envelope, const QString& event, std::optional<bool> encrypt) {
    Json b = {{"event", ss(event)}, {"envelope", envelope}};
    if (encrypt) b["encrypt"] = *encrypt;
    call("/_ctl/push", b);
}

void Peer::pushFrame(const QString& frame) { call("/_ctl/push", {{"frame", ss(frame)}}); }
void Peer::drop(const QString& how) { call("/_ctl/drop", {{"how", ss(how)}}); }
void Peer::silence(bool on) { call("/_ctl/silence", {{"on", on}}); }
void Peer::refuse(bool on, const QString& message) { call("/_ctl/refuse", {{"on", on}, {"message", ss(message)}}); }
void Peer::answerHeartbeat(bool on) { call("/_ctl/hb", {{"answer", on}}); }

// port_ is kept, so url() gives the same address before and after.
void Peer::restart(int downMs, std::optional<int> pingIntervalMs, std::optional<int> pingTimeoutMs) {
    Json b = {{"downMs", downMs}};
    if (pingIntervalMs) b["pingInterval"] = *pingIntervalMs;
    if (pingTimeoutMs) b["pingTimeout"] = *pingTimeoutMs;
    call("/_ctl/restart", b);
}

void Peer::setConfig(const Json& doc, const QString& path, std::optional<bool> encrypt) {
    Json b = {{"path", ss(path)}, {"doc", doc}};
    if (encrypt) b["encrypt"] = *encrypt;
    call("/_ctl/config", b);
}

void Peer::configPointsHere() {
    // The port goes in as text, 40123 as "40123", and the host is the client's, not the control
    // one.
    setConfig({{"host_local", ss(host_)}, {"port", std::to_string(port())}, {"proto", "http"}});
}

void Peer::setCrypto(const QString& key, const QString& iv, bool encrypt) {
    call("/_ctl/crypto", {{"key", ss(key)}, {"iv", ss(iv)}, {"encrypt", encrypt}});
}

// Shares its path with floodEach(), told apart by the envelope or envelopes field. call() waits
// its default 10 seconds here, however long `seconds` is.
Json Peer::flood(const Json& envelope, double seconds, int startDelayMs, const QString& event) {
    return call("/_ctl/flood",
                {{"envelope", envelope}, {"seconds", seconds}, {"event", ss(event)}, {"startDelayMs", startDelayMs}});
}

Json Peer::floodEach(const Json& envelopes, double seconds, int startDelayMs, double rate) {
    return call("/_ctl/flood",
                {{"envelopes", envelopes}, {"seconds", seconds}, {"startDelayMs", startDelayMs}, {"rate", rate}});
}

Json Peer::received() {
    Json r = call("/_ctl/received");
    // Callers can loop without a check, but an empty list may also mean that the peer didn't
    // answer.
    return r.is_array() ? r : Json::array();
}

// Fetches the whole log each time and filters it here, keeping the order. An entry without the
// field counts as having an empty one.
Json Peer::receivedEvents(const QString& event, const QString& en) {
    Json out = Json::array();
    for (auto& e : received()) {
        if (e.value("event", std::string()) != ss(event)) continue;
        if (!en.isEmpty() && e.value("en", std::string()) != ss(en)) continue;
        out.push_back(e);
    }
    return out;
}

Json Peer::state() { return call("/_ctl/state"); }
