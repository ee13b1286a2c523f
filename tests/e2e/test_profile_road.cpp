// A signed-in player's own profile and another player's, played through the
// whole program against the test peer and its picture server.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "ProgramRun.h"
#include "account/OppProfileUI.h"
#include "account/ProfilePicture.h"
#include "account/ProfileUI.h"
#include "core/IMGLoader.h"
#include "lobby/DashboardUI.h"
#include "ludo_online/LPlayUI.h"
#include "ludo_online/LPlayer.h"
#include "ludo_online/Ludo_MatchMaking.h"
#include "ludo_online/Ludo_ServerEvents.h"

namespace {
using testenv::serverEnvelope;

// Drives the running client through its profile screens and judges it both by its widgets and by
// the requests the peer logged. The fixture scripts the login reply and two profile records before
// the program starts, then waits for the dashboard, so a test begins signed in as u77. The first
// test's steps depend on their order, because it picks changeProfile requests by index: the avatar
// is 0 and the uploaded picture is 1.
Json loginReply() {
    return Json::parse(R"({"en":"GAME_LOGIN","status":"success","token":"tok-1","data":{"_id":"u77",
        "userName":"asha verma","mobile":"9876543210","countryCode":"IN","ult":"guest","chips":50000,
        "diamond":12,"referralCode":"ASH77","pp":"1"}})");
}

// Inner pairs that start with a string make the outer braces a JSON object, while the four -1
// values become an array.
Json seat(const char* id, int si, const char* name, const char* color) {
    return {{"_id", id}, {"si", si},      {"name", name},   {"referralCode", std::string(id) + "R"},
            {"pp", "1"}, {"chips", 9000}, {"color", color}, {"dvp", {-1, -1, -1, -1}}};
}

class ProfileRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.ok()) << peer.error().toStdString();
        peer.configPointsHere();
        peer.script("GAME_LOGIN", loginReply());
        peer.call("/_ctl/profile/set", {{"profiles",
                                         {{"u77", Json::parse(R"({"_id":"u77","userName":"asha verma","pp":"1",
                                             "chips":50000,"diamond":12,"referralCode":"ASH77","countryCode":"IN",
                                             "LudoStatastics":{"gamePlayed":10,"gameWon":4,"killOpp":3,"killedByOpp":5}})")},
                                          {"op1", Json::parse(R"({"_id":"op1","userName":"ravi","pp":"6",
                                             "chips":9000,"referralCode":"RAVI1","countryCode":"NP","if":0,
                                             "existingRq":false})")}}}});
        app.start([](Prefs& p) {
            p.setInt("session", 1);
            p.setString("mobile", "9876543210");
            p.save();
        });
        ASSERT_TRUE(waitFor([&] { return DashboardUI::Inst && DashboardUI::Inst->isVisible(); }, 20));
    }
    // The picker hook is static and outlives the fixture, so without this reset the next test
    // would inherit a lambda naming a deleted temporary file.
    void TearDown() override { ProfilePicture::pickFile = {}; }
    // The condition never holds, so waitFor runs for its full time; its false result is
    // deliberately ignored.
    void pause(double s) {
        waitFor([] { return false; }, s);
    }

    // The peer is declared first because the program is built on it, and reverse destruction then
    // ends the program before its server.
    Peer peer;
    ProgramRun app{peer};
};
}  // namespace

TEST_F(ProfileRoad, NameAvatarAndAnUploadedPictureReachTheHeader) {
    DashboardUI* dash = DashboardUI::Inst;
    app.click("profile");
    ASSERT_TRUE(waitFor([] { return ProfileUI::Inst && ProfileUI::Inst->opacity() >= 1; }, 10));
    ProfileUI* p = ProfileUI::Inst;
    // The scripted record holds no count of losses: 10 played minus 4 won must give 6.
    EXPECT_EQ(p->stats->loseGame->text(), "6");
    EXPECT_EQ(p->profileCountryName->text(), "India");

    // A new name.
    app.click("editname");
    ASSERT_TRUE(p->nameField->isVisible());
    p->nameField->clear();
    app.type(p->nameField, "Asha Rani");
    app.click("saveName");
    // The header shows just the first word of the name, while the profile screen shows it whole.
    ASSERT_TRUE(waitFor([&] { return dash->_userName->text() == "Asha"; }, 10));
    ASSERT_TRUE(waitFor([&] { return p->txt_ProfileName->text() == "Asha Rani"; }, 10));
    EXPECT_EQ(peer.receivedEvents("req", "UMP")[0]["data"].dump(), R"({"un":"Asha Rani"})");

    // An avatar from the grid.
    app.click("updatepicture");
    ASSERT_TRUE(waitFor([&] { return p->panelShown(); }, 5));
    // The cell's zero-based index is also the picture id sent, so cell 7 must give pp "7", unlike
    // the starting "1".
    QTest::mouseClick(p->cellList[7], Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return app.sent("changeProfile") == 1; }, 10));
    EXPECT_EQ(peer.receivedEvents("req", "changeProfile")[0]["data"].dump(), R"({"pp":"7"})");
    ASSERT_TRUE(waitFor([] { return GS::Inst->session().player().profilePicUrl == "7"; }, 5));

    // A picture from a file: a wide photo, cropped to its middle and sent at 128 x 128.
    QTemporaryDir dir;
    // Only columns 150 to 449 are painted red, which is exactly the middle 300 x 300 square, so a
    // crop taken elsewhere would leave dark pixels.
    QImage photo(600, 300, QImage::Format_RGB32);
    photo.fill(QColor("#1b1b1b"));
    for (int y = 0; y < 300; ++y)
        for (int x = 150; x < 450; ++x) photo.setPixelColor(x, y, QColor("#e53935"));
    const QString path = dir.filePath("me.png");
    ASSERT_TRUE(photo.save(path));
    ProfilePicture::pickFile = [path](const QString&) { return path; };
    app.click("gallery");
    ASSERT_TRUE(waitFor([&] { return app.sent("changeProfile") == 2; }, 15));
    const Json uploads = peer.call("/_ctl/profile/uploads");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0]["file"]["field"], "sampleFile");
    EXPECT_EQ(uploads[0]["file"]["contentType"], "image/png");
    EXPECT_TRUE(QString::fromStdString(uploads[0]["file"]["filename"]).endsWith(".png"));
    // The name listed for the upload must be the one sent as pp, which ties the stored file to the
    // profile change.
    EXPECT_EQ(peer.receivedEvents("req", "changeProfile")[1]["data"]["pp"], uploads[0]["name"]);
    // The header downloads the new picture from the picture server.
    QLabel* header = dash->profilePic;
    // The download arrives later, so the centre pixel is polled and a null image counts as not
    // ready. The red fill (229, 57, 53) passes both limits, while the dark grey (27, 27, 27) fails
    // the first.
    ASSERT_TRUE(waitFor(
        [&] {
            const QImage shown = header->pixmap().toImage();
            return !shown.isNull() && shown.pixelColor(shown.width() / 2, shown.height() / 2).red() > 200 &&
                   shown.pixelColor(shown.width() / 2, shown.height() / 2).green() < 90;
        },
        15));
    const QImage shown = header->pixmap().toImage();
    EXPECT_EQ(shown.size(), QSize(128, 128));
    // Column 3 of 128 tells a crop from a squeeze: cropped, it comes from about source column 157,
    // which is red; squeezed from the full 600, it would come from about column 14, which is dark.
    EXPECT_GT(shown.pixelColor(3, 64).red(), 200);  // the black sides were cropped away
    p->onButton("close");
    pause(0.6);
    app.shot("road_profile_header");
}

