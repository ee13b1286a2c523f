// Grabs the dashboard and the wager picker as a player sees them, for a person
// to look at, and checks that each picture holds its content.
#include <QImage>
#include <QLabel>
#include <QSet>

#include "LobbyFixture.h"
#include "TestEnv.h"

namespace {
// Distinct colours in a coarse sample: an empty or flat frame has only a few.
int colourVariety(const QImage& img) {
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); y += 4)
        for (int x = 0; x < img.width(); x += 4) seen.insert(img.pixel(x, y) & 0xF0F0F0);
    return seen.size();
}
}  // namespace

class LobbyPictures : public LobbyTest {
protected:
    QImage grab(const QString& name) {
        QCoreApplication::processEvents();
        const QImage img = win->grab().toImage();
        const QString path = testenv::artifactDir() + "/" + name + ".png";
        EXPECT_TRUE(img.save(path)) << path.toStdString();
        return img;
    }
};

TEST_F(LobbyPictures, DashboardAndWagerPickerShowTheirContent) {
    gs->session().setCounts(
        {.onlineClassic = 812, .onlinePopular = 240, .onlineQuick = 96, .friendsClassic = 57, .snakes = 133});
    gs->session().setChips(48250);
    gs->session().setDiamonds(36);
    Config cfg;
    cfg.commissionPer = 10;
    gs->setConfig(cfg);
    GS::OpenScreenUI("Dashboard");
    dash->PlayerCounts();

    const QImage board = grab("dashboard");
    EXPECT_EQ(board.size(), QSize(450, 800));
    EXPECT_GT(colourVariety(board), 60);
    EXPECT_TRUE(dash->isVisible());
    EXPECT_EQ(dash->_userChip->text(), "48250");
    EXPECT_EQ(dash->playOnlineCount->text(), "Players: 1148");

    press(dash->button("goti4"));
    ASSERT_FALSE(WagerUI::Inst.isNull());
    WagerUI* w = WagerUI::Inst;
    press(w->plusBtn);
    press(w->playerList[1]);
    press(w->colorButtons[2]);
    settle(gs->build().transition + 0.1);
    ASSERT_TRUE(w->popupMain->isVisible());
    EXPECT_GT(w->popupMain->width(), 300);
    EXPECT_EQ(w->winningAmount->text(), "72");  // 20 x 4 less 10 %
    const QImage picker = grab("wager_picker");
    EXPECT_GT(colourVariety(picker), 60);
    // The picker changes the picture where it sits.
    EXPECT_NE(board.pixel(225, 400), picker.pixel(225, 400));
}
