// Collision layers, and the one matrix that says which of them meet.
#pragma once

#include <cstdint>
#include <initializer_list>

inline constexpr int LayerCount = 32;

/// A set of layers. A number outside 0 to 31 is in no set.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<int> layers) {
        for (int layer : layers)
            Add(layer);
    }

    constexpr void Add(int layer) { bits |= Bit(layer); }
    constexpr bool Has(int layer) const { return (bits & Bit(layer)) != 0; }

private:
    static constexpr std::uint32_t Bit(int layer) { return layer >= 0 && layer < LayerCount ? 1u << layer : 0; }

    std::uint32_t bits = 0;
};

/// At the start of a run nothing meets anything.
namespace LayerMatrix {

/// Lets `layer` meet each of `others`, and they it. Throws for a layer outside 0 to 31.
void Allow(int layer, LayerMask others);
LayerMask MetBy(int layer);

} // namespace LayerMatrix
