/*
 * Lets the players choose their number, the first colour and names, then opens the offline table
 * with those choices. The build methods fill one vertical layout from top to bottom; after that, a
 * change of count or colour updates _selectedPlayers or color and ends in refreshNameFields, which
 * rebuilds the visible name rows. Keys, name fields and rows are stored in colorList order, while
 * seats follow the colour index order, so lookups between the two go through colorListIndex.
 * OnPlayOptionsClick hands the result to LudoOffline_PlayUI and removes the popup.
 */
#include "ludo_offline/PassNPlay.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/Theme.h"
#include "ludo_offline/LudoOffline_PlayUI.h"
#include "platform/Engine.h"

namespace {
void click() {
    if (GS::Inst) GS::Inst->PlaySFX(0);
}
}  // namespace

PassNPlay* PassNPlay::open(QWidget* parent) {
    // A popup that is already open is returned untouched, with the choices and names entered so
    // far.
    if (Inst) return Inst;
    auto* p = new PassNPlay(parent ? parent : MainWindow::lobbyLayer());
    // The base class must be named, because the static open of this class hides the inherited one.
    p->PopupBase::open();
    // A popup shown while its layer is still hidden does not bring its card along by itself.
    p->panel()->show();
    // What the popup shows first: four players, the first colour of the two-way choice.
    p->OnSelectPlayer(2);
    // Runs after OnSelectPlayer, so the name rows end up right for four seats starting with Blue.
    p->onPawnsSelection(0);
    return p;
}

PassNPlay::PassNPlay(QWidget* parent) : PopupBase(parent) {
    Inst = this;
    setObjectName("PassNPlay");
    card_ = panel();
    Theme::offlineInk(card_);
    auto* l = new QVBoxLayout(card_);
    l->setContentsMargins(20, 14, 20, 20);
    l->setSpacing(10);

    buildHeader(l);
    buildCountChoice(l);
    buildColourChoice(l);
    buildNameFields(l);
    buildPlay(l);

    if (parent) setGeometry(parent->rect());
    // The selections come after all build steps: both reach refreshNameFields, which looks up
    // playButton in the layout and moves the finished name rows.
    OnSelectPlayer(2);
    onPawnsSelection(0);
}

PassNPlay::~PassNPlay() = default;

// The title and the close key.
void PassNPlay::buildHeader(QVBoxLayout* l) {
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(tr("Pass and Play"), card_);
    Theme::fixedText(title, 26, true, Theme::kOfflineRim);
    head->addWidget(title, 1);
    closeButton = new QPushButton(tr("✕"), card_);
    closeButton->setObjectName("close");
    closeButton->setFixedSize(48, 48);
    Theme::offlineChoice(closeButton);
    connect(closeButton, &QPushButton::clicked, this, [this] { onButton("close"); });
    head->addWidget(closeButton);
    l->addLayout(head);
}

// How many play: a key for two, three and four.
void PassNPlay::buildCountChoice(QVBoxLayout* l) {
    auto* countLabel = new QLabel(tr("How many players?"), card_);
    Theme::fixedText(countLabel, 18, true);
    l->addWidget(countLabel);
    auto* counts = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        playerList[i] = new QPushButton(QString::number(i + 2), card_);
        playerList[i]->setObjectName(QStringLiteral("players%1").arg(i + 2));
        Theme::offlineChoice(playerList[i]);
        // The handler receives the key's position, not the count on its face: the key "2" passes
        // 0.
        connect(playerList[i], &QPushButton::clicked, this, [this, i] { OnSelectPlayer(i); });
        counts->addWidget(playerList[i]);
    }
    l->addLayout(counts);
}

// The first player's colour: a round key per colour.
void PassNPlay::buildColourChoice(QVBoxLayout* l) {
    auto* colourLabel = new QLabel(tr("First player's colour"), card_);
    Theme::fixedText(colourLabel, 18, true);
    l->addWidget(colourLabel);
    auto* colours = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        // gameColors is in colour index order and the keys are in colorList order, so a direct
        // lookup by i would swap Green and Red.
        const QColor c = offline::gameColors()[offline::colorIndexOf(colorList[i])];
        colorButtons[i] = new QPushButton(card_);
        colorButtons[i]->setObjectName(QStringLiteral("colour%1").arg(offline::colorName(colorList[i])));
        colorButtons[i]->setMinimumSize(64, 52);
        colorButtons[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        Theme::offlineColourKey(colorButtons[i], c);
        connect(colorButtons[i], &QPushButton::clicked, this, [this, i] { OnSelectPawnColor(i); });
        colours->addWidget(colorButtons[i]);
    }
    l->addLayout(colours);
}

// A name field per colour, each after a chip of its colour.
void PassNPlay::buildNameFields(QVBoxLayout* l) {
    auto* namesLabel = new QLabel(tr("Names (optional)"), card_);
    Theme::fixedText(namesLabel, 18, true);
    l->addWidget(namesLabel);
    for (int i = 0; i < 4; ++i) {
        nameRows_[i] = new QWidget(card_);
        auto* row = new QHBoxLayout(nameRows_[i]);
        row->setContentsMargins(0, 0, 0, 0);
        auto* chip = new QLabel(nameRows_[i]);
        chip->setFixedSize(30, 30);
        Theme::offlineColourChip(chip, offline::gameColors()[offline::colorIndexOf(colorList[i])]);
        row->addWidget(chip);
        playersName[i] = new QLineEdit(nameRows_[i]);
        playersName[i]->setObjectName(QStringLiteral("name%1").arg(offline::colorName(colorList[i])));
        playersName[i]->setPlaceholderText(tr("%1 player").arg(offline::colorName(colorList[i])));
        playersName[i]->setMaxLength(16);
        Theme::offlineNameField(playersName[i]);
        row->addWidget(playersName[i], 1);
        // Enter in a name field starts the game just as PLAY does; started_ keeps the two routes
        // from opening two tables.
        connect(playersName[i], &QLineEdit::returnPressed, this, [this] { OnPlayOptionsClick(); });
        l->addWidget(nameRows_[i]);
    }
}

