/*
 * Runs the offline table around the board view: player rows, turn banner, menu, removal and
 * results. The constructor builds all widgets once, and Init then seats the players and must run
 * before there is a game to play. The board reports turns and the end of the game through
 * callbacks, while most keys funnel through onButton and end in showOnly, which keeps at most one
 * panel open. A handler on the engine's update refreshes clock, glow and hint. Rows are stored
 * twice, by board corner in playersCell and by seat in cells, and the two indexes must not be
 * mixed.
 */
#include "ludo_offline/LudoOffline_PlayUI.h"

#include <QDateTime>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/AlertUI.h"
#include "core/AudioFX.h"
#include "core/GS.h"
#include "core/Language.h"
#include "core/MainWindow.h"
#include "core/ScreenBus.h"
#include "core/ScreenRegistry.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "ludo_offline/OfflineBoardView.h"
#include "platform/Engine.h"
#include "platform/ShareSheet.h"

namespace {
// An explicit parent wins, then the layer held by GS, and the main window's table layer is the
// last resort.
QWidget* tableLayerOr(QWidget* parent) {
    if (parent) return parent;
    if (GS::Inst && GS::Inst->gameServerEvents) return GS::Inst->gameServerEvents;
    return MainWindow::tableLayer();
}
}  // namespace

LudoOffline_PlayUI* LudoOffline_PlayUI::open(QWidget* parent) {
    // One table at a time: if one is open it is returned as it is, and the parent passed in is
    // ignored.
    return Inst ? Inst.data() : new LudoOffline_PlayUI(parent);
}

LudoOffline_PlayUI::LudoOffline_PlayUI(QWidget* parent) : QWidget(tableLayerOr(parent)) {
    Inst = this;
    // The shared alerts and the back key ask whether the offline table is open, and close it.
    ScreenRegistry::answer(this, "offlineTableOpen", [] { return true; });
    // These two handlers capture nothing and look the screen up through Inst when called, so a
    // call after the table has closed does nothing.
    ScreenRegistry::provide("endOfflineTable", [](const Json&) {
        if (LudoOffline_PlayUI::Inst) LudoOffline_PlayUI::Inst->DestroyAll();
    });
    ScreenRegistry::provide("offlineTableBack", [](const Json&) {
        if (LudoOffline_PlayUI::Inst) LudoOffline_PlayUI::Inst->onBackKey();
    });
    // A block while no online table is open opens the menu, as the back button does.
    ScreenBus::on(this, "BlockUserByAdmin", [this](const Json&, const Json&) {
        if (!ScreenRegistry::ask("ludoTableOpen") && !ScreenRegistry::ask("snakeTableOpen")) onButton("back");
    });
    setObjectName("LudoOffline_PlayUI");
    setAttribute(Qt::WA_StyledBackground);

    // All of these come before refreshSound and the first resize, because layoutAll places the
    // rows, the board and the five panels without checking that they exist.
    buildTopBar();
    buildTable();
    buildMenu();
    buildRemoveList();
    buildRemoveConfirm();
    buildLeaveConfirm();
    buildResults();

    refreshSound();
    if (parentWidget()) setGeometry(parentWidget()->rect());
    // There is no game on the board until Init, which shows it again.
    board_->hide();

    // The background music stays muted while the table is open; DestroyAll puts it back to the
    // player's setting.
    if (GS::Inst && GS::Inst->BgSfx) GS::Inst->BgSfx->setMute(true);
    // The fade ends on an explicit 1, so the table is fully opaque whatever value the last update
    // brought.
    Engine::get().tween(this, 0, 1, 0.25).onUpdate([this](double v) { AlphaUpdate(v); }).onComplete([this] {
        AlphaUpdate(1);
    });
    Engine::get().onUpdate(this, [this] { frame(); });
    // Run once by hand so the clock has text before the first engine update.
    frame();
    // A layer that is already on screen does not show children created under it by itself.
    topBar_->show();
    turnBanner->show();
    show();
    raise();
}

