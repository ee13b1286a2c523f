/*
 * Builds six message and question cards once, inside a single popup that is kept and reused. An
 * Init method sets the text that varies and shows its card through OpenAlert(); a click comes back
 * by key through onButton(), and onClosed() hides the cards again. Several cards share keys such
 * as "exit" and "close", so _isLogOut and quitAfterLeave carry the context from the opening call
 * to the answer. Actions that belong to other screens are run by name through ScreenRegistry.
 */
#include "core/AlertUI.h"

#include "core/AdsManager.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/PreLoader.h"
#include "core/ScreenRegistry.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "platform/Engine.h"
#include "platform/Rng.h"

namespace {
// Gives English for a translation that is empty, so a gap in the language data does not leave a
// blank title or button.
QString orText(const QString& localized, const char* fallback) {
    return localized.isEmpty() ? QString::fromUtf8(fallback) : localized;
}

// The style follows the key, not the card: "exit" is Danger in both the log-out and the quit
// question. Keys not listed, such as "continue" and "allow", get Primary.
Theme::Button kindFor(const QString& key) {
    if (key == "exit" || key == "leave") return Theme::Button::Danger;
    if (key == "close") return Theme::Button::Secondary;
    if (key == "freechip") return Theme::Button::Gold;
    return Theme::Button::Primary;
}
}  // namespace

AlertUI::AlertUI(QWidget* layer) : PopupBase(layer) {
    Inst = this;
    // The card and label pointers are filled once, here in the constructor, so the popup has to
    // survive each close to be opened again.
    setDeleteOnClose(false);
    // The six panels are cards of their own; the base card only holds them.
    panel()->setProperty("role", "holder");
    panel()->setMaximumWidth(Theme::px(440));
    panel()->setMinimumWidth(0);
    auto* holder = new QVBoxLayout(panel());
    holder->setContentsMargins(0, 0, 0, 0);
    holder->setSpacing(Theme::px(12));

    popupSprites[0] = Theme::icon("leave_red", QSize(Theme::px(72), Theme::px(72)));
    popupSprites[1] = Theme::icon("leave_blue", QSize(Theme::px(72), Theme::px(72)));

    tableExitAlert = makePanel(&leaveTitle_, &tableExitTxt, tr("Leave Table"),
                               {{"leave", tr("LEAVE")}, {"close", tr("STAY")}}, &tableExitImg);
    bgAlert = makePanel(&title, &Msg, tr("Alert"), {{"continue", tr("OK")}});
    logoutAlert = makePanel(&logoutTitle_, &ExitTxt, tr("Logout"), {{"exit", tr("YES")}, {"close", tr("NO")}});
    videoAlert =
        makePanel(&videoTitle_, &videoMessage, tr("Free Chips"), {{"freechip", tr("WATCH")}, {"close", tr("CANCEL")}});
    permissionAlert = makePanel(&permissionTitle_, &permissionText, tr("Permissions"),
                                {{"allow", tr("ALLOW")}, {"close", tr("DENY")}});
    quitAlert = makePanel(&exitTitle_, &exitBody_, tr("Exit"), {{"exit", tr("YES")}, {"close", tr("NO")}});
    for (QWidget* p : {tableExitAlert, bgAlert, logoutAlert, videoAlert, permissionAlert, quitAlert})
        holder->addWidget(p, 0, Qt::AlignHCenter);

    // Needs all the cards to exist, as it writes to their labels and searches their buttons. It
    // also replaces titles given above: the video card is built as "Free Chips" but then shows the
    // localized "Watch Video".
    applyTexts();
    GS::onLanguageChanged().connect(this, [this](GameLanguage) { applyTexts(); });
    // Qt shows children together with their parent unless they were hidden explicitly; without
    // this the first open would bring up all six cards.
    hidePanels();
}

