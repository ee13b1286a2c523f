// The own profile, other players' profiles and the country list, fed with
// server replies through the dispatcher; pictures of each for a person to look at.
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>

#include "LobbyFixture.h"
#include "Peer.h"
#include "ProgramEnv.h"
#include "TestEnv.h"
#include "account/AccountScreens.h"
#include "account/CountryCodes.h"
#include "account/OppProfileUI.h"
#include "account/ProfilePicture.h"
#include "account/ProfileUI.h"
#include "core/IMGLoader.h"
#include "core/ScreenRegistry.h"
#include "core/UiServices.h"

namespace {
// Server replies are handed straight to the response handler, the popup they open is worked
// through its button names and cells, and the requests it sends are read back by event name with
// sent(). The session is user u1. A record with that id opens the editable profile in the lobby,
// while another id, or an open table, leads to the read-only one. A second fixture adds a test
// peer as the picture server, so that choosing, uploading and setting a picture run from end to
// end.
Json ownRecord() {
    return Json::parse(R"({"_id":"u1","pp":"2","userName":"asha verma","chips":7250,"diamond":40,"cash":12.5,
        "referralCode":"R7X2","LudoStatastics":{"gamePlayed":10,"gameWon":4,"killOpp":9,"killedByOpp":2},
        "SnakeStatastics":{"gamePlayed":3,"gameWon":1,"climbLadder":5,"killedBySnake":8}})");
}
// buddy and pending go into "if" and "existingRq", which decide the buddy controls. The record
// carries chips on purpose, so a test can check that they stay hidden. It has no Snake & Ladder
// block, and 20 played with 15 won gives 5 lost.
Json otherRecord(int buddy, bool pending) {
    Json r = Json::parse(R"({"_id":"u9","pp":"5","userName":"Ravi","chips":900,"referralCode":"RV9",
        "countryCode":"GB-SCT","LudoStatastics":{"gamePlayed":20,"gameWon":15,"killOpp":30,"killedByOpp":11}})");
    r["if"] = buddy;
    r["existingRq"] = pending;
    return r;
}
}  // namespace

class ProfileScreens : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        provideAccountScreens();
        // The same id as in ownRecord(); this match is what makes a reply the own profile.
        gs->session().setId("u1");
        gs->session().setMobile("9876543210");
        gs->session().setPicture("2");
        GS::OpenScreenUI("Dashboard");
    }
    void TearDown() override {
        // Both hooks are static and would outlive the test, and a pickFile set by a fixture
        // captures that fixture, so they are emptied here.
        ProfilePicture::pickFile = {};
        Ui::linkOpener = {};
        LobbyTest::TearDown();
    }
    // Wraps the data in a success envelope and runs the handler directly, so tests can check the
    // effect on the next line without waiting.
    void reply(const QString& en, const Json& data) {
        gs->SocketHandler_OnSocketResponse(
            Json{{"en", ss(en)}, {"status", "success"}, {"message", "ok"}, {"data", data}});
    }
    // The popup comes with the reply, not with the open call, and the settle lets it finish
    // opening. The result can be null if nothing opened, so callers assert it before use.
    ProfileUI* openOwn(const Json& record = ownRecord()) {
        ScreenRegistry::open("profile");
        reply("userProfile", record);
        settle(0.5);
        return ProfileUI::Inst;
    }
    void shot(const QString& name) {
        // Lets pending layout and paint events run, so that the grab shows the current state.
        QCoreApplication::processEvents();
        EXPECT_TRUE(win->grab().save(testenv::artifactDir() + "/" + name + ".png"));
    }
};