LudoOffline_PlayUI::~LudoOffline_PlayUI() = default;

// The strip along the top: the menu key, the clock, the sound switch and share.
void LudoOffline_PlayUI::buildTopBar() {
    topBar_ = new QWidget(this);
    auto* bar = new QHBoxLayout(topBar_);
    bar->setContentsMargins(8, 6, 8, 6);
    // This key and the one inside the menu panel share the name "back", since onButton opens or
    // closes the menu depending on its state.
    bar->addWidget(makeButton(topBar_, tr("☰ Menu"), "back"));
    dateTime = new QLabel(topBar_);
    dateTime->setAlignment(Qt::AlignCenter);
    Theme::fixedText(dateTime, 13, false, Theme::kOfflineCream);
    bar->addWidget(dateTime, 1);
    // Two buttons with one key stand for the two states of the switch, and refreshSound shows the
    // one that matches the setting.
    SoundOn = makeButton(topBar_, tr("🔊"), "sound");
    SoundOff = makeButton(topBar_, tr("🔇"), "sound");
    SoundOn->setObjectName("SoundOn");
    SoundOff->setObjectName("SoundOff");
    bar->addWidget(SoundOn);
    bar->addWidget(SoundOff);
    bar->addWidget(makeButton(topBar_, tr("Share"), "share"));
}

// The turn banner, the board, a player row by each corner and the dimming behind panels.
void LudoOffline_PlayUI::buildTable() {
    turnBanner = new QLabel(this);
    turnBanner->setObjectName("turnBanner");
    turnBanner->setAlignment(Qt::AlignCenter);

    board_ = new OfflineBoardView(this);
    // The board does not know this screen; it reports through these two callbacks, a turn by seat
    // and the end of the game by the order of seats.
    board_->onTurn = [this](int seat) { showTurn(seat); };
    board_->onGameOver = [this](const std::vector<int>& order) { ShowGameOverScreen(order); };

    // Rows by board corner: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
    for (int c = 0; c < 4; ++c) {
        // Corners 0 and 3 are on the left, so each row has its dice at the outer edge of the
        // table.
        playersCell[c] = new LudoOffline_PlayerCell(this, c == 0 || c == 3);
        playersCell[c]->setObjectName(QStringLiteral("playerRow%1").arg(c));
    }

    dim_ = new QFrame(this);
    Theme::offlineDim(dim_);
    dim_->hide();
}

// The menu panel: remove a player, leave, or go back to the game.
void LudoOffline_PlayUI::buildMenu() {
    leavePopup = makePanel(tr("Menu"));
    // Kept in a member because onButton enables or disables it each time the menu is asked for.
    btnLeaveUser = makeButton(leavePopup, tr("Remove a player"), "remove");
    btnLeaveUser->setObjectName("btnLeaveUser");
    leavePopup->layout()->addWidget(btnLeaveUser);
    leavePopup->layout()->addWidget(makeButton(leavePopup, tr("Leave game"), "leave"));
    leavePopup->layout()->addWidget(makeButton(leavePopup, tr("Back to the game"), "back", true));
}

// The panel that asks which player is leaving.
void LudoOffline_PlayUI::buildRemoveList() {
    removePlayerPopup = makePanel(tr("Who is leaving?"));
    for (int j = 0; j < 4; ++j) {
        // One row for each possible seat. Init fills and shows those in use, and the row hands
        // itself to the callback, so the same handler serves all four.
        removePlayersCell[j] = new RemoveUserCell(removePlayerPopup);
        removePlayersCell[j]->onClick = [this](RemoveUserCell* row) { askRemove(row); };
        removePlayerPopup->layout()->addWidget(removePlayersCell[j]);
    }
    // An empty key makes makeButton skip its connection to onButton, so this click does nothing
    // but close the panel.
    auto* cancelRemove = makeButton(removePlayerPopup, tr("Cancel"), {});
    connect(cancelRemove, &QPushButton::clicked, this, [this] { showOnly(nullptr); });
    removePlayerPopup->layout()->addWidget(cancelRemove);
}

