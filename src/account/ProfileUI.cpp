/*
 * Builds the profile popup and keeps three things in step: the widgets, the signed-in session and
 * the server. The constructor creates the main card and a hidden picture panel over it, and Init
 * fills both from a profile reply. Button keys then arrive at onButton for the card and at
 * onPictureSheetButton for the panel. A picture or country choice is shown and stored at once and
 * sent along, while a new name is stored only when the "UMP" answer arrives. One name field serves
 * both views and is moved between them, so its text has to be read before the panel closes.
 */
#include "account/ProfileUI.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "account/CountryCodes.h"
#include "account/ProfilePicture.h"
#include "account/SupportLinks.h"
#include "core/Format.h"
#include "core/GS.h"
#include "core/IMGLoader.h"
#include "core/ScreenBus.h"
#include "core/ScreenRegistry.h"
#include "core/Theme.h"
#include "core/UiArt.h"
#include "core/UiServices.h"
#include "platform/Engine.h"
#include "platform/HttpClient.h"

namespace {
constexpr int kNameMax = 20;

// The fixed size is set before the mask because the mask is cut from the label's current rect.
// With a side of 92 the frame gets half of that as its last argument, which matches the ellipse
// cut from the square.
QLabel* picture(QWidget* parent, int side) {
    auto* l = new QLabel(parent);
    l->setFixedSize(Theme::px(side), Theme::px(side));
    l->setScaledContents(true);
    Theme::pictureFrame(l, Theme::px(3), Theme::px(side) / 2);
    // Uploaded pictures are square: shown round like the built-in avatars.
    l->setMask(QRegion(l->rect(), QRegion::Ellipse));
    return l;
}

QLabel* flagLabel(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setFixedSize(Theme::px(30), Theme::px(20));
    return l;
}

// A balance: its icon and amount.
QWidget* pill(QWidget* parent, const QString& icon, QLabel** value) {
    // The amount label is handed back through `value`, so the caller keeps a pointer it can refill
    // later. It reads "0" until Init puts in the real balance.
    auto* box = new QFrame(parent);
    box->setObjectName("balance");
    Theme::fill(box, Theme::kBgBottom, Theme::px(14));
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(Theme::px(8), Theme::px(4), Theme::px(12), Theme::px(4));
    auto* pic = new QLabel(box);
    pic->setPixmap(Theme::icon(icon, QSize(Theme::px(22), Theme::px(22))));
    h->addWidget(pic);
    *value = Theme::plainLabel("0", box, Theme::Text::OnDark);
    (*value)->setWordWrap(false);
    h->addWidget(*value, 1);
    return box;
}
}  // namespace

// ------------------------------------------------------------ avatar cell
AvtarCell::AvtarCell(QWidget* parent) : QWidget(parent) {
    // The tick is a small badge laid over the lower right of the picture: it spans 40 to 60 in a
    // cell of 62, while the picture spans 3 to 59. It is created after the picture, so it is drawn
    // on top.
    setObjectName("AvtarCell");
    setCursor(Qt::PointingHandCursor);
    setFixedSize(Theme::px(62), Theme::px(62));
    profile = new QLabel(this);
    profile->setScaledContents(true);
    profile->setGeometry(Theme::px(3), Theme::px(3), Theme::px(56), Theme::px(56));
    btnRight = Theme::plainLabel(QStringLiteral("✔"), this, Theme::Text::Caption);
    btnRight->setAlignment(Qt::AlignCenter);
    Theme::tag(btnRight, Theme::kGreen, Qt::white, Theme::px(10));
    btnRight->setGeometry(Theme::px(40), Theme::px(40), Theme::px(20), Theme::px(20));
    btnRight->setVisible(false);
}

