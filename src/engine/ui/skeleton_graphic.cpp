/*
 * Draws the skeleton beside it, if there is one, with its own alpha multiplied by the opacity
 * passed in.
 */
#include "engine/ui/skeleton_graphic.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/skeleton/skeleton.h"

namespace engine {

void SkeletonGraphic::DrawIn(DrawList& list, const Rect& /*rect*/, float opacity) const {
    const auto* skeleton = GetComponent<Skeleton>();
    if (!skeleton) return;
    skeleton->Draw(list, Object().LocalToWorld(), GetColor().WithAlpha(Alpha() * opacity));
    // Leaves the list on the object's own transform once the skeleton is drawn.
    list.SetTransform(Object().LocalToWorld());
}

}  // namespace engine
