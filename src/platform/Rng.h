#pragma once
// The one random source that dice, shuffles and jitter draw from; tests seed it.
#include <cstdint>
#include <random>

class Rng {
public:
    static Rng& global();
    void seed(std::uint64_t s) { gen_.seed(s); }
    // Whole number in [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive);
    // Real number in [min, max).
    double range(double min, double max);
    double value() { return range(0.0, 1.0); }

private:
    Rng();
    std::mt19937_64 gen_;
};