TEST_F(ProfileScreens, DashboardKeyAsksAndTheReplyOpensTheOwnProfile) {
    press(dash->button("profile"));
    ASSERT_EQ(sent("userProfile").size(), 1u);
    EXPECT_EQ(sent("userProfile")[0], Json::parse(R"({"userId":"u1"})"));
    reply("userProfile", ownRecord());
    settle(0.5);
    ASSERT_TRUE(ProfileUI::Inst);
    ProfileUI* p = ProfileUI::Inst;
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->txt_ProfileName->text(), "asha verma");
    EXPECT_EQ(p->referralCodeText->text(), "ID : R7X2");
    EXPECT_EQ(p->txt_ProfileChips->text(), "7250");
    // Statistics: 10 played, 4 won; the captured count sits in the label named killByYou.
    EXPECT_TRUE(p->stats->ludoStat->isVisibleTo(p));
    EXPECT_EQ(p->stats->wonGame->text(), "4");
    // The record has no count of lost games; it is worked out as 10 played minus 4 won.
    EXPECT_EQ(p->stats->loseGame->text(), "6");
    EXPECT_EQ(p->stats->killByYou->text(), "2");
    EXPECT_EQ(p->stats->yourKilled->text(), "9");
    EXPECT_EQ(gs->session().gamesWon(), 4);
    // No country code: India, with its flag.
    EXPECT_EQ(p->profileCountryName->text(), "India");
    EXPECT_FALSE(p->profileCountryFlag->pixmap().isNull());
    // The record's balances reach the header.
    EXPECT_EQ(gs->session().player().chips, 7250);
    EXPECT_EQ(dash->_userChip->text(), "7250");
    EXPECT_TRUE(p->logOutOption->isVisible());
    shot("profile_own");

    // A second press while it is open asks nothing.
    press(dash->button("profile"));
    // The count covers the whole test, so 1 still means only the first press asked.
    EXPECT_EQ(sent("userProfile").size(), 1u);
    p->onButton("close");
    settle();
    EXPECT_TRUE(ProfileUI::Inst.isNull());
}

TEST_F(ProfileScreens, TheSmallWindowKeepsEveryPartInside) {
    // Resized before the popup opens, so it is laid out for the small window from the start. 360
    // by 640 is 0.8 of 450 by 800 on both sides.
    win->resize(360, 640);
    settle(0.1);
    ProfileUI* p = openOwn();
    ASSERT_TRUE(p);
    const QRect inside = p->rect();
    EXPECT_TRUE(inside.contains(p->panel()->geometry())) << p->panel()->geometry().width();
    shot("profile_own_360");
    p->onButton("updatepicture");
    settle(0.1);
    // findChild looks at direct children before going deeper. That matters because QLabel is a
    // QFrame too, and a label inside the card would match as well.
    QWidget* card = p->profileSelectionRect->findChild<QFrame*>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(p->profileSelectionRect->rect().contains(card->geometry()));
    shot("profile_panel_360");
}

TEST_F(ProfileScreens, OddRecordsOpenOneSafePopup) {
    const std::string longName(5000, 'x');
    // In turn: values that are no objects, members of the wrong type, numbers no integer can hold,
    // and very long text. The last record is what the popup shows at the end, so the name and
    // country checks below rest on it.
    const Json odd[] = {
        Json::array({1, 2}),
        Json("text"),
        Json(),
        Json::parse(R"({"_id":["u9"],"if":"yes","existingRq":"maybe","LudoStatastics":"none","chips":"1e400"})"),
        Json::parse(R"({"_id":"u9","LudoStatastics":{"gamePlayed":-3,"gameWon":1e300},"pp":"../../etc/passwd"})"),
        Json{{"_id", "u9"}, {"userName", longName}, {"countryCode", longName}},
    };
    // The replies follow each other without a pause, so each later one meets whatever the one
    // before left open.
    for (const Json& r : odd) reply("userProfile", r);
    ASSERT_TRUE(OppProfileUI::Inst);
    EXPECT_LE(OppProfileUI::Inst->txt_ProfileName->text().size(), 40);
    EXPECT_EQ(OppProfileUI::Inst->profileCountryName->text(), "Country code not found");
    int popups = 0;
    // Hidden popups are left out of the count; what matters is that a single one is on show.
    for (QWidget* w : MainWindow::lobbyLayer()->findChildren<OppProfileUI*>()) popups += w->isVisible();
    EXPECT_EQ(popups, 1);
}

