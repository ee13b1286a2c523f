/*
 * Runs the daily bonus from the spin to the credited coins. When the wheel lands its callback
 * fills in the amounts, and when it stops the result panel slides up and the collect button grows
 * in. Collecting waits for the link, sends the request and then waits for a reply, a chips push,
 * an error or a timeout. The flags collecting_ and collected_ hold that state: the first is set
 * while a request is pending and the second once the bonus is granted, and together they block a
 * second collect and a new spin.
 */
#include "wallet/DailyBonusUI.h"

#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <cmath>

#include "core/CoreEvents.h"
#include "core/Format.h"
#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/Read.h"
#include "core/ScreenBus.h"
#include "core/SharedWidgets.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "wallet/SpinWheel.h"

namespace {
QLabel* centred(QLabel* l) {
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}
}  // namespace

DailyBonusUI::DailyBonusUI(QWidget* layer) : PopupBase(layer) {
    Inst = this;
    setObjectName("DailyBonusUI");
    setPanelWidth(420);
    addTitleBar(tr("Daily Bonus"));
    // Looked up by object name, so it has to follow the title bar, which supplies the button.
    btnClose = findChild<QPushButton*>("close");
    Spinner = new SpinWheel(panel());
    Spinner->setMinimumSize(Theme::px(300), Theme::px(300));
    content()->addWidget(Spinner, 0, Qt::AlignHCenter);
    errorText = centred(Theme::plainLabel({}, panel(), Theme::Text::Body));
    errorText->setObjectName("errorText");
    // Room for the two-line messages: a wrapped label in a centred card does not grow by itself.
    errorText->setMinimumHeight(errorText->fontMetrics().lineSpacing() * 2 + Theme::px(6));
    content()->addWidget(errorText);
    btnSpin = Theme::button(tr("SPIN"), panel(), Theme::Button::Gold);
    btnSpin->setObjectName("spin");
    Spinner->spinBTN = btnSpin;
    connect(btnSpin, &QPushButton::clicked, Spinner, &SpinWheel::OnSpinBtnClick);
    content()->addWidget(btnSpin, 0, Qt::AlignHCenter);

    // The result panel slides up over the card's foot, below the status line:
    // a caption and its value a line each, the collect under them.
    CollectPopup = Theme::panel(this);
    CollectPopup->setObjectName("CollectPopup");
    auto* cl = new QGridLayout(CollectPopup);
    cl->setContentsMargins(Theme::px(14), Theme::px(8), Theme::px(14), Theme::px(10));
    cl->setHorizontalSpacing(Theme::px(10));
    cl->setVerticalSpacing(Theme::px(2));
    // Adds a caption and value pair to the grid. The value label is passed by reference, so the
    // member handed in points to the new label afterwards.
    const auto row = [&](int r, const QString& caption, QLabel*& value, const char* name, Theme::Text role) {
        auto* c = Theme::plainLabel(caption, CollectPopup, Theme::Text::Caption);
        c->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        cl->addWidget(c, r, 0);
        value = Theme::plainLabel({}, CollectPopup, role);
        value->setObjectName(name);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cl->addWidget(value, r, 1);
    };
    row(0, tr("You won"), bonusText, "bonusText", Theme::Text::Heading);
    row(1, tr("Day bonus"), dayBonusText, "dayBonusText", Theme::Text::Body);
    row(2, tr("Total"), totalText, "totalText", Theme::Text::Heading);
    collectBtn = Theme::button(tr("COLLECT"), CollectPopup, Theme::Button::Primary);
    collectBtn->setObjectName("collect");
    bindKey(collectBtn, "collect");
    // The button grows in place: its room is kept while it is hidden or small.
    auto* room = new QWidget(CollectPopup);
    room->setFixedHeight(collectBtn->sizeHint().height());
    collectBtn->setParent(room);
    auto* rl = new QHBoxLayout(room);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->addWidget(collectBtn, 0, Qt::AlignCenter);
    cl->addWidget(room, 3, 0, 1, 2);
    cl->setRowMinimumHeight(3, collectBtn->sizeHint().height() + Theme::px(6));
    CollectPopup->hide();

    // Only the prize comes from the wheel; the day bonus and the total are read from the session
    // at this moment and are not added up here.
    Spinner->onLanded = [this] {
        Theme::setPlain(bonusText, Format::number(double(Spinner->prizeValue)) + " COINS");
        Theme::setPlain(dayBonusText, Format::number(GS::Inst ? GS::Inst->session().dayBonus() : 0) + " COINS");
        Theme::setPlain(totalText, Format::number(GS::Inst ? GS::Inst->session().bonusTotal() : 0) + " COINS");
    };
    Spinner->onStopped = [this] { ShowCollectPopup(true); };

    // The grant is the server's: its reply, or a chips push after the request
    // that holds the bonus, marks it collected; an error reply does not.
    ScreenBus::on(this, "collectSpinerBonus", [this](const Json&, const Json&) { onCollected(); });
    ScreenBus::onError(this, "collectSpinerBonus",
                       [this](const QString&, const Json&) { notCollected(tr("The bonus was not collected.")); });
    ScreenBus::on(this, "UC", [this](const Json& push, const Json&) {
        // Pushes that come while no collect is pending, or that carry no chips, say nothing about
        // the bonus.
        if (!collecting_ || !push.is_object() || !push.contains("chips")) return;
        // Compares with the balance noted just before sending. With 1000 chips then and a bonus of
        // 250, a push of 1250 counts as the grant, while 1100 is taken for some other change and
        // the wait goes on.
        if (Read::number(push, "chips", 0) - chipsAtSend_ >= double(bonus_)) onCollected();
    });

    // The day's countdown writes here while the popup is open.
    CoreEvents::dayBonusMessage().connect(this, [this](const QString& text, bool ready) { showStatus(text, ready); });
}

