/*
 * Shows a player's profile card, with buddy controls that depend on how the two players stand to
 * each other. The constructor builds the widgets once with the controls hidden; each Init reads a
 * reply into them, keeps the player's id and opens the popup if needed. That id then goes with the
 * buddy request sent from onButton, so Init must run before a button can be used.
 */
#include "account/OppProfileUI.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Format.h"
#include "core/GS.h"
#include "core/IMGLoader.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "platform/Engine.h"

OppProfileUI::OppProfileUI(QWidget* layer) : ProfilePopup(layer) {
    Inst = this;
    setObjectName("OppProfileUI");
    setPanelWidth(420);
    addTitleBar(tr("Player Profile"));
    QVBoxLayout* v = content();
    QFrame* card = panel();

    auto* top = new QHBoxLayout;
    top->setSpacing(Theme::px(12));
    profileImg = new QLabel(card);
    profileImg->setObjectName("profileImg");
    profileImg->setFixedSize(Theme::px(88), Theme::px(88));
    profileImg->setScaledContents(true);
    Theme::pictureFrame(profileImg, Theme::px(3), Theme::px(44));
    // The mask is taken from the label's rectangle, so it has to follow setFixedSize; equal sides
    // make the ellipse a circle.
    profileImg->setMask(QRegion(profileImg->rect(), QRegion::Ellipse));
    profileLoader = new IMGLoader(profileImg);
    top->addWidget(profileImg, 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    right->setSpacing(Theme::px(4));
    txt_ProfileName = Theme::plainLabel({}, card, Theme::Text::Title);
    txt_ProfileName->setWordWrap(false);
    // With wrapping off, a long name would otherwise force its full width on the layout; a minimum
    // of 1 lets the label shrink.
    txt_ProfileName->setMinimumWidth(1);
    right->addWidget(txt_ProfileName);
    referralCodeText = Theme::plainLabel(tr("ID : "), card, Theme::Text::Body);
    referralCodeText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    right->addWidget(referralCodeText);
    auto* country = new QHBoxLayout;
    profileCountryFlag = new QLabel(card);
    profileCountryFlag->setFixedSize(Theme::px(30), Theme::px(20));
    country->addWidget(profileCountryFlag);
    profileCountryName = Theme::plainLabel({}, card, Theme::Text::Body);
    profileCountryName->setMinimumWidth(1);
    country->addWidget(profileCountryName, 1);
    right->addLayout(country);
    chipsBlock = new QFrame(card);
    chipsBlock->setObjectName("chipsBlock");
    Theme::fill(chipsBlock, Theme::kBgBottom, Theme::px(12));
    auto* chips = new QHBoxLayout(chipsBlock);
    chips->setContentsMargins(Theme::px(8), Theme::px(3), Theme::px(12), Theme::px(3));
    auto* chipIcon = new QLabel(chipsBlock);
    chipIcon->setPixmap(Theme::icon("chip", QSize(Theme::px(20), Theme::px(20))));
    chips->addWidget(chipIcon);
    txt_ProfileChips = Theme::plainLabel("0", chipsBlock, Theme::Text::OnDark);
    txt_ProfileChips->setWordWrap(false);
    chips->addWidget(txt_ProfileChips, 1);
    right->addWidget(chipsBlock, 0, Qt::AlignLeft);
    top->addLayout(right, 1);
    v->addLayout(top);

    stats = new ProfileStats(card);
    v->addWidget(stats);

    addBuddyObj = Theme::button(tr("Add Buddy"), card, Theme::Button::Primary);
    addBuddyObj->setObjectName("addBuddy");
    bindKey(addBuddyObj, "addBuddy");
    removeBuddyObj = Theme::button(tr("Remove Buddy"), card, Theme::Button::Danger);
    removeBuddyObj->setObjectName("removeBuddy");
    bindKey(removeBuddyObj, "removeBuddy");
    reqPending = Theme::plainLabel(tr("Buddy request pending"), card, Theme::Text::Caption);
    reqPending->setAlignment(Qt::AlignCenter);
    v->addWidget(addBuddyObj);
    v->addWidget(removeBuddyObj);
    v->addWidget(reqPending);
    addBuddyObj->hide();
    removeBuddyObj->hide();
    reqPending->hide();
}

OppProfileUI::~OppProfileUI() = default;

void OppProfileUI::Init(const Json& reply) {
    const ProfileRecord r = ProfileRecord::read(reply);
    _id = r._id;
    Theme::setPlain(txt_ProfileName, r.userName);
    txt_ProfileChips->setText(Format::number(r.chips));
    // The chip count is shown only on the player's own profile. An empty id never counts as a
    // match, even if myId is empty too.
    chipsBlock->setVisible(!_id.isEmpty() && _id == Ui::myId());
    Theme::setPlain(referralCodeText, "ID : " + r.referralCode);
    showCountry(profileCountryFlag, profileCountryName, r.countryCode);
    stats->show(r, GS::Inst ? GS::Inst->session().state() : UIState::None);
    // The player's own profile at a table offers no buddy controls.
    const bool self = !_id.isEmpty() && _id == Ui::myId();
    // A pending request shows the note in place of both buttons; otherwise buddy 0 offers adding,
    // 1 removing, and any other value neither. With buddy 1 and existingRq set, the remove button
    // still appears.
    if (r.buddy == 0 && r.existingRq && !self) {
        reqPending->show();
        addBuddyObj->hide();
        removeBuddyObj->hide();
    } else {
        reqPending->hide();
        addBuddyObj->setVisible(!self && r.buddy == 0);
        removeBuddyObj->setVisible(!self && r.buddy == 1);
    }
    // A reply for a popup already open refreshes it in place.
    if (!isOpen()) open();
    profileLoader->LoadIMG(r.pp, r.isRobot);
}

void OppProfileUI::onButton(const QString& key) {
    if (key == "addBuddy" || key == "removeBuddy") {
        // Both buttons go before the request is sent, so a second tap cannot repeat it; the next
        // Init decides which one returns.
        addBuddyObj->hide();
        removeBuddyObj->hide();
        Json d = Json::object();
        d["BuId"] = ss(_id);
        // The button's key is also the name of the message.
        Ui::send(key, d);
        return;
    }
    ProfilePopup::onButton(key);
}
