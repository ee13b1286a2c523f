#pragma once
// What the build fixes for the whole run, from the settings file: read-only once start-up has set it.
#include <QString>

struct BuildSettings {
    double transition = 0.25;  // seconds a screen or popup takes to fade in or out
    QString aesKey;  // the link's AES key ("EncKeyString")
    QString aesIv;  // the link's AES IV ("EncIvString")
    QString internetCheckUrl;  // fetched to tell a dead route from a dead server; empty: no probe
    QString shareText;  // put before the share link in what a player shares
};
