/*
 * Lets the player pick stake, seats, pawn colour and mode, and sends the choice as a table
 * request. The constructor builds the widgets once and leaves them hidden; open() then resets the
 * choices through the same handlers the buttons use. A handler stores its value and moves the
 * marks, and stake and seats also refresh the amounts through showAmounts(). The opening and
 * closing animations both go through ValueUpdateAlphaBG(), and closing ends with the widget
 * deleting itself. Opening and choosing need a live GS::Inst.
 */
#include "lobby/WagerUI.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/CoreEvents.h"
#include "core/Format.h"
#include "core/GS.h"
#include "core/ScreenRegistry.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "lobby/LobbyArt.h"
#include "lobby/TableRequest.h"
#include "platform/Engine.h"

namespace {
// The stakes offered without a list in the configuration: the quick match's
// 10 and a few more below 950, then 950 doubling, up to what a table takes.
constexpr double kLowStakes[] = {10, 20, 50, 100, 200, 500};
// Doubling from 950 gives 1900, 3800 and so on up to 7,782,400; the next step would pass the top
// stake, so the ladder ends there.
constexpr double kLadderStart = 950, kTopStake = 10'000'000;
constexpr int kPanelWidth = 400, kPanelHeight = 620;

// The mark lies on top of a button, so it lets mouse events through; otherwise a tap on the tick
// would not reach the button.
QWidget* checkMark(QWidget* parent, const QString& glyph, const QColor& color) {
    auto* m = Theme::label(glyph, parent, 14, true, color);
    m->setAlignment(Qt::AlignCenter);
    m->setAttribute(Qt::WA_TransparentForMouseEvents);
    return m;
}

// One source for the length of the fades and of the delay before deletion, so the two match.
double currentSeconds() { return GS::Inst ? GS::Inst->build().transition : 0.25; }
}  // namespace

WagerUI::WagerUI(QWidget* parent) : QWidget(parent) {
    Inst = this;
    setObjectName("WagerUI");
    ScreenRegistry::answer(this, "wagerOpen", [] { return true; });
    buildView();
    // The picker is built ahead of its use and stays out of sight until open().
    hide();
    CoreEvents::playerCountsChanged().connect(this, [this] { PlayerCounts(); });
}

WagerUI::~WagerUI() = default;

// Whatever depends on Theme::px() is set through here rather than once in the builders, so it can
// be worked out again for another scale.
void WagerUI::scaled(std::function<void()> fit) { LobbyArt::onScale(this, std::move(fit)); }

void WagerUI::spaced(QBoxLayout* l) {
    scaled([l] { l->setSpacing(Theme::px(6)); });
}

void WagerUI::buildView() {
    popupMain = new QFrame(this);
    popupMain->setObjectName("popupMain");
    auto* v = new QVBoxLayout(popupMain);
    // Captured by value, because the function may be kept after this builder returns and
    // references to its locals would then dangle.
    scaled([=, this] {
        Theme::fill(popupMain, Theme::kPanel, Theme::px(20), Theme::px(4), Theme::kPanelEdge);
        v->setContentsMargins(Theme::px(14), Theme::px(10), Theme::px(14), Theme::px(14));
        v->setSpacing(Theme::px(8));
    });
    // The calls add to the same column, so their order is the order on screen from top to bottom.
    buildTitle(v);
    buildBalances(v);
    buildStake(v);
    buildSeats(v);
    buildColours(v);
    buildModes(v);
    buildFooter(v);
    // The card's own size is in design units too.
    scaled([this] { ValueUpdateAlphaBG(alpha_, scale_); });
}

void WagerUI::buildTitle(QVBoxLayout* v) {
    auto* top = new QHBoxLayout;
    auto* title = Theme::label(tr("Play Online"), popupMain, 24, true, Theme::kBanner);
    top->addWidget(title, 1);
    closeBtn = new QPushButton(QString::fromUtf8("\u2715"), popupMain);
    closeBtn->setObjectName("close");
    scaled([this] {
        Theme::roundButton(closeBtn, Theme::px(34),
                           {.fill = Theme::kRed,
                            .text = Qt::white,
                            .rim = QColor(0x7a, 0x10, 0x10),
                            .fontPx = Theme::px(16),
                            .rimPx = Theme::px(2),
                            .bold = true});
    });
    connect(closeBtn, &QPushButton::clicked, this, [this] { onCloseBtnClick(); });
    top->addWidget(closeBtn);
    v->addLayout(top);
    spaced(top);
}

