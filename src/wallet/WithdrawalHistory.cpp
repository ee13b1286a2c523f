/*
 * Lists withdrawals or friend transfers as rows and opens a status page for a single withdrawal.
 * The list's Init turns a server array into rows, and each row keeps its own record, which it
 * sends back to cancel or hands to the status page. A cancel runs through the list: the row notes
 * itself in cancelling, and the list's two ScreenBus handlers pass the outcome to that row. The
 * status page is built once with its marks hidden or idle, then its Init shows those the status
 * has reached. Both open() and the row keys rely on the Inst pointers to find the live popup.
 */
#include "wallet/WithdrawalHistory.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/GS.h"
#include "core/IMGLoader.h"
#include "core/MainWindow.h"
#include "core/Read.h"
#include "core/ScreenBus.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "platform/Money.h"
#include "wallet/WalletCommon.h"
#include "wallet/WalletHistory.h"

namespace {
// Cuts each value to 80 characters, so an overlong server string can't stretch a row or the page.
// A missing key reads as empty text.
QString text(const Json& d, const char* key) { return Read::text(d, key, "").left(80); }

// Used by Init and by cancelled(), so a row cancelled here looks the same as one that arrived with
// that status.
void colourStatus(QLabel* l, const QString& status) {
    Theme::setPlain(l, Wallet::statusLabel(status));
    Theme::styleLabel(l, 13, true, Wallet::toneColor(Wallet::statusTone(status)));
}

// The tag-coloured texts of the status page, shown through the safe converter.
void setTagged(QLabel* l, const QString& tagged) {
    l->setTextFormat(Qt::RichText);
    l->setText(Theme::colorTagsToHtml(tagged));
}
}  // namespace

// ------------------------------------------------------------------ row
WithdrawHistoryCell::WithdrawHistoryCell(QWidget* parent) : QFrame(parent) {
    setObjectName("withdrawRow");
    Theme::walletRow(this);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(Theme::px(10), Theme::px(8), Theme::px(10), Theme::px(8));
    l->setSpacing(Theme::px(2));
    auto cap = [this](const QString& t) { return Theme::label(t, this, 12, false, Theme::kInkSoft); };

    auto* top = new QHBoxLayout;
    // The person block and the UPI block share one place in the top line with equal stretch. Init
    // shows exactly one of them, so the amount column stays at the right either way.
    profilleObj = new QWidget(this);
    auto* pr = new QHBoxLayout(profilleObj);
    pr->setContentsMargins(0, 0, 0, 0);
    profile = new QLabel(profilleObj);
    profile->setFixedSize(Theme::px(36), Theme::px(36));
    profile->setScaledContents(true);
    picture = new IMGLoader(profile);
    pr->addWidget(profile);
    auto* who = new QVBoxLayout;
    nametxt = Theme::label({}, profilleObj, 14, true);
    idTxt = cap({});
    who->addWidget(nametxt);
    who->addWidget(idTxt);
    pr->addLayout(who, 1);
    top->addWidget(profilleObj, 1);

    upiObj = new QWidget(this);
    auto* ug = new QGridLayout(upiObj);
    ug->setContentsMargins(0, 0, 0, 0);
    ug->setVerticalSpacing(0);
    // These captions start as children of the row, but adding them to the grid moves them under
    // upiObj. Hiding upiObj therefore hides all three.
    number = cap({});
    upi = cap({});
    upiType = cap({});
    ug->addWidget(number, 0, 0);
    ug->addWidget(upi, 1, 0);
    ug->addWidget(upiType, 2, 0);
    top->addWidget(upiObj, 1);

    auto* amt = new QVBoxLayout;
    transferLbl = cap(tr("Transfer"));
    transfer = Theme::label({}, this, 16, true);
    status = Theme::label({}, this, 13, true);
    for (QLabel* x : {transferLbl, transfer, status}) {
        x->setAlignment(Qt::AlignRight);
        amt->addWidget(x);
    }
    top->addLayout(amt);
    l->addLayout(top);

    dateTime = cap({});
    dateTime->setWordWrap(false);
    l->addWidget(dateTime);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    btnDetails = Theme::button(tr("Details"), this, Theme::Button::Secondary);
    btnDetails->setObjectName("details");
    btnCancel = Theme::button(tr("Cancel"), this, Theme::Button::Danger);
    btnCancel->setObjectName("cancel");
    for (QPushButton* b : {btnDetails, btnCancel}) {
        b->setFixedHeight(Theme::px(32));
        // Hidden explicitly, so showing the row does not bring the keys up; Init decides which of
        // them appear.
        b->hide();
        bottom->addWidget(b);
    }
    connect(btnDetails, &QPushButton::clicked, this, [this] {
        Ui::click();
        onButton("details");
    });
    // The cancel key plays no click of its own.
    connect(btnCancel, &QPushButton::clicked, this, [this] { onButton("cancel"); });
    l->addLayout(bottom);
}

