/*
 * Runs three help screens: a list of videos, a player for one video and the paged rules. List rows
 * hand their address to the system's link handler after a check, while the player draws decoded
 * frames into a label and tidies up its own cached file on closing. The rules screen keeps one
 * page index; buttons and swipes change it and showPage() redraws from it. Its opening and closing
 * run on a separate tween owner, so turning a page does not interrupt them.
 */
#include "lobby/VideoUI.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "lobby/DashboardUI.h"
#include "lobby/PlayGroundUI.h"
#include "platform/Engine.h"
#include "platform/MediaBackend.h"

// ------------------------------------------------------------------ the list
void VideoUI::openList(const VideoList& list) {
    if (PopupBase::showing(Inst)) return;
    auto* v = new VideoUI(MainWindow::lobbyLayer());
    v->PopupBase::open();
    v->panel()->show();
    v->InitList(list);
}

VideoUI::VideoUI(QWidget* layer) : ListPopup(layer, tr("Videos")) {
    Inst = this;
    setObjectName("VideoUI");
    Theme::setPlain(errorMsg, tr("No videos yet"));
    // Another footer tab closes this one (the footer is already where the player put it).
    DashboardUI::FooterSelected().connect(this, [this](int tab) {
        // The qualified call skips VideoUI::OnClose(), which would announce tab 2 as closed
        // although the player has already chosen another tab.
        if (tab != 2) ListPopup::OnClose();
    });
    PlayGroundUI::FooterSelected().connect(this, [this](int tab) {
        if (tab != 2 && PopupBase::showing(this)) ListPopup::OnClose();
    });
}

void VideoUI::InitList(const VideoList& list) {
    // Old rows go first, so a repeated call replaces the list. The empty message is refreshed
    // last, once the final rows are in.
    clearRows();
    for (const auto& row : list.rows) VideoCell::Init(this, row);
    refreshEmpty();
}

void VideoUI::onButton(const QString& key) {
    if (key == "close") OnClose();
}

void VideoUI::OnClose() {
    // A second close during the closing must not announce the tab again.
    if (isClosing()) return;
    DashboardUI::TabClosed()(2);
    ListPopup::OnClose();
}

QFrame* VideoCell::Init(ListPopup* list, const VideoRow& row) {
    // The click handler outlives this call, and row is only a reference to the caller's data, so
    // the address is copied.
    const QString url = row.url;
    QFrame* f = list->addRow();
    auto* col = new QVBoxLayout;
    auto* title = RowParts::text(f, row.title, true);
    title->setObjectName("title");
    auto* desc = RowParts::text(f, row.hasDescription ? row.description : kNoDescription, false, true, 400);
    desc->setObjectName("description");
    desc->setWordWrap(true);
    col->addWidget(title);
    col->addWidget(desc);
    // The cast relies on addRow() giving the row a horizontal layout. Stretch 1 lets the text
    // column take the spare width and keeps the button at the end.
    static_cast<QHBoxLayout*>(f->layout())->addLayout(col, 1);
    auto* play = RowParts::button(f, QObject::tr("Watch"), "play");
    play->setIcon(QIcon(Theme::icon("video", QSize(Theme::px(24), Theme::px(24)))));
    // The button is also the context object, so the connection ends with it.
    QObject::connect(play, &QPushButton::clicked, play, [url] {
        Ui::click();
        onOptionClick(url);
    });
    f->layout()->addWidget(play);
    return f;
}

bool VideoCell::onOptionClick(const QString& url) {
    const QUrl u(url);
    // A server-named address opens only as a web page.
    if (!u.isValid() || (u.scheme() != "http" && u.scheme() != "https") || u.host().isEmpty()) {
        qWarning().noquote() << "video: refused to open a non-web address";
        return false;
    }
    return QDesktopServices::openUrl(u);
}

// ------------------------------------------------------------------ the player
StreamVideo::StreamVideo(QWidget* parent) : QWidget(parent) {
    setObjectName("StreamVideo");
    setAttribute(Qt::WA_StyledBackground);
    Theme::fill(this, Qt::black, 0);
    auto* l = new QVBoxLayout(this);
    image = new QLabel(this);
    image->setAlignment(Qt::AlignCenter);
    l->addWidget(image, 1);
    auto* close = Theme::button(tr("Close"), this, Theme::Button::Secondary);
    close->setObjectName("close");
    connect(close, &QPushButton::clicked, this, [this] {
        Ui::click();
        onClose();
    });
    l->addWidget(close, 0, Qt::AlignHCenter);
}

StreamVideo::~StreamVideo() = default;

QString StreamVideo::cacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/videos";
}

