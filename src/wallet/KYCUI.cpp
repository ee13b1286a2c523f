/*
 * Checks a player's identity in two steps, each a request and a reply. The "otp" key sends the
 * Aadhaar number; the reply brings a reference, which onAdharOtpGenerated stores in ref_id while
 * it swaps the hint for the code entry. The "submit" key sends the code together with that
 * reference, and the reply to it is shown and closes the form. ref_id is the state both steps
 * share: empty means the number may still be sent, set means only the code is awaited.
 */
#include "wallet/KYCUI.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/Read.h"
#include "core/ScreenBus.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "wallet/WalletCommon.h"

namespace {
// The key doubles as object name and as the argument to onButton. It is captured by value because
// the click comes long after this call returns; owner is the connection's context, so the link
// ends with the form.
QPushButton* plainKey(KYCUI* owner, QWidget* parent, const QString& key, const QString& text, bool primary = true) {
    auto* b = Theme::button(text, parent, primary ? Theme::Button::Primary : Theme::Button::Secondary);
    b->setObjectName(key);
    // These keys play no click of their own.
    QObject::connect(b, &QPushButton::clicked, owner, [owner, key] { owner->onButton(key); });
    return b;
}
}  // namespace

KYCUI* KYCUI::open() { return openOne<KYCUI>(MainWindow::lobbyLayer()); }

KYCUI::KYCUI(QWidget* layer) : PopupBase(layer) {
    Inst = this;
    setObjectName("KYCUI");
    addTitleBar(tr("Verify Identity"));
    auto* c = content();
    c->setSpacing(Theme::px(6));
    c->addWidget(Theme::label(tr("Aadhaar number"), panel(), 14, true));
    adhharNumberField = Wallet::field(panel(), "adhharNumberField", tr("12-digit number"), 16);
    // The validator keeps out anything but digits yet lets up to 16 through. The exact length is
    // tested in onButton: 13 digits can be typed but are refused there.
    adhharNumberField->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,16}"), this));
    c->addWidget(adhharNumberField);
    btnOtp = plainKey(this, panel(), "otp", tr("Get OTP"));
    c->addWidget(btnOtp);

    // This hint and enterOtpObj stand in for each other: the hint shows until a reference arrives,
    // then onAdharOtpGenerated swaps them.
    enterOtpDisabled =
        Wallet::note(tr("Ask for the OTP first; it comes to the mobile number on your Aadhaar."), panel(), 13);
    c->addWidget(enterOtpDisabled);
    enterOtpObj = new QWidget(panel());
    auto* o = new QVBoxLayout(enterOtpObj);
    o->setContentsMargins(0, 0, 0, 0);
    o->addWidget(Theme::label(tr("OTP"), enterOtpObj, 14, true));
    otpField = Wallet::field(enterOtpObj, "otpField", tr("6-digit code"), 6);
    otpField->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,6}"), this));
    o->addWidget(otpField);
    btnSubmit = plainKey(this, enterOtpObj, "submit", tr("Submit"));
    o->addWidget(btnSubmit);
    enterOtpObj->hide();
    c->addWidget(enterOtpObj);

    auto* upload = Theme::label(tr("Document upload is not offered here yet."), panel(), 13);
    upload->setWordWrap(true);
    UploadPopup = upload;
    UploadPopup->hide();
    c->addWidget(UploadPopup);
    c->addWidget(plainKey(this, panel(), "upload", tr("Upload a document instead"), false));

    ScreenBus::on(this, "verifyAdhaar", [this](const Json& payload, const Json&) { onAdharOtpGenerated(payload); });
    // The server's word on the code is the result: say it, and the check is done.
    ScreenBus::on(this, "verifyAdhaarOtp", [this](const Json&, const Json& env) {
        // The text comes from the reply's envelope, not its payload. It is cut to 300 characters,
        // and an empty one is replaced by a fixed line so the alert is never blank.
        const QString m = Read::text(env, "message", "");
        Ui::alert(m.isEmpty() ? QString("Verification submitted") : m.left(300), tr("Alert"));
        OnClose();
    });
}

void KYCUI::onButton(const QString& key) {
    if (key == "otp") {
        if (!ref_id.isEmpty()) return;  // locked once the code was asked for
        const QString n = adhharNumberField->text();
        if (n.isEmpty() || n.size() != 12) {
            Ui::alert(tr("Please enter valid Adhaar number"), tr("Alert"));
            return;
        }
        Json req = Json::object();
        req["adhaar"] = ss(n);
        Wallet::sendOnce("verifyAdhaar", req);
    } else if (key == "submit") {
        // Without a reference the server could not tell which request the code belongs to, so
        // nothing is sent.
        if (ref_id.isEmpty()) {
            Ui::alert(tr("Please ask for the OTP first"), tr("Alert"));
            return;
        }
        // Checked and sent as text, so a code such as 012345 keeps its leading zero.
        const QString otp = otpField->text();
        if (otp.isEmpty() || otp.size() != 6) {
            Ui::alert(tr("Please enter valid OTP"), tr("Alert"));
            return;
        }
        Json req = Json::object();
        req["ref_id"] = ss(ref_id);
        req["OTP"] = ss(otp);
        Wallet::sendOnce("verifyAdhaarOtp", req);
    } else if (key == "upload") {
        UploadPopup->show();
    } else if (key == "uploadClose") {
        UploadPopup->hide();
    } else if (key == "close") {
        OnClose();
    }
}

void KYCUI::onAdharOtpGenerated(const Json& payload) {
    const QString ref = Read::text(payload, "ref_id", "").left(128);
    // A reply without a reference changes nothing: the number stays editable and "otp" can be
    // pressed again.
    if (ref.isEmpty()) return;
    ref_id = ref;
    enterOtpObj->show();
    enterOtpDisabled->hide();
    // The reference belongs to the number already sent, so neither the number nor the request may
    // change from here on.
    btnOtp->setEnabled(false);
    adhharNumberField->setEnabled(false);
}

QString KYCUI::enterKey(const QLineEdit* field) const {
    if (field == adhharNumberField) return "otp";
    return field == otpField ? "submit" : QString();
}
