/*
 * Shows a popup with a coins page and a diamonds page, where each page offers a reward for
 * watching a video. Pressing a page's button leaves a callback with AdsManager and asks for the
 * ad; when the callback runs, grant passes the amount on through a DashboardUI signal. The store
 * itself changes no balance. It also keeps in step with the dashboard footer, where it goes by tab
 * number 4.
 */
#include "wallet/StoreUI.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/AdsManager.h"
#include "core/IMGLoader.h"
#include "core/MainWindow.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "lobby/DashboardUI.h"
#include "platform/Engine.h"

StoreUI::StoreUI(QWidget* layer) : PopupBase(layer) {
    Inst = this;
    setObjectName("StoreUI");
    setPanelWidth(410);
    addTitleBar(tr("Store"));
    auto* tabs = new QHBoxLayout;
    const QString names[2] = {tr("Coins"), tr("Diamonds")};
    for (int i = 0; i < 2; ++i) {
        tabBtns[i] = Theme::button(names[i], panel(), Theme::Button::Secondary);
        tabBtns[i]->setObjectName(i == 0 ? "tabCoins" : "tabDiamonds");
        // i is captured by value because the handler runs long after the loop has ended.
        connect(tabBtns[i], &QPushButton::clicked, this, [this, i] {
            Ui::click();
            OnTabClick(i);
        });
        tabs->addWidget(tabBtns[i]);
    }
    content()->addLayout(tabs);
    storeObj[0] = makePage("coin", tr("Free Coins"),
                           tr("Watch a short video and get %1 coins for free.").arg(kFreeCoins), "freeCoins");
    storeObj[1] = makePage("diamond", tr("Free Diamonds"),
                           tr("Watch a short video and get %1 diamonds for free.").arg(kFreeDiamonds), "freeDiamonds");
    // Another footer tab closes the store.
    DashboardUI::FooterSelected().connect(this, [this](int tab) {
        // Calls the base version directly, so a close caused by picking another tab does not send
        // TabClosed for tab 4 as StoreUI::OnClose does.
        if (tab != 4) PopupBase::OnClose();
    });
}

// The key names the page and its button and is also what the button is bound to, so it must be one
// of the strings onButton tests.
QWidget* StoreUI::makePage(const QString& iconName, const QString& title, const QString& text, const QString& key) {
    auto* page = new QWidget(panel());
    page->setObjectName(key + "Page");
    auto* l = new QVBoxLayout(page);
    l->setSpacing(Theme::px(10));
    auto* pic = new QLabel(page);
    pic->setPixmap(Theme::icon(iconName, QSize(Theme::px(110), Theme::px(110))));
    pic->setAlignment(Qt::AlignCenter);
    l->addWidget(pic);
    auto* head = Theme::plainLabel(title, page, Theme::Text::Heading);
    head->setAlignment(Qt::AlignCenter);
    l->addWidget(head);
    auto* body = Theme::plainLabel(text, page, Theme::Text::Body);
    body->setAlignment(Qt::AlignCenter);
    body->setWordWrap(true);
    l->addWidget(body);
    auto* watch = Theme::button(tr("Watch Video"), page, Theme::Button::Gold);
    watch->setObjectName(key);
    watch->setIcon(QIcon(Theme::icon("video", QSize(Theme::px(28), Theme::px(28)))));
    bindKey(watch, key);
    l->addWidget(watch, 0, Qt::AlignHCenter);
    content()->addWidget(page);
    return page;
}

StoreUI* StoreUI::open(bool isCoins) {
    // A store already showing is returned as it is: isCoins is ignored and the selected tab does
    // not change.
    if (PopupBase::showing(Inst)) return Inst;
    auto* s = new StoreUI(MainWindow::lobbyLayer());
    s->PopupBase::open();
    s->panel()->show();
    // The constructor hides neither page; this call is what leaves just one visible.
    s->Init(isCoins);
    return s;
}

void StoreUI::Init(bool isCoins) { OnTabClick(isCoins ? 0 : 1); }

void StoreUI::OnTabClick(int index) {
    tab_ = index;
    for (int i = 0; i < 2; ++i) {
        // The selected tab's button is disabled, which marks it and stops a repeated press. An
        // index other than 0 or 1 would hide both pages.
        tabBtns[i]->setEnabled(i != index);
        storeObj[i]->setVisible(i == index);
    }
}

void StoreUI::onButton(const QString& str) {
    // The store does not ask first whether a video is ready: without one the
    // ads part starts loading and a later press can show it.
    if (str == "freeCoins" || str == "freeDiamonds") {
        if (!AdsManager::Inst) return;
        const bool coins = str == "freeCoins";
        // Set before the ad is requested, and replaced by each press, so the reward follows the
        // last button used. It captures only a bool and calls a static function, so it does not
        // depend on this popup still existing.
        AdsManager::Inst->onRewardComplete = [coins] {
            // The hand-over outlives a closed store: the grant waits on the dashboard.
            if (coins) StoreUI::grant(kFreeCoins, false);
            else StoreUI::grant(kFreeDiamonds, true);
        };
        AdsManager::Inst->showRewardAd();
    } else if (str == "close") {
        setEnabled(false);
        OnClose();
    }
}

void StoreUI::OnClose() {
    // A repeated call during closing stops here, so TabClosed is not sent again.
    if (isClosing()) return;
    DashboardUI::TabClosed()(4);
    PopupBase::OnClose();
}

void StoreUI::grant(int amount, bool isDiamonds) { DashboardUI::GrantAsked()(amount, isDiamonds); }

void StoreUI::getFreeCoins() { grant(kFreeCoins, false); }

ProductCell::ProductCell(QWidget* parent) : QWidget(parent) {
    auto* l = new QVBoxLayout(this);
    auto* pic = new QLabel(this);
    pic->setAlignment(Qt::AlignCenter);
    l->addWidget(pic);
    itemImg = new IMGLoader(pic);
}

void ProductCell::Init(const QString& img) { itemImg->LoadDirectImage(img); }
