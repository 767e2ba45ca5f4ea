#pragma once

#include <array>

#include "engine/scene/layers.h"

namespace engine {

/// Which layers meet, as solids and as triggers. At first they all do.
class CollisionMatrix {
public:
    bool Meet(Layer a, Layer b) const { return !ignored[Row(a)].Has(b) && !ignored[Row(b)].Has(a); }
    void Ignore(Layer layer, LayerMask others) { ignored[Row(layer)] = ignored[Row(layer)] | others; }

private:
    static std::size_t Row(Layer layer) { return static_cast<std::size_t>(layer); }

    std::array<LayerMask, LAYER_COUNT> ignored{};
};

}  // namespace engine
