#pragma once
// Whatever takes button keys: a bound button plays the click sound, then calls
// onButton with its key ("close", "back", "send", ...). Popups, the account
// forms and the screens that bind keys all take them through this one call.
#include <QString>

class ButtonHandler {
public:
    virtual ~ButtonHandler() = default;
    virtual void onButton(const QString& key) = 0;

protected:
    ButtonHandler() = default;
    ButtonHandler(const ButtonHandler&) = default;
    ButtonHandler& operator=(const ButtonHandler&) = default;
};
