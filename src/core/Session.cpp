/*
 * Setters that store a value in the session and only then raise the matching CoreEvents event, so
 * a handler that reads the session back finds the new value.
 */
#include "core/Session.h"

#include "core/CoreEvents.h"

void Session::setName(const QString& name) {
    player_.username = name;
    CoreEvents::headerChanged()();
}

void Session::setPicture(const QString& picture) {
    player_.profilePicUrl = picture;
    CoreEvents::headerChanged()();
}

void Session::setChips(double chips) {
    player_.chips = chips;
    CoreEvents::headerChanged()();
}

void Session::setDiamonds(double diamonds) {
    player_.diamond = diamonds;
    CoreEvents::headerChanged()();
}

void Session::setCash(Money::Cash cash) {
    player_.cash = cash;
    CoreEvents::headerChanged()();
}

void Session::setBalances(double chips, double diamonds, Money::Cash cash) {
    player_.chips = chips;
    player_.diamond = diamonds;
    player_.cash = cash;
    // Raised after all three are stored, so no handler sees new chips beside old cash.
    CoreEvents::headerChanged()();
}

void Session::setCounts(const PlayerCounts& counts) {
    counts_ = counts;
    CoreEvents::playerCountsChanged()();
}