// The panel that asks once more before a player is removed.
void LudoOffline_PlayUI::buildRemoveConfirm() {
    // Removing a player cannot be undone: one more tap to be sure.
    removeConfirm = makePanel(tr("Remove player?"));
    removeConfirmText_ = new QLabel(removeConfirm);
    removeConfirmText_->setWordWrap(true);
    removeConfirmText_->setAlignment(Qt::AlignCenter);
    Theme::fixedText(removeConfirmText_, 17, false, Theme::kOfflineInk);
    removeConfirm->layout()->addWidget(removeConfirmText_);
    auto* yesRemove = makeButton(removeConfirm, tr("Yes, remove"), {}, true);
    yesRemove->setObjectName("confirmRemove");
    connect(yesRemove, &QPushButton::clicked, this, [this] {
        // The seat is taken out and cleared before anything else happens, so a second click finds
        // -1 and removes nobody.
        const int seat = pendingRemove_;
        pendingRemove_ = -1;
        // The list panel is closed while this question is open, so isVisible would be false for
        // its rows. isHidden looks at the row's own flag and still tells the rows in use from the
        // spare ones.
        for (auto* row : removePlayersCell)
            if (row->PlayerIndex == seat && !row->isHidden()) {
                row->setDisabledBg(true);
                if (board_) board_->setLeftMark(row->leftObj, true);
            }
        if (seat >= 0) OnLeftUser(seat);
    });
    removeConfirm->layout()->addWidget(yesRemove);
    auto* noRemove = makeButton(removeConfirm, tr("No"), {});
    connect(noRemove, &QPushButton::clicked, this, [this] {
        // Back to the list rather than the game, so another player can be picked.
        pendingRemove_ = -1;
        showOnly(removePlayerPopup);
    });
    removeConfirm->layout()->addWidget(noRemove);
}

// The panel that asks before the game is left.
void LudoOffline_PlayUI::buildLeaveConfirm() {
    // Without the shared alerts (a bare test window) the table asks itself.
    leaveConfirm = makePanel(tr("Leave this game?"));
    auto* note = new QLabel(tr("The game is not saved."), leaveConfirm);
    note->setAlignment(Qt::AlignCenter);
    Theme::fixedText(note, 17, false, Theme::kOfflineInk);
    leaveConfirm->layout()->addWidget(note);
    auto* yesLeave = makeButton(leaveConfirm, tr("Leave"), {}, true);
    yesLeave->setObjectName("confirmLeave");
    connect(yesLeave, &QPushButton::clicked, this, [this] { DestroyAll(); });
    leaveConfirm->layout()->addWidget(yesLeave);
    auto* stay = makeButton(leaveConfirm, tr("Keep playing"), {});
    connect(stay, &QPushButton::clicked, this, [this] { showOnly(nullptr); });
    leaveConfirm->layout()->addWidget(stay);
}

// The results panel: the places in order, and done.
void LudoOffline_PlayUI::buildResults() {
    gameOverScreenPanel = makePanel(tr("Results"));
    for (int i = 0; i < 4; ++i) {
        // Four rows are enough for the largest game; ShowGameOverScreen fills them from the top
        // and leaves the rest hidden.
        winnerListArray[i] = new LudoOffline_WinnerCell(gameOverScreenPanel);
        gameOverScreenPanel->layout()->addWidget(winnerListArray[i]);
    }
    auto* done = makeButton(gameOverScreenPanel, tr("Done"), {}, true);
    done->setObjectName("resultsDone");
    connect(done, &QPushButton::clicked, this, [this] { DestroyAll(); });
    gameOverScreenPanel->layout()->addWidget(done);
}

