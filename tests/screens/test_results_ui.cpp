// The Ludo results screen: places, prizes, statistics, the small board and
// the buttons, opened live and from the history.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "TableSideTest.h"
#include "TestEnv.h"
#include "core/AudioFX.h"
#include "core/Format.h"
#include "core/ScreenRegistry.h"
#include "core/Theme.h"
#include "core/UiArt.h"
#include "ludo_online/Ludo_ServerEvents.h"
#include "ludo_online/Ludo_WinUI.h"
#include "ludo_online/TableLook.h"

namespace {
// Opens the Ludo results screen from JSON and checks the texts, rows and small board it builds.
// open() makes the screen on a plain widget, sizes it and hands it the parsed result, and the
// tests then read its public members. Some tests come in through feed() instead, the way a server
// message arrives, and two tests check row building and header text without the fixture. The
// current screen is reachable through Ludo_WinUI::Inst, so a test that needs several closes or
// deletes the one it has before it opens the next.
struct Results : TableSideTest {
    // Being a member of the derived fixture, layer is destroyed before the base fixture's gs, and
    // the screens still parented to it go with it.
    QWidget layer;
    Results() { layer.resize(450, 800); }
    // history defaults to true, so a test that wants live results must pass false. The layer is
    // not shown here, which is why the tests ask isVisibleTo(ancestor): isVisible() would be false
    // for everything inside a window that is not on screen.
    Ludo_WinUI* open(const std::string& result, bool history = true, int ms = 4) {
        auto* w = Ludo_WinUI::Create(&layer, ms);
        w->resize(450, 800);
        w->OpenWinUI(Json::parse(result), history);
        return w;
    }
    // Reads the names in the order of renders, so one comparison checks both the sorting and the
    // number of rows.
    static QStringList order(const Ludo_WinUI& w) {
        QStringList out;
        for (auto* r : w.renders) out << r->playerName->text();
        return out;
    }
};

// A fragment without outer braces or a trailing comma: it is spliced in as the last field of our
// player's object, and the caller writes the closing brace.
const char* kStat = R"("stat":{"gamePlayed":10,"gameWon":4,"killOpp":7,"killedByOpp":3})";
}  // namespace

TEST_F(Results, SecondPlaceCountsTheWinAndCelebrates) {
    auto* w = open(std::string(R"({"gameMode":"classic","modeType":2,"pi":[
        {"_id":"a","si":1,"name":"Ana","isWin":true,"winPosition":1,"userWinnerChips":900},
        {"_id":"me","si":0,"name":"Me","isWin":true,"winPosition":2,"userWinnerChips":100,)") +
                   kStat + R"(},
        {"_id":"b","si":2,"name":"Bo","winPosition":3}]})");
    EXPECT_EQ(w->title->text(), "Second Winner");
    // The title shows for second place here; the test for first place further down expects it
    // hidden.
    EXPECT_TRUE(w->title->isVisibleTo(w));
    EXPECT_TRUE(w->effectsPlaying());
    // This match is added to the stored numbers: the win makes 4 + 1 = 5 won, and 10 + 1 played
    // less those 5 leaves 6 lost.
    EXPECT_EQ(w->wonGame->text(), "5");
    EXPECT_EQ(w->loseGame->text(), "6");
    EXPECT_EQ(w->killByYou->text(), "3");  // times captured: a count, with no sign
    EXPECT_EQ(w->yourKilled->text(), "7");
    EXPECT_EQ(order(*w), (QStringList{"Ana", "Me", "Bo"}));
    // Both Ana and Me have won, yet winnerObj shows on row 1 alone, so it marks our own row and
    // not the winner's.
    EXPECT_TRUE(w->renders[1]->winnerObj->isVisibleTo(w->renders[1]));
    EXPECT_FALSE(w->renders[0]->winnerObj->isVisibleTo(w->renders[0]));
    EXPECT_EQ(w->renders[1]->crownRank, 2);
}

