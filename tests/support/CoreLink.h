#pragma once
// GS and the server link over a scripted socket, with no window: the start of
// the core's tests and of the table-side screen tests.
#include "FakeLink.h"
#include "core/GS.h"
#include "core/SocketHandler.h"

struct CoreLink {
    GS gs;
    FakeLink* link = new FakeLink;  // owned by sh
    SocketHandler sh{nullptr, link};

    // `up`: the socket counts as connected from the start, so requests go out.
    explicit CoreLink(bool up = true) {
        link->setParent(&sh);
        link->connected = up;
    }
};
