/*
 * Stores each switch before raising the shared settingsChanged event, so a listener reading the
 * settings back finds the new value.
 */
#include "core/PlayerSettings.h"

#include "core/CoreEvents.h"

void PlayerSettings::setSound(bool on) {
    sound_ = on;
    CoreEvents::settingsChanged()();
}

void PlayerSettings::setMusic(bool on) {
    music_ = on;
    CoreEvents::settingsChanged()();
}

void PlayerSettings::setVibration(bool on) {
    vibration_ = on;
    CoreEvents::settingsChanged()();
}
