#include "account/AccountScreens.h"

#include "account/BlockUserAlert.h"
#include "core/GS.h"
#include "core/ScreenBus.h"

void provideAccountScreens() {
    // A blocked account gets its notice whichever screen shows; a second block keeps the first notice.
    ScreenBus::on(nullptr, "BlockUserByAdmin", [](const Json&, const Json& envelope) {
        BlockUserAlert::Show(GS::STRING_ParseAndGetValue(envelope, "message", "Nil"), "Blocked");
    });
}