// Our player loses in these cases, so won stays as stored and lost is played + 1 - won. The input
// may be negative, text, fractional, huge or missing, and the screen must still show plain counts.
TEST_F(Results, StatisticsAreCountsNeverBelowZero) {
    struct Case {
        const char* stat;
        const char* won;
        const char* lost;
        const char* timesCaptured;
        const char* pawnsCaptured;
    };
    // Negative input shows that the limit at zero applies to the result: with -4 played, -4 + 1
    // leaves the lost count below zero and it reads 0, whereas raising -4 to 0 first would give 1.
    // Numbers in text are read, so 12 + 1 - 5 = 8. Fractions are cut, not rounded: 6.9 and 2.5
    // become 6 and 2, giving 6 + 1 - 2 = 5. A value too large for a count, like 1e300, and text
    // that is no number both read as 0.
    const Case cases[] = {
        {R"({"gamePlayed":0,"gameWon":0,"killOpp":9,"killedByOpp":7})", "0", "1", "7", "9"},
        {R"({"gamePlayed":-4,"gameWon":-2,"killOpp":-1,"killedByOpp":-9})", "0", "0", "0", "0"},
        {R"({"gamePlayed":"12","gameWon":"5","killOpp":"3","killedByOpp":"2"})", "5", "8", "2", "3"},
        {R"({"gamePlayed":6.9,"gameWon":2.5,"killOpp":4.8,"killedByOpp":1e300})", "2", "5", "0", "4"},
        {R"({"killOpp":"lots"})", "0", "1", "0", "0"},
    };
    for (const Case& c : cases) {
        auto* w = open(std::string(R"({"gameMode":"classic","modeType":4,"pi":[
            {"_id":"a","si":1,"name":"Ana","isWin":true,"winPosition":1,"userWinnerChips":90},
            {"_id":"me","si":0,"name":"Me","winPosition":2,"stat":)") +
                       c.stat + "}]}");
        EXPECT_EQ(w->wonGame->text(), c.won) << c.stat;
        EXPECT_EQ(w->loseGame->text(), c.lost) << c.stat;
        EXPECT_EQ(w->killByYou->text(), c.timesCaptured) << c.stat;
        EXPECT_EQ(w->yourKilled->text(), c.pawnsCaptured) << c.stat;
        // The screen is removed before the next case opens its own, so no case reads counts left
        // by the one before.
        delete w;
    }
}

// The stored numbers contradict each other on purpose, with more wins than games: 3 + 1 - 5 is -1,
// which has to appear as 0.
TEST_F(Results, ALossCountsAGamePlayedAndNoWin) {
    auto* w = open(std::string(R"({"gameMode":"quick","modeType":1,"pi":[
        {"_id":"a","si":1,"name":"Ana","isWin":true,"winPosition":1,"userWinnerChips":190},
        {"_id":"me","si":0,"name":"Me","winPosition":2,"stat":{"gamePlayed":3,"gameWon":5,"killOpp":0}}]})"),
                   true, 2);
    EXPECT_EQ(w->title->text(), "You Lost");
    EXPECT_TRUE(w->title->isVisibleTo(w));
    EXPECT_FALSE(w->effectsPlaying());
    EXPECT_EQ(w->wonGame->text(), "5");
    EXPECT_EQ(w->loseGame->text(), "0");  // played + 1 - won, not below 0
    // killedByOpp is missing from this stat object, and a missing count shows as 0.
    EXPECT_EQ(w->killByYou->text(), "0");
    Ludo_WinnerRend* mine = w->renders[1];
    // A losing row puts a word where the prize would stand, so the chips and the crown must both
    // be hidden.
    EXPECT_EQ(mine->lbl->text(), "Lost");
    EXPECT_FALSE(mine->chipsText->isVisibleTo(mine));
    EXPECT_FALSE(mine->crown->isVisibleTo(mine));
}

// "win" outranks "isWin" and "winPosition". Our row says win true, isWin false and position 3, and
// still comes before Bo, who has isWin true and position 2.
TEST_F(Results, OnlyWinTrueSortsFirstAndHidesTheTitle) {
    auto* w = open(R"({"gameMode":"classic","modeType":4,"pi":[
        {"_id":"b","si":1,"name":"Bo","isWin":true,"winPosition":2,"userWinnerChips":12.5},
        {"_id":"me","si":0,"name":"Me","win":true,"isWin":false,"winPosition":3,"userWinnerChips":100}]})",
                   true, 2);
    EXPECT_EQ(order(*w), (QStringList{"Me", "Bo"}));
    EXPECT_EQ(w->renders[0]->crownRank, 1);
    // The place is raised to 1 along with the crown, although the data says 3, and first place is
    // the one for which the title stays hidden.
    EXPECT_EQ(w->place, 1);
    EXPECT_FALSE(w->title->isVisibleTo(w));
    EXPECT_EQ(w->renders[0]->chipsText->text(), Format::number(100));
    EXPECT_EQ(w->renders[1]->chipsText->text(), "12.50");
}