TEST_F(ProfileScreens, LeaderboardKeyPrefersTheLobbysScreen) {
    ProfileUI* p = openOwn();
    ASSERT_TRUE(p);
    // No "leaderboard" screen is provided yet, so the key falls back to sending the request
    // itself, with an empty object.
    p->onButton("leaderboard");
    ASSERT_EQ(sent("leaderBoard").size(), 1u);
    EXPECT_EQ(sent("leaderBoard")[0], Json::object());
    int opened = 0;
    ScreenRegistry::provide("leaderboard", [&](const Json&) { ++opened; });
    p->onButton("leaderboard");
    EXPECT_EQ(opened, 1);
    // Still the one request from before: once a screen is provided the key opens it and sends
    // nothing.
    EXPECT_EQ(sent("leaderBoard").size(), 1u);
}

TEST_F(ProfileScreens, AnUnknownCountryShowsNoFlag) {
    Json r = ownRecord();
    // A code that is in no entry is not the same as a missing one: a missing code shows India,
    // this one shows the message and hides the flag.
    r["countryCode"] = "ZZ";
    ProfileUI* p = openOwn(r);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->profileCountryName->text(), "Country code not found");
    EXPECT_FALSE(p->profileCountryFlag->isVisibleTo(p));
}

TEST_F(ProfileScreens, NameChangesOnlyWhenChangedAndNotEmpty) {
    gs->session().setName("asha verma");
    ProfileUI* p = openOwn();
    ASSERT_TRUE(p);
    // The same key opens the editor and, on the next press, takes the name from it.
    p->onButton("editname");  // opens the editor with the name
    EXPECT_TRUE(p->nameField->isVisible());
    EXPECT_EQ(p->nameField->text(), "asha verma");
    p->onButton("editname");  // unchanged: closes without a request
    EXPECT_FALSE(p->nameField->isVisible());
    EXPECT_TRUE(sent("UMP").empty());

    p->onButton("editname");
    // The outer spaces are trimmed before the name is compared and sent, so the request holds
    // "Asha V".
    p->nameField->setText("  Asha V ");
    p->onButton("editname");
    ASSERT_EQ(sent("UMP").size(), 1u);
    EXPECT_EQ(sent("UMP")[0], Json::parse(R"({"un":"Asha V"})"));
    // The reply carries no name, so the new one that session and label show afterwards is the one
    // typed here.
    reply("UMP", Json::object());
    EXPECT_EQ(gs->session().player().username, "Asha V");
    EXPECT_EQ(p->txt_ProfileName->text(), "Asha V");
    // The dashboard header shortens the name: "Asha V" in the session is "Asha" there.
    EXPECT_EQ(dash->_userName->text(), "Asha");

    // The picture panel's close sends a changed name, never an empty one.
    p->onButton("updatepicture");
    ASSERT_TRUE(p->panelShown());
    // Three spaces trim down to nothing. The panel still closes, but the request count stays at 1.
    p->nameField->setText("   ");
    p->onPictureSheetButton("close");
    EXPECT_FALSE(p->panelShown());
    EXPECT_EQ(sent("UMP").size(), 1u);
    p->onButton("updatepicture");
    p->nameField->setText("Ashu");
    p->onPictureSheetButton("close");
    ASSERT_EQ(sent("UMP").size(), 2u);
    EXPECT_EQ(sent("UMP")[1]["un"], "Ashu");
}

