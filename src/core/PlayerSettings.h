#pragma once
// The player's switches and language for the run. GS holds the one of the run
// (GS::settings()), read from the preferences at start and saved on a pause; a
// switch's setter raises CoreEvents::settingsChanged.
#include "core/Enums.h"

class PlayerSettings {
public:
    // UI and table sounds play.
    bool sound() const { return sound_; }
    // Switches the sounds; raises settingsChanged.
    void setSound(bool on);
    // The background music plays.
    bool music() const { return music_; }
    // Switches the music; raises settingsChanged.
    void setMusic(bool on);
    // The device vibrates on a turn or a notice.
    bool vibration() const { return vibration_; }
    // Switches vibration; raises settingsChanged.
    void setVibration(bool on);
    // The language the texts are in.
    GameLanguage language() const { return language_; }
    // Set at start and by the settings panel's choice (which raises onLanguageChanged).
    void setLanguage(GameLanguage language) { language_ = language; }

private:
    bool sound_ = true;
    bool music_ = true;
    bool vibration_ = true;
    GameLanguage language_ = GameLanguage::English;
};
