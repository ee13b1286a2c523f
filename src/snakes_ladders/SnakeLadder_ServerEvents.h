#pragma once
// The single receiver of the server's Snake & Ladder table events. It lives
// for the whole run and keeps what outlives one table screen: the table
// record, the room code and the creator flags. Startup creates it once.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/Engine.h"
#include "platform/Json.h"
#include "snakes_ladders/SnakeLadderRecords.h"

class SnakeLadder_PlayUI;
class SnakeLadder_WinUI;

class SnakeLadder_ServerEvents : public QObject {
    Q_OBJECT
public:
    static inline QPointer<SnakeLadder_ServerEvents> Inst;

    explicit SnakeLadder_ServerEvents(QObject* parent = nullptr);
    ~SnakeLadder_ServerEvents() override;

    QString privateTableCode;
    QString qId;
    TableInfo _tableInfo;
    bool isPrivate = false;
    bool _isTournament = false;
    bool _isCreator = false;  // created a play-ground table: never shown the waiting room
    bool _isTableCreator = false;  // created this table
    bool _isForceLeave = false;
    QString _privateTableCreatorName;

    // The widget the table screen is built under; without one, the window's main-screen layer.
    QPointer<QWidget> tableParent;

    // Every successful message of the game "SnakesAndLadders", the whole envelope.
    void SocketHandler_OnSocketResponse(const Json& obj);
    // Opens the results of a finished game from the history, or refills the open ones.
    void onHistoryResult(const Json& data);

    // The table screen of the last snapshot until it closes, or null.
    static SnakeLadder_PlayUI* table();
    // The results this hub opened, while they are open.
    static SnakeLadder_WinUI* results();

private:
    void onGT(const Json& data);
    void onLeaveTable(const Json& data);
    Routine winnerDeclare(Json data);

    QPointer<SnakeLadder_PlayUI> table_;
    QPointer<SnakeLadder_WinUI> results_;
};

// Makes the subsystem's screens reachable by key and starts its event receiver (once).
void provideSnakeLadderScreens(QObject* owner);
