#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/tinted.h"

namespace engine {

/// Shows the `Skeleton` of its object in the world, sorted as one sprite.
class SkeletonRenderer : public Tinted, public Renderer {
public:
    float pixelsPerUnit = ART_PIXELS_PER_UNIT;

    Rect Bounds() const override;

private:
    void Draw(DrawList& list) override;
    const Component& AsComponent() const override { return *this; }

    Affine PixelsToWorld() const { return Object().LocalToWorld() * Affine::From({}, 0, Vec2(1 / pixelsPerUnit)); }
};

}  // namespace engine