// The avatar's name is its index as text, so index 3 becomes "3". That string is what the session
// stores as the picture and what goes to the server as "pp", so the order of the avatar list is
// part of the contract.
void AvtarCell::Init(const QPixmap& sprite, int index) {
    avtarName = QString::number(index);
    // Drawn at twice the shown size and shrunk by the label's scaled contents, which keeps the
    // edge smooth.
    profile->setPixmap(UiArt::circular(sprite, Theme::px(56) * 2));
    setTick(GS::Inst && GS::Inst->session().player().profilePicUrl == avtarName);
}

void AvtarCell::setTick(bool on) { btnRight->setVisible(on); }

// The cell can only tick itself. Clearing the other ticks is left to the onClick handler, which
// knows the whole grid.
void AvtarCell::onTap() {
    setTick(true);
    if (onClick) onClick(this);
}

// The widget that took the press also gets the release, even when the pointer has left it. The
// check lets a player drag off the cell to cancel the tap.
void AvtarCell::mouseReleaseEvent(QMouseEvent* e) {
    if (rect().contains(e->position().toPoint())) onTap();
}

// ------------------------------------------------------------ the popup
ProfileUI::ProfileUI(QWidget* layer) : ProfilePopup(layer) {
    // Inst is a QPointer, so it goes back to null by itself when the popup is destroyed.
    Inst = this;
    setObjectName("ProfileUI");
    build();
    // The answer's content is not read here: SaveName works from the name remembered when the
    // request was sent.
    ScreenBus::on(this, "UMP", [this](const Json&, const Json&) { SaveName(); });
}

ProfileUI::~ProfileUI() = default;

// The order matters near the end. closeNameEditor uses the name field and both of its buttons, so
// buildDetails must have run before it. The picture panel is not put into the layout: it floats
// over the popup and gets its geometry when it is shown.
void ProfileUI::build() {
    setPanelWidth(430);
    addTitleBar(tr("My Profile"));
    QVBoxLayout* v = content();
    QFrame* card = panel();

    auto* top = new QHBoxLayout;
    top->setSpacing(Theme::px(12));
    top->addLayout(buildPictureColumn(card));
    top->addLayout(buildDetails(card), 1);
    v->addLayout(top);

    auto* balances = new QHBoxLayout;
    balances->addWidget(pill(card, "chip", &txt_ProfileChips));
    balances->addWidget(pill(card, "diamond", &txt_ProfileDiamonds));
    v->addLayout(balances);

    stats = new ProfileStats(card);
    v->addWidget(stats);
    buildActions(card, v);

    closeNameEditor();
    profileSelectionRect = buildPanel();
    profileSelectionRect->hide();
}

QLayout* ProfileUI::buildPictureColumn(QFrame* card) {
    auto* left = new QVBoxLayout;
    profileImg = picture(card, 92);
    profileImg->setObjectName("profileImg");
    profileLoader = new IMGLoader(profileImg);
    left->addWidget(profileImg, 0, Qt::AlignHCenter);
    btnEditProfile = Theme::button(tr("Edit"), card, Theme::Button::Gold);
    btnEditProfile->setObjectName("updatepicture");
    bindKey(btnEditProfile, "updatepicture");
    left->addWidget(btnEditProfile, 0, Qt::AlignHCenter);
    left->addStretch(1);
    return left;
}

