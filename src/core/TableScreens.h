#pragma once
// What the shared UI services need to know about the table screens, without
// depending on them. Each table screen fills its probe while it exists (or the
// probe is wired to the screen's Inst once the screen lands); an empty probe
// answers false, so everything works while a table subsystem is absent.
#include <functional>

struct TableScreens {
    // The online Ludo table screen exists.
    static inline std::function<bool()> ludoTableOpen;
    // The online Ludo table handles the back key itself just now.
    static inline std::function<bool()> ludoTableHandlesBack;
    // One of the Ludo waiting screens (public or private) is showing.
    static inline std::function<bool()> ludoWaitingShown;
    // The Snake & Ladder table screen exists / its waiting room is showing.
    static inline std::function<bool()> snakeTableOpen;
    static inline std::function<bool()> snakeWaitingShown;
    // The offline Ludo table is open, and how to end it (the table-exit alert's "leave").
    static inline std::function<bool()> offlineTableOpen;
    static inline std::function<void()> offlineDestroyAll;

    static bool ask(const std::function<bool()>& probe) { return probe && probe(); }
    static void clear() {
        ludoTableOpen = ludoTableHandlesBack = ludoWaitingShown = snakeTableOpen = snakeWaitingShown =
            offlineTableOpen = nullptr;
        offlineDestroyAll = nullptr;
    }
};
