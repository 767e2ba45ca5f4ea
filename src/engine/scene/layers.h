#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// One of 32 groups of objects, by which cameras, queries and collisions choose what concerns them.
enum class Layer : std::uint8_t { Default, IgnoreRaycast, UI };

inline constexpr int LAYER_COUNT = 32;

/// The layer of this name, which is set aside on first use. The built-in ones are "Default", "Ignore Raycast" and "UI".
Layer LayerNamed(std::string_view name);

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits |= Bit(layer);
    }

    static constexpr LayerMask All() { return ~LayerMask(); }
    static constexpr LayerMask AllBut(std::initializer_list<Layer> layers) { return ~LayerMask(layers); }

    constexpr bool Has(Layer layer) const { return (bits & Bit(layer)) != 0; }
    constexpr LayerMask operator~() const { return FromBits(~bits); }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(bits | other.bits); }
    constexpr LayerMask operator&(LayerMask other) const { return FromBits(bits & other.bits); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    static constexpr std::uint32_t Bit(Layer layer) { return 1u << static_cast<int>(layer); }
    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }

    std::uint32_t bits = 0;
};

}  // namespace engine
