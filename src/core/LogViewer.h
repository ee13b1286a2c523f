#pragma once
// The in-app log viewer: the server traffic lines of the log (which are masked
// where they are written, and masked again here for codes in free text) over
// the bottom of the window, the newest last, at most kMaxLines of them. It shows
// only when the server's configuration asks for it and this installation's
// settings file has isDebugLog: a server alone cannot make a player's screen
// show the traffic.
#include <QFrame>
#include <QPointer>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

class LogViewer : public QFrame {
    Q_OBJECT
public:
    static inline QPointer<LogViewer> Inst;
    static constexpr int kMaxLines = 200;
    static constexpr int kMaxLineChars = 400;
    // The log category whose lines are shown (the server link's, masked at the source).
    static constexpr const char* kCategory = "kestrow.server";

    // Turns the viewer on (created over `window`) or off, from the server's
    // switch and the settings file's.
    static void apply(bool serverAsks, bool debugLog, QWidget* window);
    static bool capturing();
    // The lines kept, oldest first.
    static QStringList lines();

    explicit LogViewer(QWidget* window);
    ~LogViewer() override;

    QPlainTextEdit* text = nullptr;
    QPushButton* toggle = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void place();
    void refresh();
    friend void logViewerLine(const QString& category, const QString& line);
};

// What the message handler hands over (any thread); kept only while capturing.
void logViewerLine(const QString& category, const QString& line);