// Fills the row from one record, with the type choosing the layout. "TFF" shows the other player
// and no keys. "manual" shows mobile, UPI user and request id with the Details key, and also
// Cancel while pending: a manual record with status " Pending " is trimmed and lowercased to
// "pending", so it gets both keys.
void WithdrawHistoryCell::Init(const Json& payload) {
    // Anything but an object becomes an empty one, so the later reads and the writes in
    // cancelled() have an object to work on. The whole record is kept because the cancel request
    // sends it back.
    _data = payload.is_object() ? payload : Json::object();
    const QString type = text(_data, "type");
    const bool tff = type == "TFF";
    profilleObj->setVisible(tff);
    upiObj->setVisible(!tff);
    const QString st = text(_data, "status");
    if (tff) {
        picture->LoadIMG(text(_data, "receiver_pp"));
        Theme::setPlain(nametxt, text(_data, "receiver_name"));
        Theme::setPlain(transfer, Money::rupees(Money::readCash(_data, "amount")));
        Theme::setPlain(idTxt, "ID : " + text(_data, "receiver"));
        Theme::setPlain(dateTime, Wallet::shownDate(text(_data, "cd")));
        colourStatus(status, st);
    } else if (type == "manual") {
        Theme::setPlain(transferLbl, tr("Amount"));
        Theme::setPlain(transfer, Money::rupees(Money::readCash(_data, "amount")));
        colourStatus(status, st);
        Theme::setPlain(number, text(_data, "mobile"));
        Theme::setPlain(upi, text(_data, "UPI_User"));
        Theme::setPlain(upiType, text(_data, "reqID"));
        Theme::setPlain(dateTime, Wallet::shownDate(text(_data, "cd")));
    }
    // Only a withdrawal still waiting for its checks can be called back.
    btnCancel->setVisible(!tff && st.trimmed().toLower() == "pending");
    btnDetails->setVisible(!tff && type == "manual");
}

void WithdrawHistoryCell::onButton(const QString& key) {
    if (key == "details") {
        if (WithdrawalHistory::Inst) WithdrawalHistory::Inst->OpenWithdrawDetails(_data);
        return;
    }
    // The list must be alive, since it remembers which row is waiting and receives the reply.
    if (key != "cancel" || !WithdrawalHistory::Inst) return;
    auto* h = WithdrawalHistory::Inst.data();
    if (h->cancelling) return;  // one cancel at a time
    // The row goes back exactly as it came.
    if (!Wallet::sendOnce("cancelWithdrawReuest", _data)) return;
    // Marked only after the request was accepted for sending; a refused send leaves the row and
    // the list free for another try.
    h->cancelling = this;
    btnCancel->setEnabled(false);
}

// Writes the new status and time into the stored record as well as the label, so Details opened
// afterwards shows "Cancelled On" with this time, without fetching the list again.
void WithdrawHistoryCell::cancelled() {
    btnCancel->hide();
    _data["status"] = "cancelled";
    // The C locale keeps the digits and layout the same whatever language the device uses. The
    // time is the device's local clock, not one from the server.
    _data["actionDate"] = ss(QLocale::c().toString(QDateTime::currentDateTime(), "yyyy-MM-dd hh:mm:ss"));
    colourStatus(status, "cancelled");
}

// Status and record stay as they were; only the key disabled by onButton comes back, so the player
// can try again.
void WithdrawHistoryCell::cancelRefused() { btnCancel->setEnabled(true); }