void StreamVideo::Init(const QString& path) {
    // Stored before the player is created, so onClose() can still remove a cached file when there
    // is no video backend.
    videoPath = path;
    videoPlayer = MediaBackend::newVideo(this);
    if (!videoPlayer) return;
    // Both callbacks are set before play(), so neither an early frame nor an early end is missed.
    videoPlayer->onFrame = [this](const QImage& img) {
        // Each frame is fitted to the label's present size, so the picture follows a resize from
        // the next frame on.
        image->setPixmap(QPixmap::fromImage(img).scaled(image->size(), Qt::KeepAspectRatio));
    };
    videoPlayer->onEnded = [this] { videoOver(); };
    // An existing file needs fromLocalFile(), since a bare path parsed as a URL has no "file"
    // scheme. Anything else is taken as an address.
    const QUrl u = QFileInfo::exists(path) ? QUrl::fromLocalFile(path) : QUrl(path);
    videoPlayer->play(u);
}

void StreamVideo::videoOver() {
    isShowAds = false;
    qInfo() << "VIDEO IS OVER";
}

void StreamVideo::onClose() {
    // Playback stops before the file is removed, because some platforms refuse to delete a file
    // that is still open.
    if (videoPlayer) videoPlayer->stop();
    // Only a file the app cached itself goes: a path from elsewhere is never deleted.
    const QFileInfo fi(videoPath);
    // Canonical paths resolve links and "..", so a path cannot merely look as if it lay in the
    // cache. The result is empty when the folder does not exist; without the isEmpty() test the
    // prefix would shrink to "/" and match any absolute Unix path. The added slash keeps a sibling
    // such as "videos2" from matching "videos".
    const QString cache = QDir(cacheFolder()).canonicalPath();
    if (fi.exists() && !cache.isEmpty() && fi.canonicalFilePath().startsWith(cache + "/")) QFile::remove(fi.filePath());
    Engine::get().invoke(this, "destroy", 0.5, [this] { deleteLater(); });
}

// ------------------------------------------------------------------ the rules
namespace {
struct RulesPage {
    const char* title;
    const char* text;
};
// The number of pages is also held in noOfPage, which is the last index (4) and not the count, and
// in the five dots of rounds_. All three must change together. The texts are only marked for
// translation here; showPage() looks them up with tr(), so their context must remain the class
// name.
const RulesPage kPages[5] = {
    {QT_TRANSLATE_NOOP("RulesScript", "The aim"),
     QT_TRANSLATE_NOOP("RulesScript",
                       "Bring your pawns from your base, once round the board and up your home column to the centre. "
                       "The first player with every pawn home wins.")},
    {QT_TRANSLATE_NOOP("RulesScript", "Leaving the base"),
     QT_TRANSLATE_NOOP("RulesScript", "A pawn leaves its base only on a six. A six also gives you another roll.")},
    {QT_TRANSLATE_NOOP("RulesScript", "Moving"),
     QT_TRANSLATE_NOOP("RulesScript",
                       "Tap the dice, then tap the pawn to move. Pawns move clockwise by the number rolled; "
                       "a pawn enters the centre only by an exact roll.")},
    {QT_TRANSLATE_NOOP("RulesScript", "Capturing"),
     QT_TRANSLATE_NOOP("RulesScript",
                       "Land on an opponent's pawn to send it back to its base, and roll again. "
                       "Pawns on the starred safe cells cannot be captured.")},
    {QT_TRANSLATE_NOOP("RulesScript", "Time and lives"),
     QT_TRANSLATE_NOOP("RulesScript",
                       "Each turn has a timer. A turn that runs out costs a life; a player who loses all "
                       "five lives leaves the match.")},
};
}  // namespace

RulesScript::RulesScript(QWidget* parent) : QWidget(parent) {
    Inst = this;
    setObjectName("RulesScript");
    setFocusPolicy(Qt::StrongFocus);
    anim_ = new QObject(this);
    // The card is placed by hand: it scales about the middle as the screen opens and closes.
    auto* card = card_ = Theme::panel(this);
    auto* l = new QVBoxLayout(card);
    l->setContentsMargins(Theme::px(18), Theme::px(14), Theme::px(18), Theme::px(16));
    l->addWidget(Theme::banner(tr("How to play"), card), 0, Qt::AlignHCenter);
    pageTitle_ = Theme::plainLabel({}, card, Theme::Text::Heading);
    pageTitle_->setAlignment(Qt::AlignCenter);
    l->addWidget(pageTitle_);
    pageText_ = Theme::plainLabel({}, card, Theme::Text::Body);
    pageText_->setWordWrap(true);
    pageText_->setAlignment(Qt::AlignCenter);
    pageText_->setMinimumHeight(Theme::px(150));
    l->addWidget(pageText_);
    auto* dots = new QHBoxLayout;
    dots->addStretch(1);
    // The loop variable is a reference to the array's pointer, so the new label is stored in
    // rounds_ itself.
    for (auto*& r : rounds_) {
        r = new QLabel(card);
        r->setFixedSize(Theme::px(12), Theme::px(12));
        dots->addWidget(r);
    }
    dots->addStretch(1);
    l->addLayout(dots);
    auto* keys = new QHBoxLayout;
    // Each key serves as the button's object name and as the argument of onButton(), so renaming
    // one means changing both.
    for (const auto& [key, text] :
         {std::pair{"back", tr("Back")}, std::pair{"close", tr("Close")}, std::pair{"next", tr("Next")}}) {
        auto* b = Theme::button(text, card, key == QString("close") ? Theme::Button::Danger : Theme::Button::Secondary);
        b->setObjectName(key);
        const QString k = key;
        connect(b, &QPushButton::clicked, this, [this, k] { onButton(k); });
        keys->addWidget(b);
    }
    l->addLayout(keys);
    // The text goes in before the card is placed, because the card's height follows from it. With
    // scale_ still 0 the card stays hidden until open() animates it.
    showPage();
    placeCard();
}

