// The public and private waiting screens: seating, countdown, boot collection,
// the private start rule, the requests and the screenshot share.
#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "LudoTableFixture.h"
#include "TableSideTest.h"
#include "TestEnv.h"
#include "WaitingRoomFit.h"
#include "core/AudioFX.h"
#include "core/Format.h"
#include "core/ScreenRegistry.h"
#include "core/Theme.h"
#include "core/UiArt.h"
#include "ludo_online/Ludo_MatchMaking.h"
#include "ludo_online/Ludo_MatchMakingPrivate.h"
#include "ludo_online/Ludo_ServerEvents.h"
#include "platform/DeviceInfo.h"
#include "platform/ShareSheet.h"

namespace {
// The si is 0 for everyone, so in tests built on this helper the cards are decided by the id and
// the order of arrival.
Json player(const std::string& id, const std::string& name = "P") {
    return Json{{"_id", id}, {"si", 0}, {"name", name}, {"referralCode", "R-" + id}, {"pp", "2"}};
}

struct Waiting : TableSideTest {
    // The ids in card order. A card without a player keeps its place in the list, so a gap in the
    // seating shows as a gap here.
    static QStringList cards(const Ludo_MatchMaking& w) {
        QStringList out;
        for (auto* c : w.players) out << c->_userId;
        return out;
    }
    // Only the number of seats and the creator flag vary. The room code, table id and creator name
    // are fixed because tests below look for them in labels, requests and the shared text.
    static MatchMakingTable table(int ms, bool creator = false) {
        MatchMakingTable t;
        t.ms = ms;
        t.modeType = 2;
        t.gameMode = "classic";
        t.bootValue = 500;
        t.tableId = "tb42";
        t.privateCode = "739104";
        t.creatorName = "Asha";
        t.isCreator = creator;
        return t;
    }
};
}  // namespace

TEST(WaitingEntry, PawnsModeAndEntryAmount) {
    struct Case {
        int modeType;
        const char* mode;
        double boot;
        const char* text;
    };
    // Pawns come first: modeType 4 reads "Full", the others their number and a G. An expected text
    // that ends in ": " is completed with Format::number, so the grouping of 2000 is not spelled
    // out here.
    for (Case c : {Case{4, "quick", 100, "Full > Quick > Entry Amount: 100"},
                   {1, "classic", 2000, "1G > Classic > Entry Amount: "},
                   {3, "populer", 50, "3G > Populer > Entry Amount: 50"}})
        EXPECT_EQ(Ludo_MatchMaking::entryText(c.modeType, c.mode, c.boot),
                  QString(c.text).endsWith(": ") ? c.text + Format::number(c.boot) : QString(c.text))
            << c.text;
}

TEST_F(Waiting, OwnPlayerTakesCardZeroOthersFillFromOneAndLeaversFreeTheirCard) {
    Ludo_MatchMaking w;
    w.Init(table(4));
    EXPECT_EQ(w.players.size(), 4u);
    EXPECT_TRUE(w._4PlayersParent->isVisibleTo(&w));
    EXPECT_FALSE(w._2PlayersParent->isVisibleTo(&w));
    // "a" arrives before the own player and still gets card 1, because card 0 is held for "me".
    w.AddPlayer(player("a"));
    w.AddPlayer(player("me"));
    w.AddPlayer(player("b"));
    EXPECT_EQ(cards(w), (QStringList{"me", "a", "b", ""}));
    EXPECT_EQ(w.players[1]->playersID->text(), "ID: R-a");

    // A leaver's card is emptied where it stands and nobody moves up. An id that is not seated
    // changes nothing.
    w.RemoveUser("a");
    w.RemoveUser("nobody");
    EXPECT_EQ(cards(w), (QStringList{"me", "", "b", ""}));
    EXPECT_FALSE(w.players[1]->body->isVisibleTo(w.players[1]));
    // The next arrival takes the first free card, so "c" gets the gap at 1 and "d" the one at 3.
    // The table is then full.
    w.AddPlayer(player("c"));
    w.AddPlayer(player("d"));
    EXPECT_EQ(cards(w), (QStringList{"me", "c", "b", "d"}));
    // More arrivals than cards overwrite card 0.
    w.AddPlayer(player("e"));
    EXPECT_EQ(cards(w), (QStringList{"e", "c", "b", "d"}));

    // Closing clears every card; the network-lost overlay sees whether it shows.
    w.Show(true);
    EXPECT_TRUE(w.isOpened);
    // The question goes through the registry by name, so the answer has to follow isOpened in both
    // directions, here and after closing.
    EXPECT_TRUE(ScreenRegistry::ask("ludoWaitingShown"));
    w.Show(false);
    EXPECT_FALSE(w.isOpened);
    EXPECT_EQ(cards(w), (QStringList{"", "", "", ""}));
    EXPECT_FALSE(ScreenRegistry::ask("ludoWaitingShown"));
}

