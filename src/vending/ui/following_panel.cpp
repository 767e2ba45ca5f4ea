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
    const Rect extent = ElementTransform().LocalRect();
    SetPosition({glm::clamp(camera.WorldToScreen(target + offset), -extent.min, Screen::SIZE - extent.max), 0});
}

}  // namespace game::vending
