/*
 * Builds and drives the private table's waiting room on top of the public one, whose constructor
 * must already have made content, title and the shared labels. Init() fills in the table, and from
 * then on showPlayButton() picks one of three states from the seat count, the creator flag and the
 * countdown: Play, start message or searching. The buttons report to onButton() by a string key,
 * which also serves as object name for the parts that placeParts() looks up. Both constructors go
 * through build(), so the parts exist before the first layout.
 */
#include "ludo_online/Ludo_MatchMakingPrivate.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "core/GS.h"
#include "core/ScreenBus.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "ludo_online/TableLook.h"
#include "platform/ShareSheet.h"

Ludo_MatchMakingPrivate::Ludo_MatchMakingPrivate(QWidget* parent) : Ludo_MatchMaking(parent, PrivateTag{}) {
    Inst = this;
    setObjectName("Ludo_MatchMakingPrivate");
    build();
}

// Inst stays untouched here, so Ludo_ServerEvents::waitingScreen() is not handed another game's
// room.
Ludo_MatchMakingPrivate::Ludo_MatchMakingPrivate(QWidget* parent, OtherGameTag)
    : Ludo_MatchMaking(parent, PrivateTag{}) {
    build();
}

void Ludo_MatchMakingPrivate::build() {
    title->setText(tr("Private Table"));
    playGround = Theme::compactBanner(tr("Play Ground Table"), content);
    privateTable = Theme::compactBanner(tr("Friends Table"), content);
    roomCodeCaption_ = Theme::label(tr("ROOM CODE"), content, 12, true, look::kOnDark);
    roomCodeCaption_->setAlignment(Qt::AlignCenter);
    roomCode = Theme::label("", content, 26, true, look::kGold);
    roomCode->setObjectName("roomCode");
    roomCode->setAlignment(Qt::AlignCenter);
    roomCode->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Gives a button its object name and its onButton() key in one go. The key is captured by
    // value, so renaming the widget later does not change what a click does.
    auto key = [this](QPushButton* b, const QString& k) {
        b->setObjectName(k);
        connect(b, &QPushButton::clicked, this, [this, k] { onButton(k); });
        return b;
    };
    key(smallButton(tr("Copy"), Theme::Button::Secondary, 16), "copyCode");
    key(smallButton(tr("Share"), Theme::Button::Primary, 16), "share");
    key(smallButton(tr("Telegram"), Theme::Button::Secondary, 16), "tele");
    // One Play button for the creator and one start message for the others:
    // the same control or line twice on a screen reads as two different ones.
    btnPlay = key(look::button(tr("PLAY"), content, Theme::Button::Primary), "gameStart");
    // Only the object name changes; a click still sends "gameStart".
    btnPlay->setObjectName("btnPlay");
    oppStartgameMsgTxt = Theme::label("", content, 16, true, look::kGold);
    oppStartgameMsgTxt->setWordWrap(true);
    oppStartgameMsgTxt->setAlignment(Qt::AlignCenter);
    // Both buttons of a pair carry the same key, since a press on either one flips the setting and
    // showSwitches() then swaps which of the two is visible.
    SoundOn = key(smallButton(tr("Sound: On"), Theme::Button::Primary, 13), "sound");
    SoundOff = key(smallButton(tr("Sound: Off"), Theme::Button::Danger, 13), "sound");
    musicOn = key(smallButton(tr("Music: On"), Theme::Button::Primary, 13), "music");
    musicOff = key(smallButton(tr("Music: Off"), Theme::Button::Danger, 13), "music");
    btnPlay->hide();
    oppStartgameMsgTxt->hide();
    showSwitches();
    // Play hides on press; a refused start brings it back.
    ScreenBus::onError(this, "startLudoPrivateGame", [this](const QString&, const Json&) { showPlayButton(); });
    // Has to come last: placeParts() sets the geometry of every part created above.
    relayout();
}

// A theme button with smaller type and no least height, for a strip placed by
// hand. Its type is sized in placeParts() at the room's own scale, so a window
// that changes size after the room was made does not keep the old type.
QPushButton* Ludo_MatchMakingPrivate::smallButton(const QString& text, Theme::Button kind, double fontSize) {
    auto* b = look::button(text, content, kind);
    b->setProperty(kSmallFont, fontSize);
    return b;
}

// Buttons are recognised by the kSmallFont property, so Play, made without it, keeps the theme's
// normal size. The stored scale starts at 0, which lets the first real layout through, and the
// lower bound of 1 keeps type and padding from rounding away in a tiny window.
void Ludo_MatchMakingPrivate::styleSmallButtons(const Theme::DesignMap& R) {
    if (R.scale() == smallButtonsScale_) return;  // a style sheet costs a re-polish
    smallButtonsScale_ = R.scale();
    for (auto* b : content->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QVariant size = b->property(kSmallFont);
        if (!size.isValid()) continue;
        Theme::compactKey(b, std::max(1, R(size.toDouble())), R(6), std::max(1, R(3)));
    }
}

// A four-seat table may start one player short: isReady(4, 3) is true and isReady(4, 2) false,
// while a two-seat table needs both. Any other seat count is refused.
bool Ludo_MatchMakingPrivate::isReady(int ms, int seated) {
    return (ms == 2 && seated == 2) || (ms == 4 && seated > 2);
}

QString Ludo_MatchMakingPrivate::shareText(const QString& code) {
    const QString link = GS::Inst ? GS::Inst->getShareRateUrl() : QString();
    return "Play Kestrow with me! \n Room Code: " + code +
           " \n  Start Game > Play with Friends > Join > Enter Room code \n \n Install Kestrow: \n Android: " + link;
}