// ------------------------------------------------------------------ status page
namespace {
QLabel* caption(QWidget* card, const QString& t) { return Theme::label(t, card, 13, false, Theme::kInkSoft); }
QLabel* value(QWidget* card) { return Theme::label({}, card, 15, true); }

// A step of the timeline: its marks in a column at the left, its texts at the right.
void layStep(QWidget* holder, std::initializer_list<QLabel*> marks, std::initializer_list<QLabel*> texts) {
    // The layout is installed on the holder, so marks and texts become its children. That lets
    // Init hide the whole of step three with a single point3->hide().
    auto* h = new QHBoxLayout(holder);
    h->setContentsMargins(0, 0, 0, 0);
    auto* mc = new QVBoxLayout;
    for (QLabel* m : marks) mc->addWidget(m);
    // Keeps the mark level with the title when the texts beside it are taller. Hidden marks take
    // no room, so the tick and the cross of the last step can share one column.
    mc->addStretch(1);
    h->addLayout(mc);
    auto* tc = new QVBoxLayout;
    tc->setSpacing(0);
    for (QLabel* t : texts) tc->addWidget(t);
    h->addLayout(tc, 1);
}

// The lines that join one step to the next, under the marks.
void layJoint(QVBoxLayout* into, std::initializer_list<QFrame*> lines) {
    auto* h = new QHBoxLayout;
    // Sets the line under the middle of a mark: before scaling, 10 plus half of the line's width
    // of 3 gives 11.5, against 11 for half of a mark's 22.
    h->setContentsMargins(Theme::px(10), 0, 0, 0);
    for (QFrame* l : lines) h->addWidget(l);
    h->addStretch(1);
    into->addLayout(h);
}
}  // namespace

WithdrawalDetails::WithdrawalDetails(QWidget* layer) : PopupBase(layer) {
    Inst = this;
    setObjectName("WithdrawalDetails");
    addTitleBar(tr("Withdrawal"));
    // The order matters: buildTimeline places marks and lines that buildMarks creates, and the
    // facts go into the content first so they stand above the timeline.
    buildFacts();
    buildMarks();
    buildTimeline();
}

// The facts of the request: amount, status, its id, when it ended and to whom.
void WithdrawalDetails::buildFacts() {
    auto* g = new QGridLayout;
    g->setVerticalSpacing(Theme::px(6));
    int r = 0;
    // The value label is passed by reference, so each call also sets the member that Init fills
    // later. The row number moves on only after caption and value are both placed.
    auto row = [&](QLabel* c, QLabel*& v) {
        v = value(panel());
        g->addWidget(c, r, 0);
        g->addWidget(v, r++, 1);
    };
    row(caption(panel(), tr("Amount")), WithdrawAmount);
    row(caption(panel(), tr("Status")), StatusLbl);
    row(caption(panel(), tr("Withdrawal ID")), WithdrawalID);
    // This caption and the beneficiary one are kept as members because Init rewords them to suit
    // the request.
    SuccessfullLbl = caption(panel(), tr("Successful On"));
    row(SuccessfullLbl, SuccessfullOntxt);
    BeneficiaryDetailsTextLbl = caption(panel(), tr("Beneficiary"));
    row(BeneficiaryDetailsTextLbl, BeneficiaryDetailsText);
    content()->addLayout(g);
}

// The timeline's marks and the lines between them, all hidden until a status shows them.
void WithdrawalDetails::buildMarks() {
    const auto mark = [this](int i, bool red) {
        auto* m = new QLabel(red ? QStringLiteral("✕") : QStringLiteral("✓"), panel());
        m->setObjectName(QString("mark%1").arg(i));
        m->setAlignment(Qt::AlignCenter);
        m->setFixedSize(Theme::px(22), Theme::px(22));
        Theme::stepMark(m, red);
        m->hide();
        return m;
    };
    // Marks 0 to 3 are green ticks for the four steps; mark 4 is the red cross, an alternative to
    // tick 3 on the last step.
    for (int i = 0; i < 5; ++i) greenRedRights[size_t(i)] = mark(i, i == 4);
    const auto line = [this](const char* name, const QColor& colour) {
        auto* l = new QFrame(panel());
        l->setObjectName(name);
        l->setFixedSize(Theme::px(3), Theme::px(18));
        Theme::fill(l, colour, 0);
        return l;
    };
    const QColor ahead(0xd8, 0xcb, 0xb4);
    greenLines = {line("greenLine0", Theme::kGreen), line("greenLine1", Theme::kGreen)};
    whiteLine1 = line("whiteLine1", ahead);
    whiteLine2 = line("whiteLine2", ahead);
    for (QFrame* l : greenLines) l->hide();
    whiteLine2->hide();
}