void WagerUI::buildBalances(QVBoxLayout* v) {
    auto* bal = new QHBoxLayout;
    auto balance = [&](QLabel** out, QPixmap (*pic)(int)) {
        auto* icon = new QLabel(popupMain);
        // Copies the icon and the drawing function, as the parameters of the enclosing lambda are
        // gone once it returns.
        scaled([=] { icon->setPixmap(pic(Theme::px(20))); });
        bal->addWidget(icon);
        *out = Theme::label("0", popupMain, 15, true);
        bal->addWidget(*out);
        // The gap starts at zero width and gets its real size below. A layout does not notice a
        // spacer that changes size, so it has to be invalidated afterwards.
        auto* gap = new QSpacerItem(0, 0);
        bal->addSpacerItem(gap);
        scaled([=] {
            gap->changeSize(Theme::px(10), 0);
            bal->invalidate();
        });
    };
    balance(&_userChip, &LobbyArt::coin);
    balance(&_userDiamonds, &LobbyArt::diamond);
    bal->addStretch(1);
    v->addLayout(bal);
    spaced(bal);
}

void WagerUI::buildStake(QVBoxLayout* v) {
    auto* stakeBox = new QFrame(popupMain);
    stakeBox->setObjectName("stakeBox");
    auto* sb = new QVBoxLayout(stakeBox);
    scaled([=] {
        Theme::fill(stakeBox, Theme::kBgTop, Theme::px(14));
        sb->setContentsMargins(Theme::px(10), Theme::px(6), Theme::px(10), Theme::px(8));
    });
    sb->addWidget(Theme::label(tr("Entry Fee"), stakeBox, 13, false, Theme::kOnDarkSoft), 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    auto stepper = [&](const QString& text, const QString& name) {
        auto* b = new QPushButton(text, stakeBox);
        b->setObjectName(name);
        scaled([b] {
            Theme::roundButton(b, Theme::px(44),
                               {.fill = Theme::kGold,
                                .text = Theme::kInk,
                                .rim = Theme::kPanelEdge,
                                .fontPx = Theme::px(24),
                                .rimPx = Theme::px(2),
                                .bold = true,
                                .greyWhenDisabled = true});
        });
        return b;
    };
    minusBtn = stepper(QString::fromUtf8("\u2212"), "minus");
    plusBtn = stepper("+", "plus");
    connect(minusBtn, &QPushButton::clicked, this, [this] { onPlusBet(false); });
    connect(plusBtn, &QPushButton::clicked, this, [this] { onPlusBet(true); });
    auto* coinPic = new QLabel(stakeBox);
    scaled([coinPic] { coinPic->setPixmap(LobbyArt::coin(Theme::px(30))); });
    // Stays empty until showAmounts() writes the stake.
    bootAmount = Theme::label("", stakeBox, 28, true, Theme::kOnDark);
    row->addWidget(minusBtn);
    row->addStretch(1);
    row->addWidget(coinPic);
    row->addWidget(bootAmount);
    row->addStretch(1);
    row->addWidget(plusBtn);
    sb->addLayout(row);
    auto* winRow = new QHBoxLayout;
    winRow->addStretch(1);
    winRow->addWidget(Theme::label(tr("Win"), stakeBox, 14, false, Theme::kOnDarkSoft));
    winningAmount = Theme::label("0", stakeBox, 18, true, Theme::kGold);
    winRow->addWidget(winningAmount);
    winRow->addStretch(1);
    sb->addLayout(winRow);
    v->addWidget(stakeBox);
    spaced(row);
    spaced(winRow);
}

void WagerUI::buildSeats(QVBoxLayout* v) {
    v->addWidget(Theme::label(tr("Players"), popupMain, 15, true));
    auto* seats = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(i == 0 ? "2 Players" : "4 Players", popupMain);
        b->setObjectName(i == 0 ? "seats2" : "seats4");
        auto* bl = new QHBoxLayout(b);
        scaled([=] {
            b->setMinimumHeight(Theme::px(40));
            Theme::choiceButton(b);
            bl->setContentsMargins(Theme::px(6), 0, Theme::px(6), 0);
        });
        auto* mark = checkMark(b, QString::fromUtf8("\u2714"), Theme::kGreen);
        bl->addWidget(mark, 0, Qt::AlignRight | Qt::AlignVCenter);
        connect(b, &QPushButton::clicked, this, [this, i] { OnSelectPlayer(i); });
        // Buttons and marks are appended together, so one index finds both; OnSelectPlayer()
        // depends on that.
        playerList.push_back(b);
        playerCheckedObj.push_back(mark);
        seats->addWidget(b);
    }
    v->addLayout(seats);
    spaced(seats);
}

