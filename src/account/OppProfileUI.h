#pragma once
// The read-only profile of another player (and of the signed-in player at a
// table): name, picture, ID, country, statistics, and the buddy controls.
#include <QPointer>

#include "account/ProfileRecord.h"
#include "core/PopupBase.h"
#include "platform/Json.h"

class IMGLoader;
class QLabel;
class QPushButton;

class OppProfileUI : public ProfilePopup {
    Q_OBJECT
public:
    static inline QPointer<OppProfileUI> Inst;
    explicit OppProfileUI(QWidget* layer);
    ~OppProfileUI() override;

    QString _id;
    QLabel *txt_ProfileName = nullptr, *txt_ProfileChips = nullptr, *referralCodeText = nullptr,
           *profileCountryName = nullptr, *profileCountryFlag = nullptr, *profileImg = nullptr;
    QWidget* chipsBlock = nullptr;
    IMGLoader* profileLoader = nullptr;
    ProfileStats* stats = nullptr;
    QPushButton *addBuddyObj = nullptr, *removeBuddyObj = nullptr;
    QLabel* reqPending = nullptr;

    // Fills the popup from a profile record and opens it (once).
    void Init(const Json& reply);
    void onButton(const QString& key) override;
};
