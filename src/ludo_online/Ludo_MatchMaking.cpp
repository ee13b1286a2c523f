/*
 * Runs the waiting screen before an online Ludo match: seat cards, the searching ring, the start
 * countdown and the chips that fly into the pot. Init() copies the table's data and points
 * players, vs and pot at the two-seat or four-seat set, on which the later calls work, so it comes
 * first for each table. Show() opens and closes the screen, and AddPlayer() and RemoveUser() fill
 * and empty cards. StartRoundTIMER() runs the countdown as a coroutine on the engine, and
 * CollectBootAmount() swaps the emblem for the pot. The dispatcher, Ludo_ServerEvents::Inst, may
 * be absent, so it is tested before use.
 */
#include "ludo_online/Ludo_MatchMaking.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "core/Format.h"
#include "core/GS.h"
#include "core/IMGLoader.h"
#include "core/Read.h"
#include "core/ScreenRegistry.h"
#include "core/SharedWidgets.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "ludo_online/Ludo_MatchMakingPrivate.h"
#include "ludo_online/Ludo_ServerEvents.h"
#include "ludo_online/TableLook.h"

namespace {
// The searching animation: a ring of dots turning on the engine clock.
class SearchSpinner : public QWidget {
public:
    explicit SearchSpinner(QWidget* parent) : QWidget(parent) {
        // Turns only while it is seen; a hidden spinner lets the clock sleep.
        Engine::get().onUpdate(
            this,
            [this] {
                if (!isVisible()) return;
                // Scaling by the frame time keeps the speed independent of the frame rate, and the
                // wrap at 360 keeps the angle small however long the search lasts.
                angle_ = std::fmod(angle_ + Engine::get().deltaTime() * 240.0, 360.0);
                update();
            },
            [this] { return isVisible(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The height gives up a strip for the caption before the radius is taken, so ring and text
        // do not overlap in a low widget.
        const double r = std::min(width(), height() - look::px(26)) / 2.0 - 4;
        const QPointF c(width() / 2.0, r + 4);
        for (int i = 0; i < 8; ++i) {
            const double a = (angle_ + i * 45.0) * M_PI / 180.0;
            QColor dot = look::kGold;
            // Opacity climbs from 0.25 on the first dot to 1 on the last. Angles grow clockwise on
            // screen, as the ring turns, so the brightest dot leads and the others fade behind it.
            dot.setAlphaF(0.25 + 0.75 * i / 7.0);
            p.setPen(Qt::NoPen);
            p.setBrush(dot);
            p.drawEllipse(QPointF(c.x() + r * 0.75 * std::cos(a), c.y() + r * 0.75 * std::sin(a)), r * 0.16, r * 0.16);
        }
        p.setPen(look::kOnDark);
        p.setFont(look::font(13, true));
        p.drawText(QRect(0, int(2 * r + 8), width(), look::px(22)), Qt::AlignCenter,
                   QCoreApplication::translate("Ludo_MatchMaking", "Searching for players..."));
    }
    // The clock may have gone to sleep while the spinner was hidden, and a sleeping clock would
    // leave the ring standing still.
    void showEvent(QShowEvent*) override { Engine::get().wake(); }

private:
    double angle_ = 0;
};

// The versus emblem and the pot.
class Emblem : public QWidget {
public:
    Emblem(QWidget* parent, bool isPot) : QWidget(parent), pot_(isPot) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(3, 3, -3, -3);
        QRadialGradient g(r.center(), r.width() / 2);
        g.setColorAt(0, pot_ ? QColor(0xff, 0xe0, 0x70) : QColor(0xff, 0x8a, 0x3a));
        g.setColorAt(1, pot_ ? QColor(0xc8, 0x8a, 0x1e) : QColor(0xb0, 0x28, 0x10));
        p.setBrush(g);
        p.setPen(QPen(look::kGold, look::px(4)));
        p.drawEllipse(r);
        p.setPen(pot_ ? look::kInk : look::kOnDark);
        p.setFont(look::font(pot_ ? 20 : 34, true));
        p.drawText(r, Qt::AlignCenter,
                   pot_ ? QCoreApplication::translate("Ludo_MatchMaking", "POT")
                        : QCoreApplication::translate("Ludo_MatchMaking", "VS"));
    }

private:
    bool pot_;
};

}  // namespace

// ------------------------------------------------------------ one seat card
Ludo_Match_Player::Ludo_Match_Player(QWidget* parent) : QWidget(parent) {
    face_ = new QLabel(this);
    face_->setScaledContents(true);
    profile = new IMGLoader(face_);
    body = new QWidget(this);
    playersName = Theme::label("", body, 16, true, look::kInk);
    playersID = Theme::label("", body, 12, false, look::kInkSoft);
    playersName->setAlignment(Qt::AlignCenter);
    playersID->setAlignment(Qt::AlignCenter);
    // The visibility of body doubles as the mark of a taken seat: paintEvent() chooses colours,
    // initial and "Waiting..." by it.
    body->hide();
}

void Ludo_Match_Player::Init(const Json& player) {
    // Lets the next Remove() do its work again.
    removed_ = false;
    _userId = Read::text(player, "_id", "");
    picture = Read::text(player, "pp", "");
    // Drops the former player's picture before the new one is requested, as cards are reused.
    profile->Clear();
    profile->LoadIMG(picture, Read::integer(player, "isRobot", 0) == 1);
    playersName->setText(Read::text(player, "name", ""));
    playersID->setText(tr("ID: %1").arg(Read::text(player, "referralCode", "")));
    body->show();
    update();
}

void Ludo_Match_Player::Remove() {
    // Every turn closes the waiting screen again: an empty card stays as it is.
    if (removed_) return;
    removed_ = true;
    _userId.clear();
    picture.clear();
    profile->Clear();
    playersName->clear();
    playersID->clear();
    body->hide();
    update();
}

// Places the child widgets as well as painting, so face, name and ID follow the card's size from
// the same numbers as the drawn circle.
void Ludo_Match_Player::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    p.setPen(QPen(look::kGold, look::px(3)));
    p.setBrush(body->isVisible() ? look::kPanel : QColor(0xff, 0xf4, 0xdc, 90));
    p.drawRoundedRect(r, look::px(14), look::px(14));
    // The smaller share wins, so the face leaves room for the text in cards of either shape: a 170
    // by 180 card has 166 by 176 inside the margin, which gives min(91.3, 88) = 88.
    const double d = std::min(r.width() * 0.55, r.height() * 0.5);
    const QRectF face(r.center().x() - d / 2, r.top() + look::px(12), d, d);
    face_->setGeometry(face.adjusted(4, 4, -4, -4).toRect());
    face_->setVisible(body->isVisible());
    p.setPen(QPen(look::kGold, look::px(3)));
    p.setBrush(body->isVisible() ? look::kBlue : QColor(0x6e, 0x4a, 0x30, 120));
    p.drawEllipse(face);
    p.setPen(look::kOnDark);
    p.setFont(look::font(d * 0.45, true));
    // Qt paints children over their parent, so this letter shows where face_ has no picture. An
    // empty name gets a question mark, like a free seat.
    const QString initial = body->isVisible() ? playersName->text().left(1).toUpper() : QStringLiteral("?");
    p.drawText(face, Qt::AlignCenter, initial.isEmpty() ? QStringLiteral("?") : initial);
    body->setGeometry(0, int(face.bottom() + look::px(6)), width(), height() - int(face.bottom()) - look::px(10));
    playersName->setGeometry(4, 0, width() - 8, look::px(24));
    playersID->setGeometry(4, look::px(26), width() - 8, look::px(20));
    if (!body->isVisible()) {
        p.setPen(look::kOnDark);
        p.setFont(look::font(13));
        p.drawText(QRectF(r.left(), face.bottom() + look::px(6), r.width(), look::px(24)), Qt::AlignCenter,
                   "Waiting...");
    }
}

// ------------------------------------------------------------ the screen
Ludo_MatchMaking::Ludo_MatchMaking(QWidget* parent) : QWidget(parent) {
    // Only this constructor claims Inst; the tagged one below builds the same widgets and leaves
    // Inst and the object name alone.
    Inst = this;
    setObjectName("Ludo_MatchMaking");
    build();
}

Ludo_MatchMaking::Ludo_MatchMaking(QWidget* parent, PrivateTag) : QWidget(parent) { build(); }

Ludo_MatchMaking::~Ludo_MatchMaking() = default;

void Ludo_MatchMaking::build() {
    // The network-lost overlay stays hidden while a waiting screen shows.
    ScreenRegistry::answer(this, "ludoWaitingShown", [this] { return ludoRoom_ && isOpened; });
    setProperty("layerFree", true);
    content = new QWidget(this);
    dateTime = Theme::label("", content, 12, false, look::kOnDark);
    title = Theme::label(tr("Ludo Online"), content, 26, true, look::kGold);
    title->setAlignment(Qt::AlignCenter);
    entryLbl = Theme::label("", content, 15, true, look::kOnDark);
    entryLbl->setAlignment(Qt::AlignCenter);
    entryLbl->setWordWrap(true);

    // Both sets are built once and stay for the life of the screen. Qt's parents own the cards;
    // players only holds pointers to one set, so switching sets creates and deletes nothing.
    _2PlayersParent = new QWidget(content);
    _4PlayersParent = new QWidget(content);
    for (int i = 0; i < 2; ++i) _2Players.push_back(new Ludo_Match_Player(_2PlayersParent));
    for (int i = 0; i < 4; ++i) _4Players.push_back(new Ludo_Match_Player(_4PlayersParent));
    vs2 = new Emblem(_2PlayersParent, false);
    vs4 = new Emblem(_4PlayersParent, false);
    pot2 = new Emblem(_2PlayersParent, true);
    pot4 = new Emblem(_4PlayersParent, true);
    search2 = new SearchSpinner(content);
    search4 = new SearchSpinner(content);

    auto* cp = new QWidget(content);
    countdownParent_ = cp;
    auto* cpText = Theme::label(tr("Game starting in"), cp, 14, true, look::kOnDark);
    // placeCountdown() finds the caption by this name and uses the result without a test, so the
    // two names must stay the same.
    cpText->setObjectName("countdownCaption");
    cpText->setAlignment(Qt::AlignCenter);
    timerText = Theme::label("", cp, 44, true, look::kGold);
    timerText->setAlignment(Qt::AlignCenter);

    btnLeave = look::button(tr("Leave"), content, Theme::Button::Danger);
    btnLeave->setObjectName("back");
    connect(btnLeave, &QPushButton::clicked, this, [this] { onButton("back"); });

    // Until Init() names a table, the four-seat set is the current one, so calls that use players,
    // vs or pot have something to work on.
    players = _4Players;
    vs = vs4;
    pot = pot4;
    cp->hide();
    pot2->hide();
    pot4->hide();
    _2PlayersParent->hide();

    Ui::keepClock(dateTime);
    // The theme's buttons take their least height from the scale, which the
    // window sets after its layers (and so this screen) were resized.
    Theme::scaleChanged().connect(this, [this](double) { relayout(); });
    // relayout() reaches into nearly every widget made above, so nothing that can resize the
    // screen may come before they exist.
    look::fillParent(this);
    hide();  // scale 0 until the dispatcher opens it
}

// A modeType of 4 starts the line with "Full", a 2 with "2G"; the mode's name and the entry amount
// follow.
QString Ludo_MatchMaking::entryText(int modeType, const QString& gameMode, double bootValue) {
    const QString pawns = modeType == 4 ? tr("Full") : tr("%1G").arg(modeType);
    return pawns + " > " + Format::capitalized(gameMode) + " > " +
           tr("Entry Amount: %1").arg(Format::number(bootValue));
}

// Returns a copy, so later changes in the dispatcher do not reach a screen that already had
// Init(). Without a dispatcher the record keeps its defaults.
MatchMakingTable Ludo_MatchMaking::currentTable() {
    MatchMakingTable t;
    const Ludo_ServerEvents* ev = Ludo_ServerEvents::Inst;
    if (!ev) return t;
    t.ms = ev->L_Table.ms;
    t.modeType = ev->L_Table.modeType;
    t.gameMode = ev->L_Table.gameMode;
    t.isPractice = ev->L_Table.isPractice;
    t.tableId = ev->L_Table._id;
    t.privateCode = ev->privateTableCode;
    t.creatorName = ev->_privateTableCreatorName;
    t.isCreator = ev->_isPrivateTableCreator;
    t.bootValue = ev->L_Table.bv;
    return t;
}

void Ludo_MatchMaking::AddPlayer() {
    // Takes the newest entry, so the dispatcher must have added the player to its list before this
    // is called.
    if (Ludo_ServerEvents::Inst && !Ludo_ServerEvents::Inst->ludoplayerInfoList.empty())
        AddPlayer(Ludo_ServerEvents::Inst->ludoplayerInfoList.back().data);
}

void Ludo_MatchMaking::Init(const MatchMakingTable& t) {
    table_ = t;
    // A new table starts with empty seats.
    for (auto* c : _2Players) c->Remove();
    for (auto* c : _4Players) c->Remove();
    entryLbl->setText(entryText(t.modeType, t.gameMode, t.bootValue));
    const bool two = t.ms == 2;
    // From here on the rest of the class sees only the chosen set. Init() prepares the cards but
    // does not open the screen; that is left to Show().
    players = two ? _2Players : _4Players;
    vs = two ? vs2 : vs4;
    pot = two ? pot2 : pot4;
    _2PlayersParent->setVisible(t.ms == 2);
    _4PlayersParent->setVisible(t.ms == 4);
    vs->show();
    pot->hide();
    countdownParent_->hide();
    showSearching(searching());
    relayout();
}

void Ludo_MatchMaking::showSearching(bool on) {
    // Reads table_, so Init() has to store the new table before it calls this. One spinner at most
    // is visible, as both lie on the same spot.
    const bool two = table_.ms == 2;
    search2->setVisible(on && two);
    search4->setVisible(on && !two);
}

void Ludo_MatchMaking::Show(bool value) {
    isOpened = value;
    if (value) {
        if (parentWidget()) setGeometry(parentWidget()->rect());
        show();
        if (parentWidget()) raise();
    } else {
        hide();
    }
    // Needed on opening and closing alike: a countdown disables the button and does not enable it
    // again itself.
    btnLeave->setEnabled(true);
    if (!value) {
        for (auto* c : players) c->Remove();
        // A stopped routine does not reach its own last lines, so the flag and the countdown panel
        // are reset here by hand. onTimerEnded() is not called on this path.
        Engine::get().stop(timerId_);
        isTimerRunning = false;
        countdownParent_->hide();
    }
}

void Ludo_MatchMaking::AddPlayer(const Json& player) {
    if (players.empty()) return;
    Ludo_Match_Player* card = nullptr;
    // Card 0 is kept for the player on this device, whenever that record arrives. The others take
    // the first free card from 1 on: if the player on card 1 leaves while card 2 is taken, the
    // next arrival gets card 1.
    if (Read::text(player, "_id", "") == Ui::myId()) {
        card = players[0];
    } else {
        for (std::size_t i = 1; i < players.size() && !card; ++i)
            if (players[i]->_userId.isEmpty()) card = players[i];
        if (!card) card = players[0];  // more arrivals than cards
    }
    card->Init(player);
    onSeatsChanged();
}

void Ludo_MatchMaking::RemoveUser(const QString& userId) {
    // Free cards hold an empty id, so an empty userId must not be compared with them.
    // onSeatsChanged() follows even when no card matched.
    for (auto* c : players)
        if (!userId.isEmpty() && c->_userId == userId) c->Remove();
    onSeatsChanged();
}

int Ludo_MatchMaking::seatedCount() const {
    // The dispatcher's list when this is its table; the cards otherwise.
    const Ludo_ServerEvents* ev = Ludo_ServerEvents::Inst;
    // The empty test matters: two tables without an id would otherwise compare as equal and count
    // the dispatcher's players for this screen.
    if (ev && !table_.tableId.isEmpty() && ev->L_Table._id == table_.tableId) return int(ev->ludoplayerInfoList.size());
    int n = 0;
    for (auto* c : players) n += !c->_userId.isEmpty();
    return n;
}

void Ludo_MatchMaking::StartRoundTIMER(double time) {
    // Stops a countdown that is still running, or two routines would write to the same label in
    // turn.
    Engine::get().stop(timerId_);
    timerId_ = Engine::get().start(this, roundTimer(time), "_roundTimerRoutine");
}

Routine Ludo_MatchMaking::roundTimer(double time) {
    // One countdown: the same number twice on one screen reads as two clocks.
    countdownParent_->show();
    // The countdown panel covers the place where the spinners turn, so they make way for it.
    search2->hide();
    search4->hide();
    btnLeave->setEnabled(false);
    isTimerRunning = true;
    onTimerStarted();
    // A time of 3 shows 3, 2 and 1 for a second each. A time out of range counts as 0: the loop is
    // skipped, yet both hooks still run.
    for (int count = Read::checkedInt(time, 0, 0, 86400); count > 0; --count) {
        timerText->setText(QString::number(count));
        co_await WaitRealSeconds{1.0};
    }
    // The spinners stay hidden and Leave stays disabled after the last number; Init() and Show()
    // are what bring them back.
    countdownParent_->hide();
    isTimerRunning = false;
    onTimerEnded();
}

void Ludo_MatchMaking::CollectBootAmount(const std::vector<int>& seats) {
    onBootCollected();
    // Emblem and pot share one rectangle, so this looks like a change in place. The pot must be
    // the current set's, as flyChip() aims at it.
    vs->hide();
    pot->show();
    for (std::size_t i = 0; i < seats.size() && i < players.size(); ++i) flyChip(players[i], table_.bootValue);
}

void Ludo_MatchMaking::flyChip(QWidget* from, double amount) {
    auto* chip = new collectChip(content);
    // The size must be settled before the next line, which uses half of it to centre the chip on
    // the card.
    chip->adjustSize();
    // Cards and pot sit in a nested parent while the chip is a direct child of content, so both
    // ends of the flight are mapped to content's coordinates.
    chip->move(from->mapTo(content, from->rect().center()) - QPoint(chip->width() / 2, chip->height() / 2));
    chip->InitCollectChipsAndAnimation(pot->mapTo(content, pot->rect().center()), amount, 1.0);
}

int Ludo_MatchMaking::chipsInFlight() const {
    int n = 0;
    // Direct children suffice, since flyChip() parents each chip to content. A chip counts only
    // while the engine still animates it, so one that has landed but still exists adds nothing.
    for (auto* c : content->findChildren<collectChip*>(QString(), Qt::FindDirectChildrenOnly))
        n += Engine::get().isTweening(c);
    return n;
}

void Ludo_MatchMaking::onButton(const QString& str) {
    Ui::click();
    // The screen does not close itself here; leaving goes through the confirmation first.
    if (str == "back") Ui::confirmLeaveTable(true);
}

void Ludo_MatchMaking::resizeEvent(QResizeEvent*) { relayout(); }

void Ludo_MatchMaking::relayout() {
    // The design layout at the largest size that fits both ways, centred: a
    // window of another shape never pushes the bottom row out of sight.
    const QSize fit = Theme::designSize().scaled(size(), Qt::KeepAspectRatio);
    content->setGeometry(QRect(QPoint((width() - fit.width()) / 2, (height() - fit.height()) / 2), fit));
    layoutCards();
}

void Ludo_MatchMaking::layoutCards() {
    // The numbers below are design units on a layout 450 wide. relayout() keeps content in the
    // design's proportions, so one scale taken from the width also suits the heights. Card and
    // emblem positions count from their set's parent, not from content.
    const auto R = Theme::DesignMap::byWidth(content);
    dateTime->setGeometry(R(12, 8, 190, 20));
    title->setGeometry(R(0, 34, 450, 40));
    entryLbl->setGeometry(R(20, 78, 410, 44));
    _2PlayersParent->setGeometry(R(0, 130, 450, 470));
    _4PlayersParent->setGeometry(R(0, 130, 450, 470));
    // The player's own card, 0, lies at the bottom and the opponent's at the top. The cards leave
    // a gap from 170 to 280, in which the emblem takes 180 to 270.
    _2Players[1]->setGeometry(R(135, 0, 180, 170));
    _2Players[0]->setGeometry(R(135, 280, 180, 170));
    vs2->setGeometry(R(180, 180, 90, 90));
    pot2->setGeometry(R(180, 180, 90, 90));
    // Card 0 (the player) bottom left, then round the table clockwise.
    _4Players[0]->setGeometry(R(30, 270, 170, 180));
    _4Players[1]->setGeometry(R(30, 20, 170, 180));
    _4Players[2]->setGeometry(R(250, 20, 170, 180));
    _4Players[3]->setGeometry(R(250, 270, 170, 180));
    vs4->setGeometry(R(180, 190, 90, 90));
    pot4->setGeometry(R(180, 190, 90, 90));
    search2->setGeometry(R(125, 610, 200, 96));
    search4->setGeometry(R(125, 610, 200, 96));
    // Overlaps the spinners' place on purpose of space: roundTimer() hides them before the panel
    // shows.
    placeCountdown(R(150, 600, 150, 100));
    btnLeave->setGeometry(R(150, 722, 150, 50));
}

void Ludo_MatchMaking::placeCountdown(const QRect& r) {
    countdownParent_->setGeometry(r);
    // The caption gets at most a third of the panel, so that the number keeps the larger part when
    // the panel is low.
    const int cap = std::min(r.height() / 3, look::px(24));
    countdownParent_->findChild<QLabel*>("countdownCaption")->setGeometry(0, 0, r.width(), cap);
    timerText->setGeometry(0, cap, r.width(), r.height() - cap);
    // A line of the face is about 1.36 times its size.
    Theme::styleLabel(timerText, std::min(44.0, (r.height() - cap) * 0.72 / Theme::scale()), true, look::kGold);
}

void Ludo_MatchMaking::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, look::kBgTop);
    g.setColorAt(1, look::kBgBottom);
    p.fillRect(rect(), g);
}
