/*
 * Feeds log lines from Qt's message handler into a short list and redraws the panel from it.
 * handler() may run on any thread, so logViewerLine() puts the masked line in a mutex-guarded
 * deque and leaves the drawing to a refresh() posted to the engine. apply() is the switch: it sets
 * the capture flag, installs the handler on first use, and creates or deletes the panel.
 */
#include "core/LogViewer.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <atomic>
#include <deque>
#include <mutex>

#include "core/Theme.h"
#include "platform/Engine.h"
#include "platform/LogMask.h"

namespace {
struct Kept {
    std::mutex m;
    std::deque<QString> lines;
};
Kept& kept() {
    static Kept k;
    return k;
}
std::atomic<bool> capturingNow{false};
std::atomic<bool> refreshPending{false};
QtMessageHandler previous = nullptr;

// The earlier handler runs first, so the ordinary log output goes on whether or not lines are
// captured.
void handler(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
    if (previous) previous(type, context, msg);
    if (capturingNow && context.category) logViewerLine(QString::fromLatin1(context.category), msg);
}

// One installation only: a second would get handler() back as the previous one, and each message
// would then call itself without end.
void installHandler() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    previous = qInstallMessageHandler(handler);
}
}  // namespace

void logViewerLine(const QString& category, const QString& line) {
    if (!capturingNow || category != QLatin1String(LogViewer::kCategory)) return;
    // Lines are masked where they are written; codes in free text are starred here as well.
    QString shown = LogMask::maskText(line.left(LogViewer::kMaxLineChars));
    // One log line must stay one text block, because the panel's block limit is the same kMaxLines
    // as the list's.
    shown.replace('\n', ' ');
    {
        std::lock_guard<std::mutex> g(kept().m);
        kept().lines.push_back(std::move(shown));
        while (kept().lines.size() > size_t(LogViewer::kMaxLines)) kept().lines.pop_front();
    }
    // Drawn on the frame loop, once however many lines came since.
    if (refreshPending.exchange(true)) return;
    // The flag falls before the redraw, so a line arriving during refresh() posts another one
    // instead of being left out.
    Engine::get().post([] {
        refreshPending = false;
        if (LogViewer::Inst) LogViewer::Inst->refresh();
    });
}

void LogViewer::apply(bool serverAsks, bool debugLog, QWidget* window) {
    const bool on = serverAsks && debugLog;
    capturingNow = on;
    refreshPending = false;  // a hand-over the clock dropped is not waited for
    if (!on) {
        delete Inst.data();
        std::lock_guard<std::mutex> g(kept().m);
        kept().lines.clear();
        return;
    }
    installHandler();
    if (!Inst && window) new LogViewer(window);
}

bool LogViewer::capturing() { return capturingNow; }

QStringList LogViewer::lines() {
    std::lock_guard<std::mutex> g(kept().m);
    return QStringList(kept().lines.begin(), kept().lines.end());
}

LogViewer::LogViewer(QWidget* window) : QFrame(window) {
    Inst = this;
    setObjectName("LogViewer");
    setProperty("layerFree", true);
    setStyleSheet(
        "#LogViewer { background: rgba(0,0,0,150); border-top: 1px solid #ffc82e; }"
        "QPlainTextEdit { background: transparent; color: #d8f5d0; border: none;"
        " font-family: monospace; font-size: 10px; }");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 2, 4, 2);
    toggle = new QPushButton(tr("Log"), this);
    toggle->setObjectName("logToggle");
    toggle->setCheckable(true);
    toggle->setChecked(true);
    toggle->setFixedHeight(18);
    l->addWidget(toggle, 0, Qt::AlignRight);
    text = new QPlainTextEdit(this);
    text->setObjectName("logText");
    text->setReadOnly(true);
    text->setMaximumBlockCount(kMaxLines);
    // The game below still takes the taps.
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->addWidget(text, 1);
    connect(toggle, &QPushButton::toggled, this, [this](bool open) {
        text->setVisible(open);
        place();
    });
    window->installEventFilter(this);
    place();
    refresh();
    show();
    raise();
}

LogViewer::~LogViewer() {
    if (parentWidget()) parentWidget()->removeEventFilter(this);
}

bool LogViewer::eventFilter(QObject* watched, QEvent* e) {
    if (watched == parentWidget() && (e->type() == QEvent::Resize || e->type() == QEvent::ChildAdded)) {
        if (e->type() == QEvent::Resize) place();
        else raise();  // stays above the layers made after it
    }
    return QFrame::eventFilter(watched, e);
}

void LogViewer::place() {
    QWidget* w = parentWidget();
    if (!w) return;
    // In a window 800 high the open panel takes 800 * 3 / 10 = 240; folded, it keeps the button's
    // 18 plus 6, 24 in all.
    const int h = toggle->isChecked() ? w->height() * 3 / 10 : toggle->height() + 6;
    setGeometry(0, w->height() - h, w->width(), h);
}

void LogViewer::refresh() {
    // Replacing the text puts the cursor at the start, so it is moved to the end to bring the
    // newest line into view.
    text->setPlainText(lines().join('\n'));
    text->moveCursor(QTextCursor::End);
}
