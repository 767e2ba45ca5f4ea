#pragma once

#include "engine/graphics/tinted.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Shows the `Skeleton` of its object in the interface: its origin on the pivot, a pixel of art to a unit of the
/// canvas. The rectangle only decides where it takes the pointer.
class SkeletonGraphic : public Tinted, public Graphic {
public:
    void DrawIn(DrawList& list, const Rect& rect, float opacity) const override;

private:
    void OnEnable() override { SetDrawn(*this, true); }
    void OnDisable() override { SetDrawn(*this, false); }
};

}  // namespace engine