TEST_F(Waiting, CountdownDropsTheFractionAndLocksLeaveUntilTheScreenCloses) {
    Ludo_MatchMaking w;
    w.Init(table(2));
    w.Show(true);
    EXPECT_TRUE(w.search2->isVisibleTo(&w));
    // 9.7 must start at 9; rounding would give 10.
    w.StartRoundTIMER(9.7);
    EXPECT_EQ(w.timerText->text(), "9");
    EXPECT_FALSE(w.btnLeave->isEnabled());
    EXPECT_FALSE(w.search2->isVisibleTo(&w));
    QStringList seen{w.timerText->text()};
    // Nine steps for eight changes of text: the first eight bring 8 down to 1 and the ninth hides
    // the timer, so it adds nothing to the list.
    for (int i = 0; i < 9; ++i) {
        Engine::get().advance(1.0);
        if (w.timerText->parentWidget()->isVisibleTo(&w)) seen << w.timerText->text();
    }
    EXPECT_EQ(seen, (QStringList{"9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_FALSE(w.timerText->parentWidget()->isVisibleTo(&w));
    // Reaching the end of the countdown does not unlock leaving. Only Show(false) below does.
    EXPECT_FALSE(w.btnLeave->isEnabled());

    // A new countdown replaces a running one; zero hides it at once.
    w.StartRoundTIMER(5);
    Engine::get().advance(2.0);
    // Two of the five seconds have passed, so the text reads 3. Zero hides the timer without
    // writing a number, which leaves that 3 behind as the marker for the check after the next five
    // seconds.
    w.StartRoundTIMER(0);
    EXPECT_FALSE(w.timerText->parentWidget()->isVisibleTo(&w));
    Engine::get().advance(5.0);
    EXPECT_EQ(w.timerText->text(), "3");  // the replaced routine never wrote again
    w.Show(false);
    EXPECT_TRUE(w.btnLeave->isEnabled());
}

TEST_F(Waiting, BootCollectionFliesOneChipPerListedSeatIntoThePot) {
    Ludo_MatchMaking w;
    w.resize(450, 800);
    w.Init(table(4));
    for (auto id : {"me", "a", "b"}) w.AddPlayer(player(id));
    // The seats arrive as strings. Three are listed on a table of four, so three chips fly and not
    // four.
    w.CollectBootAmount(BootEvent::from(Json::parse(R"({"s":["0","1","3"]})")).seats);
    EXPECT_FALSE(w.vs->isVisibleTo(&w));
    EXPECT_TRUE(w.pot->isVisibleTo(&w));
    EXPECT_EQ(w.chipsInFlight(), 3);
    // Just past the flight time, after which no chip may be left counted as flying.
    Engine::get().advance(1.1);
    EXPECT_EQ(w.chipsInFlight(), 0);
}

TEST_F(Waiting, PrivateStartRule) {
    // A table of two needs both players and a table of four needs three. From then on the creator
    // sees the play key and the others the message; below that number neither shows.
    struct Case {
        int ms, seated;
        bool creator;
        bool play, message;
    };
    const Case cases[] = {
        {2, 1, true, false, false},  {2, 2, true, true, false}, {2, 2, false, false, true}, {4, 2, true, false, false},
        {4, 2, false, false, false}, {4, 3, true, true, false}, {4, 4, false, false, true}, {4, 3, false, false, true},
    };
    for (const Case& c : cases) {
        Ludo_MatchMakingPrivate w;
        w.Init(table(c.ms, c.creator));
        w.AddPlayer(player("me"));
        for (int i = 1; i < c.seated; ++i) w.AddPlayer(player("p" + std::to_string(i)));
        const QString label = QString("ms %1, %2 seated, creator %3").arg(c.ms).arg(c.seated).arg(c.creator);
        EXPECT_EQ(w.btnPlay->isVisibleTo(&w), c.play) << qPrintable(label);
        EXPECT_EQ(w.oppStartgameMsgTxt->isVisibleTo(&w), c.message) << qPrintable(label);
        // Each table size has its own searching mark, and it must show exactly when neither the
        // key nor the message does.
        QWidget* search = c.ms == 2 ? w.search2 : w.search4;
        EXPECT_EQ(search->isVisibleTo(&w), !c.play && !c.message) << qPrintable(label);
    }
}

TEST_F(Waiting, PrivateTableGathersThenTheCreatorStartsIt) {
    Ludo_MatchMakingPrivate w;
    w.Init(table(4, false));
    // The text is filled from the table at Init, before anyone is seated. Whether it shows is
    // decided later by the seating.
    EXPECT_EQ(w.oppStartgameMsgTxt->text(), "Asha  will start the game");
    EXPECT_EQ(w.roomCode->text(), "739104");
    for (auto id : {"me", "a", "b"}) w.AddPlayer(player(id));
    // Three of four are seated, which is enough to start.
    EXPECT_TRUE(w.oppStartgameMsgTxt->isVisibleTo(&w));
    // 3 -> 2: nobody can start, searching resumes; an unknown leaver still re-applies the rule.
    w.RemoveUser("b");
    EXPECT_FALSE(w.oppStartgameMsgTxt->isVisibleTo(&w));
    EXPECT_TRUE(w.search4->isVisibleTo(&w));
    w.AddPlayer(player("c"));
    w.RemoveUser("ghost");
    EXPECT_TRUE(w.oppStartgameMsgTxt->isVisibleTo(&w));

    // While the countdown runs nothing shows, even when players arrive.
    w.StartRoundTIMER(3);
    // The running flag holds the start rule back. Without it the fourth arrival below would bring
    // the message up over the countdown.
    EXPECT_TRUE(w.isTimerRunning);
    EXPECT_FALSE(w.oppStartgameMsgTxt->isVisibleTo(&w));
    w.AddPlayer(player("d"));
    EXPECT_FALSE(w.oppStartgameMsgTxt->isVisibleTo(&w));
    EXPECT_FALSE(w.search4->isVisibleTo(&w));
    Engine::get().advance(3.1);
    EXPECT_FALSE(w.isTimerRunning);

    Ludo_MatchMakingPrivate creator;
    creator.Init(table(2, true));
    creator.AddPlayer(player("me"));
    creator.AddPlayer(player("x"));
    ASSERT_TRUE(creator.btnPlay->isVisibleTo(&creator));
    creator.onButton("gameStart");
    ASSERT_EQ(sentData("startLudoPrivateGame").size(), 1u);
    EXPECT_EQ(sentData("startLudoPrivateGame")[0].dump(), R"({"tbid":"tb42"})");
    // The play key goes as soon as the request is sent, so the creator cannot ask for the start
    // twice.
    EXPECT_FALSE(creator.btnPlay->isVisibleTo(&creator));
}

TEST_F(Waiting, PrivateSwitchesFlipTheSettings) {
    gs.installAudio();
    gs.settings().setSound(true);
    gs.settings().setMusic(false);
    // Muted although the setting is off as well, so the check after the press shows that switching
    // music on also lifts the mute.
    gs.BgSfx->setMute(true);  // the table muted it
    Ludo_MatchMakingPrivate w;
    w.Init(table(2));
    EXPECT_TRUE(w.SoundOn->isVisibleTo(&w));
    EXPECT_TRUE(w.musicOff->isVisibleTo(&w));
    w.onButton("sound");
    w.onButton("music");
    EXPECT_FALSE(gs.settings().sound());
    EXPECT_TRUE(gs.settings().music());
    EXPECT_TRUE(w.SoundOff->isVisibleTo(&w));
    EXPECT_TRUE(w.musicOn->isVisibleTo(&w));
    // Music switched on here plays at once.
    EXPECT_FALSE(gs.BgSfx->mute());
    EXPECT_TRUE(gs.BgSfx->isPlaying());
    w.onButton("music");
    EXPECT_TRUE(gs.BgSfx->mute());
}

TEST_F(Waiting, ShareTakesAScreenshotAfterTheFrameAndOpensTheSheetASecondLater) {
    QTemporaryDir root;
    // Pictures go under a temporary directory that is removed when root leaves scope. The root is
    // therefore put back at the end of the test, and so is the sheet, which is a local object too.
    DeviceInfo::setRootForTests(root.path());
    RecordingShareSheet sheet;
    ShareSheet::set(&sheet);

    Ludo_MatchMakingPrivate w;
    w.resize(450, 800);
    w.Init(table(2, true));
    w.Show(true);
    w.onButton("tele");
    // Pressed before the clock moves, so both requests wait for the same frame. Each one must
    // still reach the sheet on its own.
    w.onButton("share");
    // Enough for the frame and the picture, but short of the second after which the sheet opens.
    // That is why the file exists while nothing has been shared yet.
    Engine::get().advance(0.1);
    const QStringList shots = QDir(DeviceInfo::picturesPath()).entryList({"*Screenshots.png"});
    ASSERT_FALSE(shots.isEmpty());
    EXPECT_TRUE(QRegularExpression("^\\d{8}_\\d{6}Screenshots\\.png$").match(shots[0]).hasMatch())
        << qPrintable(shots[0]);
    EXPECT_TRUE(sheet.shared.empty());
    Engine::get().advance(1.0);
    // The requests arrive in the order of the presses: the Telegram one first, then the general
    // one, which names no target package.
    ASSERT_EQ(sheet.shared.size(), 2u);
    const ShareRequest& tele = sheet.shared[0];
    EXPECT_TRUE(QFileInfo(tele.file).exists());
    EXPECT_EQ(QFileInfo(tele.file).absolutePath(), QFileInfo(DeviceInfo::picturesPath()).absoluteFilePath());
    EXPECT_EQ(tele.subject, DeviceInfo::productName() + DeviceInfo::appVersion());
    EXPECT_EQ(tele.targetPackage, "org.telegram.messenger");
    // Only the beginning and the end of the text are fixed here; what stands between them may
    // change without breaking the test.
    EXPECT_TRUE(tele.text.startsWith("Play Kestrow with me! \n Room Code: 739104 \n  Start Game > Play with Friends"));
    EXPECT_TRUE(tele.text.endsWith(" \n Android: " + gs.getShareRateUrl()));
    EXPECT_TRUE(sheet.shared[1].targetPackage.isEmpty());

    ShareSheet::set(nullptr);
    DeviceInfo::setRootForTests({});
}

TEST_F(Waiting, PictureOfAFilledWaitingScreen) {
    Theme::apply();
    UiArt::install();
    Ludo_MatchMakingPrivate w;
    w.resize(450, 800);
    w.Init(table(4, true));
    w.Show(true);
    for (auto [id, name] : {std::pair{"me", "Asha"}, {"a", "Ravi Kumar"}, {"b", "Meena"}})
        w.AddPlayer(player(id, name));
    Engine::get().advance(0.2);
    const QImage img = w.grab().toImage();
    // The picture is kept for a person to look at. The test itself only checks that it was saved
    // and, further down, that it is not blank.
    ASSERT_TRUE(img.save(testenv::artifactDir() + "/waiting_private.png"));

    Ludo_MatchMaking pub;
    pub.resize(450, 800);
    pub.Init(table(2));
    pub.Show(true);
    pub.AddPlayer(player("me", "Asha"));
    Engine::get().advance(0.2);
    ASSERT_TRUE(pub.grab().toImage().save(testenv::artifactDir() + "/waiting_public.png"));
    // Not an empty frame: the cards and labels leave many colours.
    QSet<QRgb> colours;
    // Every seventh pixel in both directions is enough: a 450 by 800 picture gives 65 x 115 = 7475
    // samples.
    for (int y = 0; y < img.height(); y += 7)
        for (int x = 0; x < img.width(); x += 7) colours.insert(img.pixel(x, y));
    EXPECT_GT(colours.size(), 40);
}

TEST_F(Waiting, PrivateScreenReadsTheDispatchersTableAndSeats) {
    // The dispatcher has to take the table before the screen exists, because Init and AddPlayer
    // without arguments read from it.
    Ludo_ServerEvents events;
    events.SocketHandler_OnSocketResponse(Json::parse(R"({"en":"GT","game":"ludo","status":"success","data":{
        "_id":"t7","ms":2,"bv":1000,"modeType":4,"gameMode":"quick","isPractice":true,"_ip":1,
        "privateTableCode":"552211","creatore":{"_id":"me","userName":"Asha"},
        "pi":[{"_id":"me","si":1,"name":"Asha","referralCode":"A1"}]}})"));
    Ludo_MatchMakingPrivate w;
    w.Init();
    // One call for each player already in the dispatcher's list, which is one here.
    for (std::size_t i = 0; i < events.ludoplayerInfoList.size(); ++i) w.AddPlayer();
    EXPECT_EQ(w.entryLbl->text(), "Full > Quick > Entry Amount: " + Format::number(1000));
    EXPECT_EQ(w.roomCode->text(), "552211");
    EXPECT_EQ(w.players.size(), 2u);
    EXPECT_TRUE(w.privateTable->isVisibleTo(&w));
    EXPECT_FALSE(w.playGround->isVisibleTo(&w));
    // The creator sits alone at a table of two, so there is nobody to start with yet.
    EXPECT_FALSE(w.btnPlay->isVisibleTo(&w));

    // A second player joins the dispatcher's list: the creator may start.
    events.ludoplayerInfoList.emplace_back(Json{{"_id", "b"}, {"si", 0}, {"name", "Ravi"}});
    // Without an argument the call picks up the entry just added, as the cards below show.
    w.AddPlayer();
    EXPECT_EQ(cards(w), (QStringList{"me", "b"}));
    EXPECT_TRUE(w.btnPlay->isVisibleTo(&w));
    w.onButton("gameStart");
    ASSERT_EQ(sentData("startLudoPrivateGame").size(), 1u);
    EXPECT_EQ(sentData("startLudoPrivateGame")[0].dump(), R"({"tbid":"t7"})");
}

namespace {
// The private room as the table shows it in a real window, which sets the scale from its size.
struct PrivateRoomWindow : LudoTableFixture {
    // A friends table of `ms` seats with `seated` players, "me" first; a public
    // table when not `isPrivate`.
    void privateTable(int ms, int seated, bool creator, bool isPrivate = true) {
        Json pi = Json::array();
        // Four names, so seated must not exceed 4. Player 0 is "me" and the rest are p1 to p3.
        const char* names[] = {"Asha", "Ravi Kumar", "Meena", "Farah"};
        for (int i = 0; i < seated; ++i)
            pi.push_back({{"_id", i == 0 ? std::string("me") : "p" + std::to_string(i)},
                          {"si", i},
                          {"name", names[i]},
                          {"referralCode", "RC" + std::to_string(4100 + i)}});
        // The creator is "me" or p1, so a guest's table needs at least two seated players for the
        // creator to be among them. The _ip flag decides whether the private or the public screen
        // opens.
        Json t = {{"_id", "pt1"},
                  {"ms", ms},
                  {"bv", 1000},
                  {"modeType", 4},
                  {"gameMode", "classic"},
                  {"isPractice", true},
                  {"_ip", isPrivate ? 1 : 0},
                  {"privateTableCode", "739104"},
                  {"creatore", {{"_id", creator ? "me" : "p1"}, {"userName", creator ? "Asha" : "Ravi Kumar"}}},
                  {"pi", pi},
                  {"tst", ""}};
        feed("GT", t.dump());
        // The clock brings the screen up, then Qt's own queue is emptied so that layout and resize
        // events have arrived before a test measures anything.
        Engine::get().advance(0.3);
        QCoreApplication::processEvents();
    }
    // Looked up again at each use, since a new table may bring a new room. A pointer kept from
    // before privateTable could be stale.
    static Ludo_MatchMakingPrivate* room() { return Ludo_MatchMakingPrivate::Inst.data(); }
    // A failed ASSERT in here ends only this helper; the calling test goes on.
    void shot(const QString& name) {
        QCoreApplication::processEvents();
        ASSERT_TRUE(win->grab().save(testenv::artifactDir() + "/" + name + ".png"));
    }
};
}  // namespace

// Opened at the default size and then on a small phone, opened on the phone from
// the start, and in a window of another shape: the room fits every time.
TEST_F(PrivateRoomWindow, RoomIsWholeAtBothSizes) {
    struct Case {
        int ms, seated;
        bool creator;
        const char* name;
    };
    for (Case c : {Case{2, 2, true, "waiting_private_2"},
                   {4, 3, true, "waiting_private_4"},
                   {4, 3, false, "waiting_private_4_guest"}}) {
        SCOPED_TRACE(c.name);
        // The previous round left the window at 600x640, so each round has to put the default size
        // back first.
        win->resize(450, 800);
        privateTable(c.ms, c.seated, c.creator);
        ASSERT_TRUE(room() && room()->isVisible());
        // One or the other, never both: the creator gets the key and a guest the message.
        EXPECT_EQ(room()->btnPlay->isVisible(), c.creator);
        EXPECT_EQ(room()->oppStartgameMsgTxt->isVisible(), !c.creator);
        shot(c.name);
        {
            SCOPED_TRACE("450x800");
            waitingfit::expectWholeAndApart(room(), win.get());
        }
        win->resize(360, 640);
        Engine::get().advance(0.2);
        shot(QString(c.name) + "_360");
        {
            SCOPED_TRACE("resized to 360x640");
            waitingfit::expectWholeAndApart(room(), win.get());
        }
        // The same table again, now opened in a window that is already small. The check before it
        // covered a room that was open while the window shrank, which is another way to arrive at
        // the scale.
        privateTable(c.ms, c.seated, c.creator);
        {
            SCOPED_TRACE("opened at 360x640");
            waitingfit::expectWholeAndApart(room(), win.get());
        }
        // A window of another shape: wider than tall for its height.
        win->resize(600, 640);
        Engine::get().advance(0.2);
        {
            SCOPED_TRACE("600x640");
            waitingfit::expectWholeAndApart(room(), win.get());
        }
    }
}

namespace {
// How many of the room's shown labels and buttons have a text that `reads`.
int shownReading(QWidget* room, const std::function<bool(const QString&)>& reads) {
    // Each matching widget adds 1, as a true bool counts as one. QLabel and QPushButton do not
    // derive from each other, so nothing is counted twice.
    int n = 0;
    for (auto* l : room->findChildren<QLabel*>()) n += l->isVisible() && reads(l->text());
    for (auto* b : room->findChildren<QPushButton*>()) n += b->isVisible() && reads(b->text());
    return n;
}
}  // namespace

// The creator has one way to start, the others read once who starts it, and
// the countdown runs in one place.
TEST_F(PrivateRoomWindow, EachStartTextShowsOnce) {
    privateTable(2, 2, true);
    // Both wordings are counted together, so a second way to start would fail the test even under
    // the other name.
    EXPECT_EQ(shownReading(room(), [](const QString& t) { return t == "PLAY" || t == "Start Game"; }), 1);
    privateTable(2, 2, false);
    EXPECT_EQ(shownReading(room(), [](const QString& t) { return t.endsWith("will start the game"); }), 1);
    feed("RTS", R"({"rts":5,"qId":"PQ-1"})");
    // Less than a second, so the countdown still reads 5.
    Engine::get().advance(0.2);
    EXPECT_EQ(shownReading(room(), [](const QString& t) { return t == "5"; }), 1);
}

// The states the pictures above don't show, on the small phone: the private
// room's countdown (its second line shares the top row with the switches) and
// the public room.
TEST_F(PrivateRoomWindow, CountdownAndPublicRoomFitASmallPhone) {
    win->resize(360, 640);
    privateTable(4, 4, true);
    feed("RTS", R"({"rts":5,"qId":"PQ-1"})");
    Engine::get().advance(0.2);
    // Stops here if the countdown is not running, since the picture and the fit check would
    // otherwise judge the wrong state.
    ASSERT_TRUE(room()->isTimerRunning);
    EXPECT_TRUE(room()->timerText->isVisible());
    shot("waiting_private_countdown_360");
    {
        SCOPED_TRACE("countdown");
        waitingfit::expectWholeAndApart(room(), win.get());
    }

    // The last argument makes this a public table, so the other waiting screen comes up. With two
    // of four seated it is still searching.
    privateTable(4, 2, false, false);
    ASSERT_TRUE(Ludo_MatchMaking::Inst && Ludo_MatchMaking::Inst->isVisible());
    EXPECT_TRUE(Ludo_MatchMaking::Inst->search4->isVisible());
    shot("waiting_public_360");
    {
        SCOPED_TRACE("public");
        waitingfit::expectWholeAndApart(Ludo_MatchMaking::Inst, win.get());
    }
}
