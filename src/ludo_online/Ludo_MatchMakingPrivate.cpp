#include "ludo_online/Ludo_MatchMakingPrivate.h"

#include <QLabel>
#include <QPushButton>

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

Ludo_MatchMakingPrivate::Ludo_MatchMakingPrivate(QWidget* parent, OtherGameTag)
    : Ludo_MatchMaking(parent, PrivateTag{}) {
    build();
}

void Ludo_MatchMakingPrivate::build() {
    title->setText("Private Table");
    playGround = Theme::compactBanner("Play Ground Table", content);
    privateTable = Theme::compactBanner("Friends Table", content);
    roomCodeCaption_ = Theme::label("ROOM CODE", content, 12, true, look::kOnDark);
    roomCodeCaption_->setAlignment(Qt::AlignCenter);
    roomCode = Theme::label("", content, 26, true, look::kGold);
    roomCode->setObjectName("roomCode");
    roomCode->setAlignment(Qt::AlignCenter);
    roomCode->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto key = [this](QPushButton* b, const QString& k) {
        b->setObjectName(k);
        connect(b, &QPushButton::clicked, this, [this, k] { OnUIClick(k); });
        return b;
    };
    key(look::smallButton("Copy", content, Theme::Button::Secondary, 16), "copyCode");
    key(look::smallButton("Share", content, Theme::Button::Primary, 16), "share");
    key(look::smallButton("Telegram", content, Theme::Button::Secondary, 16), "tele");
    btnPlay = key(look::button("PLAY", content, Theme::Button::Primary), "gameStart");
    btnPlay2 = key(look::smallButton("Start Game", content, Theme::Button::Primary, 17), "gameStart");
    btnPlay->setObjectName("btnPlay");
    btnPlay2->setObjectName("btnPlay2");
    oppStartgameMsgTxt = Theme::label("", content, 16, true, look::kGold);
    oppStartgameMsg2 = Theme::label("", content, 11, false, look::kOnDark);
    oppStartgameMsg2->setWordWrap(true);
    oppStartgameMsgTxt->setAlignment(Qt::AlignCenter);
    oppStartgameMsg2->setAlignment(Qt::AlignCenter);
    SoundOn = key(look::smallButton("Sound: On", content, Theme::Button::Primary), "sound");
    SoundOff = key(look::smallButton("Sound: Off", content, Theme::Button::Danger), "sound");
    musicOn = key(look::smallButton("Music: On", content, Theme::Button::Primary), "music");
    musicOff = key(look::smallButton("Music: Off", content, Theme::Button::Danger), "music");
    for (QWidget* w : {static_cast<QWidget*>(btnPlay), static_cast<QWidget*>(btnPlay2),
                       static_cast<QWidget*>(oppStartgameMsgTxt), static_cast<QWidget*>(oppStartgameMsg2)})
        w->hide();
    showSwitches();
    // Play hides on press; a refused start brings it back.
    ScreenBus::onError(this, "startLudoPrivateGame", [this](const QString&, const Json&) { showPlayButton(); });
}

bool Ludo_MatchMakingPrivate::isReady(int ms, int seated) {
    return (ms == 2 && seated == 2) || (ms == 4 && seated > 2);
}

QString Ludo_MatchMakingPrivate::shareText(const QString& code) {
    const QString link = GS::Inst ? GS::Inst->getShareRateUrl() : QString();
    return "Play Kestrow with me! \n Room Code: " + code +
           " \n  Start Game > Play with Friends > Join > Enter Room code \n \n Install Kestrow: \n Android: " + link;
}

void Ludo_MatchMakingPrivate::Init(const MatchMakingTable& t) {
    Ludo_MatchMaking::Init(t);
    playGround->setVisible(!t.isPractice);
    privateTable->setVisible(t.isPractice);
    const QString msg = t.creatorName + "  will start the game";
    oppStartgameMsgTxt->setText(msg);
    oppStartgameMsg2->setText(msg);
    roomCode->setText(t.privateCode);
    showSwitches();
    showPlayButton();
    placeParts();
}