// The name takes two rows: the label with its pencil, and below it the editor with its tick. Both
// buttons send the same key, "editname", and onButton works out from the field's state whether to
// open, send or close.
QLayout* ProfileUI::buildDetails(QFrame* card) {
    auto* right = new QVBoxLayout;
    right->setSpacing(Theme::px(4));
    auto* nameRow = new QHBoxLayout;
    txt_ProfileName = Theme::plainLabel({}, card, Theme::Text::Title);
    txt_ProfileName->setObjectName("txt_ProfileName");
    txt_ProfileName->setWordWrap(false);
    // An unwrapped label would otherwise demand the full width of its text. An explicit minimum of
    // 1 lets the layout squeeze a long name instead of widening the card.
    txt_ProfileName->setMinimumWidth(1);
    nameRow->addWidget(txt_ProfileName, 1);
    editNameBtn = Theme::button(QStringLiteral("✎"), card, Theme::Button::Secondary);
    editNameBtn->setObjectName("editname");
    bindKey(editNameBtn, "editname");
    nameRow->addWidget(editNameBtn);
    right->addLayout(nameRow);
    auto* editRow = new QHBoxLayout;
    // The field sits in a layout of its own so that placeNameField can take it out and put it back
    // without disturbing the tick button beside it.
    mainNameSlot_ = new QVBoxLayout;
    editRow->addLayout(mainNameSlot_, 1);
    nameField = Theme::lineEdit(card, tr("Your name"));
    nameField->setObjectName("nameField");
    nameField->setMaxLength(kNameMax);
    mainNameSlot_->addWidget(nameField);
    saveBtn = Theme::button(QStringLiteral("✔"), card, Theme::Button::Primary);
    saveBtn->setObjectName("saveName");
    bindKey(saveBtn, "editname");
    editRow->addWidget(saveBtn);
    right->addLayout(editRow);
    connect(nameField, &QLineEdit::returnPressed, this, [this] {
        // Return stands for the tick button, so it does nothing while that button is hidden. In
        // the picture panel a changed name is sent by the panel's "close" key.
        if (saveBtn->isVisible()) onButton("editname");
    });
    referralCodeText = Theme::plainLabel(tr("ID : "), card, Theme::Text::Body);
    referralCodeText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    right->addWidget(referralCodeText);
    txt_MobileNumber = Theme::plainLabel({}, card, Theme::Text::Caption);
    right->addWidget(txt_MobileNumber);
    auto* countryRow = new QHBoxLayout;
    profileCountryFlag = flagLabel(card);
    countryRow->addWidget(profileCountryFlag);
    profileCountryName = Theme::plainLabel({}, card, Theme::Text::Body);
    profileCountryName->setMinimumWidth(1);
    countryRow->addWidget(profileCountryName, 1);
    right->addLayout(countryRow);
    return right;
}

void ProfileUI::buildActions(QFrame* card, QVBoxLayout* v) {
    auto* actions = new QHBoxLayout;
    // QT_TR_NOOP only marks the text for translation; tr(text) in the loop looks it up. The key
    // doubles as object name and as the value onButton receives.
    for (auto [text, key] :
         {std::pair{QT_TR_NOOP("KYC"), "kyc"}, std::pair{QT_TR_NOOP("Leaderboard"), "leaderboard"}}) {
        QPushButton* b = Theme::button(tr(text), card, Theme::Button::Secondary);
        b->setObjectName(key);
        bindKey(b, key);
        actions->addWidget(b);
    }
    logOutOption = Theme::button(tr("Logout"), card, Theme::Button::Danger);
    logOutOption->setObjectName("logout");
    bindKey(logOutOption, "logout");
    actions->addWidget(logOutOption);
    v->addLayout(actions);
}

// The returned cover is a child of the popup with stretches above and below its card, which keeps
// the card centred vertically whatever height the popup has.
QWidget* ProfileUI::buildPanel() {
    // The picture panel covers the whole popup with its own card.
    auto* cover = new QWidget(this);
    cover->setObjectName("profileSelectionRect");
    auto* outer = new QVBoxLayout(cover);
    outer->setContentsMargins(Theme::px(14), Theme::px(14), Theme::px(14), Theme::px(14));
    QFrame* card = Theme::panel(cover);
    card->setMaximumWidth(Theme::px(430));
    card->setMinimumWidth(std::min(Theme::px(360), Theme::px(430)));
    outer->addStretch(1);
    outer->addWidget(card, 0, Qt::AlignHCenter);
    outer->addStretch(1);

    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(Theme::px(16), Theme::px(12), Theme::px(16), Theme::px(16));
    v->setSpacing(Theme::px(10));
    buildPanelHead(card, v);
    buildPanelWho(card, v);
    buildCountryPicker(card, v);
    buildAvatarGrid(card, v);
    buildPictureOptions(card, v);

    // Belongs to no layout and stays hidden; pickPhoto puts the cropped picture in it.
    sampleProfilePic = new QLabel(card);
    sampleProfilePic->hide();
    return cover;
}