void WagerUI::buildColours(QVBoxLayout* v) {
    v->addWidget(Theme::label(tr("Your Colour"), popupMain, 15, true));
    auto* colours = new QHBoxLayout;
    // The index i is at once the place in colorList, the colour of the swatch and pawn, and the
    // value passed to OnSelectPawnColor(). Reordering colorList alone would break the match.
    for (int i = 0; i < colorList.size(); ++i) {
        auto* b = new QPushButton(popupMain);
        b->setObjectName("colour_" + colorList[i]);
        auto* bl = new QVBoxLayout(b);
        scaled([=] {
            Theme::swatchButton(b, LobbyArt::pickerColor(i), Theme::px(70));
            b->setIcon(LobbyArt::pawnIcon(i, Theme::px(48)));
            b->setIconSize(QSize(Theme::px(48), Theme::px(48)));
            bl->setContentsMargins(0, 0, Theme::px(2), Theme::px(2));
        });
        auto* on = checkMark(b, QString::fromUtf8("\u2714"), Theme::kGreen);
        // A blank counterpart to the tick: one of the two is visible at a time, so the spot stays
        // occupied when the colour is not chosen.
        auto* off = checkMark(b, " ", "#000");
        bl->addStretch(1);
        bl->addWidget(on, 0, Qt::AlignRight);
        bl->addWidget(off, 0, Qt::AlignRight);
        connect(b, &QPushButton::clicked, this, [this, i] { OnSelectPawnColor(i); });
        colorButtons.push_back(b);
        checkedObj.push_back(on);
        unCheckedObj.push_back(off);
        colours->addWidget(b);
    }
    v->addLayout(colours);
    spaced(colours);
}

void WagerUI::buildModes(QVBoxLayout* v) {
    v->addWidget(Theme::label(tr("Mode"), popupMain, 15, true));
    modePopup = new QWidget(popupMain);
    auto* modes = new QHBoxLayout(modePopup);
    modes->setContentsMargins(0, 0, 0, 0);
    // The names are only marked for translation. The object name uses the raw text and so is the
    // same in any language, while the label below shows the translated one.
    const char* names[] = {QT_TR_NOOP("Classic"), QT_TR_NOOP("Popular"), QT_TR_NOOP("Quick")};
    // Pointers to the three members let the loop fill them; their order must match the names above
    // and the indexes in OnSelectMode().
    QLabel** counts[] = {&classicCount, &popularCount, &quickCount};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(modePopup);
        b->setObjectName(QString("mode_") + names[i]);
        auto* bl = new QVBoxLayout(b);
        scaled([=] {
            b->setMinimumHeight(Theme::px(70));
            Theme::choiceButton(b);
            bl->setContentsMargins(Theme::px(4), Theme::px(4), Theme::px(4), Theme::px(4));
        });
        bl->setSpacing(0);
        auto* t = Theme::label(tr(names[i]), b, 15, true);
        t->setAlignment(Qt::AlignCenter);
        t->setAttribute(Qt::WA_TransparentForMouseEvents);
        *counts[i] = Theme::label(tr("Players: 0"), b, 13, false, Theme::kGreen);
        (*counts[i])->setAlignment(Qt::AlignCenter);
        (*counts[i])->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* mark = checkMark(b, QString::fromUtf8("\u25cf"), Theme::kBanner);
        bl->addWidget(t);
        bl->addWidget(*counts[i]);
        bl->addWidget(mark);
        connect(b, &QPushButton::clicked, this, [this, i] { OnSelectMode(i); });
        selectModeBtn.push_back(b);
        modeCheckedObj.push_back(mark);
        modes->addWidget(b);
    }
    v->addWidget(modePopup);
    spaced(modes);
}

