/*
 * Builds a popup for setting up or joining a private table, with a create tab, a join tab and a
 * shared footer. Keyed buttons end in onButton(), which switches tabs, sends the join request or
 * passes unknown keys to onKey(); the stake buttons and CREATE have handlers of their own. The
 * request bodies come from createRequest() and joinRequest(). Both requests follow one order: show
 * the busy overlay, send, close without waiting for the reply. The last function registers the two
 * screens that the dashboard's friend and snake cards open by key.
 */
#include "lobby/FriendsTablePopup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Format.h"
#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/ScreenRegistry.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "lobby/LobbyArt.h"
#include "lobby/PlayWithFriendsUI.h"
#include "lobby/PrivateUI.h"
#include "platform/ShareSheet.h"

namespace {
// Applied as the code field's maximum length, so longer typed or pasted text is cut.
constexpr int kMaxCode = 32;  // longer than any room code; the field keeps no more
}  // namespace

// Adds a caption and a row of equal buttons to a layout and returns them in the order of the
// texts, so a position matches the index markChoice() takes. With the prefix "seat" the names are
// "seat0", "seat1" and so on. No click is connected here; the caller has to do that.
std::vector<QPushButton*> choiceRow(QWidget* parent, QVBoxLayout* into, const QString& caption,
                                    const QStringList& texts, const QString& namePrefix) {
    into->addWidget(Theme::label(caption, parent, 14, true));
    auto* row = new QHBoxLayout;
    std::vector<QPushButton*> out;
    for (int i = 0; i < texts.size(); ++i) {
        auto* b = Theme::button(texts[i], parent, Theme::Button::Secondary);
        b->setObjectName(namePrefix + QString::number(i));
        b->setMinimumHeight(Theme::px(40));
        row->addWidget(b);
        out.push_back(b);
    }
    into->addLayout(row);
    return out;
}

// Exactly one button is disabled, so the current choice cannot be pressed again. An index outside
// the list leaves them all enabled and unmarked.
void markChoice(const std::vector<QPushButton*>& buttons, int index) {
    for (int i = 0; i < int(buttons.size()); ++i) {
        buttons[size_t(i)]->setEnabled(i != index);
        // The chosen button reads as chosen, not as greyed out.
        Theme::chosenButton(buttons[size_t(i)], i == index);
    }
}

// Each call adds new labels to chips, and to diamonds when asked, so one showBalances() updates
// every row. The returned layout has no owner until the caller adds it to another.
QHBoxLayout* FriendsTablePopup::balanceRow(QWidget* parent, bool withDiamonds) {
    auto* bal = new QHBoxLayout;
    bal->addStretch(1);
    const auto add = [&](const QPixmap& icon, std::vector<QLabel*>& labels, const char* name) {
        auto* pic = new QLabel(parent);
        pic->setPixmap(icon);
        bal->addWidget(pic);
        labels.push_back(Theme::label("0", parent, 15, true));
        // The size is tested after the label was added: the first row's label is "chips" and the
        // second row's is "chips1", which keeps the names distinct when both tabs have a row.
        labels.back()->setObjectName(QString(name) + (labels.size() > 1 ? "1" : ""));
        labels.back()->setMinimumWidth(Theme::px(70));
        bal->addWidget(labels.back());
    };
    add(LobbyArt::coin(Theme::px(20)), chips, "chips");
    if (withDiamonds) add(LobbyArt::diamond(Theme::px(20)), diamonds, "diamonds");
    bal->addStretch(1);
    return bal;
}

FriendsTablePopup::FriendsTablePopup(QWidget* layer, const QString& title, bool withDiamonds) : PopupBase(layer) {
    addTitleBar(title);
    auto* v = content();
    buildTabs();
    // Chips alone sit above both tabs; with the diamonds each tab has its own row, so one shows at a time.
    if (!withDiamonds) v->addLayout(balanceRow(panel(), false));
    v->addWidget(buildCreateTab(withDiamonds));
    v->addWidget(buildJoinTab(withDiamonds));
    buildFooter();
    hide();
    // Handed to the engine with zero delay instead of being called directly, so filling the values
    // and choosing the first tab is kept apart from building the widgets.
    Engine::get().invoke(this, "firstFrame", 0, [this] { firstFrame(); });
}

void FriendsTablePopup::buildTabs() {
    auto* tabs = new QHBoxLayout;
    // The order fixes the indexes that onButton() marks: 0 for create, 1 for join.
    for (const char* k : {"create", "join"}) {
        // Wrapping "create" in a QString makes this compare the text; two plain char pointers
        // would compare addresses.
        auto* b = Theme::button(k == QString("create") ? tr("Create") : tr("Join"), panel(), Theme::Button::Secondary);
        b->setObjectName(QString("tab_") + k);
        bindKey(b, k);
        tabs->addWidget(b);
        tabBtns.push_back(b);
    }
    content()->addLayout(tabs);
}