QPushButton* LudoOffline_PlayUI::makeButton(QWidget* parent, const QString& text, const QString& key, bool primary) {
    auto* b = new QPushButton(text, parent);
    primary ? Theme::offlineMainKey(b) : Theme::offlineKey(b);
    b->setCursor(Qt::PointingHandCursor);
    // Without focus, a press of space or enter cannot trigger a button that was tapped earlier.
    b->setFocusPolicy(Qt::NoFocus);
    // The key is stored as a property too, so button() can find the widget by the same name that
    // onButton receives.
    if (!key.isEmpty()) {
        b->setProperty("uiKey", key);
        connect(b, &QPushButton::clicked, this, [this, key] { onButton(key); });
    }
    buttons_.push_back(b);
    return b;
}

QPushButton* LudoOffline_PlayUI::button(const QString& key) const {
    // Keys can repeat, as "back" and "sound" do, so the first match in creation order that is not
    // hidden is returned. Visibility is judged relative to this screen, which lets the search work
    // even while the screen itself is not showing.
    for (auto* b : buttons_)
        if (b->property("uiKey").toString() == key && b->isVisibleTo(const_cast<LudoOffline_PlayUI*>(this))) return b;
    return nullptr;
}

QFrame* LudoOffline_PlayUI::makePanel(const QString& title) {
    auto* f = new QFrame(this);
    f->setObjectName("panel");
    Theme::offlineCard(f);
    // The title is the first entry of the layout, and the callers append their own rows below it.
    // The panel stays hidden until showOnly picks it.
    auto* l = new QVBoxLayout(f);
    l->setContentsMargins(18, 14, 18, 18);
    l->setSpacing(10);
    auto* t = new QLabel(title, f);
    t->setAlignment(Qt::AlignCenter);
    Theme::fixedText(t, 24, true, Theme::kOfflineRim);
    l->addWidget(t);
    f->hide();
    return f;
}

void LudoOffline_PlayUI::showOnly(QFrame* panel) {
    // Passing nullptr matches none of the panels and so closes them all, together with the
    // dimming.
    for (auto* f : {leavePopup, removePlayerPopup, removeConfirm, leaveConfirm, gameOverScreenPanel})
        f->setVisible(f == panel);
    dim_->setVisible(panel != nullptr);
    if (panel) {
        // The order matters: the dimming goes above board and rows first, then the panel above the
        // dimming, or it would be covered and get no taps.
        dim_->raise();
        panel->raise();
    }
    // A panel's size hint depends on which rows it shows and on its text, so its place is worked
    // out again on each change.
    layoutAll();
}

// ---------------------------------------------------------------- game start
void LudoOffline_PlayUI::Init(PlayerColor color, int players, const QStringList& names) {
    if (GS::Inst && GS::Inst->settings().sound() && AudioFX::Inst) AudioFX::Inst->DiceRoll();
    // Any count other than 2 or 3 is played as 4, which keeps the cast below within the known
    // values.
    playerCount = players == 2 ? 2 : players == 3 ? 3 : 4;
    board_->SetupGameBoard(color, GameType::Local, static_cast<PlayerCount>(playerCount));
    auto* setup = board_->boardSetup();
    cells.clear();
    // Rows of an earlier game are hidden first, because a smaller game uses fewer of them and the
    // loop below shows those it needs.
    for (auto* row : playersCell) row->hide();
    for (auto* row : removePlayersCell) row->hide();
    for (int j = 0; j < playerCount; ++j) {
        // cells grows in seat order while playersCell is indexed by corner: in a game for two,
        // cells[1] is the same row as playersCell[2].
        const int corner = offline::cornerOfSeat(playerCount, j);
        const int c = offline::seatColorIndex(color, playerCount, j);
        auto* row = playersCell[corner];
        cells.push_back(row);
        row->Init(c);
        row->show();
        auto* dice = board_->dice(corner);
        // The dice becomes a child of the row, so from here on the row's resize handler sets its
        // size, and a tap anywhere on the row can be passed on to it.
        dice->setParent(row->dicePos());
        dice->setGeometry(row->dicePos()->rect());
        dice->setTint(offline::gameColors()[c]);
        dice->refresh();
        row->onTap = [dice] { dice->tap(); };
        // The list of names may be shorter than the number of seats. A seat past its end shows its
        // colour as a faint name and gets no entry in the removal list, while an empty string
        // inside the list still gets one.
        if (j < names.size()) {
            row->setName(names[j]);
            // The seat's own corner and colour: with two seats, seat 1 sits at corner 2.
            removePlayersCell[j]->prepare(j, names[j], offline::gameColors()[c], corner);
            removePlayersCell[j]->show();
        } else {
            row->setName({});
        }
    }
    Q_UNUSED(setup);
    board_->show();
    // The rows must be in cells by now, since showTurn looks up the seat's name and colour there.
    showTurn(board_->logic()->TURN_INDEX);
    layoutAll();
}

