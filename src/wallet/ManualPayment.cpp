/*
 * Shows where to send a deposit and reports the transfer once the player has made it. open()
 * creates the form or reuses the open one, and Init fills in the amount, the UPI id and the
 * method, then starts loading the QR picture, which appears whenever it arrives. The "proceed" key
 * sends the player's UTR with those details. The form stays up after sending and closes only on
 * the "manualDeposit" reply.
 */
#include "wallet/ManualPayment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/GS.h"
#include "core/IMGLoader.h"
#include "core/MainWindow.h"
#include "core/Read.h"
#include "core/ScreenBus.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "platform/HttpClient.h"
#include "platform/Money.h"
#include "wallet/WalletCommon.h"

ManualPayment* ManualPayment::open(const Json& payload, qint64 amount) {
    // Inst is a QPointer, so it turns null when the form is destroyed and the next call builds a
    // new one. An open form is kept and given the new payload and amount.
    ManualPayment* m = Inst;
    if (!m) {
        m = new ManualPayment(MainWindow::lobbyLayer());
        m->PopupBase::open();
        m->panel()->show();
    }
    m->Init(payload, amount);
    return m;
}

ManualPayment::ManualPayment(QWidget* layer) : PopupBase(layer) {
    Inst = this;
    setObjectName("ManualPayment");
    // The server took the transfer's details: the form is done.
    ScreenBus::on(this, "manualDeposit", [this](const Json&, const Json&) { OnClose(); });
    addTitleBar(tr("Pay by UPI"));
    auto* c = content();
    c->setSpacing(Theme::px(6));
    amountTxt = Theme::label({}, panel(), 20, true);
    amountTxt->setAlignment(Qt::AlignHCenter);
    c->addWidget(amountTxt);
    qrCode = new QLabel(panel());
    qrCode->setObjectName("qrCode");
    qrCode->setFixedSize(Theme::px(180), Theme::px(180));
    qrCode->setAlignment(Qt::AlignCenter);
    Theme::pictureBox(qrCode);
    c->addWidget(qrCode, 0, Qt::AlignHCenter);
    qrCode->hide();  // until a code comes: an empty box reads as a code that failed
    auto* row = new QHBoxLayout;
    admin_UPI = Theme::label({}, panel(), 16, true);
    admin_UPI->setObjectName("admin_UPI");
    admin_UPI->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(admin_UPI, 1);
    auto* copy = Wallet::keyButton(this, "copy", tr("Copy"), false);
    copy->setFixedHeight(Theme::px(34));
    row->addWidget(copy);
    c->addLayout(row);
    c->addWidget(Wallet::note(tr("After paying, enter the UTR (bank reference) number of the payment."), panel(), 13));
    clientUTR = Wallet::field(panel(), "clientUTR", tr("UTR number"), 30);
    clientUPI = Wallet::field(panel(), "clientUPI", tr("Your UPI id (optional)"), 60);
    c->addWidget(clientUTR);
    c->addWidget(clientUPI);
    c->addWidget(Wallet::keyButton(this, "proceed", tr("Submit")));
}

void ManualPayment::Init(const Json& payload, qint64 amount) {
    finalAmount = amount;
    Theme::setPlain(amountTxt, tr("Send %1 on").arg(Money::rupees(Money::Cash::whole(amount))));
    // Not shown to the player; it goes back to the server as "type" with the request.
    method = Read::text(payload, "method", "");
    Theme::setPlain(admin_UPI, Read::text(payload, "UPI", "").left(80));
    LoadAdsBanner(Read::text(payload, "QR", ""));
}

QString ManualPayment::getUrl(const QString& url) { return Wallet::pictureAddress(url, IMGLoader::pictureBase()); }

void ManualPayment::LoadAdsBanner(const QString& url) {
    if (url.isEmpty()) return;
    const QString address = getUrl(url);
    // An address the loader will not fetch ends here, and the id in text form is still there to
    // pay to.
    if (!IMGLoader::fetchable(address)) return;
    // The picture may arrive after the form has closed. The guarded pointer lets the callback
    // notice that and leave the dead labels alone.
    QPointer<ManualPayment> self(this);
    auto shown = [self](bool ok, const QImage& img) {
        if (!self || !ok || img.isNull()) return;  // a failed picture leaves the image as it was
        // Square modules stay square: a QR code must not be smoothed to scan.
        self->qrCode->setPixmap(
            IMGLoader::getSprite(img).scaled(self->qrCode->size(), Qt::KeepAspectRatio, Qt::FastTransformation));
        self->qrLoaded = true;
        self->qrCode->show();
    };
    // A fetcher, when set, takes the place of the HTTP client. Both routes end in the same
    // callback, so the picture is handled alike.
    if (IMGLoader::fetcher) {
        IMGLoader::fetcher(this, address, shown);
        return;
    }
    HttpClient::get().getImage(
        this, address, [shown](const HttpResult& r, const QImage& img) { shown(r.ok, img); }, 30);
}

void ManualPayment::onButton(const QString& key) {
    if (key == "copy") {
        Ui::copy(admin_UPI->text());
    } else if (key == "proceed") {
        // The amount comes from open(), not from a field here, so the player cannot correct it on
        // this form.
        if (finalAmount <= 0) {
            Ui::alert(tr("Amount should greater then zero"), tr("Alert"));
            return;
        }
        // Trimmed before the test, so a UTR of spaces counts as missing.
        const QString utr = clientUTR->text().trimmed();
        if (utr.isEmpty()) {
            Ui::alert(tr("Please enter your UTR number"), tr("Alert"));
            return;
        }
        Json req = Json::object();
        req["amount"] = finalAmount;
        // Read back from the label, so the request names the same id the player saw and could
        // copy.
        req["a_upi"] = ss(admin_UPI->text());
        req["u_upi"] = ss(clientUPI->text().trimmed());
        req["utr"] = ss(utr);
        req["screenShot"] = "";
        req["type"] = ss(method);
        Wallet::sendOnce("placeDepositRequest", req);
    } else if (key == "close") {
        OnClose();
    }
}

QString ManualPayment::enterKey(const QLineEdit* field) const { return field == clientUPI ? "proceed" : QString(); }