TEST_F(ProfileScreens, AvatarGridAndRemovingThePicture) {
    ProfileUI* p = openOwn();
    ASSERT_TRUE(p);
    p->onButton("updatepicture");
    settle(0.1);
    // One cell for each built-in avatar, and a cell's index is the value that is sent: cell 4
    // sends "4".
    ASSERT_EQ(p->cellList.size(), gs->playerProfileList.size());
    ASSERT_GE(p->cellList.size(), 5u);
    EXPECT_TRUE(p->cellList[2]->btnRight->isVisibleTo(p->cellList[2]));  // the current one
    shot("profile_avatar_grid");

    p->cellList[2]->onTap();  // already set: nothing sent
    EXPECT_TRUE(sent("changeProfile").empty());
    p->cellList[4]->onTap();
    ASSERT_EQ(sent("changeProfile").size(), 1u);
    EXPECT_EQ(sent("changeProfile")[0], Json::parse(R"({"pp":"4"})"));
    // The session takes the new picture on the tap, before any reply; only the toast waits for the
    // answer.
    EXPECT_EQ(gs->session().player().profilePicUrl, "4");
    // Counted over all cells, so the tick has moved from cell 2 to cell 4 and was not just added.
    int ticks = 0;
    for (auto* c : p->cellList) ticks += c->btnRight->isVisibleTo(c);
    EXPECT_EQ(ticks, 1);
    reply("changeProfile", Json::parse(R"({"pp":"4"})"));
    EXPECT_EQ(toastShown(), "Profile picture changed");

    // Removing goes out as a normal picture change with the value "101", and the default picture
    // becomes the bot icon at once.
    p->onPictureSheetButton("remove");
    ASSERT_EQ(sent("changeProfile").size(), 2u);
    EXPECT_EQ(sent("changeProfile")[1], Json::parse(R"({"pp":"101"})"));
    // Compares pixels, not cache keys, so a copy of the icon passes too.
    EXPECT_EQ(gs->defaultProfile.toImage(), gs->botIcon.toImage());
    EXPECT_EQ(p->profileLoader->profileSprite().toImage(), gs->botIcon.toImage());
    EXPECT_FALSE(p->panelShown());
}

TEST_F(ProfileScreens, CountryListStartsWithIndiaAndAChoiceIsSent) {
    gs->session().setCountry("IN");
    ProfileUI* p = openOwn();
    ASSERT_TRUE(p);
    p->onButton("updatepicture");
    p->onButton("selectCountry");
    settle(0.1);
    // The exact length of the country list is fixed here and again at the end of the test, so a
    // change to the list has to be made in both places.
    ASSERT_EQ(p->countryCellList.size(), 255u);
    EXPECT_EQ(p->countryCellList[0]->countryName->text(), "India");
    EXPECT_TRUE(p->countryCellList[0]->btnRight->isVisibleTo(p->countryCellList[0]));
    EXPECT_TRUE(p->countrylistView->isVisible());
    shot("profile_country_list");

    // Searched by code, because only India's place at the top is fixed, not the order of the rest.
    CountryCell* scotland = nullptr;
    for (auto* c : p->countryCellList)
        if (c->CC == "GB-SCT") scotland = c;
    ASSERT_TRUE(scotland);
    scotland->onTap();
    ASSERT_EQ(sent("updateCC").size(), 1u);
    EXPECT_EQ(sent("updateCC")[0], Json::parse(R"({"countryCode":"GB-SCT"})"));
    // As with the avatar, the choice takes effect on the tap, without a reply.
    EXPECT_EQ(gs->session().player().countryCode, "GB-SCT");
    EXPECT_EQ(p->profileCountryName->text(), "Scotland");
    EXPECT_FALSE(p->countrylistView->isVisible());
    EXPECT_FALSE(p->countryCellList[0]->btnRight->isVisibleTo(p->countryCellList[0]));
    // The list is built once per popup.
    p->onButton("selectCountry");
    // Building the cells again on top of the old ones would give 510.
    EXPECT_EQ(p->countryCellList.size(), 255u);
}

TEST_F(ProfileScreens, BuddyControlsFollowTheRecord) {
    // "if" 1 offers removal. 0 offers adding, or only the pending mark when a request is already
    // open. 2 shows none of the three, even with no request pending.
    const struct {
        int buddy;
        bool pending;
        bool add, remove, mark;
    } cases[] = {{1, false, false, true, false},
                 {0, false, true, false, false},
                 {0, true, false, false, true},
                 {2, false, false, false, false}};
    for (const auto& c : cases) {
        reply("userProfile", otherRecord(c.buddy, c.pending));
        ASSERT_TRUE(OppProfileUI::Inst);
        // Read again in every round, because each reply may refill the popup or put up another.
        OppProfileUI* o = OppProfileUI::Inst;
        EXPECT_EQ(o->addBuddyObj->isVisibleTo(o), c.add) << c.buddy << c.pending;
        EXPECT_EQ(o->removeBuddyObj->isVisibleTo(o), c.remove) << c.buddy << c.pending;
        EXPECT_EQ(o->reqPending->isVisibleTo(o), c.mark) << c.buddy << c.pending;
        EXPECT_FALSE(o->chipsBlock->isVisibleTo(o));  // never another player's chips
    }
    EXPECT_TRUE(ProfileUI::Inst.isNull());
}