void ProfileUI::buildPanelHead(QFrame* card, QVBoxLayout* v) {
    // The panel's buttons are bound to onPictureSheetButton and not to onButton. Both know a
    // "close" key: here it closes only the panel, there the whole popup.
    const auto option = [this](const QString& key) { onPictureSheetButton(key); };
    auto* head = new QHBoxLayout;
    // This gap is as wide as the close button on the other side, so the banner stays in the middle
    // of the card.
    head->addSpacing(Theme::px(40));
    head->addWidget(Theme::banner(tr("Edit Profile"), card), 1, Qt::AlignHCenter);
    QPushButton* close = Theme::button({}, card, Theme::Button::Icon);
    close->setIcon(QIcon(Theme::icon("close", QSize(Theme::px(40), Theme::px(40)))));
    close->setIconSize(QSize(Theme::px(40), Theme::px(40)));
    close->setFixedSize(Theme::px(40), Theme::px(40));
    close->setObjectName("panelClose");
    bindUIKey(close, "close", option);
    head->addWidget(close, 0, Qt::AlignTop);
    v->addLayout(head);
}

void ProfileUI::buildPanelWho(QFrame* card, QVBoxLayout* v) {
    auto* who = new QHBoxLayout;
    who->setSpacing(Theme::px(12));
    profileImg2 = picture(card, 76);
    profileImg2->setObjectName("profileImg2");
    profileLoader2 = new IMGLoader(profileImg2);
    who->addWidget(profileImg2);
    auto* col = new QVBoxLayout;
    txt_ProfileName2 = Theme::plainLabel({}, card, Theme::Text::Heading);
    txt_ProfileName2->setWordWrap(false);
    txt_ProfileName2->setMinimumWidth(1);
    col->addWidget(txt_ProfileName2);
    txt_MobileNumber2 = Theme::plainLabel({}, card, Theme::Text::Caption);
    col->addWidget(txt_MobileNumber2);
    // Empty until the panel opens, when placeNameField moves the name field in here.
    panelNameSlot_ = new QVBoxLayout;
    col->addLayout(panelNameSlot_);
    who->addLayout(col, 1);
    v->addLayout(who);
}

void ProfileUI::buildCountryPicker(QFrame* card, QVBoxLayout* v) {
    auto* country = new QHBoxLayout;
    countryFlag = flagLabel(card);
    country->addWidget(countryFlag);
    countryName = Theme::plainLabel({}, card, Theme::Text::Body);
    countryName->setWordWrap(false);
    countryName->setMinimumWidth(1);
    country->addWidget(countryName, 1);
    QPushButton* pick = Theme::button(tr("Country"), card, Theme::Button::Secondary);
    pick->setObjectName("selectCountry");
    bindKey(pick, "selectCountry");
    country->addWidget(pick);
    v->addLayout(country);

    // The list starts hidden and without rows; buildCountryList adds them when they are first
    // needed. It shares its place in the card with the avatar grid, so one is hidden when the
    // other is shown.
    countrylistView = new QScrollArea(card);
    countrylistView->setObjectName("countrylistView");
    countrylistView->setWidgetResizable(true);
    countrylistView->setFrameShape(QFrame::NoFrame);
    countrylistView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    countrylistView->setMinimumHeight(Theme::px(250));
    countryContainer = new QWidget(countrylistView);
    countryContainer->setObjectName("countryContainer");
    auto* rows = new QVBoxLayout(countryContainer);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    countrylistView->setWidget(countryContainer);
    countrylistView->hide();
    v->addWidget(countrylistView, 1);
}