void WagerUI::buildFooter(QVBoxLayout* v) {
    // Takes up the spare height, which keeps the play button and the balance line at the bottom of
    // the card.
    v->addStretch(1);
    playBtn = new QPushButton(tr("PLAY"), popupMain);
    playBtn->setObjectName("play");
    scaled([this] {
        playBtn->setMinimumHeight(Theme::px(54));
        Theme::cardButton(playBtn, Theme::kGreen, Theme::px(22));
    });
    connect(playBtn, &QPushButton::clicked, this, [this] { OnPlayNow(); });
    v->addWidget(playBtn);

    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    // These labels repeat the balances from the top of the card; open() fills both pairs from the
    // same numbers.
    _userChip1 = Theme::label("0", popupMain, 13, false, Theme::kInkSoft);
    _userDiamonds1 = Theme::label("0", popupMain, 13, false, Theme::kInkSoft);
    foot->addWidget(Theme::label(tr("Balance:"), popupMain, 13, false, Theme::kInkSoft));
    foot->addWidget(_userChip1);
    foot->addWidget(Theme::label(tr("chips,"), popupMain, 13, false, Theme::kInkSoft));
    foot->addWidget(_userDiamonds1);
    foot->addWidget(Theme::label(tr("diamonds"), popupMain, 13, false, Theme::kInkSoft));
    foot->addStretch(1);
    v->addLayout(foot);
    spaced(foot);
}

void WagerUI::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Passes the current values back in, so a resize in the middle of an animation recentres the
    // card without jumping to another stage.
    ValueUpdateAlphaBG(alpha_, scale_);
}

void WagerUI::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Full alpha gives 170 of 255, so the lobby still shows through; half alpha gives 85.
    p.fillRect(rect(), QColor(16, 4, 2, int(170 * std::clamp(alpha_, 0.0, 1.0))));
}

void WagerUI::mousePressEvent(QMouseEvent* e) { e->accept(); }  // the dimmed background takes the taps

// ------------------------------------------------------------------ opening and closing
void WagerUI::open() {
    // The picker covers its whole parent, so the dimming and the tap blocking reach everything
    // behind the card.
    if (parentWidget()) setGeometry(parentWidget()->rect());
    show();
    popupMain->show();
    raise();
    // The lowest stake: one the player can pay whenever he can pay any.
    betValue = stakes().front();
    showAmounts();
    const auto& me = GS::Inst->session().player();
    for (QLabel* l : {_userChip, _userChip1}) l->setText(Format::number(me.chips));
    for (QLabel* l : {_userDiamonds, _userDiamonds1}) l->setText(Format::number(me.diamond));
    // Puts the picker on top of the screen stack; CloseUI() takes it off again.
    GS::Inst->screenUIStack.push_back(this);
    // The alpha follows time directly, while OutBack runs past 1 before settling, so the card
    // briefly grows beyond its final size.
    Engine::get().tween(this, 0, 1, currentSeconds()).onUpdate([this](double t) {
        ValueUpdateAlphaBG(t, applyEase(Ease::OutBack, t));
    });
    // A stored colour outside the range is brought into it, and the handler writes the corrected
    // index back to the session.
    OnSelectPawnColor(clampColorIndex(GS::Inst->session().pawnColor()));
    // Also recomputes the winnings, since the amounts shown above may have been worked out with
    // another seat count.
    OnSelectPlayer(0);
    OnSelectMode(0);
    PlayerCounts();
}

