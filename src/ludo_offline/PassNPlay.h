#pragma once
// Set-up popup of a pass-and-play game: number of players, first colour, names.
#include <QPointer>
#include <QWidget>

#include "core/PopupBase.h"

#include <array>
#include <vector>

#include "ludo_offline/OfflineTypes.h"

class QLineEdit;
class QPushButton;
class QLabel;
class QFrame;
class QVBoxLayout;

class PassNPlay : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<PassNPlay> Inst;

    // Opens the popup over `parent` (the lobby layer when null), or returns the open one.
    static PassNPlay* open(QWidget* parent);

    explicit PassNPlay(QWidget* parent);
    ~PassNPlay() override;

    void OnSelectPlayer(int index);
    void onPawnsSelection(int index);
    void OnSelectPawnColor(int index);
    void onButton(const QString& key) override;
    void OnPlayOptionsClick();
    void AlertClose();

    // Names of the seats in seat order, each from its own colour's field.
    static QStringList seatNames(PlayerColor chosen, int players, const std::array<QString, 4>& fieldsByColorList);
    static int colorListIndex(PlayerColor c);

    int _selectedPlayers = 2;
    PlayerColor color = PlayerColor::Blue;
    static constexpr std::array<PlayerColor, 4> colorList{PlayerColor::Blue, PlayerColor::Green, PlayerColor::Red,
                                                          PlayerColor::Yellow};
    std::array<QLineEdit*, 4> playersName{};
    std::array<QPushButton*, 3> playerList{};
    std::array<QPushButton*, 4> colorButtons{};
    QPushButton* playButton = nullptr;
    QPushButton* closeButton = nullptr;
    double bgAlpha() const { return opacity(); }

private:
    void refreshNameFields();
    void buildHeader(QVBoxLayout* l);
    void buildCountChoice(QVBoxLayout* l);
    void buildColourChoice(QVBoxLayout* l);
    void buildNameFields(QVBoxLayout* l);
    void buildPlay(QVBoxLayout* l);
    QFrame* card_ = nullptr;
    std::array<QWidget*, 4> nameRows_{};
    bool started_ = false;
};