// The colour words a seat without a name is called by, translated where they are shown.
[[maybe_unused]] const char* const kColourWords[] = {QT_TRANSLATE_NOOP("LudoOffline_PlayUI", "Red"),
                                                     QT_TRANSLATE_NOOP("LudoOffline_PlayUI", "Blue"),
                                                     QT_TRANSLATE_NOOP("LudoOffline_PlayUI", "Green"),
                                                     QT_TRANSLATE_NOOP("LudoOffline_PlayUI", "Yellow")};

void LudoOffline_PlayUI::showTurn(int seat) {
    // Done before the range check, so a seat outside the game takes the highlight off all rows and
    // leaves the banner alone.
    for (int j = 0; j < static_cast<int>(cells.size()); ++j) cells[j]->setOnTurn(j == seat);
    if (seat < 0 || seat >= static_cast<int>(cells.size())) return;
    const QColor col = offline::gameColors()[cells[seat]->colorIndex()];
    const QString who = cells[seat]->name().isEmpty()
                            ? tr(qPrintable(offline::colorName(offline::colorOfIndex(cells[seat]->colorIndex()))))
                            : cells[seat]->name();
    // Kept for frame(), which builds its hints from it; while it is empty no hint is written, so
    // nothing appears before the first turn.
    turnName_ = who;
    turnBanner->setText(tr("%1's turn").arg(who));
    Theme::offlineTurnBanner(turnBanner, col);
}

// ---------------------------------------------------------------- buttons
void LudoOffline_PlayUI::onButton(const QString& key) {
    if (GS::Inst) GS::Inst->PlaySFX(0);
    if (key == "back") {
        // Once the results are up the menu stays closed, and the Done button is the way out.
        if (gameOverScreenPanel->isVisible()) return;
        int shown = 0;
        // A removed player's row is hidden, so this counts who is still playing. With three rows
        // one may go; with two the button is disabled, because a game needs both.
        for (auto* row : cells) shown += row->isVisible();
        btnLeaveUser->setEnabled(shown > 2);
        showOnly(leavePopup->isVisible() ? nullptr : leavePopup);
    } else if (key == "remove") {
        showOnly(removePlayerPopup);
    } else if (key == "leave") {
        if (AlertUI::Inst) {
            // The shared alert asks the question itself, so the table's own panel and dimming are
            // cleared first.
            showOnly(nullptr);
            AlertUI::Inst->InitTableExitAlert(false);
        } else {
            showOnly(leaveConfirm);
        }
    } else if (key == "share") {
        // The picture, the text and the address all come from GS, so without it there is nothing
        // to share.
        if (!GS::Inst) return;
        ShareSheet::get().share({GS::Inst->shareIconFile(),
                                 Screenshot::shareSubject(),
                                 GS::Inst->build().shareText + GS::Inst->getShareRateUrl(),
                                 {}});
    } else if (key == "sound") {
        Ui::toggle(Ui::Setting::Sound);
        // Read back after the toggle, so the button shown follows the stored setting.
        refreshSound();
    }
}

