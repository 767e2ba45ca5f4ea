#include "vending/ui/following_panel.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/ui/rect_transform.h"

namespace game::vending {

void FollowingPanel::FollowTarget(GameObject* target) {
    followTarget = target;
    Place();
}

void FollowingPanel::Place() {
    if (!followTarget) return;
    const Camera& camera = *Camera::Main();
    const Vec3 target = followTarget->Position();
    const bool isRightSide = camera.WorldToViewport(target).x > 0.5f;
    const Vec3 offset = WithX(baseOffset, isRightSide ? -std::abs(baseOffset.x) : std::abs(baseOffset.x));
    // A picture that hangs outside the panel, such as a till under it, stays in the room with it; the columns that
    // only hold buttons do not count.
    const RectTransform& panel = ElementTransform();
    const Vec2 origin = panel.LocalToScreen().Apply(Vec2{0, 0});
    Rect extent = panel.ScreenRect();
    for (const GameObject* child : Object().Children()) {
        const auto* part = child->GetComponent<RectTransform>();
        if (part && part->parts.graphic && child->IsActiveSelf()) extent = extent.Including(part->ScreenRect());
    }
    extent = {extent.min - origin, extent.max - origin};
    SetPosition({glm::clamp(camera.WorldToScreen(target + offset), room.min - extent.min, room.max - extent.max), 0});
}

}  // namespace game::vending
