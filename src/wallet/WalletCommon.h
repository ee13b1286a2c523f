#pragma once
// What every wallet screen shares: one money request in flight per kind, the
// date and status forms of the history rows, the masked account number, the
// picture address rule, and a few widgets in the wallet's look.
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimeZone>
#include <array>
#include <functional>
#include <optional>

#include "platform/Json.h"
#include "platform/Money.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class PopupBase;

namespace Wallet {
// Sends `en` with the busy overlay, unless the same kind of request is still
// unanswered: a second tap while one is in flight sends nothing. Answers, error
// answers and a new sign-in settle it; without an answer it settles itself
// after kAnswerWait seconds with an alert.
constexpr double kAnswerWait = 20;
bool sendOnce(const QString& en, const Json& data, double busySeconds = 10);
bool inFlight(const QString& en);
// The request kinds an answer event settles.
void settle(const QString& answerEvent);
void settleAll();

// "hh:mm | dd-MMM-yyyy" on a 12-hour clock without AM/PM, in `zone` (local by
// default); "-" when the text is not a date-time.
QString shownDate(const QString& cd, std::optional<QTimeZone> zone = std::nullopt);

// How a status reads: only success is good news; known failures are bad news;
// pending and anything unknown are neither.
enum class Tone { Good, Bad, Neutral };
Tone statusTone(const QString& status);
QColor toneColor(Tone t);
// Where a deposit stands by the server's word, in any case: credited
// ("", "success", "completed"...), failed (the bad news above) or, for any
// other word, still pending: money the server has not settled is never lost.
enum class Deposit { Credited, Failed, Pending };
Deposit depositState(const QString& status);
// "Pending" from "pending", "Proceed for payment" from "proceed for payment".
QString statusLabel(const QString& status);

// "xxxx" and the last four characters; only "xxxx" for a shorter number.
QString maskedAccount(const QString& accountNumber);
// A picture address: used as given when it has an http(s) scheme; otherwise
// cleaned of escaped slashes and blanks and put after the picture base.
QString pictureAddress(const QString& url, const QString& base);

// The withdrawal checks in their order, each refusal with its alert; the
// amount when all pass.
std::optional<qint64> withdrawalAmount(const QString& typed, Money::Cash winnCash);

// --- widgets in the wallet's look ---
using Presets = std::array<int, 6>;
using PresetButtons = std::array<QPushButton*, 6>;
// A grid of rupee preset buttons, each calling `select` with its index.
QGridLayout* presetGrid(PopupBase* owner, const Presets& amounts, PresetButtons& out, std::function<void(int)> select);
// Every preset but the chosen one stays pressable; the field shows the choice.
void markPreset(const PresetButtons& buttons, int index, QLineEdit* field, int amount);
// A sentence of help on a form: soft ink, wrapped to the card's width.
QLabel* note(const QString& text, QWidget* parent, double size);
QPushButton* keyButton(PopupBase* owner, const QString& key, const QString& text, bool primary = true);
QLineEdit* field(QWidget* parent, const QString& name, const QString& placeholder, int maxLength);
}  // namespace Wallet

// The wallet's handler for the whole run: settles requests, opens the screens
// that replies create, and closes the ones replies close.
class WalletEvents : public QObject {
    Q_OBJECT
public:
    static inline QPointer<WalletEvents> Inst;
    explicit WalletEvents(QObject* parent = nullptr);
    ~WalletEvents() override;
};
