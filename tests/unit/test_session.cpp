// The session's and the player's settings' setters raise the change event of
// what they change, once, and only where something shows it.
#include <gtest/gtest.h>

#include <functional>

#include "core/CoreEvents.h"
#include "core/PlayerSettings.h"
#include "core/Session.h"

namespace {
// Counts the change events raised while it lives. The handlers hold this, and the QObject member
// makes the struct impossible to copy or move, so that pointer stays right.
struct Raised {
    int header = 0, counts = 0, settings = 0;
    QObject owner;
    Raised() {
        // Each event has its own counter, so a setter that raises the wrong event shows as a 0 in
        // one and a 1 in another.
        CoreEvents::headerChanged().connect(&owner, [this] { ++header; });
        CoreEvents::playerCountsChanged().connect(&owner, [this] { ++counts; });
        CoreEvents::settingsChanged().connect(&owner, [this] { ++settings; });
    }
};
}  // namespace

// One row per setter: the call, a check that the value was stored, and how many header and count
// events it must raise. A new setter needs a row, with 0, 0 if nothing shows its value.
TEST(Session, EachSetterRaisesTheEventOfWhatItChanges) {
    struct Case {
        const char* what;
        std::function<void(Session&)> set;
        // Checked apart from the events, so a setter that raises its event but stores nothing
        // still fails.
        std::function<bool(const Session&)> took;
        int header, counts;
    } cases[] = {
        {"name", [](Session& s) { s.setName("Asha"); }, [](const Session& s) { return s.player().username == "Asha"; },
         1, 0},
        {"picture", [](Session& s) { s.setPicture("3"); },
         [](const Session& s) { return s.player().profilePicUrl == "3"; }, 1, 0},
        {"chips", [](Session& s) { s.setChips(250); }, [](const Session& s) { return s.player().chips == 250; }, 1, 0},
        {"diamonds", [](Session& s) { s.setDiamonds(7); }, [](const Session& s) { return s.player().diamond == 7; }, 1,
         0},
        {"cash", [](Session& s) { s.setCash(Money::Cash::paise(12550)); },
         [](const Session& s) { return s.player().cash == Money::Cash::paise(12550); }, 1, 0},
        {"all three balances, once", [](Session& s) { s.setBalances(10, 2, Money::Cash::whole(5)); },
         [](const Session& s) {
             // All three balances must be stored, yet the row expects one header event: three
             // calls to the single setters would give 3.
             return s.player().chips == 10 && s.player().diamond == 2 && s.player().cash == Money::Cash::whole(5);
         },
         1, 0},
        // The header shows none of these.
        {"winnings", [](Session& s) { s.setWinnings(Money::Cash::whole(40)); },
         [](const Session& s) { return s.player().winnCash == Money::Cash::whole(40); }, 0, 0},
        {"seat", [](Session& s) { s.setSeat(2); }, [](const Session& s) { return s.player().si == 2; }, 0, 0},
        {"whole record at sign-in",
         [](Session& s) {
             // Only the name is filled in; the rest of the record keeps its defaults. The row
             // expects no event, although setName alone raises one.
             PlayerDetail me;
             me.username = "Ravi";
             s.setPlayer(me);
         },
         [](const Session& s) { return s.player().username == "Ravi"; }, 0, 0},
        {"counts", [](Session& s) { s.setCounts({.onlineClassic = 4, .snakes = 9}); },
         [](const Session& s) { return s.counts().onlineClassic == 4 && s.counts().snakes == 9; }, 0, 1},
        {"join requests, never below zero", [](Session& s) { s.setRequestCount(-1); },
         [](const Session& s) { return s.requestCount() == 0; }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new session for each row, so no value set by one row reaches the next.
        Session session;
        // Built after the session and before the setter, so the counters hold what the setter
        // raised and nothing from construction.
        Raised raised;
        c.set(session);
        EXPECT_TRUE(c.took(session));
        EXPECT_EQ(raised.header, c.header);
        EXPECT_EQ(raised.counts, c.counts);
        // No session setter may raise the settings event, which belongs to PlayerSettings below.
        EXPECT_EQ(raised.settings, 0);
    }
}

TEST(PlayerSettings, EachSwitchRaisesSettingsChangedAndTheLanguageDoesNot) {
    PlayerSettings settings;
    // Listens from here on, so events raised while settings was built would not count.
    Raised raised;
    settings.setSound(false);
    settings.setMusic(false);
    settings.setVibration(false);
    EXPECT_FALSE(settings.sound() || settings.music() || settings.vibration());
    // Three calls, three events. The total is read after the last call, and the flags are checked
    // first to show that each value was stored.
    EXPECT_EQ(raised.settings, 3);
    // The language's own event comes from the choice, once its texts are installed.
    settings.setLanguage(GameLanguage::Hindi);
    EXPECT_EQ(settings.language(), GameLanguage::Hindi);
    // Still 3 from the switches: the language was stored without adding an event.
    EXPECT_EQ(raised.settings, 3);
    EXPECT_EQ(raised.header, 0);
}