// The back key: the menu from the table, the table from the menu, the menu from its inner panels.
void LudoOffline_PlayUI::onBackKey() {
    if (gameOverScreenPanel->isVisible()) return;
    // Leaving the removal question this way keeps pendingRemove_ as it was. That does no harm,
    // since the question is opened again through askRemove, which overwrites it.
    if (leavePopup->isVisible()) showOnly(nullptr);
    else if (removePlayerPopup->isVisible() || removeConfirm->isVisible() || leaveConfirm->isVisible())
        showOnly(leavePopup);
    else onButton("back");
}

void LudoOffline_PlayUI::refreshSound() {
    // Without GS there is no setting to read, and sound counts as on.
    const bool on = !GS::Inst || GS::Inst->settings().sound();
    SoundOn->setVisible(on);
    SoundOff->setVisible(!on);
}

void LudoOffline_PlayUI::askRemove(RemoveUserCell* row) {
    pendingRemove_ = row->PlayerIndex;
    // PlayerIndex is a seat, so it indexes cells. A player with no name is spoken of in general
    // terms, so the question still reads well.
    const QString who = row->PlayerIndex < static_cast<int>(cells.size()) && !cells[row->PlayerIndex]->name().isEmpty()
                            ? cells[row->PlayerIndex]->name()
                            : tr("this player");
    removeConfirmText_->setText(tr("Take %1 out of the game? This cannot be undone.").arg(who));
    showOnly(removeConfirm);
}

void LudoOffline_PlayUI::OnLeftUser(int seat) {
    if (seat < 0 || seat >= static_cast<int>(cells.size())) return;
    // The row is hidden but stays in cells, because taking it out would shift the seat numbers of
    // the players after it.
    cells[seat]->hide();
    if (board_) board_->LeftPlayer(seat);
    showOnly(nullptr);
}

// ---------------------------------------------------------------- results
void LudoOffline_PlayUI::ShowGameOverScreen(const std::vector<int>& order) {
    // Between them the two loops fill the rows without a gap, i being the next free one. In a game
    // for four with order {2, 0}, seats 2 and 0 take places 1 and 2 with a crown, then seats 1 and
    // 3 take places 3 and 4 without.
    for (auto* row : winnerListArray) row->hide();
    auto nameOf = [this](int seat) { return seat < static_cast<int>(cells.size()) ? cells[seat]->name() : QString(); };
    auto colourOf = [this](int seat) {
        return seat < static_cast<int>(cells.size()) ? offline::gameColors()[cells[seat]->colorIndex()] : QColor();
    };
    int i = 0;
    for (int seat : order) {
        if (i >= 4) break;
        winnerListArray[i]->set(nameOf(seat), i + 1, true, colourOf(seat));
        winnerListArray[i++]->show();
    }
    for (int seat = 0; seat < playerCount && i < 4; ++seat) {
        if (std::find(order.begin(), order.end(), seat) != order.end()) continue;
        winnerListArray[i]->set(nameOf(seat), i + 1, false, colourOf(seat));
        winnerListArray[i++]->show();
    }
    showOnly(gameOverScreenPanel);
}

void LudoOffline_PlayUI::DestroyAll() {
    // The opposite of the mute in the constructor, but music returns only if the player has it
    // switched on.
    if (GS::Inst && GS::Inst->BgSfx) GS::Inst->BgSfx->setMute(!GS::Inst->settings().music());
    if (board_) delete board_;
    hide();
    // This can be called from a click on one of the screen's own buttons, which must outlive the
    // handling of that click, so deletion waits for the event loop.
    deleteLater();
}

void LudoOffline_PlayUI::AlphaUpdate(double value) {
    // The value reaches the painted table alone; child widgets do not fade with it.
    alpha_ = value;
    update();
}

