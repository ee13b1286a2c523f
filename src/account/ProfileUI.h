#pragma once
// The signed-in player's own profile in the lobby: name, picture, balances,
// number, ID, country and statistics. The picture panel changes the name, the
// picture (a built-in avatar, a picture file, or none) and the country.
#include <QLabel>
#include <QPointer>
#include <vector>

#include "account/ProfileRecord.h"
#include "core/PopupBase.h"
#include "platform/Json.h"

class AvtarCell;
class CountryCell;
class IMGLoader;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
struct HttpResult;

// One built-in avatar of the grid, with its tick.
class AvtarCell : public QWidget {
    Q_OBJECT
public:
    explicit AvtarCell(QWidget* parent);
    QLabel* profile = nullptr;
    QLabel* btnRight = nullptr;
    QString avtarName;
    std::function<void(AvtarCell*)> onClick;

    void Init(const QPixmap& sprite, int index);
    void setTick(bool on);
    void onTap();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class ProfileUI : public ProfilePopup {
    Q_OBJECT
public:
    static inline QPointer<ProfileUI> Inst;
    explicit ProfileUI(QWidget* layer);
    ~ProfileUI() override;

    QString _id;
    bool isLocalPlayer = false;
    QLabel *txt_ProfileName = nullptr, *txt_ProfileName2 = nullptr, *txt_ProfileChips = nullptr,
           *txt_ProfileDiamonds = nullptr, *txt_MobileNumber = nullptr, *txt_MobileNumber2 = nullptr,
           *referralCodeText = nullptr, *profileCountryName = nullptr, *countryName = nullptr,
           *profileCountryFlag = nullptr, *countryFlag = nullptr;
    QLabel *profileImg = nullptr, *profileImg2 = nullptr, *sampleProfilePic = nullptr;
    IMGLoader *profileLoader = nullptr, *profileLoader2 = nullptr;
    ProfileStats* stats = nullptr;
    QPushButton *btnEditProfile = nullptr, *logOutOption = nullptr, *editNameBtn = nullptr, *saveBtn = nullptr,
                *btnCamera = nullptr;
    QLineEdit* nameField = nullptr;
    QWidget* profileSelectionRect = nullptr;  // the picture panel
    QScrollArea* countrylistView = nullptr;
    QWidget *countryContainer = nullptr, *container = nullptr;
    std::vector<AvtarCell*> cellList;
    std::vector<CountryCell*> countryCellList;

    void Init(const Json& reply);
    void onButton(const QString& key) override;
    // The picture sheet's keys: "remove", "close" (saving a changed name), "gallery", "camera".
    void onPictureSheetButton(const QString& key);
    void OnProfileSelected(AvtarCell* cell);
    void OnCountrySelect(CountryCell* cell);
    void SaveName();

    // The picture panel is open.
    bool panelShown() const;
    // The photo path: a picture file, cropped and uploaded.
    void pickPhoto(const QString& path);
    // The picture server's upload address.
    static QString uploadUrl();

private:
    void build();
    // The profile card's parts; each adds itself to `v`.
    QLayout* buildPictureColumn(QFrame* card);  // the picture over its edit button
    QLayout* buildDetails(QFrame* card);  // name (and its editor), ID, number and country
    void buildActions(QFrame* card, QVBoxLayout* v);  // KYC, leaderboard, log out
    QWidget* buildPanel();
    // The picture panel's parts.
    void buildPanelHead(QFrame* card, QVBoxLayout* v);  // the banner and the close button
    void buildPanelWho(QFrame* card, QVBoxLayout* v);  // the picture, name and number
    void buildCountryPicker(QFrame* card, QVBoxLayout* v);  // the country and its list
    void buildAvatarGrid(QFrame* card, QVBoxLayout* v);  // the built-in avatars
    void buildPictureOptions(QFrame* card, QVBoxLayout* v);  // gallery, camera, remove
    void buildCountryList();
    void showPanel(bool on);
    void placeNameField(bool inPanel);
    void closeNameEditor();
    void sendName(const QString& name);
    void TextureSetProfile(const QImage& cropped);
    // The picture server's answer; `ui` is the popup when it is still open.
    static void applyUpload(const HttpResult& r, ProfileUI* ui);
    QString shownName() const;

    QVBoxLayout* mainNameSlot_ = nullptr;
    QVBoxLayout* panelNameSlot_ = nullptr;
    QWidget* avatarBlock_ = nullptr;
    QString pendingName_;
    bool uploading_ = false;
};