TEST_F(ProfileScreens, AddBuddyHidesBothControlsAndSendsTheId) {
    reply("userProfile", otherRecord(0, false));
    OppProfileUI* o = OppProfileUI::Inst;
    ASSERT_TRUE(o);
    settle(0.5);
    EXPECT_EQ(o->txt_ProfileName->text(), "Ravi");
    EXPECT_EQ(o->referralCodeText->text(), "ID : RV9");
    EXPECT_EQ(o->profileCountryName->text(), "Scotland");
    EXPECT_EQ(o->stats->loseGame->text(), "5");
    EXPECT_EQ(o->stats->killByYou->text(), "11");
    shot("profile_other_player");
    o->addBuddyObj->click();
    ASSERT_EQ(sent("addBuddy").size(), 1u);
    EXPECT_EQ(sent("addBuddy")[0], Json::parse(R"({"BuId":"u9"})"));
    // Hidden on the click itself, before any answer, so a second tap cannot send the request
    // again.
    EXPECT_FALSE(o->addBuddyObj->isVisibleTo(o));
    EXPECT_FALSE(o->removeBuddyObj->isVisibleTo(o));
}

TEST_F(ProfileScreens, AtATableEveryProfileOpensAboveTheTable) {
    // A bare QObject is enough to answer for a table; no real table screen is needed to make the
    // profile code believe one is open.
    QObject table;
    ScreenRegistry::answer(&table, "ludoTableOpen", [] { return true; });
    gs->session().setState(UIState::LudoPlay);
    // A seat tap asks through the key; the own profile at a table is the read-only one, with the chips.
    ScreenRegistry::open("oppProfile", Json{{"userId", "u1"}});
    ASSERT_EQ(sent("userProfile").size(), 1u);
    reply("userProfile", ownRecord());
    EXPECT_TRUE(ProfileUI::Inst.isNull());
    ASSERT_TRUE(OppProfileUI::Inst);
    // In the table's layer rather than the lobby's, which is what places it above the table.
    EXPECT_EQ(OppProfileUI::Inst->parentWidget(), MainWindow::tableLayer());
    // Chips are shown here because the record is the player's own. The layout is the one for other
    // players, yet nobody can add themselves as a buddy.
    EXPECT_TRUE(OppProfileUI::Inst->chipsBlock->isVisibleTo(OppProfileUI::Inst));
    EXPECT_FALSE(OppProfileUI::Inst->addBuddyObj->isVisibleTo(OppProfileUI::Inst));
}

TEST_F(ProfileScreens, SnakeTableShowsTheSnakeStatisticsWhenPresent) {
    QObject table;
    ScreenRegistry::answer(&table, "snakeTableOpen", [] { return true; });
    gs->session().setState(UIState::SnakeLadderPlay);
    reply("userProfile", ownRecord());
    OppProfileUI* o = OppProfileUI::Inst;
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->stats->snakeStat->isVisibleTo(o));
    EXPECT_FALSE(o->stats->ludoStat->isVisibleTo(o));
    // 3 played minus 1 won.
    EXPECT_EQ(o->stats->snakeLoseGame->text(), "2");
    EXPECT_EQ(o->stats->snakeKillByYou->text(), "8");  // snake bites
    EXPECT_EQ(o->stats->snakeYourKilled->text(), "5");  // ladders
    // The pointer o is used again below, as this second reply refills the open popup. The block is
    // chosen anew for each record, so the Ludo one comes back although the table is still Snake &
    // Ladder.
    reply("userProfile", otherRecord(0, false));  // no Snake & Ladder block: the Ludo one
    EXPECT_TRUE(o->stats->ludoStat->isVisibleTo(o));
}

