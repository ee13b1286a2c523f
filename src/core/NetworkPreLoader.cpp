/*
 * Covers an open table with a "connection lost" card while the link is down or the rejoin is
 * running. The engine's clock calls Update(), which reads the session's state, shows or hides the
 * overlay and swaps the wording when the network itself comes or goes. The wording mixes a copy of
 * GS's language texts with tr() ones, and applyTexts() sets it again on a language change.
 */
#include "core/NetworkPreLoader.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "core/GS.h"
#include "core/PreLoader.h"
#include "core/ScreenRegistry.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "platform/Engine.h"

NetworkPreLoader::NetworkPreLoader(QWidget* layer) : QWidget(layer) {
    Inst = this;
    setObjectName("NetworkPreLoader");
    auto* col = new QVBoxLayout(this);
    col->addStretch(1);
    auto* card = Theme::panel(this);
    auto* cl = new QVBoxLayout(card);
    cl->setContentsMargins(Theme::px(24), Theme::px(18), Theme::px(24), Theme::px(18));
    cl->setSpacing(Theme::px(10));
    auto* spin = new Spinner(card, 56);
    title_ = Theme::plainLabel({}, card, Theme::Text::Heading);
    title_->setAlignment(Qt::AlignCenter);
    body_ = Theme::plainLabel({}, card, Theme::Text::Body);
    body_->setAlignment(Qt::AlignCenter);
    cl->addWidget(title_);
    cl->addWidget(body_);
    col->addWidget(card, 0, Qt::AlignHCenter);
    col->addSpacing(Theme::px(16));
    // Adding it to the outer layout moves the spinner out of the card it was made in, to a place
    // below it.
    col->addWidget(spin, 0, Qt::AlignHCenter);
    col->addStretch(1);
    card->setMaximumWidth(Theme::px(380));
    hide();

    if (GS::Inst) localData = GS::Inst->localData;
    applyTexts();
    GS::onLanguageChanged().connect(this, [this](GameLanguage gl) { OnGameLocalization(gl); });
    // The link's state changes only on link events, which wake the clock.
    Engine::get().onUpdate(
        this, [this] { Update(); }, [] { return false; });
}

void NetworkPreLoader::OnGameLocalization(GameLanguage) {
    if (GS::Inst) localData = GS::Inst->localData;
    applyTexts();
}

void NetworkPreLoader::applyTexts() {
    // The resource's "please check your" line leads; the rest is the client's own.
    const QString check = localData.Alert.Pleasecheckyour;
    const QString doing =
        noNetwork_ ? tr("The table waits for the network to come back…") : tr("Reconnecting to the table…");
    Theme::setPlain(title_, tr("Connection lost"));
    // With no resource text the body is the client's line alone, without an empty line above it.
    Theme::setPlain(body_, check.isEmpty() ? doing : check + "\n" + doing);
}

void NetworkPreLoader::Update() {
    GS* gs = GS::Inst;
    if (!gs) return;
    // It stays over the table from the drop until the rejoin's snapshot has rebuilt it.
    if (!gs->session().linkDown() && !gs->session().rejoining()) {
        if (isShown()) hide();
        return;
    }
    if (const bool none = !Ui::online(); none != noNetwork_) {
        noNetwork_ = none;
        applyTexts();
    }
    // Once up, it stays until the link is back and the rejoin done, whatever the tables report
    // meanwhile.
    if (isShown()) return;
    // A table still showing its waiting view does not bring the overlay up.
    const bool ludo = ScreenRegistry::ask("ludoTableOpen") && !ScreenRegistry::ask("ludoWaitingShown");
    const bool snake = ScreenRegistry::ask("snakeTableOpen") && !ScreenRegistry::ask("snakeWaitingShown");
    if (ludo || snake) {
        raise();
        show();
    }
}

void NetworkPreLoader::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Theme::kDim);
}

// An accepted press stops here instead of passing on to the parent layer.
void NetworkPreLoader::mousePressEvent(QMouseEvent* e) { e->accept(); }
