#pragma once
// The profile record of a "userProfile" reply, and the parts both profile
// popups show the same way: the country line and the game statistics.
#include <QString>
#include <QWidget>
#include <optional>

#include "core/Enums.h"
#include "core/PopupBase.h"
#include "platform/Json.h"
#include "platform/Money.h"

class QLabel;

struct ProfileRecord {
    struct Stats {
        double gamePlayed = 0, gameWon = 0;
        // Ludo: captures made ("killOpp") and times captured ("killedByOpp");
        // Snake & Ladder: ladders climbed ("climbLadder") and snake bites ("killedBySnake").
        double made = 0, suffered = 0;
        double losses() const { return gamePlayed - gameWon; }
    };
    QString _id, pp, userName, referralCode, countryCode;
    int buddy = 0;  // "if": 1 when already the viewer's buddy
    bool existingRq = false, isRobot = false;
    double chips = 0, diamond = 0;
    Money::Cash cash;
    std::optional<Stats> ludo, snake;

    static ProfileRecord read(const Json& data);
};

// A statistic as a plain number: whole values without a fraction, no grouping.
QString statText(double v);

// The flag and name of a country code, shown on a pair of labels.
void showCountry(QLabel* flag, QLabel* name, const QString& code);

// The two statistic blocks. Which one shows depends on the record and on
// whether a Snake & Ladder table is the main screen.
class ProfileStats : public QWidget {
    Q_OBJECT
public:
    explicit ProfileStats(QWidget* parent);
    QWidget *ludoStat = nullptr, *snakeStat = nullptr;
    // The label named killByYou shows the times the player was captured, and
    // yourKilled the captures the player made: the names are crossed on purpose.
    QLabel *wonGame = nullptr, *loseGame = nullptr, *killByYou = nullptr, *yourKilled = nullptr;
    QLabel *snakeWonGame = nullptr, *snakeLoseGame = nullptr, *snakeKillByYou = nullptr, *snakeYourKilled = nullptr;

    enum class Shown { None, Ludo, Snake };
    Shown show(const ProfileRecord& r, UIState state);
};

// Both profile popups: closing redraws the lobby header once the fade is over.
class ProfilePopup : public PopupBase {
    Q_OBJECT
public:
    using PopupBase::PopupBase;
    void OnClose() override;
};
