#pragma once
// The blocked-account notice; its one button quits the app.
#include <QPointer>

#include "account/Notice.h"
#include "core/ButtonHandler.h"

class BlockUserAlert : public NoticeBase, public ButtonHandler {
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
    void onButton(const QString& key) override;
    void close();
};
