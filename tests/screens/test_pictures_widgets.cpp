// The picture loader on a label, the chip flight, and pictures of the main states.
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "TestEnv.h"
#include "UiFixture.h"
#include "core/Format.h"
#include "core/IMGLoader.h"
#include "core/PreLoader.h"
#include "core/SharedWidgets.h"
#include "core/Theme.h"
#include "platform/Engine.h"

namespace {
// The tests drive the picture loader, the flying chip and the popups on a real window and check
// what reaches the labels. The loader tests swap IMGLoader's fetcher for one that only records
// each address with its completion callback, so nothing is downloaded and the test decides when
// and how a fetch ends. A request reaches the fetcher on an engine tick, so frame() has to run
// between LoadIMG and a look at fetches. The last test puts the main states on screen one after
// another, grabs the window for each and clears the state again before the next.
struct Pictures : UiFixture {
    struct Fetch {
        QString address;
        IMGLoader::Done done;
    };
    // In the order they started. A test may answer them in a different order, or answer one that
    // its loader has already given up.
    std::vector<Fetch> fetches;
    void SetUp() override {
        UiFixture::SetUp();
        sh->_uploadImgpaths = {"http://local/", "https://dev.example.com/pics/", "https://img.example.com/u/"};
        sh->_server = 2;
        // The fetcher is static and shared by the loaders, so it is set for each test with that
        // test's own fixture captured.
        IMGLoader::fetcher = [this](QObject*, const QString& a, IMGLoader::Done d) { fetches.push_back({a, d}); };
    }
    // Fetches start on the next frame.
    static void frame() { Engine::get().tick(0.016); }
    static QImage picture(QSize s, QColor c) {
        QImage img(s, QImage::Format_ARGB32);
        // A new QImage has undefined pixels; without the fill the colour comparison would mean
        // nothing.
        img.fill(c);
        return img;
    }
};
using Widgets = UiFixture;
}  // namespace

TEST_F(Pictures, AvatarNeedsNoDownloadOthersComeFromTheStore) {
    QLabel label(win.get());
    label.setFixedSize(80, 80);
    // Declared after its label, so it is destroyed first and the label does not delete it a second
    // time.
    IMGLoader loader(&label);
    // "3" is an index into playerProfileList: the picture is there at once, without a tick or a
    // fetch.
    loader.LoadIMG("3", false);
    EXPECT_TRUE(fetches.empty());
    EXPECT_TRUE(loader.isLoaded);
    // Equal cache keys mean the very same pixmap, not just one that looks alike.
    EXPECT_EQ(loader.profileSprite().cacheKey(), gs->playerProfileList[3].cacheKey());

    // Also a number, but not taken as an avatar here: it becomes a file name in the store.
    loader.LoadIMG("12", false);
    frame();
    // The frame() before this line lets the first fetch start. Without it the second request would
    // replace the first before the fetcher saw it, and only one address would be recorded.
    loader.LoadIMG("my pic.png", false);
    frame();
    ASSERT_EQ(fetches.size(), 2u);
    EXPECT_EQ(fetches[0].address, "https://img.example.com/u/12");
    EXPECT_EQ(fetches[1].address, "https://img.example.com/u/my%20pic.png");
    EXPECT_EQ(IMGLoader::running(), 1) << "the newer address replaced the fetch under way";
    EXPECT_TRUE(loader.preloader->isVisibleTo(&label));
    // Only the newest request may put its picture up.
    fetches[0].done(true, picture({40, 40}, Qt::red));
    // The spinner is still up, so the late red answer to the replaced request was ignored.
    EXPECT_TRUE(loader.preloader->isVisibleTo(&label));
    fetches[1].done(true, picture({40, 40}, Qt::blue));
    EXPECT_FALSE(loader.preloader->isVisibleTo(&label));
    EXPECT_EQ(loader.profileSprite().toImage().pixelColor(5, 5), QColor(Qt::blue));
}

