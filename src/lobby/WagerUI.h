#pragma once
// The wager picker: stake, two or four seats, pawn colour and mode of a public
// chips table. Play sends "selectTableAndJoin"; the server answers with the
// table snapshot.
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <vector>

class QLabel;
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
    std::vector<QPushButton*> pownbtnList;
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
    void showAmounts();
    void CloseUI();
    void ValueUpdateAlphaBG(double alpha, double scale);
    void CloseScreen();

    double alpha_ = 0, scale_ = 0;
    bool closing_ = false;
};