// The base runs first and showPlayButton() last, because the choice made there reads table_ and
// the seated count rather than the argument t.
void Ludo_MatchMakingPrivate::Init(const MatchMakingTable& t) {
    Ludo_MatchMaking::Init(t);
    playGround->setVisible(!t.isPractice);
    privateTable->setVisible(t.isPractice);
    const QString msg = tr("%1  will start the game").arg(t.creatorName);
    oppStartgameMsgTxt->setText(msg);
    roomCode->setText(t.privateCode);
    showSwitches();
    showPlayButton();
}

// With 4 seats and 3 players, the creator gets Play and the others get the message; with 2 players
// both see the search. While isTimerRunning is set all three are off, leaving their shared place
// to the countdown.
void Ludo_MatchMakingPrivate::showPlayButton(int seated) {
    const bool ready = isReady(table_.ms, seated);
    const bool play = ready && table_.isCreator && !isTimerRunning;
    const bool message = ready && !table_.isCreator && !isTimerRunning;
    btnPlay->setVisible(play);
    oppStartgameMsgTxt->setVisible(message);
    showSearching(!play && !message && !isTimerRunning);
}

// isVisibleTo() ignores whether the screen itself is shown. isVisible() would be false for both
// parts while the room is still hidden, and the search would wrongly count as running.
bool Ludo_MatchMakingPrivate::searching() const {
    return !btnPlay->isVisibleTo(this) && !oppStartgameMsgTxt->isVisibleTo(this);
}

void Ludo_MatchMakingPrivate::onTimerStarted() {
    btnPlay->hide();
    oppStartgameMsgTxt->hide();
}

void Ludo_MatchMakingPrivate::CollectBootAmount(const std::vector<int>& seats) {
    oppStartgameMsgTxt->hide();
    Ludo_MatchMaking::CollectBootAmount(seats);
}

// Without GS both settings read as off, so the Off buttons show. Exactly one button of each pair
// is visible, as the two share a rectangle.
void Ludo_MatchMakingPrivate::showSwitches() {
    const bool sound = GS::Inst && GS::Inst->settings().sound();
    const bool music = GS::Inst && GS::Inst->settings().music();
    SoundOn->setVisible(sound);
    SoundOff->setVisible(!sound);
    musicOn->setVisible(music);
    musicOff->setVisible(!music);
}

void Ludo_MatchMakingPrivate::onButton(const QString& str) {
    if (str == "back") return Ludo_MatchMaking::onButton(str);
    Ui::click();
    if (str == "sound") {
        Ui::toggle(Ui::Setting::Sound);
        showSwitches();
    } else if (str == "music") {
        Ui::toggle(Ui::Setting::Music);
        showSwitches();
    } else if (str == "copyCode") {
        Ui::copy(table_.privateCode);
    } else if (str == "gameStart") {
        Ui::showBusy(10);
        Json payload = Json::object();
        payload["tbid"] = ss(table_.tableId);
        Ui::send("startLudoPrivateGame", payload);
        // Hidden at once so the request cannot be sent twice by a second press; the error handler
        // set in build() shows it again if the start is refused.
        btnPlay->hide();
    } else if (str == "share" || str == "tele") {
        Screenshot::shareAfterFrame(this, roomShareText(), str == "tele" ? kTelegramPackage : "");
    }
}

void Ludo_MatchMakingPrivate::relayout() {
    Ludo_MatchMaking::relayout();
    placeParts();
}

// Runs after the base layout and overrides its places for the entry line, search, countdown and
// Leave button. Coordinates are design units scaled by content's width and centred on x = 225:
// Play spans 150 to 300.
void Ludo_MatchMakingPrivate::placeParts() {
    const auto R = Theme::DesignMap::byWidth(content);
    styleSmallButtons(R);
    playGround->setGeometry(R(112, 34, 206, 32));
    privateTable->setGeometry(R(112, 34, 206, 32));
    title->hide();
    entryLbl->setGeometry(R(20, 72, 410, 28));
    SoundOn->setGeometry(R(336, 6, 106, 28));
    SoundOff->setGeometry(R(336, 6, 106, 28));
    musicOn->setGeometry(R(336, 38, 106, 28));
    musicOff->setGeometry(R(336, 38, 106, 28));
    roomCodeCaption_->setGeometry(R(20, 580, 410, 18));
    roomCode->setGeometry(R(20, 598, 410, 38));
    // These three have no member pointer and are found by the names given in build(), so a name
    // must be changed in both places.
    content->findChild<QPushButton*>("copyCode")->setGeometry(R(40, 640, 116, 38));
    content->findChild<QPushButton*>("share")->setGeometry(R(167, 640, 116, 38));
    content->findChild<QPushButton*>("tele")->setGeometry(R(294, 640, 116, 38));
    // The theme's buttons need about 50 units of height at any scale.
    btnPlay->setGeometry(R(150, 684, 150, 52));
    oppStartgameMsgTxt->setGeometry(R(20, 684, 410, 52));
    // Search, countdown, Play and message share the strip from 680 to 740, just above Leave at
    // 742; this works because showPlayButton() shows one of them at a time.
    search2->setGeometry(R(125, 680, 200, 60));
    search4->setGeometry(R(125, 680, 200, 60));
    placeCountdown(R(125, 680, 200, 60));
    btnLeave->setGeometry(R(150, 742, 150, 52));
}