// The background fades evenly while the card scales on its own curve.
void WagerUI::ValueUpdateAlphaBG(double alpha, double scale) {
    // Only the alpha is limited on both sides. The scale is kept as given because the easing
    // curves are meant to pass 1.
    alpha_ = std::clamp(alpha, 0.0, 1.0);
    scale_ = scale;
    const double s = std::max(0.0, scale);
    // With one pixel per design unit, a window 360 wide gives a card of 340 instead of 400. At
    // scale 0.5 that is 170, placed at (360 - 170) / 2 = 95.
    const int w = std::min(width() - 20, Theme::px(kPanelWidth)), h = std::min(height() - 20, Theme::px(kPanelHeight));
    const int sw = std::max(1, int(w * s)), sh = std::max(1, int(h * s));
    popupMain->setGeometry((width() - sw) / 2, (height() - sh) / 2, sw, sh);
    update();
}

void WagerUI::CloseUI() {
    // The picker stays on screen while it fades, so a further close could arrive; it must not
    // start a second fade or schedule another deletion.
    if (closing_) return;
    closing_ = true;
    Ui::click();
    // An opening still in progress would otherwise go on writing alpha and scale against the
    // closing.
    Engine::get().cancelTweens(this);
    // Closing during the fade-in starts from the dimming reached so far: from 0.4, halfway through
    // gives 0.2.
    const double startAlpha = alpha_;
    Engine::get().tween(this, 0, 1, currentSeconds()).onUpdate([this, startAlpha](double t) {
        ValueUpdateAlphaBG(startAlpha * (1 - t), 1 - applyEase(Ease::InBack, t));
    });
    // Waits as long as the fade lasts, so the widget is not deleted while the card is still
    // visible.
    Engine::get().invoke(this, "CloseScreen", currentSeconds(), [this] { CloseScreen(); });
    // Pops only its own entry; with another screen on top the stack is left alone.
    if (GS::Inst && !GS::Inst->screenUIStack.empty() && GS::Inst->screenUIStack.back() == this)
        GS::Inst->screenUIStack.pop_back();
}

void WagerUI::CloseScreen() { deleteLater(); }

void WagerUI::OnClose() { CloseUI(); }

void WagerUI::onCloseBtnClick() {
    Ui::click();
    CloseUI();
}

// ------------------------------------------------------------------ choices
std::vector<double> WagerUI::stakes() const {
    // Takes the stakes of the configured table kinds named like modeType. Values that are not
    // finite, below 1 or above the top stake are dropped, and the rest are rounded down, so 25.9
    // becomes 25.
    std::vector<double> out;
    if (GS::Inst)
        for (const TableCatagory& c : GS::Inst->session().tableKinds())
            if (c.name == modeType)
                for (double v : c.bvList)
                    if (std::isfinite(v) && v >= 1 && v <= kTopStake) out.push_back(std::floor(v));
    // Also applies when a configured list exists but none of its values passed. The result is
    // therefore never empty, and callers may use front() and back() without a test.
    if (out.empty()) {
        out.assign(std::begin(kLowStakes), std::end(kLowStakes));
        for (double v = kLadderStart; v <= kTopStake; v *= 2) out.push_back(v);
    }
    // unique() removes only equal neighbours, so sorting has to come first: 50, 10, 50 becomes 10,
    // 50. The binary searches in onPlusBet() need the order too.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void WagerUI::showAmounts() {
    bootAmount->setText(Format::number(betValue));
    winningAmount->setText(Format::number(winAmount()));
    // Each step button works exactly while there is a stake on its side.
    const auto ladder = stakes();
    // On a ladder of 10, 20, 50 the minus button is off at 10 and the plus button at 50. Chips
    // play no part here; onPlusBet() checks them.
    minusBtn->setEnabled(betValue > ladder.front());
    plusBtn->setEnabled(betValue < ladder.back());
}

double WagerUI::winAmount() const {
    // The pot of every seat, less the house's commission.
    const double commission = (GS::Inst && GS::Inst->config()) ? GS::Inst->config()->commissionPer : 0;
    // A stake of 100 with 4 seats and a commission of 10 percent shows 360. Without a
    // configuration nothing is deducted and it shows 400.
    return betValue * maxSeat * (1.0 - commission / 100.0);
}

