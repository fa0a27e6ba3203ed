// Arithmetic on balances, counts and scores: a result that does not fit an int stops at the limit and does not wrap.
#pragma once

#include <cstdint>
#include <limits>

/// Cuts off the fraction, as a cast does. Not-a-number gives 0.
template <class Number>
constexpr int Saturate(Number value) {
    using Limits = std::numeric_limits<int>;
    const auto wide = double(value);
    if (wide > Limits::min() && wide < Limits::max())
        return int(value);
    return wide > 0 ? Limits::max() : wide < 0 ? Limits::min() : 0;
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t(a) + b);
}

constexpr int SaturatingSubtract(int a, int b) {
    return Saturate(std::int64_t(a) - b);
}

constexpr int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t(a) * b);
}

/// `total += amount`.
constexpr void Accumulate(int& total, int amount) {
    total = SaturatingAdd(total, amount);
}