TEST_F(Pictures, FailuresAndForeignValuesShowTheDefaultPicture) {
    QLabel label(win.get());
    label.setFixedSize(80, 80);
    IMGLoader loader(&label);
    loader.LoadIMG("https://cdn.example.org/gone.png", false);
    frame();
    ASSERT_EQ(fetches.size(), 1u);
    fetches[0].done(false, {});
    EXPECT_EQ(loader.profileSprite().cacheKey(), gs->defaultProfile.cacheKey());

    // The text holds "http", but not at its start, so looking for the word anywhere in the value
    // would wrongly take it for a web address.
    loader.LoadIMG("file:///home/player/.ssh/id_rsa?http", false);
    frame();
    EXPECT_EQ(fetches.size(), 1u);  // never fetched
    EXPECT_FALSE(loader.preloader->isVisibleTo(&label));
    EXPECT_EQ(loader.profileSprite().cacheKey(), gs->defaultProfile.cacheKey());

    // An empty value only hides the spinner and keeps the picture.
    loader.LoadIMG("2", false);
    // The avatar loaded just before gives this call a picture to keep.
    loader.LoadIMG("", false);
    EXPECT_EQ(loader.profileSprite().cacheKey(), gs->playerProfileList[2].cacheKey());

    // A new picture with no value yet shows the default, not a hole.
    QLabel fresh(win.get());
    fresh.setFixedSize(80, 80);
    IMGLoader none(&fresh);
    none.LoadIMG("", false);
    EXPECT_EQ(none.profileSprite().cacheKey(), gs->defaultProfile.cacheKey());
}

TEST_F(Pictures, RobotPicturesKeepTheirSizeAndDisabledLoadersDropResults) {
    QLabel robot(win.get());
    robot.setFixedSize(80, 80);
    IMGLoader robotLoader(&robot);
    // The second argument is what differs between the two halves of this test: with true the label
    // takes the picture's size, with false it stays at 80 by 80.
    robotLoader.LoadIMG("https://cdn.example.org/bot.png", true);
    frame();
    fetches.back().done(true, picture({50, 30}, Qt::green));
    EXPECT_EQ(robot.size(), QSize(50, 30));

    QLabel person(win.get());
    person.setFixedSize(80, 80);
    IMGLoader personLoader(&person);
    personLoader.LoadIMG("https://cdn.example.org/me.png", false);
    frame();
    fetches.back().done(true, picture({50, 30}, Qt::green));
    EXPECT_EQ(person.size(), QSize(80, 80));

    // A row switched off mid-download shows nothing and leaves the spinner as it was.
    QLabel row(win.get());
    IMGLoader rowLoader(&row);
    rowLoader.LoadIMG("https://cdn.example.org/late.png", false);
    frame();
    // Switched off after the tick, so the fetch has already started and its answer meets a
    // disabled loader.
    rowLoader.setEnabled(false);
    fetches.back().done(true, picture({10, 10}, Qt::red));
    EXPECT_TRUE(rowLoader.profileSprite().isNull());
    EXPECT_TRUE(rowLoader.preloader->isVisibleTo(&row));
    // A disabled loader also takes no new request, so the count must not move after another tick.
    const size_t n = fetches.size();
    rowLoader.LoadIMG("https://cdn.example.org/again.png", false);
    frame();
    EXPECT_EQ(fetches.size(), n);
}