// ---------------------------------------------------------------- frame and layout
void LudoOffline_PlayUI::frame() {
    const QString now = Language::locale().toString(QDateTime::currentDateTime(), "dd MMM yyyy hh:mm:ss AP");
    // Text is set when it differs, here and for the banner below, so most frames cause no new
    // layout or repaint of the labels.
    if (dateTime->text() != now) dateTime->setText(now);
    const QColor glow = indicator.colorAt(Engine::get().time());
    for (auto* row : cells) row->setHighlight(glow);
    if (board_ && !turnName_.isEmpty()) {
        // Tell the player holding the device what to tap next.
        const auto ph = board_->logic()->phase();
        const QString hint = ph == GameLogic::Phase::WaitingRoll ? tr("%1: tap the dice").arg(turnName_)
                             : ph == GameLogic::Phase::Choosing  ? tr("%1: tap a pawn").arg(turnName_)
                             : ph == GameLogic::Phase::Over      ? tr("Game over")
                                                                 : tr("%1's turn").arg(turnName_);
        if (turnBanner->text() != hint) turnBanner->setText(hint);
    }
    // The parent's resize is not reported to this widget, so its size is compared on each frame; a
    // change leads to resizeEvent and a new layout.
    if (parent() && parentWidget()->rect() != geometry()) setGeometry(parentWidget()->rect());
}

void LudoOffline_PlayUI::resizeEvent(QResizeEvent*) { layoutAll(); }

void LudoOffline_PlayUI::layoutAll() {
    const int w = width(), h = height();
    const int barH = 52, bannerH = 44, rowH = 80, gap = 6;
    topBar_->setGeometry(0, 0, w, barH);
    // The board takes the width or the height left over, whichever is smaller. At 400 by 800 that
    // is min(388, 514) = 388; used is then 668, so the spare 132 is split and the banner starts at
    // 52 + 6 + 66 = 124.
    const int boardSide = std::max(150, std::min(w - 12, h - barH - bannerH - 2 * rowH - 5 * gap));
    const int used = barH + gap + bannerH + gap + rowH + gap + boardSide + gap + rowH;
    const int top = barH + gap + std::max(0, (h - used) / 2);
    turnBanner->setGeometry(12, top, w - 24, bannerH);
    const int rowsTop = top + bannerH + gap;
    const int boardTop = rowsTop + rowH + gap;
    const int boardLeft = (w - boardSide) / 2;
    // Two halves and one gap span the board exactly: for 388 that is 191 + 6 + 191.
    const int half = (boardSide - gap) / 2;
    playersCell[0]->setGeometry(boardLeft, rowsTop, half, rowH);
    playersCell[1]->setGeometry(boardLeft + half + gap, rowsTop, half, rowH);
    board_->setGeometry(boardLeft, boardTop, boardSide, boardSide);
    const int bottom = boardTop + boardSide + gap;
    // Corners run clockwise, so 3 is at the bottom left and 2 at the bottom right.
    playersCell[3]->setGeometry(boardLeft, bottom, half, rowH);
    playersCell[2]->setGeometry(boardLeft + half + gap, bottom, half, rowH);
    dim_->setGeometry(rect());
    for (auto* f : {leavePopup, removePlayerPopup, removeConfirm, leaveConfirm, gameOverScreenPanel}) {
        // Panels are centred, at most 380 wide and kept 20 off each edge: a screen 400 wide gives
        // a panel of 360 at x 20. The height follows the content, from 120 up to what the screen
        // allows.
        const QSize s = f->sizeHint();
        const int pw = std::min(w - 40, 380);
        const int ph = std::min(h - 40, std::max(s.height(), 120));
        f->setGeometry((w - pw) / 2, (h - ph) / 2, pw, ph);
    }
}

void LudoOffline_PlayUI::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Faded in as the screen opens.
    paintOfflineTable(p, rect(), alpha_);
}
