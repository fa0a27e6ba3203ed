/*
 * Keeps one mask for each layer and writes every permission on both sides, so that either layer of
 * a pair gives the same answer.
 */
#include "engine/physics/layers.h"

#include "engine/core/per_run.h"

#include <array>

static PerRun<std::array<LayerMask, LayerCount>> matrix;

void LayerMatrix::Allow(int layer, LayerMask others) {
    for (int other = 0; other < LayerCount; ++other) {
        if (others.Has(other)) {
            matrix->at(layer).Add(other);
            matrix->at(other).Add(layer);
        }
    }
}

LayerMask LayerMatrix::MetBy(int layer) {
    return matrix->at(layer);
}