// A flood of picture changes (a push naming a picture on a host that never
// answers, a hundred thousand times) costs one fetch per target, and what waits
// for a turn is bounded.
TEST_F(Pictures, FloodOfChangesIsOneFetchPerTargetAndWhatWaitsIsBounded) {
    QLabel header(win.get());
    IMGLoader headerLoader(&header);
    // No tick runs inside the loop, so each call replaces one that has not started yet, and only
    // number 99999 reaches the fetcher.
    for (int i = 0; i < 100000; ++i) headerLoader.LoadIMG(QStringLiteral("https://dead.example/%1.png").arg(i));
    frame();
    ASSERT_EQ(fetches.size(), 1u);
    EXPECT_EQ(fetches[0].address, "https://dead.example/99999.png");
    // The same address again while it is under way starts nothing.
    headerLoader.LoadIMG("https://dead.example/99999.png");
    frame();
    EXPECT_EQ(fetches.size(), 1u);
    // This empties the test's record only. The header's fetch was never answered and goes on
    // holding one of the kRunning places.
    fetches.clear();

    // Many targets: a few run, a bounded number wait, the oldest waiting give up.
    std::vector<std::unique_ptr<QLabel>> labels;
    std::vector<IMGLoader*> loaders;
    // The header holds one place, so kRunning - 1 of these start and kWaiting wait, which leaves
    // 11 that have to give up.
    const int targets = IMGLoader::kRunning + IMGLoader::kWaiting + 10;
    for (int i = 0; i < targets; ++i) {
        labels.push_back(std::make_unique<QLabel>(win.get()));
        // The label owns its loader, so the plain pointers in loaders are good only until
        // labels.clear().
        loaders.push_back(new IMGLoader(labels.back().get()));
        loaders.back()->LoadIMG(QStringLiteral("https://dead.example/p%1.png").arg(i));
    }
    frame();
    EXPECT_EQ(IMGLoader::running(), IMGLoader::kRunning);  // the header's fetch and three more
    EXPECT_EQ(fetches.size(), size_t(IMGLoader::kRunning - 1));
    EXPECT_EQ(IMGLoader::waiting(), IMGLoader::kWaiting);
    // Those pushed out show the default picture; a finished fetch lets the next waiting one start.
    EXPECT_EQ(loaders[size_t(IMGLoader::kRunning - 1)]->profileSprite().cacheKey(), gs->defaultProfile.cacheKey());
    // A failure frees a place just as a success would: one more fetch starts, running is full
    // again and waiting drops by one.
    fetches[0].done(false, {});
    frame();
    EXPECT_EQ(fetches.size(), size_t(IMGLoader::kRunning));
    EXPECT_EQ(IMGLoader::running(), IMGLoader::kRunning);
    EXPECT_EQ(IMGLoader::waiting(), IMGLoader::kWaiting - 1);
    labels.clear();  // the loaders go with their labels
    EXPECT_EQ(IMGLoader::waiting(), 0);
    // What remains is the header's fetch, whose label is still alive.
    EXPECT_EQ(IMGLoader::running(), 1);
}

TEST_F(Widgets, ChipFliesToItsTargetThenGoes) {
    QWidget table(MainWindow::screensLayer());
    table.setGeometry(0, 0, 450, 800);
    table.show();
    // The chip deletes itself, and QPointer turns null when it does.
    QPointer<collectChip> chip = new collectChip(&table);
    chip->move(20, 700);
    chip->InitCollectChipsAndAnimation(QPoint(225, 300), 12500, 0.5);
    EXPECT_EQ(chip->chips->text(), Format::number(12500));
    Engine::get().advance(0.25);
    ASSERT_FALSE(chip.isNull());
    const QPoint mid = chip->geometry().center();
    EXPECT_GT(mid.x(), 20);
    // y grows downwards, so a smaller value means the chip has risen. Only the direction is
    // checked, not the exact place half way.
    EXPECT_LT(mid.y(), 700);
    // 0.25 and 0.3 make 0.55, just past the flight time of 0.5.
    Engine::get().advance(0.3);
    flushDeletes();
    EXPECT_TRUE(chip.isNull());

    QPointer<collectChip> instant = new collectChip(&table);
    // With a duration of 0 the chip goes without any engine tick.
    instant->InitChipsAndAnimation(QPoint(10, 10), 5, 0);
    flushDeletes();
    EXPECT_TRUE(instant.isNull());
}