TEST_F(ProfileRoad, ASeatAtTheTableOpensTheOtherPlayerAndAddsABuddy) {
    peer.push(serverEnvelope("GT",
                             {{"_id", "tbl-9"},
                              {"ms", 2},
                              {"bv", 100},
                              {"gameMode", "classic"},
                              {"modeType", 4},
                              {"_ip", 0},
                              {"userTurnTimer", 30},
                              {"tst", ""},
                              {"pi", {seat("u77", 0, "asha", "red"), seat("op1", 1, "ravi", "green")}}},
                             "ludo"));
    // The table has to exist before the round messages that follow are pushed to it.
    ASSERT_TRUE(waitFor([] { return Ludo_ServerEvents::table() != nullptr; }, 10));
    peer.push(serverEnvelope("RTS", {{"rts", 3}, {"qId", "Q1"}}, "ludo"));
    peer.push(serverEnvelope("GameStart", Json::object(), "ludo"));
    ASSERT_TRUE(waitFor([&] { return app.broadcasts.contains("LudoPlay"); }, 10));
    // Matchmaking may be closed or already gone; either way it no longer covers the seat about to
    // be clicked.
    ASSERT_TRUE(waitFor([] { return !Ludo_MatchMaking::Inst || !Ludo_MatchMaking::Inst->isOpened; }, 10));
    LSubPlayer* ravi = nullptr;
    // The seat is found by player id, not position, and entries without a seat or player view are
    // skipped.
    for (LPlayer* s : Ludo_ServerEvents::table()->seats)
        if (s && s->_subPlayer && s->_subPlayer->_player._id == "op1") ravi = s->_subPlayer;
    ASSERT_TRUE(ravi);
    QTest::mouseClick(ravi, Qt::LeftButton);
    ASSERT_TRUE(waitFor([] { return OppProfileUI::Inst && OppProfileUI::Inst->opacity() >= 1; }, 10));
    OppProfileUI* o = OppProfileUI::Inst;
    EXPECT_EQ(peer.receivedEvents("req", "userProfile")[0]["data"].dump(), R"({"userId":"op1"})");
    EXPECT_EQ(o->parentWidget(), MainWindow::tableLayer());
    EXPECT_EQ(o->txt_ProfileName->text(), "ravi");
    // The seat message carries no country, so Nepal can only come from the NP in the profile
    // fetched for op1.
    EXPECT_EQ(o->profileCountryName->text(), "Nepal");
    // The chips stay hidden although the fetched record does hold 9000.
    EXPECT_FALSE(o->chipsBlock->isVisible());
    app.shot("road_opponent_profile");
    app.click("addBuddy");
    ASSERT_TRUE(waitFor([&] { return app.sent("addBuddy") == 1; }, 10));
    EXPECT_EQ(peer.receivedEvents("req", "addBuddy")[0]["data"].dump(), R"({"BuId":"op1"})");
    // Once the request is sent, neither adding nor removing is offered.
    EXPECT_FALSE(o->addBuddyObj->isVisible());
    EXPECT_FALSE(o->removeBuddyObj->isVisible());
}
