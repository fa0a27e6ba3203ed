// Seeded random numbers that are the same on every machine.
#pragma once

#include <cstdint>

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

    /// From `min` up to but without `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);

private:
    std::uint64_t Next();

    std::uint64_t state = 0;
};

/// The source that decides the game.
namespace Random {

void Seed(std::uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);

template <class List>
auto& Pick(List& list) {
    return list.at(Range(0, int(list.size())));
}

/// A second source for what is only seen or heard, so that retouching an effect does not change a battle.
RandomSource& Cosmetic();

} // namespace Random
