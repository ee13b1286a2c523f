#pragma once
// Players ranked by the server for one board and one period.
#include <QPointer>
#include <array>

#include "lobby/LobbyList.h"
#include "lobby/LobbyReplies.h"

class LeaderboardUI : public ListPopup {
    Q_OBJECT
public:
    static inline QPointer<LeaderboardUI> Inst;
    explicit LeaderboardUI(QWidget* layer);
    // The board on screen, or a new one opened over the lobby.
    static LeaderboardUI* open();
    // Asks for a board; the reply opens the popup (or refills the open one).
    static void retrieve(const QString& type, const QString& subType);

    void Init(const Leaderboard& board);
    void onButton(const QString& key) override;

    std::array<QPushButton*, 2> optionsImgs{};
    std::array<QPushButton*, 3> subTypeTab{};
    QString currentType = "normal";
};

namespace LeaderboardCell {
QFrame* Init(ListPopup* list, int rank, const LeaderboardRow& row);
}