void RulesScript::animate(double to, std::function<void()> done) {
    // Without this, opening tweens still running would keep pulling the values towards 1 while the
    // screen closes.
    Engine::get().cancelTweens(anim_);
    Engine::get().tween(anim_, blur_, to, kAnimSeconds).ease(Ease::OutExpo).onUpdate([this](double v) {
        blur_ = v;
        update();
    });
    auto t = Engine::get().tween(anim_, scale_, to, kAnimSeconds).onUpdate([this](double v) {
        scale_ = v;
        placeCard();
    });
    // The scale tween carries the callback; the dimming runs for the same time, so both are
    // finished by then.
    if (done) t.onComplete(std::move(done));
}

void RulesScript::placeCard() {
    // With one pixel per design unit, a window 400 wide gives a card of 372 and one 600 wide stops
    // at 430. The lower bound of 1 covers a window narrower than the margins.
    const int w = std::max(1, std::min(width() - 2 * Theme::px(14), Theme::px(430)));
    const int h = card_->hasHeightForWidth() ? card_->heightForWidth(w) : card_->sizeHint().height();
    const double s = std::clamp(scale_, 0.0, 1.5);
    const int sw = std::max(1, int(w * s)), sh = std::max(1, int(std::max(h, 1) * s));
    card_->setGeometry((width() - sw) / 2, (height() - sh) / 2, sw, sh);
    // Sizes are held at 1 pixel or more, so a card scaled to nothing would leave a speck; below 2
    // percent it is hidden instead.
    card_->setVisible(s > 0.02);
}

void RulesScript::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    placeCard();
}

RulesScript* RulesScript::open() {
    // A second call returns the existing screen without restarting its animation.
    if (Inst) return Inst;
    QWidget* layer = MainWindow::lobbyLayer();
    auto* r = new RulesScript(layer);
    if (layer) r->setGeometry(layer->rect());
    r->show();
    r->raise();
    r->setFocus();
    r->animate(1, nullptr);
    return r;
}

void RulesScript::onButton(const QString& key) {
    Ui::click();
    if (key == "close") return close_();
    // "back" on the first page and "next" on the last match no branch that changes or returns, so
    // they just redraw the same page. Unknown keys leave before the redraw.
    if (key == "back" && page > 0) --page;
    else if (key == "next" && page < noOfPage) ++page;
    else if (key != "back" && key != "next") return;
    showPage();
}

void RulesScript::swipe(int dx) {
    // A drag to the left gives a negative dx and leads forward. The distance must exceed kSwipePx:
    // -151 turns the page, -150 does not.
    if (dx < -kSwipePx && page < noOfPage) ++page;
    else if (dx > kSwipePx && page > 0) --page;
    showPage();
}

void RulesScript::showPage() {
    // Page 2 with a last index of 4 gives 0.5. The test avoids dividing by zero when there is a
    // single page.
    const double target = noOfPage > 0 ? double(page) / noOfPage : 0;
    // Only the page scroll is owned by this object, so a quick second page turn replaces the first
    // and starts from where sb stands.
    Engine::get().cancelTweens(this);
    Engine::get().tween(this, sb, target, 0.2).onUpdate([this](double v) { sb = v; });
    Theme::setPlain(pageTitle_, tr(kPages[page].title));
    Theme::setPlain(pageText_, tr(kPages[page].text));
    for (int i = 0; i < int(rounds_.size()); ++i)
        Theme::fill(rounds_[size_t(i)], i == page ? Theme::kBanner : QColor(0xe0, 0xc9, 0xa0), Theme::px(6));
}

void RulesScript::close_() {
    if (closing_) return;
    closing_ = true;
    // Taps and keys are done with; the screen goes when the card has shrunk away.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Deletion is deferred because the callback comes from a tween whose owner is a child of this
    // screen.
    animate(0, [this] { deleteLater(); });
}

void RulesScript::mousePressEvent(QMouseEvent* e) { firstX_ = int(e->position().x()); }
void RulesScript::mouseReleaseEvent(QMouseEvent* e) { swipe(int(e->position().x()) - firstX_); }
void RulesScript::keyPressEvent(QKeyEvent* e) {
    // Escape takes the same route as the Close button, click sound included.
    if (e->key() == Qt::Key_Escape) onButton("close");
    else QWidget::keyPressEvent(e);
}
void RulesScript::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QColor dim = Theme::kDim;
    // The fade multiplies the theme colour's own alpha, so a fully open screen is as dark as kDim
    // and not opaque.
    dim.setAlphaF(dim.alphaF() * std::clamp(blur_, 0.0, 1.0));
    p.fillRect(rect(), dim);
}