// The picture file path against the test peer's picture server.
class ProfileUpload : public ProfileScreens {
protected:
    void SetUp() override {
        ProfileScreens::SetUp();
        // Without a running peer the uploads would have no server, so the test stops here with the
        // peer's own message.
        ASSERT_TRUE(peer.ok()) << peer.error().toStdString();
        const QString base = peer.configUrl("/pics/");
        // All three places hold the peer's address, so the upload and the later download both go
        // there.
        sh->_uploadImgpaths = {base, base, base};
        sh->_server = 0;
        // Neither square nor PNG on purpose: the good upload must arrive as PNG and the picture
        // must end up at 128 by 128.
        QImage photo(400, 300, QImage::Format_RGB32);
        photo.fill(QColor("#2e7bf0"));
        photoPath = dir.filePath("photo.jpg");
        ASSERT_TRUE(photo.save(photoPath));
        // Takes the place of the file dialog, which would wait for a person, and notes the title
        // it was asked with.
        ProfilePicture::pickFile = [this](const QString& title) {
            titles << title;
            return photoPath;
        };
    }
    // Upload from the gallery and wait for the picture server's answer.
    void uploadWith(const char* mode) {
        // Tells the peer how to answer, so it has to come before the upload starts.
        peer.call("/_ctl/profile/upload", Json{{"mode", mode}});
        ProfileUI* p = openOwn();
        ASSERT_TRUE(p);
        p->onButton("updatepicture");
        p->onPictureSheetButton("gallery");
        ASSERT_TRUE(testenv::waitFor(
            [&] {
                Engine::get().advance(0.02);
                // An upload noted by the peer only proves that the file arrived; its answer may
                // still be on the way. So the wait also needs the busy display to be gone.
                return peer.call("/_ctl/profile/uploads").size() == 1 && !busy();
            },
            10));
        Engine::get().advance(0.1);
    }
    bool busy() const {
        // Only a busy display without text counts. One that shows a message belongs to something
        // else and does not hold up the wait.
        return PreLoader::Inst && PreLoader::Inst->isShown() && PreLoader::Inst->loadTxt->text().isEmpty();
    }
    Peer peer;
    QTemporaryDir dir;
    QString photoPath;
    QStringList titles;
};

TEST_F(ProfileUpload, AGoodAnswerSetsThePicture) {
    uploadWith("pre");
    EXPECT_EQ(titles, QStringList{"Select Profile Image"});
    const Json up = peer.call("/_ctl/profile/uploads")[0];
    EXPECT_EQ(up["fields"], Json::parse(R"({"method":"post"})"));
    EXPECT_EQ(up["file"]["field"], "sampleFile");
    // A JPEG was picked, so the picture is encoded again before it is sent.
    EXPECT_EQ(up["file"]["contentType"], "image/png");
    EXPECT_TRUE(up["png"].get<bool>());
    EXPECT_EQ(gs->defaultProfile.size(), QSize(128, 128));
    ASSERT_EQ(sent("changeProfile").size(), 1u);
    // The name comes from the picture server. The game server is told that name, not the name of
    // the local file.
    EXPECT_EQ(sent("changeProfile")[0]["pp"], up["name"]);
    EXPECT_EQ(gs->session().player().profilePicUrl, qs(up["name"].get<std::string>()));
    settle(0.3);
    shot("profile_uploaded_picture");
}

TEST_F(ProfileUpload, AServerErrorIsAnUploadError) {
    uploadWith("500");
    EXPECT_EQ(toastShown(), "Upload error!");
    EXPECT_TRUE(sent("changeProfile").empty());
    // The old picture stays: a failed upload changes neither the session nor the game server.
    EXPECT_EQ(gs->session().player().profilePicUrl, "2");
}

TEST_F(ProfileUpload, ABodyThatIsNotJsonIsAnUploadError) {
    // Here an answer does arrive but cannot be parsed, and it ends the same way as a server error.
    uploadWith("notjson");
    EXPECT_EQ(toastShown(), "Upload error!");
    EXPECT_TRUE(sent("changeProfile").empty());
}
