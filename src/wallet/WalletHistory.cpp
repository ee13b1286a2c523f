#include "wallet/WalletHistory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QVBoxLayout>

#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/Read.h"
#include "core/ScreenBus.h"
#include "core/ScreenRegistry.h"
#include "core/Theme.h"
#include "platform/Money.h"
#include "wallet/WalletCommon.h"

namespace Wallet {
QVBoxLayout* scrollList(PopupBase* owner, QWidget** viewport) {
    auto* area = new QScrollArea(owner->panel());
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Theme::clearScroll(area);
    auto* inner = new QWidget;
    auto* l = new QVBoxLayout(inner);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(Theme::px(6));
    l->addStretch(1);
    area->setWidget(inner);
    area->setMinimumHeight(Theme::px(360));
    QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
    owner->content()->addWidget(area, 1);
    if (viewport) *viewport = inner;
    return l;
}
}  // namespace Wallet

namespace {
QLabel* iconBadge(QWidget* parent, const QString& glyph, const QColor& bg) {
    auto* l = Theme::badge(glyph, parent, 16, true, Qt::white, bg, 17);
    l->setFixedSize(Theme::px(34), Theme::px(34));
    return l;
}
}  // namespace

RecentWalletHistoryCell::RecentWalletHistoryCell(QWidget* parent) : QFrame(parent) {
    setObjectName("depositRow");
    Theme::walletRow(this);
    auto* g = new QGridLayout(this);
    g->setContentsMargins(Theme::px(10), Theme::px(8), Theme::px(10), Theme::px(8));
    g->setHorizontalSpacing(Theme::px(8));
    g->setVerticalSpacing(Theme::px(2));
    profilleObj = iconBadge(this, "↔", Theme::kBlue);
    diamondObj = iconBadge(this, "◆", QColor(0x8e, 0x3c, 0xc8));
    cashObj = iconBadge(this, "₹", Theme::kGreen);
    for (QLabel* i : {profilleObj, diamondObj, cashObj}) g->addWidget(i, 0, 0, 3, 1, Qt::AlignTop);
    auto cap = [this](const QString& t) { return Theme::label(t, this, 12, false, Theme::kInkSoft); };
    g->addWidget(cap(tr("Credit")), 0, 1);
    g->addWidget(cap(tr("Balance")), 0, 2);
    walletLbl = cap(tr("Wallet"));
    g->addWidget(walletLbl, 0, 3);
    credit = Theme::label({}, this, 15, true, Theme::kGreen);
    balance = Theme::label({}, this, 15, true);
    wallet = Theme::label({}, this, 15, true);
    g->addWidget(credit, 1, 1);
    g->addWidget(balance, 1, 2);
    g->addWidget(wallet, 1, 3);
    dateTime = cap({});
    g->addWidget(dateTime, 2, 1, 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    g->setColumnStretch(3, 1);
}

void RecentWalletHistoryCell::Init(const Json& payload) {
    _id = Read::text(payload, "_id", "").left(64);
    const QString type = Read::text(payload, "type", "");
    profilleObj->setVisible(type == "transfer");
    diamondObj->setVisible(type == "diamond");
    cashObj->setVisible(type == "merchantUpi" || type == "manual" || type == "Mrcnt_UPI");
    const Money::Cash amount = Money::readCash(payload, "amount");
    const Money::Cash pre = Money::readCash(payload, "preBalance");
    const QString status = Read::text(payload, "status", "");
    const Wallet::Deposit state = Wallet::depositState(status);
    // Only a deposit that went through has reached the balance.
    credited = state == Wallet::Deposit::Credited;
    Theme::setPlain(credit, Money::format(amount));
    // Green only for money that has arrived.
    Theme::styleLabel(credit, 15, true, credited ? Theme::kGreen : Theme::kInkSoft);
    Theme::setPlain(balance, Money::format(credited ? pre + amount : pre));
    Theme::setPlain(dateTime, Wallet::shownDate(Read::text(payload, "cd", "")));
    if (credited) {
        Theme::setPlain(walletLbl, tr("Wallet"));
        Theme::setPlain(wallet, Money::format(pre));
        Theme::styleLabel(wallet, 15, true, Theme::kInk);
    } else {
        Theme::setPlain(walletLbl, tr("Status"));
        if (state == Wallet::Deposit::Failed) {
            Theme::setPlain(wallet, Wallet::statusLabel(status));
            Theme::styleLabel(wallet, 15, true, Wallet::toneColor(Wallet::Tone::Bad));
        } else {
            Theme::setPlain(wallet, tr("Pending"));
            Theme::styleLabel(wallet, 15, true, Wallet::toneColor(Wallet::Tone::Neutral));
        }
    }
}

WalletHistory* WalletHistory::open() {
    if (Inst) return Inst;
    auto* w = new WalletHistory(MainWindow::lobbyLayer());
    w->PopupBase::open();
    w->panel()->show();
    Wallet::sendOnce("userDepositHistory", Json::array());
    return w;
}

WalletHistory::WalletHistory(QWidget* layer) : PopupBase(layer) {
    Inst = this;
    setObjectName("WalletHistory");
    addTitleBar(tr("Deposit History"));
    error = Theme::label(tr("No deposits yet"), panel(), 16, false, Theme::kInkSoft);
    error->setAlignment(Qt::AlignCenter);
    error->hide();
    content()->addWidget(error);
    container = Wallet::scrollList(this);
    auto* keys = new QHBoxLayout;
    keys->addWidget(Wallet::keyButton(this, "addMoney", tr("Add Money")));
    // Diamonds are bought in the store, on its diamonds tab.
    keys->addWidget(Wallet::keyButton(this, "diamonds", tr("Buy Diamonds")));
    content()->addLayout(keys);
    ScreenBus::on(this, "userDepositHistory", [this](const Json& payload, const Json&) { Init(payload); });
}

void WalletHistory::Init(const Json& payload) {
    for (auto& c : historyList)
        if (c) c->deleteLater();
    historyList.clear();
    if (payload.is_array())
        for (const auto& item : payload) {
            if (int(historyList.size()) >= Wallet::kMaxRows) break;
            auto* cell = new RecentWalletHistoryCell(container->parentWidget());
            cell->Init(item);
            container->insertWidget(container->count() - 1, cell);
            historyList.push_back(cell);
        }
    error->setVisible(historyList.empty());
}

void WalletHistory::onButton(const QString& key) {
    if (key == "addMoney" || key == "diamonds") ScreenRegistry::open(key);
    else if (key == "close") OnClose();
}
