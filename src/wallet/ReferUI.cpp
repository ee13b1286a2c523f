/*
 * Builds the popup that shows the player's referral code and passes an invitation to ShareSheet,
 * plus a row widget for a referral ranking. The constructor binds each button to a string key and
 * onButton picks the action by the same key, so the two must agree. Code and link are read from
 * the session at the moment of a press, while the label keeps the code it had when the popup was
 * built. Without a GS instance both are empty strings.
 */
#include "wallet/ReferUI.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Format.h"
#include "core/GS.h"
#include "core/IMGLoader.h"
#include "core/MainWindow.h"
#include "core/Read.h"
#include "core/Theme.h"
#include "platform/ShareSheet.h"

QString ReferUI::shareText(const QString& code, const QString& link) {
    return "Hey! Install Kestrow using my Referral code " + code + " & we both get 2000 coins for free!\n" + link;
}

// Differs from shareText only in its line breaks and spaces; a blank line sets the link apart
// here.
QString ReferUI::telegramText(const QString& code, const QString& link) {
    return "Hey! Install Kestrow \n using my Referral code \n " + code +
           " & we both get 2000 \n coins for free! \n\n " + link;
}

ReferUI::ReferUI(QWidget* layer) : PopupBase(layer) {
    Inst = this;
    setObjectName("ReferUI");
    setPanelWidth(400);
    addTitleBar(tr("Refer & Earn"));
    auto* pic = new QLabel(panel());
    pic->setPixmap(Theme::icon("coin", QSize(Theme::px(96), Theme::px(96))));
    pic->setAlignment(Qt::AlignCenter);
    content()->addWidget(pic);
    auto* text = Theme::plainLabel(tr("Invite your friends with your code: you both get 2000 coins for free!"), panel(),
                                   Theme::Text::Body);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    content()->addWidget(text);
    auto* caption = Theme::plainLabel(tr("Your referral code"), panel(), Theme::Text::Caption);
    caption->setAlignment(Qt::AlignCenter);
    content()->addWidget(caption);
    auto* code =
        Theme::plainLabel(GS::Inst ? GS::Inst->session().referralCode() : QString(), panel(), Theme::Text::Title);
    code->setObjectName("referralCode");
    code->setAlignment(Qt::AlignCenter);
    content()->addWidget(code);
    auto* row = new QHBoxLayout;
    auto* share = Theme::button(tr("Share"), panel(), Theme::Button::Primary);
    share->setObjectName("share");
    bindKey(share, "share");
    row->addWidget(share);
    auto* telegram = Theme::button(tr("Telegram"), panel(), Theme::Button::Secondary);
    telegram->setObjectName("telegram");
    bindKey(telegram, "telegram");
    row->addWidget(telegram);
    content()->addLayout(row);
}

ReferUI* ReferUI::open() {
    // While a popup is showing, a second call hands that one back instead of stacking another on
    // the lobby layer.
    if (PopupBase::showing(Inst)) return Inst;
    auto* r = new ReferUI(MainWindow::lobbyLayer());
    // Qualified because the static open() of this class hides the inherited one; a plain r->open()
    // would come back into this function.
    r->PopupBase::open();
    r->panel()->show();
    return r;
}

void ReferUI::onButton(const QString& key) {
    const QString code = GS::Inst ? GS::Inst->session().referralCode() : QString();
    const QString link = GS::Inst ? GS::Inst->getShareRateUrl() : QString();
    if (key == "share") {
        ShareSheet::get().share({{}, Screenshot::shareSubject(), shareText(code, link), {}});
    } else if (key == "telegram") {
        // The same request as for "share" except for the text and the last field, which names the
        // Telegram package and is left empty above.
        ShareSheet::get().share(
            {{}, Screenshot::shareSubject(), telegramText(code, link), QString::fromLatin1(kTelegramPackage)});
    } else if (key == "close") {
        OnClose();
    }
}

ReferRankCell::ReferRankCell(QWidget* parent) : QWidget(parent) {
    auto* l = new QHBoxLayout(this);
    rankTxt = Theme::plainLabel({}, this, Theme::Text::Heading);
    l->addWidget(rankTxt);
    auto* pic = new QLabel(this);
    pic->setFixedSize(Theme::px(44), Theme::px(44));
    l->addWidget(pic);
    profileImg = new IMGLoader(pic);
    usernameTxt = Theme::plainLabel({}, this, Theme::Text::Body);
    // The stretch of 1 gives the name all spare width, which pushes the earnings to the far end of
    // the row.
    l->addWidget(usernameTxt, 1);
    userchipTxt = Theme::plainLabel({}, this, Theme::Text::Body);
    l->addWidget(userchipTxt);
}

void ReferRankCell::Init(int rank, const Json& row) {
    Theme::setPlain(rankTxt, QString::number(rank));
    rankTxt->show();
    // Names are cut to 40 characters, so a long one cannot stretch the row without limit.
    Theme::setPlain(usernameTxt, Read::text(row, "userName", "").left(40));
    profileImg->LoadIMG(Read::text(row, "pp", ""));
    earning = Read::number(row, "earning", 0);
    if (userchipTxt) Theme::setPlain(userchipTxt, Format::number(earning));
}
