#include "wallet/DailyBonusUI.h"

#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <cmath>

#include "core/CoreEvents.h"
#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/ScreenBus.h"
#include "core/SharedWidgets.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "lobby/DashboardUI.h"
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

    // The result panel slides up over the card's foot.
    CollectPopup = Theme::panel(this);
    CollectPopup->setObjectName("CollectPopup");
    auto* cl = new QVBoxLayout(CollectPopup);
    cl->addWidget(centred(Theme::plainLabel(tr("You won"), CollectPopup, Theme::Text::Caption)));
    bonusText = centred(Theme::plainLabel({}, CollectPopup, Theme::Text::Title));
    bonusText->setObjectName("bonusText");
    cl->addWidget(bonusText);
    cl->addWidget(centred(Theme::plainLabel(tr("Day bonus"), CollectPopup, Theme::Text::Caption)));
    dayBonusText = centred(Theme::plainLabel({}, CollectPopup, Theme::Text::Heading));
    dayBonusText->setObjectName("dayBonusText");
    cl->addWidget(dayBonusText);
    cl->addWidget(centred(Theme::plainLabel(tr("Total"), CollectPopup, Theme::Text::Caption)));
    totalText = centred(Theme::plainLabel({}, CollectPopup, Theme::Text::Heading));
    totalText->setObjectName("totalText");
    cl->addWidget(totalText);
    collectBtn = Theme::button(tr("COLLECT"), CollectPopup, Theme::Button::Primary);
    collectBtn->setObjectName("collect");
    bindKey(collectBtn, "collect");
    cl->addWidget(collectBtn, 0, Qt::AlignHCenter);
    CollectPopup->hide();

    Spinner->onLanded = [this] {
        Theme::setPlain(bonusText, GS::FormatNumber(double(Spinner->prizeValue)) + " COINS");
        Theme::setPlain(dayBonusText, GS::FormatNumber(GS::Inst ? GS::Inst->DAY_BONUS : 0) + " COINS");
        Theme::setPlain(totalText, GS::FormatNumber(GS::Inst ? GS::Inst->total_chips : 0) + " COINS");
    };
    Spinner->onStopped = [this] { ShowCollectPopup(true); };

    // The day's countdown writes here while the popup is open.
    CoreEvents::dayBonusMessage().connect(this, [this](const QString& text, bool ready) { showStatus(text, ready); });
}

DailyBonusUI::~DailyBonusUI() = default;

DailyBonusUI* DailyBonusUI::open() {
    if (PopupBase::showing(Inst)) return Inst;
    auto* d = new DailyBonusUI(MainWindow::lobbyLayer());
    d->PopupBase::open();
    d->panel()->show();
    d->ShowWheel();
    const bool due = GS::Inst && GS::Inst->isDailyBonus;
    d->btnSpin->setEnabled(due);
    d->showStatus("Your Bonus Will Available After\n" + GS::getStringTimeSpan(GS::Inst ? GS::Inst->day_bonus_time : 0),
                  false);
    d->btnClose->show();
    if (due) d->showStatus(tr("Your Daily Spin Ready. Please Tap On Spin And Collect Bonus"), true);
    return d;
}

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
            const int s = std::max(1, int(std::lround(Theme::px(300) * v)));
            Spinner->setMaximumSize(s, s);
        })
        .onComplete([this] { Spinner->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); });
}

void DailyBonusUI::placeCollectPopup(double shown) {
    collectShown_ = shown;
    const int w = std::min(width() - Theme::px(40), Theme::px(380));
    const int h = CollectPopup->sizeHint().height();
    const int top = height() - h - Theme::px(30);  // shown
    const int bottom = height() + Theme::px(10);  // hidden below the window
    CollectPopup->setGeometry((width() - w) / 2, int(std::lround(bottom + (top - bottom) * shown)), w, h);
}

void DailyBonusUI::resizeEvent(QResizeEvent* e) {
    PopupBase::resizeEvent(e);
    if (CollectPopup->isVisible()) placeCollectPopup(collectShown_);
}

void DailyBonusUI::ShowCollectPopup(bool isShow) {
    Engine::get().cancelTweens(CollectPopup);
    if (isShow) {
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
    const QSize full = collectBtn->sizeHint();
    Engine::get()
        .tween(collectBtn, 0.0, 1.0, 0.2)
        .onUpdate([this, full](double v) {
            collectBtn->setFixedSize(std::max(1, int(full.width() * v)), std::max(1, int(full.height() * v)));
        })
        .onComplete([this, full] { collectBtn->setFixedSize(full); });
}

void DailyBonusUI::OnDailyOptionsClick(const QString& str) {
    if (str == "collect") {
        // One collect per spin, whatever the link does.
        if (collecting_ || collected_) return;
        collecting_ = true;
        collectBtn->setEnabled(false);
        const double total = GS::Inst ? GS::Inst->total_chips : 0;
        Theme::setPlain(errorText, tr("Collecting your bonus..."));
        // The grant is the server's: a confirmation (its reply or the balance push) marks it collected.
        ScreenBus::on(this, "collectSpinerBonus", [this](const Json&, const Json&) { onCollected(); });
        ScreenBus::on(this, "UC", [this](const Json&, const Json&) { onCollected(); });
        Engine::get().start(this, sendWhenLinked(qint64(std::trunc(total))), "sendWhenLinked");
    } else if (str == "close") {
        LoadDashboard();
    }
}

Routine DailyBonusUI::sendWhenLinked(qint64 bonus) {
    while (!Ui::linkReady()) co_await WaitRealSeconds{0.1};
    Json payload = Json::object();
    payload["bonus"] = bonus;
    Ui::send("collectSpinerBonus", payload);
}

void DailyBonusUI::onCollected() {
    if (!collecting_ || Engine::get().isRunning(this, "sendWhenLinked")) return;
    collecting_ = false;
    collected_ = true;
    auto* gs = GS::Inst.data();
    if (!gs) return;
    gs->isDailyBonus = false;
    if (DashboardUI::Inst) DashboardUI::Inst->DashboardDataUI();
    gs->PlaySFX(2);
    Ui::toast(GS::FormatNumber(gs->total_chips) + " added to your account.", 3);
    TimerController::storeLaunchDate(TimerController::now ? TimerController::now() : QDateTime::currentDateTime());
    gs->day_bonus_time = 86400;
    gs->startDayBonusTimer();
    ShowCollectPopup(false);
    Engine::get().invoke(this, "LoadDashboard", 2.0, [this] { LoadDashboard(); });
}

void DailyBonusUI::LoadDashboard() { closeNow(); }