// The play key, which starts the table.
void PassNPlay::buildPlay(QVBoxLayout* l) {
    playButton = new QPushButton(tr("PLAY"), card_);
    playButton->setObjectName("play");
    playButton->setMinimumHeight(58);
    Theme::offlinePlayKey(playButton);
    connect(playButton, &QPushButton::clicked, this, [this] { OnPlayOptionsClick(); });
    l->addWidget(playButton);
}

// Position in colorList, which is not the colour index: Green is 1 here but 2 in colorIndexOf. All
// four colours are listed, so the search finds each of them.
int PassNPlay::colorListIndex(PlayerColor c) {
    return static_cast<int>(std::find(colorList.begin(), colorList.end(), c) - colorList.begin());
}

// With Green chosen and two players, seat 0 is Green and reads fields[1], seat 1 is Blue and reads
// fields[0]. Text left in the field of a colour that does not play is ignored, and an empty field
// yields an empty name.
QStringList PassNPlay::seatNames(PlayerColor chosen, int players, const std::array<QString, 4>& fields) {
    QStringList out;
    for (int s = 0; s < players; ++s) out << fields[colorListIndex(offline::seatColor(chosen, players, s))];
    return out;
}

void PassNPlay::OnSelectPlayer(int index) {
    _selectedPlayers = index == 0 ? 2 : index == 1 ? 3 : 4;
    const int selected = _selectedPlayers - 2;
    // The chosen key is disabled, which both marks it and stops a second tap; the others stay
    // available.
    for (int i = 0; i < 3; ++i) playerList[i]->setEnabled(i != selected);
    refreshNameFields();
}

// A choice between two colours only: 0 takes Blue, any other value takes Red, which stands at
// position 2 of colorList. OnSelectPawnColor covers all four.
void PassNPlay::onPawnsSelection(int index) {
    color = index == 0 ? colorList[0] : colorList[2];
    const int shown = index == 0 ? 0 : 2;
    for (int i = 0; i < 4; ++i) {
        colorButtons[i]->setEnabled(i != shown);
        colorButtons[i]->setText(i == shown ? QStringLiteral("✓") : QString());
    }
    refreshNameFields();
}

void PassNPlay::OnSelectPawnColor(int index) {
    if (index < 0 || index > 3) return;
    color = colorList[index];
    for (int i = 0; i < 4; ++i) {
        colorButtons[i]->setEnabled(i != index);
        colorButtons[i]->setText(i == index ? QStringLiteral("✓") : QString());
    }
    refreshNameFields();
}

void PassNPlay::refreshNameFields() {
    // Only the colours that will play get a name field, in seat order.
    auto* l = static_cast<QVBoxLayout*>(card_->layout());
    // All rows leave the layout first, whatever was shown before. Hidden fields keep their text,
    // so a name returns when its colour plays again.
    for (auto* r : nameRows_) {
        r->hide();
        l->removeWidget(r);
    }
    // Looked up after the removal, as taking out rows above PLAY lowers its index.
    const int at = l->indexOf(playButton);
    // Each row goes in at the same index and pushes the earlier ones down, so the last seat is
    // inserted first. With Red and three players the order of insertion is Yellow, Green, Red, and
    // the screen shows Red, Green, Yellow.
    for (int s = _selectedPlayers - 1; s >= 0; --s) {
        auto* r = nameRows_[colorListIndex(offline::seatColor(color, _selectedPlayers, s))];
        l->insertWidget(at, r);
        r->show();
    }
    // Tab goes down the names in the order they are shown, then to PLAY.
    QWidget* previous = nullptr;
    for (int s = 0; s < _selectedPlayers; ++s) {
        QWidget* field = playersName[colorListIndex(offline::seatColor(color, _selectedPlayers, s))];
        if (previous) QWidget::setTabOrder(previous, field);
        previous = field;
    }
    if (previous) QWidget::setTabOrder(previous, playButton);
}

void PassNPlay::onButton(const QString& key) {
    click();
    if (key == "close") {
        // From here on clicks pass through the popup, so its keys cannot be pressed again while it
        // closes.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        OnClose();
    }
}

void PassNPlay::OnPlayOptionsClick() {
    // The flag is never reset: one popup starts at most one table, and none once it is closing.
    if (started_ || isClosing()) return;
    started_ = true;
    click();
    // The table's parent is the gameServerEvents widget if there is one, then the main window's
    // table layer, then the popup's own parent.
    QWidget* layer = GS::Inst && GS::Inst->gameServerEvents ? GS::Inst->gameServerEvents.data() : nullptr;
    if (!layer) layer = MainWindow::tableLayer();
    if (!layer) layer = parentWidget();
    LudoOffline_PlayUI* play = LudoOffline_PlayUI::open(layer);
    std::array<QString, 4> fields;
    // Trimmed, so a name of spaces alone counts as empty.
    for (int i = 0; i < 4; ++i) fields[i] = playersName[i]->text().trimmed();
    play->Init(color, _selectedPlayers, seatNames(color, _selectedPlayers, fields));
    AlertClose();
}

void PassNPlay::AlertClose() {
    // Gone at once; the back key drops the stale back-stack entry later.
    hide();
    // Deferred because this runs inside a signal of the popup's own PLAY key or name field, which
    // must outlive its handler.
    deleteLater();
}
