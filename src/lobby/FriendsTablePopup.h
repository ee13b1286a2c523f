#pragma once
// What the two friends-table popups share: the create and join tabs, the
// stake in steps of 100 with its free-chips path, the room-code field, the
// invitation share and the game history. Each game adds its own set-up and
// builds its own requests.
#include <QPointer>
#include <vector>

#include "core/PopupBase.h"
#include "platform/Json.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class FriendsTablePopup : public PopupBase {
    Q_OBJECT
public:
    static constexpr double kStep = 100;

    // `withDiamonds`: the balance row shows the diamonds beside the chips.
    FriendsTablePopup(QWidget* layer, const QString& title, bool withDiamonds = false);

    double betValue = kStep;
    double _selectedPlayers = 2;
    double _selectedPawn = 1;
    QString mode = "classic";

    QWidget* privateObj = nullptr;  // the create tab
    QWidget* joinObj = nullptr;  // the join tab
    std::vector<QPushButton*> tabBtns;
    QLabel* bootAmount = nullptr;
    std::vector<QLabel*> chips, diamonds;
    QLineEdit* joinCodeField = nullptr;

    void onButton(const QString& key) override;
    void onPlusBet(bool isPlus);
    // Creates the table with the popup's set-up.
    void OnPlayOptionsClick();

    // The requests, built from the popup's state.
    virtual Json createRequest() const = 0;
    virtual Json joinRequest(const QString& code) const = 0;

protected:
    // The create tab's own rows go here, between the stake and the create button.
    QVBoxLayout* setupBox() const { return setup_; }
    // The button that creates the table (the Ludo popup moves it behind "next").
    QPushButton* createBtn = nullptr;
    void showStake();
    void showBalances();
    // A row with the chips (and the diamonds) under `parent`, filled by showBalances().
    QHBoxLayout* balanceRow(QWidget* parent, bool withDiamonds);
    // Opens the first frame's state: balances, stake and the create tab.
    virtual void firstFrame();
    virtual void onKey(const QString&) {}

private:
    QVBoxLayout* setup_ = nullptr;
    // The popup's parts, top to bottom.
    void buildTabs();  // the create and join tabs
    QFrame* buildStakeBox(QWidget* parent);  // the entry fee between its steppers
    QWidget* buildCreateTab(bool withDiamonds);  // the stake, the game's set-up, the create button
    QWidget* buildJoinTab(bool withDiamonds);  // the room code and the join button
    void buildFooter();  // invite and history
};

// A row of choice buttons: the chosen one is not interactable.
std::vector<QPushButton*> choiceRow(QWidget* parent, QVBoxLayout* into, const QString& caption,
                                    const QStringList& texts, const QString& namePrefix);
void markChoice(const std::vector<QPushButton*>& buttons, int index);

// The dashboard's "playWithFriend" and "snakeLadder" keys open these popups.
void provideFriendsTableScreens();
