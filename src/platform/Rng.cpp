/*
 * Draws numbers from one shared generator, seeded from the system's random device until seed() is
 * called.
 */
#include "platform/Rng.h"

Rng& Rng::global() {
    static Rng r;
    return r;
}

Rng::Rng() : gen_(std::random_device{}()) {}

int Rng::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The distribution includes its upper bound, hence the - 1: range(1, 7) gives 1 to 6.
    std::uniform_int_distribution<int> d(min, maxExclusive - 1);
    return d(gen_);
}

double Rng::range(double min, double max) {
    if (max <= min) return min;
    std::uniform_real_distribution<double> d(min, max);
    return d(gen_);
}
