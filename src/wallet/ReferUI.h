#pragma once
// Invites friends with the player's referral code, through the share sheet or
// straight into the messenger app.
#include <QPointer>

#include "core/PopupBase.h"
#include "platform/Json.h"

class IMGLoader;
class QLabel;

class ReferUI : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<ReferUI> Inst;
    explicit ReferUI(QWidget* layer);
    static ReferUI* open();

    void onButton(const QString& key) override;
    void CloseScreen() { OnClose(); }

    // The texts shared for a code and a share link.
    static QString shareText(const QString& code, const QString& link);
    static QString telegramText(const QString& code, const QString& link);
};

// One row of a referral-earnings ranking; no screen lists them yet.
class ReferRankCell : public QWidget {
    Q_OBJECT
public:
    explicit ReferRankCell(QWidget* parent);
    void Init(int rank, const Json& data);

    QLabel* rankTxt = nullptr;
    QLabel* usernameTxt = nullptr;
    QLabel* userchipTxt = nullptr;
    IMGLoader* profileImg = nullptr;
    QString _id;
    double earning = 0;
};
