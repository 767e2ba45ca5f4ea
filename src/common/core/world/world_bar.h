#pragma once

#include "common/core/world/gauge.h"

namespace game {

struct BarStyle {
    SpritePtr background;  ///< A part without a sprite is left out.
    SpritePtr fill;
    SpritePtr marker;  ///< Rides on the fill's leading edge.
    Color backgroundColor;
    Color fillColor;
    Color markerColor;
    float unitsPerPixel = 0.01f;
    int sortingOrder = 100;
};

/// A progress bar in the world that fills from the left. Its pictures are centred on its object.
class WorldBar : public Gauge {
public:
    /// A hidden bar on a new child of `parent`, or on a new root.
    static WorldBar& Create(GameObject* parent, std::string name, const BarStyle& style);

    Color FillColor() const { return style.fillColor; }
    void SetFillColor(Color color) { style.fillColor = color; }
    Rect Bounds() const override;

private:
    void Draw(DrawList& list) override;
    Vec2 SizeOf(const SpritePtr& sprite) const;

    BarStyle style;
};

}  // namespace game
