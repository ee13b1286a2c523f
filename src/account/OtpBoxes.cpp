/*
 * Shows a typed digit code by copying an invisible line edit's text into a row of labels, and adds
 * two helpers for sign-up forms. Text changes and focus changes of the field both end in
 * showCode(), which rewrites the labels and moves the next-digit mark. The countdown and the
 * referral functions keep no state here; they work on widgets and variables handed in by the
 * caller.
 */
#include "account/OtpBoxes.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedLayout>
#include <algorithm>

#include "core/GS.h"
#include "core/Read.h"
#include "core/Theme.h"

namespace {
QString d2(int v) { return QString::number(v).rightJustified(2, '0'); }

// The field that takes the typed code. The boxes under it show the code and
// where the next digit goes, so it paints nothing: no text, frame or caret.
class CodeField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent*) override {}
};
}  // namespace

OtpBoxes::OtpBoxes(QWidget* parent) : QWidget(parent) {
    auto* stack = new QStackedLayout(this);
    // The default mode would hide every widget but the current one; this one keeps the boxes
    // visible behind the field.
    stack->setStackingMode(QStackedLayout::StackAll);
    auto* row_host = new QWidget(this);
    auto* row = new QHBoxLayout(row_host);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Theme::px(8));
    for (int i = 0; i < kCodeLength; ++i) {
        auto* box = new QLabel(row_host);
        box->setTextFormat(Qt::PlainText);
        Theme::codeBox(box);
        box->setAlignment(Qt::AlignCenter);
        box->setMinimumSize(Theme::px(40), Theme::px(52));
        boxes.push_back(box);
        row->addWidget(box);
    }
    field = new CodeField(this);
    field->setObjectName("otp");
    field->setMaxLength(kCodeLength);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,6}"), field));
    field->setInputMethodHints(Qt::ImhDigitsOnly);
    field->setContextMenuPolicy(Qt::NoContextMenu);
    connect(field, &QLineEdit::textChanged, this, [this] { showCode(); });
    field->installEventFilter(this);
    stack->addWidget(field);
    stack->addWidget(row_host);
    stack->setCurrentWidget(field);
    field->raise();
}

void OtpBoxes::setBoxes(const QString& fill) {
    for (QLabel* box : boxes) box->setText(fill);
}

void OtpBoxes::showCode() {
    const QString code = field->text();
    // Cleared first, so that going from "123" to "12" leaves no 3 behind.
    setBoxes("");
    for (int i = 0; i < int(boxes.size()) && i < code.size(); ++i) boxes[size_t(i)]->setText(code.at(i));
    // The field draws no caret; the box the next digit goes in stands for it
    // while the field has the focus.
    const int next = field->hasFocus() ? std::min<int>(int(code.size()), kCodeLength - 1) : -1;
    // With the focus, "123" gives 3, the fourth box; a full code gives min(6, 5) = 5, so the last
    // box stays marked.
    if (next == marked_) return;
    // Only the box losing the mark and the one gaining it are restyled, so marked_ must keep its
    // old value until the loop ends. The value -1 matches no box.
    for (int i = 0; i < kCodeLength; ++i)
        if (i == next || i == marked_) Theme::codeBox(boxes[size_t(i)], i == next);
    marked_ = next;
}

bool OtpBoxes::eventFilter(QObject* watched, QEvent* e) {
    // A focus change alters no text, so textChanged would not move the mark. The event still goes
    // on to the field.
    if (watched == field && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) showCode();
    return QWidget::eventFilter(watched, e);
}

// A start of 90 shows "01m: 30s" first; zero or less shows the button at once. Both widgets must
// stay alive while the coroutine runs, since it touches them after each wait.
Routine resendCountdown(QLabel* timerText, QPushButton* resend, int seconds) {
    resend->setVisible(false);
    for (int n = seconds;; --n) {
        if (n <= 0) {
            timerText->setVisible(false);
            resend->setVisible(true);
            co_return;
        }
        timerText->setText(OtpBoxes::tr("Resend OTP In %1m: %2s").arg(d2(n / 60), d2(n % 60)));
        timerText->setVisible(true);
        co_await WaitRealSeconds{1};
    }
}

// Typing the accepted code again restores the stored reply without another request: after "AB12"
// was accepted, "AB1" empties referraldata and "AB12" brings it back.
void ReferralCode::changed(const QString& typed) {
    isReferralValidated = !lastCode.isEmpty() && typed == lastCode;
    referraldata = isReferralValidated ? accepted : Json::object();
    validate->setEnabled(typed != lastCode);
}

// lastCode takes the reply's own spelling of the code and falls back to the typed one, because
// changed() compares the field with it.
void ReferralCode::validated(const Json& reply, const QString& typed) {
    accepted = reply.is_object() ? reply : Json::object();
    referraldata = accepted;
    lastCode = Read::text(reply, "referralCode", "");
    if (lastCode.isEmpty()) lastCode = typed;
    validate->setEnabled(false);
    isReferralValidated = true;
}