void Ludo_MatchMakingPrivate::showPlayButton(int seated) {
    const bool ready = isReady(table_.ms, seated);
    const bool play = ready && table_.isCreator && !isTimerRunning;
    const bool message = ready && !table_.isCreator && !isTimerRunning;
    btnPlay->setVisible(play);
    btnPlay2->setVisible(play);
    oppStartgameMsgTxt->setVisible(message);
    oppStartgameMsg2->setVisible(message);
    showSearching(!play && !message && !isTimerRunning);
}

bool Ludo_MatchMakingPrivate::searching() const {
    return !btnPlay->isVisibleTo(this) && !oppStartgameMsgTxt->isVisibleTo(this);
}

void Ludo_MatchMakingPrivate::onTimerStarted() {
    for (QWidget* w : {static_cast<QWidget*>(btnPlay), static_cast<QWidget*>(btnPlay2),
                       static_cast<QWidget*>(oppStartgameMsgTxt), static_cast<QWidget*>(oppStartgameMsg2)})
        w->hide();
}

void Ludo_MatchMakingPrivate::CollectBootAmount(const Json& s) {
    oppStartgameMsgTxt->hide();
    oppStartgameMsg2->hide();
    Ludo_MatchMaking::CollectBootAmount(s);
}

void Ludo_MatchMakingPrivate::showSwitches() {
    const bool sound = GS::Inst && GS::Inst->isSound;
    const bool music = GS::Inst && GS::Inst->isMusic;
    SoundOn->setVisible(sound);
    SoundOff->setVisible(!sound);
    musicOn->setVisible(music);
    musicOff->setVisible(!music);
}

void Ludo_MatchMakingPrivate::OnUIClick(const QString& str) {
    if (str == "back") return Ludo_MatchMaking::OnUIClick(str);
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
        btnPlay->hide();
        btnPlay2->hide();
    } else if (str == "share" || str == "tele") {
        Screenshot::shareAfterFrame(this, roomShareText(), str == "tele" ? kTelegramPackage : "");
    }
}

void Ludo_MatchMakingPrivate::resizeEvent(QResizeEvent* e) {
    Ludo_MatchMaking::resizeEvent(e);
    placeParts();
}

void Ludo_MatchMakingPrivate::placeParts() {
    const auto R = Theme::DesignMap::byWidth(this);
    playGround->setGeometry(R(112, 34, 206, 32));
    privateTable->setGeometry(R(112, 34, 206, 32));
    title->hide();
    SoundOn->setGeometry(R(336, 6, 106, 28));
    SoundOff->setGeometry(R(336, 6, 106, 28));
    musicOn->setGeometry(R(336, 38, 106, 28));
    musicOff->setGeometry(R(336, 38, 106, 28));
    roomCodeCaption_->setGeometry(R(20, 584, 410, 18));
    roomCode->setGeometry(R(20, 600, 410, 34));
    content->findChild<QPushButton*>("copyCode")->setGeometry(R(40, 638, 116, 38));
    content->findChild<QPushButton*>("share")->setGeometry(R(167, 638, 116, 38));
    content->findChild<QPushButton*>("tele")->setGeometry(R(294, 638, 116, 38));
    btnPlay->setGeometry(R(150, 684, 150, 48));
    oppStartgameMsgTxt->setGeometry(R(20, 694, 410, 28));
    search2->setGeometry(R(125, 680, 200, 60));
    search4->setGeometry(R(125, 680, 200, 60));
    placeCountdown(R(125, 680, 200, 60));
    btnLeave->setGeometry(R(20, 744, 130, 46));
    oppStartgameMsg2->setGeometry(R(150, 752, 150, 30));
    btnPlay2->setGeometry(R(300, 744, 130, 46));
}