DailyBonusUI::~DailyBonusUI() = default;

// Returns the popup already showing, if there is one, so a spin or collect in progress is not
// disturbed. Otherwise the waiting text is written first and replaced by the invitation when a
// bonus is due; the spin button is enabled only in that case.
DailyBonusUI* DailyBonusUI::open() {
    if (PopupBase::showing(Inst)) return Inst;
    auto* d = new DailyBonusUI(MainWindow::lobbyLayer());
    d->PopupBase::open();
    d->panel()->show();
    d->ShowWheel();
    const bool due = GS::Inst && GS::Inst->session().bonusDue();
    d->btnSpin->setEnabled(due);
    d->showStatus(GS::bonusWaitText(GS::Inst ? GS::Inst->session().bonusWait() : 0), false);
    d->btnClose->show();
    if (due) d->showStatus(tr("Your Daily Spin Ready. Please Tap On Spin And Collect Bonus"), true);
    return d;
}

// The text is always replaced, but the spin button is only ever switched on here, never off. A
// ready message that arrives during a spin, a collect or while the result panel is up must not
// allow another spin, hence the conditions.
void DailyBonusUI::showStatus(const QString& text, bool ready) {
    Theme::setPlain(errorText, text);
    if (ready && !Spinner->spinning() && !collecting_ && !collected_ && !CollectPopup->isVisible())
        btnSpin->setEnabled(true);
}

void DailyBonusUI::ShowWheel() {
    Spinner->SetPrizeText();
    _isDailySpin = true;
    // The wheel grows in after the background has faded in.
    Spinner->setMaximumSize(0, 0);
    Engine::get()
        .tween(this, 0.0, 1.0, 0.5)
        .delay(0.4)
        .onUpdate([this](double v) {
            // The cap follows the tween from 0 to 1, so halfway it is half of Theme::px(300); it
            // is held at 1 pixel or more. The completion step lifts the cap and leaves the size to
            // the layout again.
            const int s = std::max(1, int(std::lround(Theme::px(300) * v)));
            Spinner->setMaximumSize(s, s);
        })
        .onComplete([this] { Spinner->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); });
}

// Places the result panel for a share between 0, just below the window, and 1, its resting place.
// With bottom at 810 and top at 500, a share of 0.5 gives 810 - 155 = 655. The share is remembered
// so that a resize can place the panel again and a hide can start from where it stands.
void DailyBonusUI::placeCollectPopup(double shown) {
    collectShown_ = shown;
    const int w = std::min(width() - Theme::px(40), Theme::px(380));
    const int h = CollectPopup->sizeHint().height();
    // Shown just under the status line, which stays readable; never past the window's foot.
    const int under = errorText->mapTo(this, QPoint(0, errorText->height())).y() + Theme::px(6);
    // The smaller value wins: in a low window the panel moves up over the status line rather than
    // past the foot.
    const int top = std::min(under, height() - h - Theme::px(8));
    const int bottom = height() + Theme::px(10);  // hidden below the window
    CollectPopup->setGeometry((width() - w) / 2, int(std::lround(bottom + (top - bottom) * shown)), w, h);
}

// The window's size enters the geometry, so the panel is placed again at its current share, even
// in the middle of a slide.
void DailyBonusUI::resizeEvent(QResizeEvent* e) {
    PopupBase::resizeEvent(e);
    if (CollectPopup->isVisible()) placeCollectPopup(collectShown_);
}

