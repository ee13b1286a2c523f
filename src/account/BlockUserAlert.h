#pragma once
// The blocked-account notice; its one button quits the app.
#include <QPointer>

#include "account/Notice.h"

class BlockUserAlert : public NoticeBase {
    Q_OBJECT
public:
    static inline QPointer<BlockUserAlert> Inst;
    explicit BlockUserAlert(QWidget* layer);
    ~BlockUserAlert() override;

    // Creates and shows the notice unless one exists.
    static BlockUserAlert* Show(const QString& msg, const QString& title);

    QLabel* titleText = nullptr;
    QLabel* Msg = nullptr;
    QWidget* _BG = nullptr;

    void InitAlert(const QString& msg, const QString& title);
    void OnAlertBtnClick(const QString& key);
    void close();
};
