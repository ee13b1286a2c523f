#pragma once
// The Ludo friends table: stake, two or four seats, the pawn colour, the
// pawns to bring home, then the mode with its live counts; create, or join a
// friend's table by its room code.
#include <QStringList>

#include "lobby/FriendsTablePopup.h"

class PlayWithFriendsUI : public FriendsTablePopup {
    Q_OBJECT
public:
    static inline QPointer<PlayWithFriendsUI> Inst;
    explicit PlayWithFriendsUI(QWidget* layer);
    ~PlayWithFriendsUI() override;

    QString color;
    const QStringList colorList{"blue", "green", "red", "yellow"};
    std::vector<QPushButton*> playerList, colorButtons, pawnsBtn, selectModeBtn;
    QWidget* stepOne = nullptr;  // seats, colour and pawns; the modes take its place
    QWidget* modePopup = nullptr;
    QPushButton* next = nullptr;  // gives way to the create button once the modes show
    QLabel* classicCount = nullptr;
    QLabel* popularCount = nullptr;
    QLabel* quickCount = nullptr;

    void OnSelectPlayer(int index);
    void OnSelectPawnColor(int index);
    void onPawnsSelection(int index);
    void OnSelectMode(int index);
    void PlayerCounts();
    void OnClose() override;

    Json createRequest() const override;
    Json joinRequest(const QString& code) const override;

protected:
    void firstFrame() override;
    void onKey(const QString& key) override;
};
