// The seat and level arithmetic.
#include "core/Rules.h"

// A seat other than 0, 1 or 2 gives 1.
int Rules::partnerSeat(int seat) {
    switch (seat) {
        case 0:
            return 2;
        case 1:
            return 3;
        case 2:
            return 0;
        default:
            return 1;
    }
}

// Both bounds are inclusive: 100 games give 1, 400 give 2.
int Rules::level(double gamesPlayed) { return gamesPlayed <= 100 ? 1 : gamesPlayed <= 400 ? 2 : 3; }