namespace {
// A stand-in for the dashboard: header with balances, the game buttons, a footer.
QWidget* dashboardShell(QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* col = new QVBoxLayout(w);
    col->setContentsMargins(Theme::px(14), Theme::px(14), Theme::px(14), Theme::px(14));
    auto* header = Theme::panel(w);
    auto* hl = new QHBoxLayout(header);
    auto* avatar = new QLabel(header);
    avatar->setPixmap(Theme::icon("avatar_2", QSize(Theme::px(56), Theme::px(56))));
    hl->addWidget(avatar);
    // The tags in the name should show as typed characters, because the label is plain text. The
    // stretch of 1 pushes the coin and the balance to the right edge.
    hl->addWidget(Theme::plainLabel("Asha <b>R</b>", header, Theme::Text::Heading), 1);
    auto* coin = new QLabel(header);
    coin->setPixmap(Theme::icon("coin", QSize(Theme::px(28), Theme::px(28))));
    hl->addWidget(coin);
    hl->addWidget(Theme::plainLabel(Format::number(125000), header, Theme::Text::Heading));
    col->addWidget(header);
    col->addStretch(1);
    col->addWidget(Theme::banner("LUDO", w), 0, Qt::AlignHCenter);
    col->addWidget(Theme::button("PLAY ONLINE", w, Theme::Button::Primary));
    col->addWidget(Theme::button("PLAY WITH FRIENDS", w, Theme::Button::Gold));
    col->addWidget(Theme::button("PASS N PLAY", w, Theme::Button::Secondary));
    col->addWidget(Theme::button("SNAKE & LADDER", w, Theme::Button::Danger));
    col->addStretch(1);
    return w;
}

// Colours in a picture, roughly: a blank or one-colour grab has very few.
int distinctColours(const QImage& img) {
    // Every fourth pixel both ways is read, 113 by 200 samples for a 450 by 800 grab. The mask
    // drops alpha and the low four bits of each channel, so 0x123456 and 0x1f3f5f both count as
    // 0x103050 and slight shading adds little.
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); y += 4)
        for (int x = 0; x < img.width(); x += 4) seen.insert(img.pixel(x, y) & 0xf0f0f0);
    return int(seen.size());
}
}  // namespace

TEST_F(Widgets, MainStatesRenderToPictures) {
    // The shell stays up for the whole test, so the other states are drawn over it.
    dashboardShell(MainWindow::screensLayer())->show();
    struct Shot {
        const char* name;
        std::function<void()> set;
    };
    const Shot shots[] = {
        {"dashboard_shell", [] {}},
        {"alert", [this] { alert()->InitAlert("You do not have enough chips to join this table.", "Notice!"); }},
        {"quit_question", [this] { alert()->InitExitAlert(); }},
        {"leave_table", [this] { alert()->InitTableExitAlert(true); }},
        {"toast", [] { GS::ShowToastMsg("Copied Success", 2); }},
        {"popup",
         [] {
             auto* p = new PopupBase(MainWindow::lobbyLayer());
             p->addTitleBar("SETTINGS");
             for (const char* row : {"Sound", "Music", "Vibrate"}) {
                 auto* line = new QHBoxLayout;
                 line->addWidget(Theme::plainLabel(row, p->panel(), Theme::Text::Heading), 1);
                 line->addWidget(Theme::button("ON", p->panel(), Theme::Button::Primary));
                 p->content()->addLayout(line);
             }
             p->content()->addWidget(Theme::plainLabel("Version 1.5", p->panel(), Theme::Text::Caption));
             p->content()->addWidget(Theme::button("LOG OUT", p->panel(), Theme::Button::Danger));
             p->open();
         }},
        {"busy", [] { PreLoader::Inst->EnablePreloader("Payment Processing...", 10); }},
        {"network_lost",
         [this] {
             // The answer is in place before the link is reported down, so whoever asks at that
             // moment hears that a table is open.
             ScreenRegistry::answer(gs.get(), "ludoTableOpen", [] { return true; });
             gs->session().setLinkDown(true);
         }},
        {"hindi_alert",
         [this] { alert()->InitAlert(QString::fromUtf8("कृपया अपना इंटरनेट कनेक्शन जाँचें। ਕਿਰਪਾ ਕਰਕੇ ਜਾਂਚੋ।"), "Alert"); }},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        s.set();
        settle(0.5);
        const QImage img = win->grab().toImage();
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(450, 800));
        EXPECT_GT(distinctColours(img), 40);
        const QString path = testenv::artifactDir() + "/uicore_" + s.name + ".png";
        EXPECT_TRUE(img.save(path));
        // Everything is cleared whichever state was set, so no shot carries over into the next.
        alert()->CloseAlert();
        PreLoader::Inst->DisablePreloader();
        gs->session().setLinkDown(false);
        // findChildren returns a finished list, so closing popups does not disturb the loop. The
        // list holds plain pointers, which is why the deletions are flushed only after it.
        for (auto* p : MainWindow::lobbyLayer()->findChildren<PopupBase*>()) p->closeNow();
        flushDeletes();
    }
    // Content scales with the window: a larger window gives larger text.
    const int before = Theme::px(17);
    // Both sides grow by 1.5, so the proportions stay the same and only the scale changes.
    win->resize(675, 1200);
    EXPECT_GT(Theme::px(17), before);
    win->resize(450, 800);
}
