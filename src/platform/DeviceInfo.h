#pragma once
// Facts about this device: a stable identifier, the app's name and version, its folders.
#include <QString>

namespace DeviceInfo {
// Generated once and kept in the persistent folder.
QString deviceUniqueIdentifier();
QString productName();  // "kestrow"
// The device type the server knows this client as ("det"): the server knows no desktop kind.
inline constexpr const char* kType = "Android";
// The desktop entry's and AppStream's identifier, without ".desktop".
QString desktopId();
QString appVersion();  // from the settings file, else the build's version
QString persistentDataPath();
QString temporaryCachePath();
// Where pictures kept for the player go: their own folder in the player's Pictures
// folder, else the persistent folder.
QString picturesPath();
// Tests point the folders somewhere disposable.
void setRootForTests(const QString& root);
}  // namespace DeviceInfo
