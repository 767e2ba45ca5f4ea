/*
 * Sets the object's rotation on each late update to the main camera's plus the rotation it started
 * with.
 */
#include "restaurant/day/money/billboard_fx.h"

#include "engine/graphics/camera.h"

namespace game {

void BillboardFX::OnStart() {
    mainCamera = Camera::Main();
    originalRotation = Object().Rotation();
}

void BillboardFX::OnLateUpdate() {
    if (mainCamera) Object().SetRotation(mainCamera->Object().Rotation() + originalRotation);
}

}  // namespace game
