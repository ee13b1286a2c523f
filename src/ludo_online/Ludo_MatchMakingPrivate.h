#pragma once
// The waiting screen of a private Ludo table (friends or play-ground table):
// the public waiting screen plus the room code with copy and share, the
// creator's Play button once enough players sit, the "will start the game"
// message for everyone else, and sound and music switches.
#include "core/Theme.h"
#include "ludo_online/Ludo_MatchMaking.h"

class Ludo_MatchMakingPrivate : public Ludo_MatchMaking {
    Q_OBJECT
public:
    static inline QPointer<Ludo_MatchMakingPrivate> Inst;

    explicit Ludo_MatchMakingPrivate(QWidget* parent = nullptr);

    // The start rule as a pure function of the seats: (seats, seated players).
    static bool isReady(int ms, int seated);
    // The share text for a room code.
    static QString shareText(const QString& code);

    using Ludo_MatchMaking::Init;
    void Init(const MatchMakingTable& table) override;
    void CollectBootAmount(const std::vector<int>& seats) override;
    void onButton(const QString& str) override;
    // Show Play, the start message or the searching animation for `seated` players.
    void showPlayButton(int seated);
    void showPlayButton() { showPlayButton(seatedCount()); }

    QWidget* playGround = nullptr;
    QWidget* privateTable = nullptr;
    QLabel* roomCode = nullptr;
    QLabel* oppStartgameMsgTxt = nullptr;
    QPushButton* btnPlay = nullptr;
    QPushButton* SoundOn = nullptr;
    QPushButton* SoundOff = nullptr;
    QPushButton* musicOn = nullptr;
    QPushButton* musicOff = nullptr;

protected:
    // For a waiting room of another game, which keeps its own single instance.
    struct OtherGameTag {};
    Ludo_MatchMakingPrivate(QWidget* parent, OtherGameTag);
    // The text shared with the screenshot.
    virtual QString roomShareText() const { return shareText(table_.privateCode); }
    void relayout() override;
    void onSeatsChanged() override { showPlayButton(); }
    void onTimerStarted() override;
    bool searching() const override;

private:
    static constexpr const char* kSmallFont = "smallButtonFont";  // design size of a small button's type
    void build();
    QPushButton* smallButton(const QString& text, Theme::Button kind, double fontSize);
    void styleSmallButtons(const Theme::DesignMap& R);
    void showSwitches();
    void placeParts();
    QLabel* roomCodeCaption_ = nullptr;
    double smallButtonsScale_ = 0;
};
