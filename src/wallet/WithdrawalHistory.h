#pragma once
// Withdrawals and friend transfers, one row each, with the status page of one
// withdrawal. A pending withdrawal can be cancelled; its row changes only once
// the server has said the cancel went through.
#include <QFrame>
#include <QPointer>
#include <array>
#include <vector>

#include "core/ButtonHandler.h"
#include "core/PopupBase.h"
#include "platform/Json.h"

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class IMGLoader;

class WithdrawHistoryCell : public QFrame, public ButtonHandler {
    Q_OBJECT
public:
    explicit WithdrawHistoryCell(QWidget* parent);
    void Init(const Json& payload);
    void onButton(const QString& key) override;
    // The server's answer to this row's cancel.
    void cancelled();
    void cancelRefused();

    Json _data = Json::object();
    QLabel *profile = nullptr, *transferLbl = nullptr, *nametxt = nullptr, *idTxt = nullptr, *transfer = nullptr;
    QLabel *status = nullptr, *dateTime = nullptr, *number = nullptr, *upi = nullptr, *upiType = nullptr;
    QWidget *profilleObj = nullptr, *upiObj = nullptr;
    QPushButton *btnDetails = nullptr, *btnCancel = nullptr;
    IMGLoader* picture = nullptr;
};

class WithdrawalDetails : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<WithdrawalDetails> Inst;
    explicit WithdrawalDetails(QWidget* layer);
    void Init(const Json& payload);

    QLabel *WithdrawAmount = nullptr, *StatusLbl = nullptr, *WithdrawalID = nullptr, *SuccessfullOntxt = nullptr;
    QLabel *SuccessfullLbl = nullptr, *BeneficiaryDetailsText = nullptr, *BeneficiaryDetailsTextLbl = nullptr;
    QLabel *point1Text = nullptr, *point2Text = nullptr, *point3Text = nullptr, *point3DateText = nullptr;
    QLabel *point4TitleText = nullptr, *point4DateText = nullptr, *point4NoteText = nullptr;
    QWidget *point3 = nullptr, *point4 = nullptr;
    // The timeline: a mark per step reached (green ticks 0-3, the red cross 4) and
    // the green lines between the steps passed; the white lines lead to what is still to come.
    std::array<QLabel*, 5> greenRedRights{};
    std::array<QFrame*, 2> greenLines{};
    QFrame *whiteLine1 = nullptr, *whiteLine2 = nullptr;

private:
    void buildFacts();
    void buildMarks();
    void buildTimeline();
};

class WithdrawalHistory : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<WithdrawalHistory> Inst;
    static WithdrawalHistory* open();
    explicit WithdrawalHistory(QWidget* layer);

    void Init(const Json& payload, bool isWithdrawal);
    void OpenWithdrawDetails(const Json& payload);
    void onButton(const QString& key) override;

    QLabel* Title = nullptr;
    QLabel* error = nullptr;
    QVBoxLayout* container = nullptr;
    std::vector<QPointer<WithdrawHistoryCell>> rows;
    // The row whose cancel is with the server.
    QPointer<WithdrawHistoryCell> cancelling;
};
