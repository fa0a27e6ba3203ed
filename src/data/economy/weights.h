// Chances in percent, as the market, the wheel, the chests and the pumpkins list them.
#pragma once

#include "data/check.h"

#include <cmath>
#include <numeric>

/// The entry in whose share `draw` falls. A draw beyond all shares gives the last entry.
template <class Weights, class Number>
int WeightedIndex(const Weights& weights, Number draw) {
    const int last = int(weights.size()) - 1;
    for (int i = 0; i < last; ++i) {
        if (draw < weights[i])
            return i;
        draw -= weights[i];
    }
    return last;
}

template <class Weights>
void ExpectPercentages(TableCheck& check, std::string_view where, const Weights& weights) {
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    check.Expect(std::abs(sum - 100) < 0.001, "{}: the weights sum to {}, not 100", where, sum);
    for (const auto weight : weights)
        check.Expect(weight >= 0, "{}: a weight is below 0", where);
}
