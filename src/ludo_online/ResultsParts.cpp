#include "ludo_online/ResultsParts.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/GS.h"
#include "core/PopupBase.h"
#include "core/Read.h"
#include "core/UiServices.h"
#include "ludo_online/TableLook.h"
#include "platform/Engine.h"

namespace ResultsParts {
QVBoxLayout* frame(PopupBase* popup, QLabel*& dateTime, QPushButton*& soundOn, QPushButton*& soundOff) {
    QWidget* card = popup->panel();
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(look::px(14), look::px(10), look::px(14), look::px(12));
    v->setSpacing(look::px(6));
    auto* top = new QHBoxLayout;
    dateTime = Theme::label("", card, 11, false, look::kInkSoft);
    soundOn = look::smallButton(QCoreApplication::translate("ResultsParts", "Sound: On"), card, Theme::Button::Primary);
    soundOff =
        look::smallButton(QCoreApplication::translate("ResultsParts", "Sound: Off"), card, Theme::Button::Danger);
    for (QPushButton* b : {soundOn, soundOff}) {
        b->setFixedHeight(look::px(28));
        popup->bindKey(b, "sound");
    }
    top->addWidget(dateTime, 1);
    top->addWidget(soundOn);
    top->addWidget(soundOff);
    v->addLayout(top);
    v->addWidget(Theme::banner(QCoreApplication::translate("ResultsParts", "RESULTS"), card), 0, Qt::AlignHCenter);
    // Renewed once a second, not every frame: the clock sleeps between.
    Ui::keepClock(dateTime);
    return v;
}

QWidget* rowColumn(PopupBase* popup, QVBoxLayout* into, double spacing) {
    auto* column = new QWidget(popup->panel());
    auto* rows = new QVBoxLayout(column);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(look::px(spacing));
    into->addWidget(column);
    return column;
}

void moveRow(QWidget* column, QWidget* row, int index) {
    auto* rows = static_cast<QVBoxLayout*>(column->layout());
    rows->removeWidget(row);
    rows->insertWidget(index, row);
}

std::vector<Json> entries(const Json& results) {
    std::vector<Json> out;
    if (!results.is_object()) return out;
    if (results.contains("pi") && results["pi"].is_array())
        for (const auto& r : results["pi"]) out.push_back(r);
    if (results.contains("leaveUser") && results["leaveUser"].is_array())
        for (auto r : results["leaveUser"]) {
            if (!r.is_object()) continue;
            r["left"] = true;
            out.push_back(r);
        }
    return out;
}

QGridLayout* boardAndStats(QVBoxLayout* into, QWidget* board, double side) {
    auto* mid = new QHBoxLayout;
    board->setFixedSize(look::px(side), look::px(side));
    mid->addWidget(board);
    auto* stats = new QGridLayout;
    mid->addLayout(stats, 1);
    into->addLayout(mid);
    return stats;
}

QLabel* stat(QGridLayout* grid, PopupBase* popup, int row, const QString& name) {
    grid->addWidget(Theme::label(name, popup->panel(), 13, false, look::kInkSoft), row, 0);
    auto* value = Theme::label("0", popup->panel(), 15, true, look::kInk);
    grid->addWidget(value, row, 1, Qt::AlignRight);
    return value;
}

QString count(double v) {
    // A count is a whole number of games or pawns: a value from the server below
    // zero, or not a number, reads 0; a fraction is dropped.
    return QString::number(Read::checkedInt(std::floor(std::max(v, 0.0)), 0, 0, 1'000'000'000));
}

void shareRow(PopupBase* popup, QVBoxLayout* into) {
    auto* row = new QHBoxLayout;
    for (const auto& [key, text] :
         {std::pair{"share", QT_TRANSLATE_NOOP("ResultsParts", "Share")}, std::pair{"teleGram", "Telegram"}}) {
        QPushButton* b = look::smallButton(QCoreApplication::translate("ResultsParts", text), popup->panel(),
                                           Theme::Button::Secondary, 16);
        b->setObjectName(key);
        row->addWidget(popup->bindKey(b, key));
    }
    into->addLayout(row);
}
}  // namespace ResultsParts
