/*
 * Keeps the state and looks of one bolt while a screwdriver comes, drives and leaves. TryLock
 * claims the bolt, EnableProgress shows the turning once the screwdriver is on, and then either
 * OnDetach frees it for another try or OnProgressComplete retires it. During the drive the bolt
 * hangs from the screwdriver, so both endings hand it back to the main panel.
 */
#include "vending/minigames/screwdriver/screw_drive_bolt_target.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "vending/minigames/screwdriver/screw_drive_draggable.h"

namespace game::vending {

void ScrewDriveBoltTarget::Initialize() {
    OnDetach();
    Object().SetLocalPosition(initialPosition);
    Object().SetLocalRotation(0);
    SetDefaultSpriteColors(false);
    boltBedParent->SetParent(&Object());
    boltBedParent->SetLocalPosition({});
    boltBedParent->SetLocalRotation(0);
}

void ScrewDriveBoltTarget::TryLock(ScrewDriveDraggable& screwdriver) {
    if (isLocked || screwdriver.IsLocked()) return;
    isLocked = true;
    screwdriver.LockToBolt(*this);
    // As the bolt's child the bed would sink along with it.
    boltBedParent->SetParent(mainPanel);
}

void ScrewDriveBoltTarget::EnableProgress() {
    SetActive(progress, true);
}

void ScrewDriveBoltTarget::OnDetach() {
    Object().SetParent(mainPanel);
    isLocked = false;
    boxCollider->SetEnabled(true);
    ResetProgressAnimation();
}

// Leaves isLocked set, so TryLock keeps refusing a finished bolt until Initialize.
void ScrewDriveBoltTarget::OnProgressComplete() {
    boxCollider->SetEnabled(false);
    Object().SetParent(mainPanel);
    ResetProgressAnimation();
    SetDefaultSpriteColors(true);
}

// May be called every frame: the routine starts only from a standstill, and a running one uses the
// new speed from its next wait.
void ScrewDriveBoltTarget::SetAnimationSpeed(float fps) {
    const bool wasSpinning = framesPerSecond > 0;
    framesPerSecond = fps;
    if (fps <= 0) {
        spinning.Stop();
    } else if (!wasSpinning) {
        RestartRoutine(spinning, Spin());
    }
}

void ScrewDriveBoltTarget::ResetProgressAnimation() {
    SetAnimationSpeed(0);
    frameIndex = 0;
    progress->sprite = progressSprites.empty() ? nullptr : progressSprites.front();
    SetActive(progress, false);
}

void ScrewDriveBoltTarget::SetDefaultSpriteColors(bool isCompleted) {
    for (const auto& part : defaultBoltSprites) part->SetColor(isCompleted ? completedColor : initialColor);
}

Routine ScrewDriveBoltTarget::Spin() {
    // An empty list ends the routine before the index or the remainder is used.
    while (!progressSprites.empty()) {
        progress->sprite = progressSprites[frameIndex];
        frameIndex = (frameIndex + 1) % Count(progressSprites);
        co_await Wait(1 / framesPerSecond);
    }
}

}  // namespace game::vending