// The timeline of the request: placed, checked, paid out, done (or not).
void WithdrawalDetails::buildTimeline() {
    // A step whose title is fixed; returns its date text.
    const auto fixedStep = [&](const QString& title, QLabel* m) {
        auto* holder = new QWidget(panel());
        auto* t = value(panel());
        Theme::setPlain(t, title);
        QLabel* date = caption(panel(), {});
        layStep(holder, {m}, {t, date});
        content()->addWidget(holder);
        return date;
    };
    point1Text = fixedStep(tr("Request placed"), greenRedRights[0]);
    layJoint(content(), {greenLines[0]});
    point2Text = fixedStep(tr("Request checked"), greenRedRights[1]);
    // Green and white share this stretch, and Init leaves exactly one of them visible.
    layJoint(content(), {greenLines[1], whiteLine1});
    point3 = new QWidget(panel());
    point3Text = value(panel());
    point3DateText = caption(panel(), {});
    layStep(point3, {greenRedRights[2]}, {point3Text, point3DateText});
    content()->addWidget(point3);
    layJoint(content(), {whiteLine2});
    point4 = new QWidget(panel());
    point4TitleText = value(panel());
    point4DateText = caption(panel(), {});
    point4NoteText = caption(panel(), {});
    point4NoteText->setWordWrap(true);
    layStep(point4, {greenRedRights[3], greenRedRights[4]}, {point4TitleText, point4DateText, point4NoteText});
    content()->addWidget(point4);
    content()->addStretch(1);
}

// Fills the captions and facts, resets the timeline to "placed", then adds what the status has
// reached. "pending" adds no mark, "proceed for payment" ends with ticks 0 and 1, "payment done"
// with ticks 0 to 3, and another status such as "rejected" with ticks 0 and 1 and the cross.
void WithdrawalDetails::Init(const Json& payload) {
    const QString st = text(payload, "status");
    const QString low = st.toLower();
    if (low == "cancelled") Theme::setPlain(SuccessfullLbl, tr("Cancelled On"));
    else if (low == "rejected") Theme::setPlain(SuccessfullLbl, tr("Rejected On"));
    else if (low == "pending") Theme::setPlain(SuccessfullLbl, tr("Expected By"));
    const QString wType = text(payload, "withdrawalType");
    Theme::setPlain(BeneficiaryDetailsTextLbl, wType.isEmpty() ? tr("Beneficiary") : wType);
    if (wType == "BANK") {
        // The key is looked for first because reading a missing key with [] from a const object is
        // not allowed. Without bank details the name comes out empty.
        const Json bd =
            payload.is_object() && payload.contains("bankDetails") ? payload["bankDetails"] : Json::object();
        Theme::setPlain(BeneficiaryDetailsText, text(bd, "accountHolderName"));
    } else if (wType == "UPI") {
        Theme::setPlain(BeneficiaryDetailsText, text(payload, "UPI"));
    }
    Theme::setPlain(point1Text, text(payload, "time"));
    Theme::setPlain(point2Text, text(payload, "time"));
    // Back to the starting picture, so the branches below only have to switch on what their status
    // adds.
    for (QLabel* m : greenRedRights) m->hide();
    for (QFrame* l : greenLines) l->hide();
    whiteLine1->show();
    whiteLine2->hide();
    // A request that has a record was placed, so the first tick and line show for every status.
    greenLines[0]->show();
    greenRedRights[0]->show();
    Theme::setPlain(WithdrawAmount, text(payload, "withdrawAmount"));
    Theme::setPlain(WithdrawalID, text(payload, "withdraw_id"));
    const QString action = text(payload, "actionDate");
    Theme::setPlain(SuccessfullOntxt, action.isEmpty() ? "-" : action);
    point3->hide();
    Theme::setPlain(point4DateText, {});
    Theme::setPlain(point4NoteText, {});
    if (st == "payment done") {
        setTagged(StatusLbl, "<color=#2e9e3f>Withdrawal successfull</color>");
        setTagged(point4TitleText, "<color=#2e9e3f>Withdrawal successfull</color>");
        Theme::setPlain(point4DateText, action);
        Theme::setPlain(point4NoteText, tr("Withdrawal Amount Credited In Your Bank Account"));
        point3->show();
        setTagged(point3Text, "<color=#2e9e3f>Request Proceed For Payment</color>");
        greenRedRights[2]->show();
        greenRedRights[3]->show();
    } else if (st == "pending") {
        Theme::setPlain(StatusLbl, tr("Request Undergoing Checks"));
    } else if (st == "proceed for payment") {
        Theme::setPlain(StatusLbl, tr("Request Proceed For Payment"));
        // The payout step appears without its tick, as the payment is under way but not finished.
        point3->show();
        setTagged(point3Text, "<color=#2e9e3f>Request Proceed For Payment</color>");
        Theme::setPlain(point3DateText, action);
        greenRedRights[1]->show();
        greenLines[1]->show();
    } else {
        // The outcome takes the payout step's place, marked with the cross.
        whiteLine1->hide();
        // Step three stays hidden here, so this line leads straight from the check to the outcome.
        whiteLine2->show();
        greenRedRights[4]->show();
        // A status text never carries tags of its own into the page.
        QString shown = st;
        // The status is joined into a tagged string, so its angle brackets go first: "<b>lost"
        // would be shown as "blost".
        shown.remove('<').remove('>');
        setTagged(StatusLbl, "<color=#c62828>Withdrawal " + shown + "</color>");
        setTagged(point4TitleText, "<color=#c62828>Withdrawal " + shown + "</color>");
        // A rejected request gives the server's reason; the others that land here, such as a
        // cancelled one, say the money is back in the wallet.
        Theme::setPlain(point4NoteText,
                        st == "rejected" ? text(payload, "reson") : tr("Withdrawal Amount Credited In Your Wallet"));
        Theme::setPlain(point4DateText, action);
    }
    // Any status other than pending means the check is over, so tick 1 and its line are set here
    // once for all those branches.
    if (st != "pending") {
        greenRedRights[1]->show();
        greenLines[1]->show();
    }
    // A green line covers the white one of the same stretch.
    whiteLine1->setVisible(!greenLines[1]->isVisibleTo(this));
}

