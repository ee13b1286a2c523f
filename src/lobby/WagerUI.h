#pragma once
// The wager picker: stake, two or four seats, pawn colour and mode of a public
// chips table. Play sends "selectTableAndJoin"; the server answers with the
// table snapshot.
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QPushButton;

class WagerUI : public QWidget {
    Q_OBJECT
public:
    static inline QPointer<WagerUI> Inst;
    explicit WagerUI(QWidget* parent);
    ~WagerUI() override;

    // --- state ---
    double betValue = 10;  // a rung of stakes()
    int maxSeat = 2;
    int pawnsToWin = 4;
    QString modeType;  // the preset: "one_goti" ... "foure_goti", "time_based", "score_based"
    QString color;
    const QStringList colorList{"blue", "green", "red", "yellow"};
    QString mode = "classic";

    // --- view ---
    QWidget* popupMain = nullptr;
    QLabel* bootAmount = nullptr;
    QLabel* winningAmount = nullptr;
    QLabel* _userChip = nullptr;
    QLabel* _userChip1 = nullptr;
    QLabel* _userDiamonds = nullptr;
    QLabel* _userDiamonds1 = nullptr;
    QLabel* classicCount = nullptr;
    QLabel* popularCount = nullptr;
    QLabel* quickCount = nullptr;
    std::vector<QPushButton*> colorButtons;
    std::vector<QWidget*> checkedObj, unCheckedObj;
    std::vector<QPushButton*> playerList;
    std::vector<QWidget*> playerCheckedObj;
    std::vector<QPushButton*> selectModeBtn;
    std::vector<QWidget*> modeCheckedObj;
    QWidget* modePopup = nullptr;
    QPushButton* playBtn = nullptr;
    QPushButton* closeBtn = nullptr;
    QPushButton* plusBtn = nullptr;
    QPushButton* minusBtn = nullptr;

    // Shows the picker: balances, stake, colour, two seats, counters; pushes it
    // on the back stack and fades it in.
    void open();

    void onPlusBet(bool isPlus);
    void OnSelectPlayer(int index);
    void OnSelectPawnColor(int index);
    void OnSelectMode(int index);
    void OnPlayNow();
    void onCloseBtnClick();
    Q_INVOKABLE void OnClose();
    void PlayerCounts();

    // The stakes the picker offers, lowest first: the configuration's list for
    // the preset when it has one, else a ladder from the quick match's 10 up.
    std::vector<double> stakes() const;
    // The win shown for the current stake and seats.
    double winAmount() const;
    // The background fade, 0 to 1.
    double fade() const { return alpha_; }
    bool closing() const { return closing_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildView();
    // The parts of the card, top to bottom; each adds itself to `v`.
    void buildTitle(QVBoxLayout* v);  // the title and the close button
    void buildBalances(QVBoxLayout* v);  // chips and diamonds
    void buildStake(QVBoxLayout* v);  // the entry fee with its steppers, and the win
    void buildSeats(QVBoxLayout* v);  // two or four players
    void buildColours(QVBoxLayout* v);  // the player's pawn colour
    void buildModes(QVBoxLayout* v);  // classic, popular, quick, each with its live count
    void buildFooter(QVBoxLayout* v);  // the play button and the balance line
    // Runs `fit` now and on every scale change while the picker lives.
    void scaled(std::function<void()> fit);
    // Gives `l` the card's row spacing, at every scale.
    void spaced(QBoxLayout* l);
    void showAmounts();
    void CloseUI();
    void ValueUpdateAlphaBG(double alpha, double scale);
    void CloseScreen();

    double alpha_ = 0, scale_ = 0;
    bool closing_ = false;
};
