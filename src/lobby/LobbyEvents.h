#pragma once
// The lobby's replies that open their own screen (the play ground, join
// requests, the history, buddies, the leaderboard, videos) and its pushes
// (buddy requests, watch invitations), heard for the whole run; and the keys
// the dashboard opens the lobby's rooms by.
#include <QObject>
#include <QPointer>

class LobbyEvents : public QObject {
    Q_OBJECT
public:
    explicit LobbyEvents(QObject* parent = nullptr);
    // A Ludo or Snake & Ladder table is on the screen.
    static bool tableOpen();
};

// Provides the dashboard's keys of the lobby's rooms to the screen registry.
void provideLobbyScreens();