void ProfileUI::buildAvatarGrid(QFrame* card, QVBoxLayout* v) {
    avatarBlock_ = new QWidget(card);
    auto* av = new QVBoxLayout(avatarBlock_);
    av->setContentsMargins(0, 0, 0, 0);
    QLabel* hint = Theme::plainLabel(tr("Choose an avatar"), avatarBlock_, Theme::Text::Caption);
    hint->setAlignment(Qt::AlignCenter);
    av->addWidget(hint);
    container = new QWidget(avatarBlock_);
    container->setObjectName("container");
    auto* grid = new QGridLayout(container);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(Theme::px(6));
    // Gives the reference below something lasting to bind to when there is no GS; the grid is then
    // simply empty.
    static const GS::Avatars none;
    const GS::Avatars& avatars = GS::Inst ? GS::Inst->playerProfileList : none;
    for (int i = 0; i < int(avatars.size()); ++i) {
        auto* cell = new AvtarCell(container);
        cell->Init(avatars[size_t(i)], i);
        cell->onClick = [this](AvtarCell* c) { OnProfileSelected(c); };
        cellList.push_back(cell);
        // Five cells to a row: index 7 lands in row 1, column 2.
        grid->addWidget(cell, i / 5, i % 5, Qt::AlignCenter);
    }
    av->addWidget(container);
    v->addWidget(avatarBlock_);
}

void ProfileUI::buildPictureOptions(QFrame* card, QVBoxLayout* v) {
    const auto option = [this](const QString& key) { onPictureSheetButton(key); };
    auto* options = new QHBoxLayout;
    for (auto [text, key] : {std::pair{QT_TR_NOOP("Gallery"), "gallery"}, std::pair{QT_TR_NOOP("Camera"), "camera"},
                             std::pair{QT_TR_NOOP("Remove"), "remove"}}) {
        QPushButton* b =
            Theme::button(tr(text), card, QString(key) == "remove" ? Theme::Button::Danger : Theme::Button::Primary);
        b->setObjectName(key);
        bindUIKey(b, key, option);
        options->addWidget(b);
        // The pointer is kept so that the button can be hidden after the loop.
        if (QString(key) == "camera") btnCamera = b;
    }
    // A desktop has no camera to ask; the gallery is the file dialog.
    btnCamera->hide();
    v->addLayout(options);
}

// Runs once: later calls find the cells and return, so callers need not check first. The cast
// relies on buildCountryPicker having given the container a QVBoxLayout.
void ProfileUI::buildCountryList() {
    if (!countryCellList.empty()) return;
    auto* rows = static_cast<QVBoxLayout*>(countryContainer->layout());
    for (const auto& e : CountryCodes::countryCodes()) {
        auto* cell = new CountryCell(countryContainer);
        cell->Init(e.name, e.code);
        cell->onClick = [this](CountryCell* c) { OnCountrySelect(c); };
        countryCellList.push_back(cell);
        rows->addWidget(cell);
    }
}

QString ProfileUI::shownName() const { return GS::Inst ? GS::Inst->session().player().username : QString(); }