// ------------------------------------------------------------------ list
WithdrawalHistory* WithdrawalHistory::open() {
    // An open list is returned as it is, with its rows; a new one has none until the caller runs
    // Init.
    if (Inst) return Inst;
    auto* w = new WithdrawalHistory(MainWindow::lobbyLayer());
    // The base class is named because the static open() of this class hides it.
    w->PopupBase::open();
    w->panel()->show();
    return w;
}

WithdrawalHistory::WithdrawalHistory(QWidget* layer) : PopupBase(layer) {
    Inst = this;
    setObjectName("WithdrawalHistory");
    Title = addTitleBar(tr("Withdrawal History"));
    error = Theme::label(tr("Nothing here yet"), panel(), 16, false, Theme::kInkSoft);
    error->setAlignment(Qt::AlignCenter);
    error->hide();
    content()->addWidget(error);
    container = Wallet::scrollList(this);
    // The reply's content is not used to find the row; cancelling alone tells which one it
    // concerns, which is why only one cancel may run at a time. The event name must match the one
    // the row sends.
    ScreenBus::on(this, "cancelWithdrawReuest", [this](const Json&, const Json&) {
        if (cancelling) cancelling->cancelled();
        cancelling = nullptr;
    });
    ScreenBus::onError(this, "cancelWithdrawReuest", [this](const QString&, const Json&) {
        if (cancelling) cancelling->cancelRefused();
        cancelling = nullptr;
    });
}

// Replaces all rows, so it can be called again on an open list. A payload that is not an array
// gives no rows and shows the empty message.
void WithdrawalHistory::Init(const Json& payload, bool isWithdrawal) {
    Theme::setPlain(Title, isWithdrawal ? tr("Withdrawal History") : tr("Friend Transfer History"));
    for (auto& c : rows)
        if (c) c->deleteLater();
    rows.clear();
    // The old row still exists until its delayed deletion, so its pointer would not be null yet.
    // Clearing it keeps a reply from reaching that row and lets the new rows be cancelled.
    cancelling = nullptr;
    if (payload.is_array())
        for (const auto& item : payload) {
            if (int(rows.size()) >= Wallet::kMaxRows) break;
            auto* cell = new WithdrawHistoryCell(container->parentWidget());
            cell->Init(item);
            // Goes in ahead of the layout's last item. With one such item present, the first row
            // gets index 0 and the second index 1, which keeps the payload's order.
            container->insertWidget(container->count() - 1, cell);
            rows.push_back(cell);
        }
    error->setVisible(rows.empty());
}

void WithdrawalHistory::OpenWithdrawDetails(const Json& payload) {
    // One status page at a time; a second request is ignored while one is open.
    if (WithdrawalDetails::Inst) return;
    auto* d = new WithdrawalDetails(MainWindow::lobbyLayer());
    // Filled before it opens, so the page never appears with blank facts.
    d->Init(payload);
    d->PopupBase::open();
    d->panel()->show();
}

void WithdrawalHistory::onButton(const QString& key) {
    if (key == "close") OnClose();
}