// Builds single rows from JSON without a results screen. The rows carry no "_id", so what is
// checked depends on the outcome fields alone.
TEST(ResultRow, OutcomeLabelsAndPlaces) {
    GS gs;
    gs.session().setId("me");
    struct Case {
        const char* row;
        const char* lbl;
        bool chipsShown, crown;
        int place;
    };
    // A win with a prize shows the chips and no label, while a win worth 0 chips falls back to the
    // word "Won". A position that is missing or 0 becomes place 4, even for a winner, who keeps
    // the crown. autoLeave changes the label of a player who left from "Left" to "Auto Exit".
    const Case cases[] = {
        {R"({"isWin":true,"winPosition":1,"userWinnerChips":40})", "", true, true, 1},
        {R"({"isWin":true,"winPosition":1,"userWinnerChips":0})", "Won", false, true, 1},
        {R"({"winPosition":2})", "Lost", false, false, 2},
        {R"({"left":true})", "Left", false, false, 4},
        {R"({"left":true,"autoLeave":true})", "Auto Exit", false, false, 4},
        {R"({"isWin":true,"winPosition":0,"userWinnerChips":5})", "", true, true, 4},
    };
    for (const Case& c : cases) {
        // parent must be declared before row. Locals are destroyed in reverse order, so row leaves
        // its parent first; the other way round the parent would try to delete a child that lives
        // on the stack.
        QWidget parent;
        Ludo_WinnerRend row(&parent);
        row.Init(ResultRow::from(Json::parse(c.row)), true);
        EXPECT_EQ(row.lbl->text(), c.lbl) << c.row;
        EXPECT_EQ(row.chipsText->isVisibleTo(&row), c.chipsShown) << c.row;
        EXPECT_EQ(row.crown->isVisibleTo(&row), c.crown) << c.row;
        EXPECT_EQ(row.winnerNumber, c.place) << c.row;
    }
    // Amounts with a fraction get exactly two decimals, and whole amounts go through
    // Format::number without any.
    EXPECT_EQ(Ludo_WinnerRend::prizeText(12.5), "12.50");
    EXPECT_EQ(Ludo_WinnerRend::prizeText(0.1), "0.10");
    EXPECT_EQ(Ludo_WinnerRend::prizeText(100), Format::number(100));
}

TEST_F(Results, SmallBoardPutsOurColourInSlotZeroAndLeaversWithoutPawns) {
    // Slots count seats onward from ours, modulo 4. We sit at 2, so seat 3 goes to slot 1, and
    // seat 0 goes to slot 2 because (0 - 2 + 4) % 4 = 2. A player under "leaveUser" takes a slot
    // by the same rule.
    auto* w = open(R"({"gameMode":"classic","modeType":4,"pi":[
        {"_id":"me","si":2,"color":"green","isWin":true,"winPosition":1,"userWinnerChips":50,"dvp":[56,56,57,20]},
        {"_id":"a","si":3,"dvp":[-1,-1,5,6]}],
        "leaveUser":[{"_id":"b","si":0,"autoLeave":true,"dvp":[1,2,3,4]}]})");
    // Green sits in slot 0; the others follow in board order.
    const UserType expect[4] = {UserType::Green, UserType::Yellow, UserType::Blue, UserType::Red};
    for (int s = 0; s < 4; ++s) EXPECT_EQ(w->miniSeats[size_t(s)].userType, expect[s]) << s;
    EXPECT_EQ(w->miniSeats[0].player.userID, "me");
    EXPECT_EQ(w->miniSeats[1].player.userID, "a");
    EXPECT_EQ(w->miniSeats[2].player.userID, "b");
    EXPECT_TRUE(w->miniSeats[2].left);
    // Two seats with four pawns each. This is an ASSERT because the next check indexes into the
    // list. Our pawns come first, so index 2 is the one given as 57.
    ASSERT_EQ(w->pawns.size(), 8u);  // the leaver has none
    EXPECT_EQ(w->pawns[2].pathIndex, 56);  // the extra ring cell counts as home
    // The player who left is not in "pi", yet gets a row, placed after those who stayed.
    EXPECT_EQ(w->renders.back()->lbl->text(), "Auto Exit");
}