// ------------------------------------------------------------ filling
void ProfileUI::Init(const Json& reply) {
    // Can be called again with a newer reply, since it only refills widgets. Name, balances,
    // country and picture come from the reply, but the mobile number comes from the session.
    // Without a GS the state counts as None, which hides the logout button and leaves the number
    // empty.
    GS* gs = GS::Inst;
    const UIState state = gs ? gs->session().state() : UIState::None;
    const ProfileRecord r = ProfileRecord::read(reply);
    logOutOption->setVisible(state == UIState::Dashboard);
    _id = r._id;
    // The id must be non-empty as well as equal, or a reply without an id would match a session
    // that has none yet.
    isLocalPlayer = gs && !_id.isEmpty() && _id == gs->session().player()._id;
    Theme::setPlain(txt_ProfileName, r.userName);
    Theme::setPlain(txt_ProfileName2, r.userName);
    txt_ProfileChips->setText(Format::number(r.chips));
    txt_ProfileDiamonds->setText(Format::number(r.diamond));
    const QString mobile = gs ? gs->session().player().mobile : QString();
    Theme::setPlain(txt_MobileNumber, mobile.isEmpty() ? QString() : "+91 " + mobile);
    Theme::setPlain(txt_MobileNumber2, txt_MobileNumber->text());
    showCountry(profileCountryFlag, profileCountryName, r.countryCode);
    showCountry(countryFlag, countryName, r.countryCode);
    // The session is written only from the player's own record; another player's balances must not
    // replace it. The Ludo record is read only when the statistics report that they showed Ludo.
    if (isLocalPlayer) {
        Theme::setPlain(referralCodeText, "ID : " + gs->session().referralCode());
        if (stats->show(r, state) == ProfileStats::Shown::Ludo) gs->session().setGamesWon(r.ludo->gameWon);
        gs->session().setBalances(r.chips, r.diamond, r.cash);
        btnEditProfile->setVisible(state == UIState::Dashboard);
    }
    profileLoader->LoadIMG(r.pp, r.isRobot);
}

// isVisibleTo asks whether the panel would be visible if the popup were, so the answer does not
// change while the popup itself is hidden.
bool ProfileUI::panelShown() const { return profileSelectionRect->isVisibleTo(this); }

void ProfileUI::showPanel(bool on) {
    if (on) {
        // No layout manages the cover, so it takes the popup's current size each time it opens.
        // raise() puts it above the card's widgets.
        profileSelectionRect->setGeometry(rect());
        profileSelectionRect->show();
        profileSelectionRect->raise();
    } else {
        profileSelectionRect->hide();
        // Puts the avatar grid back in place of the country list, so the next opening starts from
        // the avatars.
        countrylistView->hide();
        avatarBlock_->show();
    }
    placeNameField(on);
}

// Adding the field to a layout takes it out of the one it was in and gives it the new card as
// parent. A reparented widget is hidden by Qt, hence the show(). On the way back the editor is
// closed, which also empties the field.
void ProfileUI::placeNameField(bool inPanel) {
    if (inPanel) {
        panelNameSlot_->addWidget(nameField);
        nameField->show();
    } else {
        mainNameSlot_->addWidget(nameField);
        closeNameEditor();
    }
}

// Clearing matters as much as hiding: onButton treats an empty, hidden field as a request to open
// the editor.
void ProfileUI::closeNameEditor() {
    saveBtn->hide();
    editNameBtn->show();
    nameField->hide();
    nameField->clear();
}

void ProfileUI::sendName(const QString& name) {
    // Remembered because the field may be emptied before the answer comes: closing the picture
    // panel sends the name and clears the field straight after.
    pendingName_ = name;
    Json d = Json::object();
    d["un"] = ss(name);
    Ui::send("UMP", d);
}

// ------------------------------------------------------------ buttons
void ProfileUI::onButton(const QString& key) {
    if (key == "close") {
        OnClose();
    } else if (key == "logout") {
        Ui::confirmLogout();
        // The profile closes whatever the player goes on to answer in the confirmation.
        OnClose();
    } else if (key == "kyc") {
        if (!ScreenRegistry::open("kyc")) Ui::toast(tr("Coming Soon"));
        OnClose();
    } else if (key == "leaderboard") {
        // The lobby's leaderboard when it has one; the bare request's answer shows nothing.
        if (ScreenRegistry::open("leaderboard")) return;
        Ui::showBusy(10);
        Ui::send("leaderBoard", Json::object());
    } else if (key == "selectCountry") {
        // The rows are made before the list is shown. The same key toggles: the first press swaps
        // the avatars for the countries, the next swaps them back.
        buildCountryList();
        const bool show = !countrylistView->isVisible();
        countrylistView->setVisible(show);
        avatarBlock_->setVisible(!show);
    } else if (key == "editname") {
        // Three outcomes, say with the name "Ace". Pressed while closed, the field is empty and
        // hidden, so the editor opens holding "Ace". Pressed again unchanged, it closes. Changed
        // to "Ace2", the name is sent and the editor stays open until SaveName. Only spaces in the
        // open editor fall to the last branch, which restores "Ace".
        const QString typed = nameField->text().trimmed();
        if (nameField->text() == shownName()) {
            closeNameEditor();
        } else if (nameField->isVisible() && !typed.isEmpty()) {
            sendName(typed);
        } else {
            saveBtn->show();
            editNameBtn->hide();
            nameField->setText(shownName());
            nameField->show();
            nameField->setFocus();
        }
    } else if (key == "updatepicture") {
        nameField->setText(shownName());
        buildCountryList();
        // Hands the picture already loaded on the card to the panel's loader, so opening the panel
        // needs no second load.
        profileLoader2->LoadedImage(profileLoader->profileSprite());
        showPanel(true);
    }
}

