#pragma once
// The waiting screen of a public Ludo table: one card per seat, the versus
// emblem, a searching animation, the mode and entry line, the start countdown
// and the pot the boots fly into. The table-event dispatcher drives it; it
// lives under the table screen and starts hidden.
#include <QPointer>
#include <QWidget>
#include <vector>

#include "core/ButtonHandler.h"
#include "platform/Engine.h"
#include "platform/Json.h"

class IMGLoader;
class QLabel;
class QPushButton;

// What the waiting screens need to know of the table.
struct MatchMakingTable {
    int ms = 0;  // seats, 2 or 4
    int modeType = 0;  // pawns to win, 4 = all ("Full")
    QString gameMode;  // "classic", "quick", "populer"
    bool isPractice = false;
    QString tableId;
    QString privateCode;
    QString creatorName;
    bool isCreator = false;  // the signed-in player created this private table
    double bootValue = 0;
};

class Ludo_Match_Player : public QWidget {
    Q_OBJECT
public:
    explicit Ludo_Match_Player(QWidget* parent);
    QLabel* playersName = nullptr;
    QLabel* playersID = nullptr;
    QWidget* body = nullptr;  // shown while a player sits here
    QString _userId;
    QString picture;  // "pp" of the seated player
    IMGLoader* profile = nullptr;

    void Init(const Json& player);
    void Remove();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QLabel* face_ = nullptr;
    bool removed_ = false;  // nobody has sat here since the last Remove()
};

class Ludo_MatchMaking : public QWidget, public ButtonHandler {
    Q_OBJECT
public:
    static inline QPointer<Ludo_MatchMaking> Inst;

    explicit Ludo_MatchMaking(QWidget* parent = nullptr);
    ~Ludo_MatchMaking() override;

    // The entry line: "Full" or "<n>G", the mode, the entry amount.
    static QString entryText(int modeType, const QString& gameMode, double bootValue);

    // The current table as the table-event dispatcher holds it.
    static MatchMakingTable currentTable();

    // Lay the screen out for a table (before its players are added).
    virtual void Init(const MatchMakingTable& table);
    // The dispatcher's calls: the current table, its last stored player.
    void Init() { Init(currentTable()); }
    void AddPlayer();
    void Show(bool value);
    // Seat one player (a seated-player record with "_id", "name", "referralCode", "pp").
    virtual void AddPlayer(const Json& player);
    virtual void RemoveUser(const QString& userId);
    virtual void StartRoundTIMER(double time);
    virtual void CollectBootAmount(const std::vector<int>& seats);
    void onButton(const QString& str) override;

    bool isOpened = false;
    bool isTimerRunning = false;

    // --- the screen's parts ---
    std::vector<Ludo_Match_Player*> _2Players, _4Players;
    QWidget* _2PlayersParent = nullptr;
    QWidget* _4PlayersParent = nullptr;
    QLabel* timerText = nullptr;
    QLabel* entryLbl = nullptr;
    QWidget *vs2 = nullptr, *vs4 = nullptr, *pot2 = nullptr, *pot4 = nullptr, *search2 = nullptr, *search4 = nullptr;
    QPushButton* btnLeave = nullptr;
    QWidget* vs = nullptr;
    QWidget* pot = nullptr;
    std::vector<Ludo_Match_Player*> players;
    QLabel* dateTime = nullptr;
    QLabel* title = nullptr;

    const MatchMakingTable& table() const { return table_; }
    // Chip labels still in flight (the boot collection).
    int chipsInFlight() const;

protected:
    // The private screen builds on this one without taking the public Inst.
    struct PrivateTag {};
    Ludo_MatchMaking(QWidget* parent, PrivateTag);
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Place every part for the current size and scale; the private screen adds its own.
    virtual void relayout();

    // Hooks of the private screen.
    virtual void onSeatsChanged() {}
    virtual void onTimerStarted() {}
    virtual void onTimerEnded() {}
    virtual void onBootCollected() {}
    // Searching runs unless the private screen shows its Play button or message.
    virtual bool searching() const { return true; }
    void showSearching(bool on);
    // Number of seated players (those holding a card).
    virtual int seatedCount() const;

    // Place the countdown (caption over the number) in `r`.
    void placeCountdown(const QRect& r);

    QWidget* content = nullptr;  // where the private screen adds its parts
    bool ludoRoom_ = true;  // false for another game's room built on this one
    MatchMakingTable table_;

private:
    void build();
    Routine roundTimer(double time);
    void layoutCards();
    void flyChip(QWidget* from, double amount);

    QPointer<QWidget> countdownParent_;
    std::uint64_t timerId_ = 0;
};
