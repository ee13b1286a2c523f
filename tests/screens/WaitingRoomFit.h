#pragma once
// Checks a shown waiting room against its window: the screens' common check
// (every button and text inside the window, whole, and apart), with the seat
// cards apart too, buttons given the room they ask for, and texts legible.
#include <QPushButton>

#include "LanguageFit.h"
#include "ludo_online/Ludo_MatchMaking.h"

namespace waitingfit {
inline void expectWholeAndApart(const QWidget* room, const QWidget* window) {
    languagefit::Fit fit;
    fit.alsoPart = [](const QWidget* w) {
        return qobject_cast<const Ludo_Match_Player*>(w) || qobject_cast<const QPushButton*>(w);
    };
    fit.buttonHint = true;
    fit.minPixelSize = 9;
    languagefit::expectWholeAndApart(room, window, fit);
}
}  // namespace waitingfit