TEST_F(Results, SmallBoardDrawsCrownsAndLeaverMarks) {
    // The crown's gold appears nowhere else on the small board.
    const auto crownPixels = [](QWidget* board) {
        // grab() renders the widget into a pixmap even though it is not on screen. Colours are
        // compared exactly, so blended edge pixels do not count, which is why the tests ask only
        // for more than zero or for none.
        const QImage img = board->grab().toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += QColor(img.pixel(x, y)) == QColor(0xff, 0xc8, 0x2e);
        return n;
    };
    // Pixels of the plain seat colour in the corner of slot 2 (top right); the
    // leaver mark veils the whole corner.
    const auto plainCorner = [](QWidget* board) {
        // The corner is measured from the shorter side. For a 200 pixel board it starts at x =
        // 120, y = 0 and is 80 by 80.
        const int s = std::min(board->width(), board->height());
        const QImage img = board->grab().toImage().copy(int(s * 0.6), 0, int(s * 0.4), int(s * 0.4));
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += QColor(img.pixel(x, y)) == look::seatColor(int(UserType::Green));
        return n;
    };
    // The same two seats are used for both boards below, so the only difference between them is
    // whether player b is still seated or has left.
    const std::string seats = R"({"_id":"me","si":0,"isWin":true,"winPosition":2},{"_id":"a","si":1,"winPosition":3})";
    auto* w = open(R"({"gameMode":"classic","ms":4,"pi":[)" + seats + R"(,{"_id":"b","si":2}]})");
    EXPECT_EQ(w->miniSeats[0].place, 2);
    EXPECT_EQ(w->miniSeats[1].place, 0);  // a place without a win is no crown
    EXPECT_GT(crownPixels(w->miniBoard()), 0);
    EXPECT_GT(plainCorner(w->miniBoard()), 0);
    w->closeNow();
    auto* left = open(R"({"gameMode":"classic","ms":4,"pi":[)" + seats + R"(],"leaveUser":[{"_id":"b","si":2}]})");
    EXPECT_EQ(plainCorner(left->miniBoard()), 0);
    left->closeNow();
    // Nobody has won here. Finding no gold shows that the pixels counted earlier came from the
    // crown and not from the board itself.
    auto* none = open(R"({"gameMode":"classic","ms":4,"pi":[{"_id":"me","si":0},{"_id":"a","si":1}]})");
    EXPECT_EQ(crownPixels(none->miniBoard()), 0);
}

// The slot is worked out modulo the seats of the table and not the number of players. With three
// players, 3 % 3 would be 0, our own slot; with four seats, seat 3 stays at slot 3 and slot 2 is
// left empty.
TEST_F(Results, SeatsArePlacedByTheTablesSeatCount) {
    // A four-seat table played by three: seat 3 must not land on our slot.
    const std::string three = R"({"gameMode":"classic","modeType":4,"ms":4,"pi":[
        {"_id":"me","si":0},{"_id":"a","si":1},{"_id":"b","si":3}]})";
    auto* w = open(three);
    EXPECT_EQ(w->miniSeats[0].player.userID, "me");
    EXPECT_EQ(w->miniSeats[1].player.userID, "a");
    EXPECT_EQ(w->miniSeats[3].player.userID, "b");
    EXPECT_FALSE(w->miniSeats[2].shown);
    w->closeNow();

    // Two seats: the opponent faces us in slot 2, whatever his seat index.
    auto* two = open(R"({"gameMode":"quick","ms":2,"pi":[{"_id":"a","si":0},{"_id":"me","si":1}]})", true, 2);
    EXPECT_EQ(two->miniSeats[0].player.userID, "me");
    EXPECT_EQ(two->miniSeats[2].player.userID, "a");
    // Without "dvp" the pawns start where the mode puts them.
    EXPECT_EQ(two->pawns[0].pathIndex, 0);
    // Pawns 0 and 2 belong to the same seat, so quick mode starts one player's pawns at different
    // places.
    EXPECT_EQ(two->pawns[2].pathIndex, -1);
}