void WagerUI::onPlusBet(bool isPlus) {
    const auto ladder = stakes();
    // Finds the first stake strictly above the current one, which works even if betValue is not
    // itself on the ladder: both 50 and 60 lead to 100 on 20, 50, 100.
    const auto above = std::upper_bound(ladder.begin(), ladder.end(), betValue);
    if (isPlus) {
        if (above == ladder.end()) {
            // The top stake: nothing higher to offer.
        } else if (GS::Inst->session().player().chips >= *above) {
            betValue = *above;
        } else if (!ScreenRegistry::ask("freeChipsOpen")) {
            // Too few chips for a higher stake: the way to free chips, in place of the picker.
            if (ScreenRegistry::open("freeChips")) {
                // Leaves at once, because the picker is now closing and its amounts no longer
                // matter.
                OnClose();
                return;
            }
            // Reached only when the free-chips screen could not be opened; the stake stays as it
            // was.
            Ui::toast(tr("Not enough chips for a higher entry fee"), 2);
        }
    } else if (auto below = std::lower_bound(ladder.begin(), ladder.end(), betValue); below != ladder.begin()) {
        // lower_bound() gives the first stake not below the current one, so the entry before it is
        // the next one down: 50 goes to 20 on 10, 20, 50. At the lowest stake there is no such
        // entry and nothing changes.
        betValue = *std::prev(below);
    }
    showAmounts();
}

void WagerUI::OnSelectPlayer(int index) {
    maxSeat = index == 0 ? 2 : 4;
    for (int i = 0; i < int(playerList.size()); ++i) {
        // The chosen button is disabled, so tapping it again does nothing and one choice always
        // stands.
        playerList[i]->setEnabled(i != index);
        playerCheckedObj[i]->setVisible(i == index);
    }
    showAmounts();
}

void WagerUI::OnSelectPawnColor(int index) {
    // The clamp comes first because the index goes straight into colorList and is stored in the
    // session.
    index = clampColorIndex(index);
    GS::Inst->session().setPawnColor(index);
    color = colorList[index];
    for (int i = 0; i < int(colorButtons.size()); ++i) {
        colorButtons[i]->setEnabled(i != index);
        checkedObj[i]->setVisible(i == index);
        unCheckedObj[i]->setVisible(i != index);
    }
}

void WagerUI::OnSelectMode(int index) {
    // These strings go out as gameMode exactly as spelled here. This is separate from modeType,
    // which selects the stake list and the score flag, so changing the mode leaves the stake
    // alone.
    mode = index == 0 ? "classic" : index == 1 ? "populer" : "quick";
    for (int i = 0; i < int(selectModeBtn.size()); ++i) {
        selectModeBtn[i]->setEnabled(i != index);
        modeCheckedObj[i]->setVisible(i == index);
    }
}

void WagerUI::PlayerCounts() {
    // The counts signal can fire while there is no GS instance to read from.
    if (!GS::Inst) return;
    classicCount->setText(tr("Players: %1").arg(QString::number(GS::Inst->session().counts().onlineClassic)));
    popularCount->setText(tr("Players: %1").arg(QString::number(GS::Inst->session().counts().onlinePopular)));
    quickCount->setText(tr("Players: %1").arg(QString::number(GS::Inst->session().counts().onlineQuick)));
}

void WagerUI::OnPlayNow() {
    // A tap during the closing fade must not send a second request.
    if (closing_) return;
    // Quick mode needs one pawn; the other modes keep the value already set. The picker is deleted
    // after closing, so this change does not carry over to a later one.
    if (mode == "quick") pawnsToWin = 1;
    Ui::showBusy(10);
    const TableRequest r = TableRequest::wager(betValue, maxSeat, pawnsToWin, modeType == "score_based",
                                               GS::Inst->session().timedTable(), color, mode);
    // Event name and body come from the same record, so they belong to the same sender.
    Ui::send(r.eventName(), r.toJson());
    // Closes without waiting for the reply; the request has already been built and handed over.
    CloseUI();
}
