#include "vending/ui/following_panel.h"

#include "engine/graphics/camera.h"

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
    SetPosition({camera.WorldToScreen(target + offset), 0});
}

}  // namespace game::vending
