#pragma once
// The single receiver of the server's Ludo table events. It lives for the
// whole run and keeps what outlives one table screen: the table record, the
// seated players, the private code and creator, the match length and the
// forced-leave flag. main() creates it once, beside GS and SocketHandler.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "ludo_online/LudoEvents.h"
#include "ludo_online/LudoRecords.h"
#include "platform/Engine.h"
#include "platform/Json.h"

struct BoardCell;
class LPlayUI;
class Ludo_MatchMaking;

class Ludo_ServerEvents : public QObject {
    Q_OBJECT
public:
    static inline QPointer<Ludo_ServerEvents> Inst;

    explicit Ludo_ServerEvents(QObject* parent = nullptr);
    ~Ludo_ServerEvents() override;

    L_TableDetail L_Table;
    // The local player's last move sent and not yet confirmed by the server's
    // "MUK" or a new turn; kept here because a snapshot rebuilds the table screen.
    struct SentMove {
        Json data;
        int pawn = -1, from = -1, drops = 0;
        double at = 0;
    };
    std::optional<SentMove> sentMove;
    std::vector<LudoPlayerInformation> ludoplayerInfoList;
    QString privateTableCode;
    bool _isPrivate = false;
    bool _isCreator = false;
    bool _isPrivateTableCreator = false;
    QString _privateTableCreatorName;
    int _gameTimer = 0;
    bool _isForceLeave = false;

    // The widget the table screen is built under (the window's main-screen
    // layer); without one the screen is a window of its own.
    QPointer<QWidget> tableParent;

    // Every successful message of the game "ludo", the whole envelope.
    void SocketHandler_OnSocketResponse(const Json& obj);

    // The table screen of the last "GT" until it closes, or null.
    static LPlayUI* table();

    // The waiting screen of this table (the private one at a private table), when it exists.
    static Ludo_MatchMaking* waitingScreen();

    // The stored record of a seat, or null.
    LudoPlayerInformation* storedPlayer(const QString& id);
    // Keeps the stored balance current so the next board reset seats with it.
    void updateStoredChips(const QString& id, double chips);

    // Why the lobby shows: the server took the player's seat ("auto") after missed turns.
    static void tellSeatTaken();

    // The game clock of a time-based match runs on this object.
    void startGameClock(double seconds);

private:
    void onGT(const Json& data);
    // Keeps a seated player's record and seats the local player by it.
    void storeSeat(const TableSeat& seat);
    void onJT(const Json& data);
    void onRTS(const Json& data);
    void onCBV(const Json& data);
    void onGameStart();
    void onAD(const Json& data);
    void onRD(const Json& data);
    void onTUT(const Json& data);
    void onLeaveTable(const Json& data);
    void onLeaveUserFromTb();
    Routine gameClock(double seconds);

    QPointer<LPlayUI> table_;
};
