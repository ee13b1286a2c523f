#pragma once
// The Snake & Ladder friends table: stake, two or four seats, create, or join
// a friend's table by its room code.
#include "lobby/FriendsTablePopup.h"

class PrivateUI : public FriendsTablePopup {
    Q_OBJECT
public:
    static inline QPointer<PrivateUI> Inst;
    explicit PrivateUI(QWidget* layer);
    ~PrivateUI() override;

    std::vector<QPushButton*> playersBtns;
    std::vector<QPushButton*> pawnBtns;

    // Shows and fades in; this popup stays off the back stack, so the back key leaves it open.
    void openAway();
    void onPlayersSelection(int index);
    void onPawnSelection(int index);
    using FriendsTablePopup::OnPlayOptionsClick;
    void OnPlayOptionsClick(int) { FriendsTablePopup::OnPlayOptionsClick(); }

    Json createRequest() const override;
    Json joinRequest(const QString& code) const override;
};
