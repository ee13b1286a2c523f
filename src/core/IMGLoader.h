#pragma once
// Shows a player picture on an image label from its picture value: a one- or
// two-digit index into the built-in avatars, a web link, or the name of a
// picture in the server's picture store. A spinner turns while it downloads;
// a failed download shows the default picture. Nothing is cached.
//
// Each loader has at most one fetch: a newer address replaces the one waiting or
// under way (aborted). Fetches start on the next frame, so a burst of changes
// costs one; at most kRunning run at once across loaders, and at most kWaiting
// loaders wait for a turn (the longest waiting shows the default picture).
//
// Only http and https addresses are ever fetched: a value naming a local file or
// resource (another player chooses it) shows the default picture instead.
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <functional>

class QLabel;
class Spinner;

class IMGLoader : public QObject {
    Q_OBJECT
public:
    // `icon` shows the picture; the loader lives as long as the label.
    explicit IMGLoader(QLabel* icon);

    QPointer<QLabel> icon;
    QPointer<Spinner> preloader;
    bool isLoaded = false;
    bool _isRobo = false;

    void LoadIMG(const QString& url, bool isRobo = false);
    // A full link, downloaded as given (product pictures).
    void LoadDirectImage(const QString& url);
    void LoadedImage(const QPixmap& _tex);
    void Clear();
    // A copy of the picture shown now, to put on another label.
    QPixmap profileSprite() const;
    // A picture from a downloaded image (the whole image, as GS's own helper makes it).
    static QPixmap getSprite(const QImage& ti) { return QPixmap::fromImage(ti); }

    // A disabled loader starts nothing and drops the downloads under way.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

    // What a picture value means.
    struct Resolved {
        enum Kind { None, Avatar, Download, Refused } kind = None;
        int avatar = -1;
        QString address;
    };
    static Resolved resolve(const QString& value, int avatarCount, const QString& pictureBase);
    // An address the loader may fetch: http or https with a host.
    static bool fetchable(const QString& address);

    // How pictures are fetched; tests stand a scripted one in. Empty: the HTTP client.
    using Done = std::function<void(bool ok, const QImage& image)>;
    static inline std::function<void(QObject* owner, const QString& address, Done done)> fetcher;
    // The picture-store base address of the server in use.
    static QString pictureBase();

    static constexpr int kRunning = 4;
    static constexpr int kWaiting = 64;
    // Fetches under way and loaders waiting, across all loaders (for tests).
    static int running();
    static int waiting();

    ~IMGLoader() override;

private:
    void download(const QString& address);
    void startFetch();
    void finishFetch();
    static void startWaiting();
    void showPixmap(const QPixmap& pm);
    bool enabled_ = true;
    quint64 generation_ = 0;
    QString wanted_;  // the address to fetch next, empty when none waits
    QString fetching_;  // the address under way
    bool inFlight_ = false;  // counts in running()
    quint64 fetchSerial_ = 0;
    QPointer<QObject> reply_;  // the HTTP reply under way, aborted when replaced
    QPixmap shown_;
};
