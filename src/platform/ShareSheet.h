#pragma once
// The platform share sheet and the screenshots handed to it.
//
// On a phone the sheet is the system's own; on the desktop it copies the text
// to the clipboard, keeps the attachment where it is and tells the player where
// to find it, in the words of a file manager (never a path into a hidden folder). Tests install a RecordingShareSheet
// to see what would be shared.
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

struct ShareRequest {
    QString file;  // attachment path; empty for text only
    QString subject;
    QString text;
    QString targetPackage;  // an app to address directly, e.g. "org.telegram.messenger"; empty: the chooser
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void share(const ShareRequest& request) = 0;

    // The sheet in use (the desktop one unless a test installed another).
    static ShareSheet& get();
    // Install a sheet (not owned); nullptr restores the desktop sheet.
    static void set(ShareSheet* sheet);
    // How the desktop sheet talks to the player (the window sets a toast);
    // until set it logs.
    static void setNotifier(std::function<void(const QString&)> fn);
    static void notify(const QString& message);
};

class DesktopShareSheet : public ShareSheet {
public:
    void share(const ShareRequest& request) override;
    // The text shown to the player for one share.
    static QString noticeFor(const ShareRequest& request);
};

// Test double: records every request; optionally runs a hook on each.
class RecordingShareSheet : public ShareSheet {
public:
    std::vector<ShareRequest> shared;
    std::function<void(const ShareRequest&)> onShare;
    void share(const ShareRequest& request) override {
        shared.push_back(request);
        if (onShare) onShare(request);
    }
};

namespace Screenshot {
// "yyyyMMdd_HHmmss" of the local time followed by "Screenshots.png".
QString fileNameAt(const class QDateTime& localTime);
// The folder screenshots are written to (DeviceInfo::picturesPath()).
QString folder();
// The whole window (`root`, else the largest visible top-level window) as a PNG
// in folder(). Returns the path, or empty when nothing could
// be grabbed or written.
QString capture(QWidget* root = nullptr);

// The share-a-screenshot routine of the results and waiting screens: at the end
// of this frame take the screenshot, one second later open the share sheet with
// it, the app's name and version as subject and `text`. Runs on `owner`'s clock
// and ends with it; a failed write opens nothing.
void shareAfterFrame(QObject* owner, const QString& text, const QString& targetPackage = {});
// App name followed directly by its version: the subject of every share.
QString shareSubject();
}  // namespace Screenshot

inline const char* const kTelegramPackage = "org.telegram.messenger";