// Builds one card and returns its labels through the out pointers, which lets the constructor fill
// the members directly. The picture label is created only when pictureOut is given. Buttons stand
// in the order of the list, each pair being a key and a caption.
QWidget* AlertUI::makePanel(QLabel** titleOut, QLabel** textOut, const QString& titleText,
                            const std::vector<std::pair<QString, QString>>& buttons, QLabel** pictureOut) {
    auto* card = Theme::panel(panel());
    card->setMinimumWidth(Theme::px(320));
    card->setMaximumWidth(Theme::px(440));
    auto* col = new QVBoxLayout(card);
    col->setContentsMargins(Theme::px(20), Theme::px(16), Theme::px(20), Theme::px(18));
    col->setSpacing(Theme::px(12));
    *titleOut = Theme::banner(titleText, card);
    col->addWidget(*titleOut, 0, Qt::AlignHCenter);
    if (pictureOut) {
        *pictureOut = new QLabel(card);
        (*pictureOut)->setAlignment(Qt::AlignCenter);
        col->addWidget(*pictureOut, 0, Qt::AlignHCenter);
    }
    *textOut = Theme::plainLabel({}, card, Theme::Text::Body);
    (*textOut)->setAlignment(Qt::AlignCenter);
    (*textOut)->setMinimumHeight(Theme::px(44));
    col->addWidget(*textOut);
    auto* row = new QHBoxLayout;
    row->setSpacing(Theme::px(14));
    for (const auto& [key, text] : buttons) {
        auto* b = Theme::button(text, card, kindFor(key));
        b->setObjectName(key);
        // applyTexts() finds buttons by this property, so a caption can change with the language
        // while the action stays tied to the key.
        b->setProperty("uiKey", key);
        b->setMinimumWidth(Theme::px(120));
        // The key is copied into the lambda because the list it comes from is gone long before a
        // click.
        connect(b, &QPushButton::clicked, this, [this, k = key] { onButton(k); });
        row->addWidget(b);
    }
    col->addLayout(row);
    return card;
}

void AlertUI::applyTexts() {
    // One arm is a temporary, so the expression yields a copy, which the const reference keeps
    // alive until the function ends.
    const auto& a = GS::Inst ? GS::Inst->localData.Alert : Localization::Alert{};
    Theme::setPlain(exitTitle_, orText(a.alert, "Alert"));
    Theme::setPlain(exitBody_, orText(a.Areyousure, "Are you sure?") + "\n" +
                                   orText(a.Youwanttoquitthegame, "You want to quit the game?"));
    Theme::setPlain(permissionTitle_, orText(a.Permissions, "Permissions"));
    Theme::setPlain(videoTitle_, orText(a.WatchVideo, "Watch Video"));
    Theme::setPlain(logoutTitle_, orText(a.alert, "Alert"));
    Theme::setPlain(leaveTitle_, orText(a.alert, "Alert"));
    // Matching within one card lets the same key read differently on each: "close" is NO on the
    // quit card and CANCEL on the video card. Ampersands are doubled because QPushButton takes a
    // single one as a shortcut marker and would not draw it.
    auto setButton = [](QWidget* panelW, const char* key, const QString& text) {
        for (auto* b : panelW->findChildren<QPushButton*>())
            if (b->property("uiKey").toString() == QLatin1String(key)) b->setText(QString(text).replace('&', "&&"));
    };
    setButton(quitAlert, "exit", orText(a.YES, "YES"));
    setButton(quitAlert, "close", orText(a.NO, "NO"));
    setButton(logoutAlert, "exit", orText(a.YES, "YES"));
    setButton(logoutAlert, "close", orText(a.NO, "NO"));
    setButton(bgAlert, "continue", orText(a.OK, "OK"));
    setButton(videoAlert, "freechip", orText(a.Watch, "WATCH"));
    setButton(videoAlert, "close", orText(a.Cancel, "CANCEL"));
    setButton(permissionAlert, "allow", orText(a.Allow, "ALLOW"));
    setButton(permissionAlert, "close", orText(a.Deny, "DENY"));
}

void AlertUI::hidePanels() {
    for (QWidget* p : {tableExitAlert, bgAlert, logoutAlert, videoAlert, permissionAlert, quitAlert}) p->hide();
}

QWidget* AlertUI::shownPanel() const {
    if (!isOpen()) return nullptr;
    // isVisibleTo() tells whether a card would show within the alert, whatever hides the alert's
    // own parents. If several cards are unhidden, the order of this list decides, with the message
    // card first.
    for (QWidget* p : {bgAlert, quitAlert, logoutAlert, tableExitAlert, videoAlert, permissionAlert})
        if (p->isVisibleTo(const_cast<AlertUI*>(this))) return p;
    return nullptr;
}

void AlertUI::OpenAlert(QWidget* p) {
    // The popup may still be hidden here; the card is only marked as shown and appears once open()
    // shows the popup.
    p->show();
    open();
}

void AlertUI::InitAlert(const QString& msg, const QString& titleStr) {
    Theme::setPlain(title, titleStr);
    Theme::setPlain(Msg, msg);
    OpenAlert(bgAlert);
}

void AlertUI::InitExitAlert() { OpenAlert(quitAlert); }

void AlertUI::InitLogOutAlert() {
    Theme::setPlain(ExitTxt, tr("Are you sure \n want to logout?"));
    // Turns the shared "exit" key into a log-out instead of a quit. onClosed() clears it, so the
    // next quit question starts clean.
    _isLogOut = true;
    OpenAlert(logoutAlert);
}

