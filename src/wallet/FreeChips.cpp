/*
 * Builds the popup for a player short of chips and keeps its balance label in step with the
 * session. The constructor fills the label once, and later "UC" pushes redraw it through
 * setBalance. The gold button and the close key both end in onClosePopup, the gold one after
 * passing "coins" to the dashboard.
 */
#include "wallet/FreeChips.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Format.h"
#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/ScreenBus.h"
#include "core/ScreenRegistry.h"
#include "core/Theme.h"
#include "lobby/DashboardUI.h"
#include "wallet/StoreUI.h"

FreeChips::FreeChips(QWidget* layer) : PopupBase(layer) {
    Inst = this;
    setObjectName("FreeChips");
    // The pickers ask before they open another.
    ScreenRegistry::answer(this, "freeChipsOpen", [] { return true; });
    setJoinsBackStack(false);
    setPanelWidth(380);
    addTitleBar(tr("Free Chips"));
    auto* pic = new QLabel(panel());
    pic->setPixmap(Theme::icon("chip", QSize(Theme::px(90), Theme::px(90))));
    pic->setAlignment(Qt::AlignCenter);
    content()->addWidget(pic);
    auto* text = Theme::plainLabel(tr("You do not have enough chips for this table."), panel(), Theme::Text::Body);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    content()->addWidget(text);
    auto* caption = Theme::plainLabel(tr("Your chips"), panel(), Theme::Text::Caption);
    caption->setAlignment(Qt::AlignCenter);
    content()->addWidget(caption);
    userBalance = Theme::plainLabel({}, panel(), Theme::Text::Heading);
    userBalance->setObjectName("userBalance");
    userBalance->setAlignment(Qt::AlignCenter);
    content()->addWidget(userBalance);
    auto* go = Theme::button(tr("Get Free Chips"), panel(), Theme::Button::Gold);
    go->setObjectName("freechip");
    bindKey(go, "freechip");
    content()->addWidget(go, 0, Qt::AlignHCenter);
    // The label must exist by now, since setBalance writes to it. Without a GS instance it shows 0
    // until a push comes.
    setBalance(GS::Inst ? GS::Inst->session().player().chips : 0);
    // Balance pushes while it is open.
    ScreenBus::on(this, "UC", [this](const Json&, const Json&) {
        // The push's own payload is ignored: the figure is read from the session, which must hold
        // the new balance before "UC" goes out.
        if (GS::Inst) setBalance(GS::Inst->session().player().chips);
    });
}

FreeChips* FreeChips::open() {
    if (PopupBase::showing(Inst)) return Inst;
    auto* p = new FreeChips(MainWindow::lobbyLayer());
    // Named through PopupBase because the static open() of this class hides the base's; a plain
    // p->open() would call this function again.
    p->PopupBase::open();
    p->panel()->show();
    return p;
}

void FreeChips::setBalance(double chips) { Theme::setPlain(userBalance, Format::number(chips)); }

void FreeChips::onButton(const QString& str) {
    if (str == "freechip") {
        DashboardUI::KeyPressed()("coins");
        onClosePopup();
    } else if (str == "close") {
        onClosePopup();
    }
}

void FreeChips::getFreeCoins() { StoreUI::grant(StoreUI::kFreeCoins, false); }