QFrame* FriendsTablePopup::buildStakeBox(QWidget* parent) {
    auto* stakeBox = new QFrame(parent);
    stakeBox->setObjectName("stakeBox");
    Theme::fill(stakeBox, Theme::kBgTop, Theme::px(14));
    auto* sb = new QVBoxLayout(stakeBox);
    sb->addWidget(Theme::label(tr("Entry Fee"), stakeBox, 13, false, Theme::kOnDarkSoft), 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    auto stepper = [&](const QString& t, const QString& name, bool plus) {
        auto* b = Theme::button(t, stakeBox, Theme::Button::Gold);
        b->setObjectName(name);
        b->setFixedSize(Theme::px(44), Theme::px(44));
        Theme::glyphButton(b, Theme::px(26));
        QPointer<FriendsTablePopup> self(this);
        // The handler holds a QPointer rather than a bare this, so a press that arrives after the
        // popup is gone does nothing. The captured flag tells the two steppers apart.
        bindUIKey(b, name, [self, plus](const QString&) {
            if (self) self->onPlusBet(plus);
        });
        return b;
    };
    row->addWidget(stepper(QString::fromUtf8("\u2212"), "minus", false));
    row->addStretch(1);
    // The "100" is only a first text; showStake() replaces it with betValue.
    bootAmount = Theme::label("100", stakeBox, 28, true, Theme::kOnDark);
    bootAmount->setObjectName("bootAmount");
    row->addWidget(bootAmount);
    row->addStretch(1);
    row->addWidget(stepper("+", "plus", true));
    sb->addLayout(row);
    return stakeBox;
}

QWidget* FriendsTablePopup::buildCreateTab(bool withDiamonds) {
    privateObj = new QWidget(panel());
    auto* pv = new QVBoxLayout(privateObj);
    pv->setContentsMargins(0, 0, 0, 0);
    pv->setSpacing(Theme::px(6));
    if (withDiamonds) pv->addLayout(balanceRow(privateObj, true));
    pv->addWidget(buildStakeBox(privateObj));
    // Left empty here and kept as a member, so further choices can be placed between the stake box
    // and the CREATE button.
    setup_ = new QVBoxLayout;
    setup_->setSpacing(Theme::px(4));
    pv->addLayout(setup_);
    createBtn = Theme::button(tr("CREATE"), privateObj, Theme::Button::Primary);
    createBtn->setObjectName("createTable");
    createBtn->setMinimumHeight(Theme::px(50));
    QPointer<FriendsTablePopup> self(this);
    bindUIKey(createBtn, "createTable", [self](const QString&) {
        if (self) self->OnPlayOptionsClick();
    });
    pv->addWidget(createBtn);
    return privateObj;
}

QWidget* FriendsTablePopup::buildJoinTab(bool withDiamonds) {
    joinObj = new QWidget(panel());
    auto* jv = new QVBoxLayout(joinObj);
    jv->setContentsMargins(0, 0, 0, 0);
    if (withDiamonds) jv->addLayout(balanceRow(joinObj, true));
    jv->addWidget(Theme::label(tr("Enter the room code your friend shared"), joinObj, 14));
    joinCodeField = Theme::lineEdit(joinObj, tr("Room code"));
    joinCodeField->setObjectName("joinCodeField");
    joinCodeField->setMaxLength(kMaxCode);
    joinCodeField->setMinimumHeight(Theme::px(44));
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(joinCodeField, 1);
    // Finding a room without its code is not offered yet; the button says so.
    auto* search = Theme::button(tr("Find"), joinObj, Theme::Button::Secondary);
    search->setObjectName("searchRoomCode");
    search->setMinimumHeight(Theme::px(44));
    bindKey(search, "searchRoomCode");
    codeRow->addWidget(search);
    jv->addLayout(codeRow);
    // Enter acts like the JOIN button, but only when the field holds more than spaces.
    connect(joinCodeField, &QLineEdit::returnPressed, this, [this] {
        if (!joinCodeField->text().trimmed().isEmpty()) onButton("jointable");
    });
    auto* joinBtn = Theme::button(tr("JOIN"), joinObj, Theme::Button::Primary);
    joinBtn->setObjectName("jointable");
    joinBtn->setMinimumHeight(Theme::px(50));
    bindKey(joinBtn, "jointable");
    jv->addWidget(joinBtn);
    // Starts hidden so both tabs are never shown together; onButton() swaps them from here on.
    joinObj->hide();
    return joinObj;
}

// These buttons belong to the panel, not to a tab, so they stay visible on both.
void FriendsTablePopup::buildFooter() {
    auto* foot = new QHBoxLayout;
    for (const auto& [key, label] :
         {std::pair{"invite", QT_TR_NOOP("Invite")}, std::pair{"history", QT_TR_NOOP("History")}}) {
        auto* b = Theme::button(tr(label), panel(), Theme::Button::Secondary);
        b->setObjectName(key);
        bindKey(b, key);
        foot->addWidget(b);
    }
    content()->addLayout(foot);
}

void FriendsTablePopup::firstFrame() {
    showBalances();
    showStake();
    // Goes through the same path as a press, so the first tab is marked and shown by the same code
    // as later switches.
    onButton("create");
}

// Without a session both balances show as zero. If the popup was built without diamonds, that list
// is empty and its loop does nothing.
void FriendsTablePopup::showBalances() {
    const double c = GS::Inst ? GS::Inst->session().player().chips : 0;
    const double d = GS::Inst ? GS::Inst->session().player().diamond : 0;
    for (QLabel* l : chips) l->setText(Format::number(c));
    for (QLabel* l : diamonds) l->setText(Format::number(d));
}

void FriendsTablePopup::showStake() { bootAmount->setText(Format::number(betValue)); }

void FriendsTablePopup::onButton(const QString& key) {
    if (key == "create") {
        markChoice(tabBtns, 0);
        privateObj->show();
        joinObj->hide();
    } else if (key == "join") {
        markChoice(tabBtns, 1);
        // Coming back to the join tab always starts with an empty field, so an old code is not
        // sent by mistake.
        joinCodeField->clear();
        privateObj->hide();
        joinObj->show();
        joinCodeField->setFocus();
    } else if (key == "jointable") {
        Ui::showBusy(10);
        // The code is read from the field before closeNow(), while the popup is still open.
        Ui::send("joinPrivateTable", joinRequest(joinCodeField->text().trimmed()));
        closeNow();
    } else if (key == "invite") {
        const QString shareTxt = GS::Inst ? GS::Inst->build().shareText : QString();
        const QString link = GS::Inst ? GS::Inst->getShareRateUrl() : QString();
        ShareSheet::get().share(
            {GS::Inst ? GS::Inst->shareIconFile() : QString(), Screenshot::shareSubject(), shareTxt + link, {}});
    } else if (key == "history") {
        Ui::showBusy(10);
        Ui::send("playWithFriendsGameHistory", Json::array());
    } else if (key == "searchRoomCode") {
        Ui::toast(tr("Comming Soon"), 2);
    } else if (key == "close") {
        // Disabling the panel first stops further presses from landing while the popup closes.
        panel()->setEnabled(false);
        OnClose();
    } else {
        onKey(key);
    }
}

// Moves the stake by one kStep and redraws it. If kStep were 50 and the stake 100, a player with
// 150 chips could go up to 150, while one with 149 would be offered free chips instead.
void FriendsTablePopup::onPlusBet(bool isPlus) {
    if (isPlus) {
        const double have = GS::Inst ? GS::Inst->session().player().chips : 0;
        if (have >= betValue + kStep) {
            betValue += kStep;
        } else if (!ScreenRegistry::ask("freeChipsOpen")) {
            // More chips are one ad away; the set-up closes so the player sees them.
            if (ScreenRegistry::open("freeChips")) return OnClose();
            // Shown only when no free-chips screen could be opened. If one is already open, the
            // press changes nothing.
            Ui::toast(tr("Not enough chips for a higher entry fee"), 2);
        }
    } else if (betValue - kStep > 0) {
        // The test is strictly above zero, so a stake of exactly one step stays where it is and
        // the entry fee never reaches zero.
        betValue -= kStep;
    }
    showStake();
}

// Builds the request while the popup still holds the stake and choices, then closes; the busy
// overlay covers the wait for the server.
void FriendsTablePopup::OnPlayOptionsClick() {
    Ui::showBusy(10);
    Ui::send("createPrivateTable", createRequest());
    closeNow();
}

void provideFriendsTableScreens() {
    // The layer is looked up when a screen opens, not when it is registered, so this function can
    // run before the main window has one.
    auto layer = [] { return MainWindow::lobbyLayer(); };
    // The key matches the dashboard's card, whose press reaches this through
    // ScreenRegistry::open(). A request while the popup is already open is ignored, so no second
    // copy is stacked on it.
    ScreenRegistry::provide("playWithFriend", [layer](const Json&) {
        if (PlayWithFriendsUI::Inst && PlayWithFriendsUI::Inst->isOpen()) return;
        (new PlayWithFriendsUI(layer()))->open();
    });
    ScreenRegistry::provide("snakeLadder", [layer](const Json&) {
        if (PrivateUI::Inst && PrivateUI::Inst->isOpen()) return;
        (new PrivateUI(layer()))->openAway();
    });
}