// Runs on the "UMP" answer. The name that was sent wins over the field, which may have been edited
// since; the field is used only when nothing is pending. Storing the name in the session also
// moves shownName, against which later edits are compared.
void ProfileUI::SaveName() {
    const QString name = !pendingName_.isEmpty() ? pendingName_ : nameField->text().trimmed();
    pendingName_.clear();
    if (name.isEmpty() || !GS::Inst) return;
    GS::Inst->session().setName(name);
    Theme::setPlain(txt_ProfileName, name);
    Theme::setPlain(txt_ProfileName2, name);
    nameField->clear();
    // The editor closes once the server took the name.
    if (!panelShown()) closeNameEditor();
}

void ProfileUI::OnProfileSelected(AvtarCell* cell) {
    // The ticks are redrawn before the early return below, so tapping the current avatar still
    // leaves exactly that cell ticked, without sending a request.
    for (AvtarCell* c : cellList) c->setTick(c == cell);
    GS* gs = GS::Inst;
    if (!gs || gs->session().player().profilePicUrl == cell->avtarName) return;
    // Session and both pictures change at once, without waiting for the server's answer.
    gs->session().setPicture(cell->avtarName);
    profileLoader->LoadIMG(cell->avtarName);
    profileLoader2->LoadIMG(cell->avtarName);
    Json d = Json::object();
    d["pp"] = ss(cell->avtarName);
    Ui::send("changeProfile", d);
}

void ProfileUI::OnCountrySelect(CountryCell* cell) {
    for (CountryCell* c : countryCellList) c->setTick(c == cell);
    Theme::setPlain(profileCountryName, cell->countryName->text());
    Theme::setPlain(countryName, cell->countryName->text());
    // Null for the name label, because the text was just taken from the cell and only the flag is
    // left to draw.
    showCountry(profileCountryFlag, nullptr, cell->CC);
    showCountry(countryFlag, nullptr, cell->CC);
    countrylistView->hide();
    avatarBlock_->show();
    Json d = Json::object();
    d["countryCode"] = ss(cell->CC);
    Ui::send("updateCC", d);
    if (GS::Inst) GS::Inst->session().setCountry(cell->CC);
}

void ProfileUI::onPictureSheetButton(const QString& key) {
    GS* gs = GS::Inst;
    if (key == "remove") {
        if (!gs) return;
        gs->defaultProfile = gs->botIcon;
        gs->session().setPicture("101");
        // No avatar of the grid is in use after a removal, so none may keep its tick.
        for (AvtarCell* c : cellList) c->setTick(false);
        profileLoader->Clear();
        profileLoader2->Clear();
        Ui::showBusy(2, tr("Removing."));
        Json d = Json::object();
        d["pp"] = "101";
        Ui::send("changeProfile", d);
        showPanel(false);
    } else if (key == "close") {
        // Only a changed, non-empty name goes to the server.
        const QString typed = nameField->text().trimmed();
        // The text was read before showPanel(false), which empties the field. Spaces around the
        // name do not count: " Ace " is the same as "Ace" and sends nothing.
        if (!typed.isEmpty() && typed != shownName()) sendName(typed);
        showPanel(false);
    } else if (key == "gallery") {
        pickPhoto(ProfilePicture::choose(tr("Select Profile Image")));
    } else if (key == "camera") {
        Ui::toast(tr("No camera on this device"));
    }
}