// Earlier slides are cancelled first, or two tweens would move the panel at once. Sliding out only
// moves it below the window and does not hide it, so it still counts as visible to showStatus.
void DailyBonusUI::ShowCollectPopup(bool isShow) {
    Engine::get().cancelTweens(CollectPopup);
    if (isShow) {
        // The button stays away until the slide has ended and playAnim brings it in, so it cannot
        // be pressed while the panel moves.
        collectBtn->setVisible(false);
        CollectPopup->show();
        CollectPopup->raise();
        placeCollectPopup(0);
        Engine::get()
            .tween(CollectPopup, 0.0, 1.0, 0.4)
            .onUpdate([this](double v) { placeCollectPopup(v); })
            .onComplete([this] { playAnim(); });
    } else {
        Engine::get().tween(CollectPopup, collectShown_, 0.0, 0.4).onUpdate([this](double v) { placeCollectPopup(v); });
    }
}

void DailyBonusUI::playAnim() {
    collectBtn->setVisible(true);
    // The target size is copied into the callbacks, because they run after this function has
    // returned. Each step keeps both sides at 1 pixel or more.
    const QSize full = collectBtn->sizeHint();
    Engine::get()
        .tween(collectBtn, 0.0, 1.0, 0.2)
        .onUpdate([this, full](double v) {
            collectBtn->setFixedSize(std::max(1, int(full.width() * v)), std::max(1, int(full.height() * v)));
        })
        .onComplete([this, full] { collectBtn->setFixedSize(full); });
}

void DailyBonusUI::onButton(const QString& str) {
    if (str == "collect") {
        // One collect per spin, whatever the link does.
        if (collecting_ || collected_) return;
        collecting_ = true;
        collectBtn->setEnabled(false);
        // The request carries whole coins: a total of 250.75 is sent as 250. The same number is
        // kept for the comparison with the chips push.
        bonus_ = qint64(std::trunc(GS::Inst ? GS::Inst->session().bonusTotal() : 0));
        Theme::setPlain(errorText, tr("Collecting your bonus..."));
        // Started under a name because onCollected asks by that name whether the request is still
        // waiting to go out.
        Engine::get().start(this, sendWhenLinked(bonus_), "sendWhenLinked");
    } else if (str == "close") {
        LoadDashboard();
    }
}

Routine DailyBonusUI::sendWhenLinked(qint64 bonus) {
    while (!Ui::linkReady()) co_await WaitRealSeconds{0.1};
    Json payload = Json::object();
    payload["bonus"] = bonus;
    // Read after the wait for the link and right before the send, so chips gained while offline
    // are not mistaken for the bonus.
    chipsAtSend_ = GS::Inst ? GS::Inst->session().player().chips : 0;
    Ui::send("collectSpinerBonus", payload);
    // No word in time: the collect works again.
    Engine::get().invoke(this, "collectWait", kCollectWait,
                         [this] { notCollected(tr("No answer from the server yet.")); });
}

// Ends a pending request without a grant, on an error reply or when the wait runs out. The first
// of the two clears collecting_ and cancels the timer, so the other finds nothing to do. As
// collected_ stays false, the button can start a new attempt.
void DailyBonusUI::notCollected(const QString& why) {
    if (!collecting_) return;
    collecting_ = false;
    Engine::get().cancelInvoke(this, "collectWait");
    collectBtn->setEnabled(true);
    Theme::setPlain(errorText, why + "\n" + tr("Please tap COLLECT again."));
}

void DailyBonusUI::onCollected() {
    // A reply and a chips push can both report the same grant. The first one clears collecting_
    // and the second returns here, so the toast and the timer start happen once. While the routine
    // is still waiting for the link nothing has been sent, so a push at that time cannot be the
    // grant.
    if (!collecting_ || Engine::get().isRunning(this, "sendWhenLinked")) return;
    collecting_ = false;
    collected_ = true;
    Engine::get().cancelInvoke(this, "collectWait");
    auto* gs = GS::Inst.data();
    if (!gs) return;
    // Cleared before the header is told, so that its listeners already find the bonus taken.
    gs->session().setBonusDue(false);
    CoreEvents::headerChanged()();
    gs->PlaySFX(2);
    Ui::toast(Format::number(gs->session().bonusTotal()) + " added to your account.", 3);
    // Uses the replaceable clock when one is set and the system time otherwise.
    TimerController::storeLaunchDate(TimerController::now ? TimerController::now() : QDateTime::currentDateTime());
    gs->session().setBonusWait(86400);
    gs->startDayBonusTimer();
    ShowCollectPopup(false);
    // The delay outlasts the 0.4 slide of the panel, so the popup does not vanish in the middle of
    // it.
    Engine::get().invoke(this, "LoadDashboard", 2.0, [this] { LoadDashboard(); });
}

void DailyBonusUI::LoadDashboard() { closeNow(); }
