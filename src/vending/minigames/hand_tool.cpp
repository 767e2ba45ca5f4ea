/*
 * Moves a tool between lying, being dragged and being locked; its per-frame update is switched on
 * by a pick-up and off again by `LetGo`.
 */
#include "vending/minigames/hand_tool.h"

#include "engine/graphics/camera.h"

namespace game::vending {

void HandTool::Initialize() {
    // A tween still running would go on moving the tool after it is laid back.
    KillTweens(Object());
    LetGo(false);
    Unlock();
    Object().SetParent(mainPanel);
    Object().SetLocalPosition(initialPosition);
    Object().SetLocalRotation(0);
}

bool HandTool::CanDrag() const {
    return !isLocked && !isDragging && *InputLayerManager::CurrentLayer == InputLayer::MiniGame;
}

void HandTool::OnBeginDrag() {
    if (isLocked) return;
    isDragging = true;
    ToggleCanUpdate(true);
    pickUpSound.Play();
}

void HandTool::OnDrag(Vec2 pointer) {
    if (!isDragging) return;
    // The offset turns with the tool, so the pointer keeps its grip on the same spot.
    SetPosition(Camera::Main()->ScreenToWorld(pointer) + Vec3(Rotated(holdOffset, Object().Rotation()), 0));
}

void HandTool::LetGo(bool rotateToZero) {
    isDragging = false;
    ToggleCanUpdate(false, rotateToZero);
}

void HandTool::Lock() {
    LetGo(false);
    isLocked = true;
    lockSound.Play();
}

}  // namespace game::vending
