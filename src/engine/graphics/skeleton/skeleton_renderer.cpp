/*
 * Scales the posed pixels of the `Skeleton` on the same object into the world, for measuring and
 * for drawing; without one, nothing is drawn.
 */
#include "engine/graphics/skeleton/skeleton_renderer.h"

#include "engine/graphics/skeleton/skeleton.h"

namespace engine {

Rect SkeletonRenderer::Bounds() const {
    const auto* skeleton = GetComponent<Skeleton>();
    return PixelsToWorld().Apply(skeleton ? skeleton->PixelBounds() : Rect{});
}

void SkeletonRenderer::Draw(DrawList& list) {
    if (const auto* skeleton = GetComponent<Skeleton>()) skeleton->Draw(list, PixelsToWorld(), GetColor());
}

}  // namespace engine