// ------------------------------------------------------------ the photo path
QString ProfileUI::uploadUrl() {
    // An empty base gives an empty address. Otherwise "uploadImage" is appended as it is, so the
    // base has to end with its own slash.
    const QString base = IMGLoader::pictureBase();
    if (base.isEmpty()) return {};
    // The picture server takes uploads from signed-in players only: the session's token says who.
    QUrl url(base + "uploadImage");
    if (GS::Inst && !GS::Inst->session().token().isEmpty()) {
        QUrlQuery q;
        q.addQueryItem("token", GS::Inst->session().token());
        url.setQuery(q);
    }
    return url.toString(QUrl::FullyEncoded);
}

void ProfileUI::pickPhoto(const QString& path) {
    const QImage img = ProfilePicture::load(path);
    // An unreadable file is dropped without a message, and so is a second picture while an upload
    // is still running.
    if (img.isNull() || uploading_) return;
    // The shorter side sets the square: a picture of 800 by 600 is cut to 600.
    const QImage cropped = ProfilePicture::squareCrop(img, std::min(img.width(), img.height()));
    sampleProfilePic->setPixmap(QPixmap::fromImage(cropped));
    TextureSetProfile(cropped);
}

void ProfileUI::TextureSetProfile(const QImage& cropped) {
    GS* gs = GS::Inst;
    if (!gs) return;
    const QImage small = ProfilePicture::squareCrop(cropped, ProfilePicture::kSide);
    // Kept in GS so that applyUpload can show the picture once the server has accepted it, without
    // loading it back.
    gs->defaultProfile = QPixmap::fromImage(small);
    // Closes the panel exactly as the close button does, so a name changed in it is sent along
    // too.
    onPictureSheetButton("close");
    Ui::showBusy(10);
    // Set before the upload is queued, so that pickPhoto refuses another picture from this moment
    // on. The answer's handler clears it.
    uploading_ = true;
    const QByteArray bytes = ProfilePicture::png(small);
    // Sent at the end of the frame; the answer is applied even if the popup has closed by then.
    QPointer<ProfileUI> self(this);
    Engine::get().invoke(this, "UploadProfile", 0, [self, bytes] {
        ProfilePicture::upload(GS::Inst, uploadUrl(), bytes, [self](const HttpResult& r) {
            if (self) self->uploading_ = false;
            applyUpload(r, self);
        });
    });
}

// Static, because the popup may be gone: `ui` is then null and only the widget updates are
// skipped. The session and the server still get the new picture name. Without a name in the answer
// it stops after the message, leaving the session's picture as it was.
void ProfileUI::applyUpload(const HttpResult& r, ProfileUI* ui) {
    Ui::hideBusy();
    const std::optional<QString> name = ProfilePicture::uploadedName(r);
    if (!name) {
        Ui::toast(tr("Upload error!"));
        return;
    }
    GS* gs = GS::Inst;
    if (!gs) return;
    if (ui) {
        ui->profileLoader->LoadedImage(gs->defaultProfile);
        ui->profileLoader2->LoadedImage(gs->defaultProfile);
        // An uploaded picture is none of the built-in avatars.
        for (AvtarCell* c : ui->cellList) c->setTick(false);
    }
    Ui::toast(tr("Upload successfully."));
    gs->session().setPicture(*name);
    Ui::showBusy(3, tr("Updating."));
    Json d = Json::object();
    d["pp"] = ss(*name);
    Ui::send("changeProfile", d);
}
