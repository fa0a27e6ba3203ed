/*
 * Draws repeatable numbers by stepping and mixing a 64-bit state, and keeps two separate sources
 * per run, both set from one seed.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

// SplitMix64. The standard library's distributions differ from one implementation to the next.
std::uint64_t RandomSource::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomSource::Range(int min, int max) {
    // Computed in 64 bits, because max - min can overflow an int. For 3 and 7 the remainder is 0
    // to 3, so the result is 3 to 6. An empty range draws nothing and leaves the sequence where it
    // was.
    return max > min ? int(min + std::int64_t(Next() % std::uint64_t(std::int64_t(max) - min))) : min;
}

float RandomSource::Range(float min, float max) {
    // The divisor is the largest 24-bit draw, so `max` itself can come up.
    constexpr std::uint64_t Top = (1 << 24) - 1;
    return float(min + (double(max) - min) * (double(Next() & Top) / Top));
}

namespace Random {
namespace {
PerRun<RandomSource> game, cosmetic;
}

void Seed(std::uint64_t seed) {
    game = RandomSource(seed);
    cosmetic = RandomSource(~seed);
}

int Range(int min, int max) {
    return game->Range(min, max);
}
float Range(float min, float max) {
    return game->Range(min, max);
}
RandomSource& Cosmetic() {
    return *cosmetic;
}

} // namespace Random
