#pragma once
// The UI texts of one language, filled from a JSON resource by field name:
// {"Alert": {"OK": "...", ...}, "chat": {...}, ...}. A key the resource lacks
// stays absent (a null QString, which shows as nothing); unknown keys are ignored.
#include <QString>
#include <QStringList>
#include <vector>

#include "core/Enums.h"
#include "platform/Json.h"

// Lists of names laid out by hand: the formatter does not settle on macro bodies.
// clang-format off
#define KESTROW_LOC_ALERT(X)                                                                                     \
    X(Areyousure) X(AreyousureLeave) X(Youwanttoquitthegame) X(Pleasecheckyour) X(OK) X(NO) X(YES) X(WatchVideo) \
    X(Watchvideoandgetfreechips) X(Watch) X(Cancel) X(alert) X(Yourremoveadspurchasesubscriptionrestoresuccessfully) \
    X(Youhavealreadysubscriberemoveads) X(OoppsYouhavenotpurchaseanypack)                                         \
    X(YouhavealreadysubscriberemoveadsPleaserestoreit) X(Continue)                                                \
    X(MicrophoneCamerapermissionsaremandatoryforbetteruserexperiences) X(Permissions) X(msg1) X(msg2) X(msg3)     \
    X(Allow) X(Deny)
#define KESTROW_LOC_DASHBOARD(X) X(BUDDIES) X(LEADERBOARD) X(RATE) X(SHARE) X(FREESPIN) X(READYIN) X(GETCHIPS)
#define KESTROW_LOC_PLAYING(X)                                                                                   \
    X(Searchingforaplayer) X(GamestartinginXseconD) X(Waitforthenextround) X(Collectingbootamount)               \
    X(Dealingthecards) X(Bet) X(Tokens) X(WAITING)
#define KESTROW_LOC_STORE(X) X(SHOP) X(Nolistavailable) X(GETFREECHIPS)
#define KESTROW_LOC_BUDDIES(X)                                                                                   \
    X(BUDDIES) X(ONLINE) X(ALLFRIENDS) X(REQUESTS) X(BLOCK) X(UNBLOCK) X(NoBuddies) X(NoOnlineBuddies)           \
    X(NoRequests) X(ACCEPT) X(DECLINE)
#define KESTROW_LOC_LEADERBOARD(X) X(TOPEARNERS) X(WINTOLOSSRATIO) X(NoRecords)
#define KESTROW_LOC_CHAT(X)                                                                                      \
    X(CHATMESSAGES) X(Entertext) X(SEND) X(INVITEFRIENDS) X(NoFriends) X(searchusername) X(Gifts) X(SendGift)    \
    X(SendGifttoAll)
#define KESTROW_LOC_PROFILE(X)                                                                                   \
    X(GamePlayed) X(GameWon) X(Audio) X(Video) X(REMOVEBUDDY) X(ADDBUDDY) X(UPDATEPROFILEPICTURE) X(CAMERA)      \
    X(GALLERY) X(REPORTISSUE) X(CameraMask) X(AbusingLanguage) X(Spam) X(Porn)
#define KESTROW_LOC_SETTINGS(X) \
    X(Langauge) X(LogOut) X(Sound) X(Vibrate) X(Version) X(SETTINGS) X(RemoveAds) X(RestoreAds)
#define KESTROW_LOC_PRIVATETABLE(X) \
    X(CreateTable) X(JoinTable) X(Close) X(SELECTTABLE) X(Buyinamount) X(PLAYER) X(ENTERPRIVATETABLECODE)
#define KESTROW_LOC_WELCOME(X) X(Welcome) X(msg)

// Every holder, with the name of its field in LocalizationData.
#define KESTROW_LOC_HOLDERS(X)                                                                            \
    X(Alert, KESTROW_LOC_ALERT) X(dashboard, KESTROW_LOC_DASHBOARD) X(playing, KESTROW_LOC_PLAYING)     \
    X(store, KESTROW_LOC_STORE) X(buddies, KESTROW_LOC_BUDDIES) X(leaderboard, KESTROW_LOC_LEADERBOARD) \
    X(chat, KESTROW_LOC_CHAT) X(profile, KESTROW_LOC_PROFILE) X(settings, KESTROW_LOC_SETTINGS)         \
    X(privateTable, KESTROW_LOC_PRIVATETABLE) X(welCome, KESTROW_LOC_WELCOME)
// clang-format on

namespace Localization {
#define KESTROW_LOC_FIELD(name) QString name;
#define KESTROW_LOC_HOLDER(holder, FIELDS)             \
    struct holder {                                    \
        FIELDS(KESTROW_LOC_FIELD)                      \
        void fill(const Json& obj);                    \
        static const std::vector<const char*>& keys(); \
        const QString* get(const QString& key) const;  \
    };
KESTROW_LOC_HOLDERS(KESTROW_LOC_HOLDER)
#undef KESTROW_LOC_HOLDER
#undef KESTROW_LOC_FIELD
}  // namespace Localization

struct LocalizationData {
#define KESTROW_LOC_MEMBER(holder, FIELDS) Localization::holder holder;
    KESTROW_LOC_HOLDERS(KESTROW_LOC_MEMBER)
#undef KESTROW_LOC_MEMBER

    // Fill from a language resource; a text that is not a JSON object gives all texts absent.
    static LocalizationData fromJson(const QString& text);
    // "holder.key" lookup (for checks and tools); null when absent or unknown.
    QString text(const QString& holderDotKey) const;
    // Every "holder.key" name the record knows, in field order.
    static QStringList allKeys();
};

namespace Localization {
// One text of the resources: its "holder.key" and its English text with the key
// as the catalogue's disambiguation (two keys may read the same in English).
struct Source {
    const char* key;
    struct {
        const char* text;
        const char* comment;
    } en;
};
const std::vector<Source>& sources();
// The resource document of a language: every key with its text in that language.
QString document(GameLanguage gl);
}  // namespace Localization

// A record with one text no screen uses; kept for the resource format.
struct SettingLocalization {
    QString title;
};
