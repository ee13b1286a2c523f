#pragma once
// The account subsystem's whole-run wiring: the replies that create their own
// screen. Startup calls it once; screen tests call it themselves.
void provideAccountScreens();