// 6 % 4 is 2, so wrapping the index would overwrite player a. The seat is dropped instead,
// together with its pawns: 8 pawns remain, and path index 9, given to x alone, must not turn up
// among them.
TEST_F(Results, ASeatPastTheBoardTakesNoOtherSeatsPlace) {
    // Seat 6 of a four-seat table would fall on seat 2's slot.
    auto* w = open(R"({"gameMode":"classic","ms":4,"pi":[
        {"_id":"me","si":0},{"_id":"a","si":2,"dvp":[1,1,1,1]},{"_id":"x","si":6,"dvp":[9,9,9,9]}]})");
    EXPECT_EQ(w->miniSeats[2].player.userID, "a");
    EXPECT_FALSE(w->miniSeats[1].shown);
    EXPECT_FALSE(w->miniSeats[3].shown);
    ASSERT_EQ(w->pawns.size(), 8u);
    for (const auto& p : w->pawns) EXPECT_NE(p.pathIndex, 9);
}

TEST(ResultHeader, LiveAndHistoryForms) {
    struct Case {
        bool history, priv;
        int pawns;
        const char* code;
        const char* mode;
        const char* mode2;
    };
    // A usable room code selects the first form, even for a past game that is not marked private.
    // An empty code and the literal text "null" both count as no code and give the "Play Online"
    // form. Four pawns read "Full", and fewer read as a number with G.
    const Case cases[] = {
        {true, false, 4, "ABC123", "Full > Classic > Room Code: ABC123", ""},
        {true, false, 2, "null", "", "Play Online > 2G > Classic"},
        {true, false, 2, "", "", "Play Online > 2G > Classic"},
        {false, true, 1, "998877", "1G > Classic > Room Code: 998877", ""},
        {false, false, 3, "", "", "Play Online > 3G > Classic"},
    };
    for (const Case& c : cases) {
        const auto h = Ludo_WinUI::headerFor(c.history, c.priv, c.pawns, "classic", c.code);
        EXPECT_EQ(h.mode, c.mode) << c.mode << c.mode2;
        EXPECT_EQ(h.mode2, c.mode2) << c.mode << c.mode2;
        // The first line is shown exactly when it has text, so the two forms do not appear
        // together.
        EXPECT_EQ(h.modeShown, QString(c.mode) != "") << c.mode;
    }
}

TEST_F(Results, OneRowHidesTheSecondRowView) {
    auto* w = open(R"({"gameMode":"classic","pi":[{"_id":"me","si":0,"isWin":true,"winPosition":1}]})", true, 2);
    ASSERT_EQ(w->renders.size(), 1u);
    int shown = 0;
    // findChildren also returns row views that exist but are hidden, which renders does not list.
    // Each bool adds 0 or 1, so the sum is the number of visible rows.
    for (auto* r : w->findChildren<Ludo_WinnerRend*>()) shown += r->isVisibleTo(w);
    EXPECT_EQ(shown, 1);
}