void AlertUI::InitTableExitAlert(bool isRed, bool quitAfter) {
    isAlertOpen = true;
    // Assigned on every opening, so a quit requested by an earlier question does not carry over to
    // this one.
    quitAfterLeave = quitAfter;
    const bool offline = ScreenRegistry::ask("offlineTableOpen");
    // The picture depends on isRed alone, whereas in the text below an offline table takes
    // precedence over isRed.
    tableExitImg->setPixmap(popupSprites[isRed ? 0 : 1]);
    // A pass-and-play game has no opponent to win by the leave: it says what
    // leaving does there, and a question without words is no question.
    Theme::setPlain(tableExitTxt, offline ? tr("Leave this game? Its moves will be lost.")
                                  : isRed ? tr("Do You Want To Leave This Room?")
                                          : tr("Your Opponent Will Win If You Quit!"));
    tableExitAlert->setFixedHeight(Theme::px(236));
    OpenAlert(tableExitAlert);
}

void AlertUI::InitVideoAlert(const QString& msg) {
    Theme::setPlain(videoMessage, msg.isEmpty() ? tr("Get upto 5000 coins by watching reward video ads!") : msg);
    OpenAlert(videoAlert);
}

void AlertUI::InitPermissionAlert(const QString& msg) {
    Theme::setPlain(permissionText, msg);
    OpenAlert(permissionAlert);
}

void AlertUI::onButton(const QString& str) {
    if (GS::Inst) GS::Inst->PlaySFX(0);
    if (str == "close" || str == "continue") {
        // Choosing to stay also calls off the quit that was to follow the leave.
        quitAfterLeave = false;
        OnClose();
    } else if (str == "leave") {
        // For two seconds after a leave, further "leave" clicks are ignored, so a double click
        // sends one request.
        if (isTap) return;
        isTap = true;
        Engine::get().invoke(this, "ResetTap", 2.0, [this] { isTap = false; });
        if (ScreenRegistry::ask("offlineTableOpen")) {
            ScreenRegistry::run("endOfflineTable");
        } else {
            if (PreLoader::Inst) PreLoader::Inst->EnablePreloader("", 10);
            Ui::send("leaveTable", Json::object());
        }
        // Closing first is fine for the quit flag: onClosed() does not touch quitAfterLeave, and
        // the exchange below reads and clears it in one step.
        OnClose();
        // The window was closing: the leave request goes out, then the program ends.
        if (std::exchange(quitAfterLeave, false))
            Engine::get().invoke(
                this, "quitAfterLeave", 0.3, [] { MainWindow::quitConfirmed(); }, true);
    } else if (str == "exit") {
        // Read before OnClose(), because onClosed() resets it. For a quit, a false return from
        // run() means "quitApp" was not handled, and the program is ended directly.
        if (_isLogOut) {
            ScreenRegistry::run("logOut");
            OnClose();
        } else if (!ScreenRegistry::run("quitApp")) {
            MainWindow::quitConfirmed();
        }
    } else if (str == "allow") {
        // A desktop has no per-app permission page; permissions count as granted.
        OnClose();
    } else if (str == "freechip") {
        // No callback of its own: the reward goes to the one stored last.
        if (!ScreenRegistry::run("rewardAd") && AdsManager::Inst) AdsManager::Inst->showRewardAd();
        OnClose();
    }
    // "logOut" and unknown keys do nothing.
}

void AlertUI::getFreeCoins() {
    // Repeated entries weight the draw: 1000 and 1500 each stand twice among the first eleven
    // amounts.
    static const double amounts[] = {500, 1500, 1000, 2500, 1000, 1200, 3500, 5000, 2200, 1500, 4500, 500};
    // The last amount is never drawn.
    const double amount = amounts[Rng::global().range(0, 11)];
    Json args = Json::object();
    args["amount"] = amount;
    ScreenRegistry::run("grantChips", args);
    OnClose();
}

void AlertUI::CloseAlert() {
    if (isOpen()) {
        closeNow();
    } else {
        // A popup that is not open may still be part-way through an animation, so the tweens are
        // cancelled and the clean-up is done here by hand: off the screen list, state reset,
        // hidden.
        Engine::get().cancelTweens(this);
        if (GS::Inst) GS::Inst->RemoveScreen(typeName());
        onClosed();
        hide();
    }
}

void AlertUI::onClosed() {
    // quitAfterLeave is left alone on purpose of order: the "leave" branch of onButton() reads it
    // after closing.
    isAlertOpen = false;
    _isLogOut = false;
    hidePanels();
}
