#pragma once
// The player's finished private games; a row asks for its full result, which
// reopens that game's results screen.
#include <QPointer>
#include <QStringList>

#include "lobby/LobbyList.h"
#include "lobby/LobbyReplies.h"

class PlayWithFriendsUIHistory : public ListPopup {
    Q_OBJECT
public:
    static inline QPointer<PlayWithFriendsUIHistory> Inst;
    explicit PlayWithFriendsUIHistory(QWidget* layer);
    static PlayWithFriendsUIHistory* show(const GameHistory& history);

    void Init(const GameHistory& history);
    void onButton(const QString& key) override;
    void OnClose() override;
    void Close() { ListPopup::OnClose(); }
};

namespace PlayWithFriendsUIHistoryCell {
// What a row shows, read from one game (kept apart from the widgets so it can be checked).
struct View {
    QString _id, mode, pawns, name, idTxt, picture, screenShotTxt, date, sDate, roomCode;
    bool won = false, twoSeats = false;
    // The players behind the profile buttons: the main player first, then the opponents.
    struct Player {
        QString id, name, code, picture;
    };
    std::vector<Player> players;
};
View read(const HistoryRow& row, const QString& myId);
QFrame* Init(ListPopup* list, const HistoryRow& row);
}  // namespace PlayWithFriendsUIHistoryCell