TEST_F(Results, PlayAgainLeaveAndTheNextMatch) {
    Ludo_ServerEvents events;
    // The table id tb9 enters through these messages. The result JSON below has no table id, so
    // the id in the playAgain request can come only from here.
    feed("GT", R"({"_id":"tb9","ms":2,"gameMode":"classic","modeType":1,"pi":[{"_id":"me","si":0}]})");
    events.SocketHandler_OnSocketResponse(Json::parse(
        R"({"en":"GT","game":"ludo","status":"success","data":{"_id":"tb9","ms":2,"pi":[{"_id":"me","si":0}]}})"));
    ScreenRegistry::answer(&gs, "ludoTableOpen", [] { return true; });
    const std::string result = R"({"gameMode":"classic","pi":[{"_id":"me","si":0,"isWin":true,"winPosition":1}]})";

    auto* live = open(result, false, 2);
    EXPECT_TRUE(live->playAgainBtn->isVisibleTo(live));
    // Asking to play again sends the request and leaves the screen up: it is still the one entry
    // on the stack afterwards.
    live->onButton("playAgain");
    ASSERT_EQ(sentData("playAgain").size(), 1u);
    EXPECT_EQ(sentData("playAgain")[0].dump(), R"({"tbId":"tb9"})");
    EXPECT_EQ(gs.screenUIStack.size(), 1u);
    // The next match's countdown closes it at once.
    Ludo_WinUI::CloseForNextMatch();
    EXPECT_TRUE(gs.screenUIStack.empty());
    // Objects deleted later are freed by an event loop, and none runs here. Sending the deferred
    // deletes by hand frees the screen, after which Inst reads as null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Ludo_WinUI::Inst);

    // Leaving from live results asks the server and brings the muted music back;
    // from the history it only closes.
    gs.installAudio();
    // Music is muted first, so the check after the exit proves that leaving switched it back on.
    gs.BgSfx->setMute(true);
    live = open(result, false, 2);
    live->onButton("exit");
    EXPECT_EQ(sentData("leaveTable").size(), 1u);
    EXPECT_EQ(sentData("leaveTable")[0].dump(), "{}");
    EXPECT_FALSE(gs.BgSfx->mute());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* past = open(result, true, 2);
    // A past game offers no play again: the last live table is another one.
    EXPECT_FALSE(past->playAgainBtn->isVisibleTo(past));
    // Calls the handler directly, past the hidden button. The count stays at the 1 sent by the
    // live screen.
    past->onButton("playAgain");
    EXPECT_EQ(sentData("playAgain").size(), 1u);
    // The call for the next match leaves a history screen open, so a player reading an old game is
    // not interrupted.
    Ludo_WinUI::CloseForNextMatch();
    EXPECT_TRUE(Ludo_WinUI::Inst);
    past->OnClose();  // the back key
    // Still 1, from the live exit: closing a past game sends no leaveTable.
    EXPECT_EQ(sentData("leaveTable").size(), 1u);
    EXPECT_TRUE(gs.screenUIStack.empty());
}

// A second reply, such as one from a double tap, must not stack another screen. The pointer kept
// from the first reply has to equal Inst after the second.
TEST_F(Results, HistoryReplyOpensOneResultsScreen) {
    const std::string reply = R"({"game":"ludo","ms":2,"gameMode":"populer","modeType":2,"privateTableCode":"null",
        "pi":[{"_id":"me","si":0,"name":"Me","isWin":true,"winPosition":1,"userWinnerChips":75},{"_id":"x","si":1,"name":"X"}]})";
    feed("getCompleteGameHistory", reply);
    ASSERT_TRUE(Ludo_WinUI::Inst);
    Ludo_WinUI* first = Ludo_WinUI::Inst;
    EXPECT_TRUE(first->_isHistory);
    EXPECT_EQ(first->mode2->text(), "Play Online > 2G > Populer");
    EXPECT_FALSE(first->mode->isVisibleTo(first));
    feed("getCompleteGameHistory", reply);
    EXPECT_EQ(Ludo_WinUI::Inst.data(), first);
    // This screen was opened by the reply and not through open(), so the test deletes it itself.
    delete first;
}

TEST_F(Results, PictureOfTheResults) {
    Theme::apply();
    UiArt::install();
    const std::string result = std::string(R"({"gameMode":"classic","modeType":2,"ms":4,"pi":[
        {"_id":"a","si":1,"name":"Ravi Kumar","referralCode":"RK77","color":"red","isWin":true,"winPosition":1,"userWinnerChips":1710,"dvp":[56,56,30,-1]},
        {"_id":"me","si":0,"name":"Asha","referralCode":"AS12","color":"blue","isWin":true,"winPosition":2,"userWinnerChips":12.5,"dvp":[56,44,12,12],)") +
                               kStat + R"(},
        {"_id":"b","si":2,"name":"Meena","referralCode":"MN01","winPosition":3,"dvp":[3,-1,-1,8]}],
        "leaveUser":[{"_id":"c","si":3,"name":"Dev","referralCode":"DV9","autoLeave":true}]})";
    auto* w = open(result, false, 4);
    // Moves the animations on by a second before the grab, so the picture is not taken at the
    // first frame.
    Engine::get().advance(1.0);
    const QImage img = w->grab().toImage();
    ASSERT_TRUE(img.save(testenv::artifactDir() + "/results.png"));
    // Looks at one pixel in 49, every seventh across and down. More than 40 different colours
    // means the screen was really painted, since a blank or flat one would give just a few.
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); y += 7)
        for (int x = 0; x < img.width(); x += 7) colours.insert(img.pixel(x, y));
    EXPECT_GT(colours.size(), 40);
}
