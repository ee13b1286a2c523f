/*
 * Shows a two-column grid of buttons, each carrying a key, and passes the pressed key on to the
 * dashboard. Inst tracks the current menu: the constructor sets it, and open returns the one
 * already showing or builds another.
 */
#include "lobby/LobbyMenu.h"

#include <QFrame>
#include <QGridLayout>
#include <QPushButton>

#include "core/MainWindow.h"
#include "core/Theme.h"
#include "lobby/DashboardUI.h"
#include "lobby/LobbyArt.h"

LobbyMenu::LobbyMenu(QWidget* layer) : PopupBase(layer) {
    Inst = this;
    setObjectName("LobbyMenu");
    setPanelWidth(400);
    addTitleBar(tr("Menu"));
    auto* grid = new QGridLayout;
    const std::pair<const char*, QString> items[] = {
        {"notification", tr("Notifications")}, {"friendrequest", tr("Buddy Requests")},
        {"playGround", tr("Play Ground")},     {"request", tr("Table Requests")},
        {"liveRooms", tr("Live Rooms")},       {"leaderboard", tr("Leaderboard")},
        {"youTube", tr("Tutorial Videos")},    {"help", tr("How To Play")},
        {"contactUs", tr("Contact Us")},       {"setting", tr("Settings")}};
    int i = 0;
    std::vector<QPushButton*> buttons;
    for (const auto& [key, text] : items) {
        auto* b = Theme::button(text, panel(), Theme::Button::Secondary);
        b->setObjectName(key);
        bindKey(b, key);
        // Filled row by row: item 5, the leaderboard, lands in row 5 / 2 = 2, column 5 % 2 = 1.
        grid->addWidget(b, i / 2, i % 2);
        buttons.push_back(b);
        ++i;
    }
    content()->addLayout(grid);
    // Two to a row, the longer names need the room the theme's side padding takes.
    LobbyArt::onScale(this, [buttons] {
        for (QPushButton* b : buttons) Theme::sidePadding(b, Theme::px(4));
    });
}

LobbyMenu* LobbyMenu::open() {
    if (PopupBase::showing(Inst)) return Inst;
    auto* m = new LobbyMenu(MainWindow::lobbyLayer());
    // Qualified because this class's static open hides the base's.
    m->PopupBase::open();
    m->panel()->show();
    return m;
}

// Closing comes first, so the menu is already dismissed when the dashboard acts on the key.
void LobbyMenu::onButton(const QString& key) {
    if (key == "close") return OnClose();
    // The dashboard's own key table does the rest.
    closeNow();
    DashboardUI::KeyPressed()(key);
}
