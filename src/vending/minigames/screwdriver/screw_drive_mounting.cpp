/*
 * Turns the held button and the pointer's movement into the progress of one bolt. After
 * StartMounting, OnUpdate adds to the progress while the button is held and passes it to the
 * listeners, the screwdriver and the bolt; a flick or a full bolt ends the drive through
 * ReleaseScrewdriver. currentProgress outlives a flick and is cleared only by Initialize, so the
 * next mounting goes on from the same depth.
 */
#include "vending/minigames/screwdriver/screw_drive_mounting.h"

#include "engine/input/input.h"
#include "vending/minigames/screwdriver/screw_drive_bolt_target.h"
#include "vending/minigames/screwdriver/screw_drive_draggable.h"
#include "vending/minigames/screwdriver/screw_drive_target_tracker.h"

namespace game::vending {
namespace {

constexpr float SCREW_TRAVEL = 1.4f;
constexpr float FULL_HOLD_TIME = 4;
constexpr float FULL_HOLD_BONUS = 7;

constexpr float PUSH_ALIGNMENT = 0.25f;
constexpr float PUSH_GAIN = 2.75f;

constexpr float FLICK_ALIGNMENT = -0.9f;
constexpr float PRESS_DEBOUNCE_TIME = 0.05f;
constexpr float DETACH_DEBOUNCE_TIME = 0.25f;

constexpr float SLOWEST_SPIN = 60;  ///< Frames a second.
constexpr float FASTEST_SPIN = 240;

constexpr float WEAKEST_TREMBLE = 0.6f;  ///< Degrees.
constexpr float STRONGEST_TREMBLE = 1.75f;
constexpr float TREMBLE_DURATION = 0.05f;
constexpr int TREMBLE_VIBRATO = 4;
constexpr float TREMBLE_ELASTICITY = 0.5f;

// A push at 0.5 gives 0.5 * 2.75 - 0.25 = 1.125 and a straight one 2.5; at 0.25 and below there is
// no boost.
float BoostFor(float alignment) {
    return alignment > PUSH_ALIGNMENT ? std::min(alignment, 1.f) * PUSH_GAIN - PUSH_ALIGNMENT : 0;
}

}  // namespace

void ScrewDriveMounting::Initialize() {
    isLocked = false;
    isWobbling = false;
    currentProgress = 0;
    holdTime = 0;
    boltTarget->Initialize();
    screwDriveDraggable->Initialize();
}

void ScrewDriveMounting::StartMounting() {
    mountStartTime = Time::Now();
    isLocked = true;
    // Lets a bolt be driven even if SetInteractable had shut it off.
    canInteract = true;
    screwDriveDraggable->SetMountStartProgress(Progress());
}

void ScrewDriveMounting::SetInteractable(bool state) {
    canInteract = state;
    if (!state) Rest();
}

void ScrewDriveMounting::OnUpdate() {
    if (!isLocked || !canInteract) return;
    if (Input::Pressed()) pressTime = Time::Now();
    // Letting go loses the hold bonus, but neither the progress nor the screwdriver.
    if (!Input::Held()) return Rest();

    holdTime += Time::Delta();
    const Push push = enableDragBoost || canDetach ? ReadPush() : Push{};
    if (IsFlick(push)) return ResetMounting();
    Drive(BoostFor(push.alignment));
}

ScrewDriveMounting::Push ScrewDriveMounting::ReadPush() {
    const Vec2 inward = Rotated({0, -1}, boltTarget->Object().Rotation());
    const Vec2 move = Input::PointerPosition() - lastPointer;
    lastPointer = Input::PointerPosition();
    return {glm::dot(inward, Normalized(move)), Length(move)};
}

bool ScrewDriveMounting::IsFlick(Push push) const {
    // lastPointer is as old as the last driven frame, so the first movement after a press can be a
    // false jump. A button already down at mounting sets no pressTime, and the wait since
    // mountStartTime covers that.
    const bool hasSettled =
        Time::Now() - pressTime > PRESS_DEBOUNCE_TIME && Time::Now() - mountStartTime > DETACH_DEBOUNCE_TIME;
    return canDetach && hasSettled && push.alignment < FLICK_ALIGNMENT && push.pixels > detachThreshold;
}

void ScrewDriveMounting::Drive(float boost) {
    const float holdFactor = Clamp01(holdTime / FULL_HOLD_TIME);
    // At a speed of 0.35, two seconds of holding give 0.35 * (1 + 7 * 0.5) = 1.575 a second, and a
    // straight push raises that to 2.45.
    currentProgress += progressSpeed * (1 + FULL_HOLD_BONUS * holdFactor + boost) * Time::Delta();
    const float progress = Progress();
    OnProgressUpdated.Raise(progress);

    screwDriveDraggable->SetProgressOffset(progress, SCREW_TRAVEL);
    // Once per mounting, as each call would start the swing afresh.
    if (progress > 0 && !std::exchange(isWobbling, true)) screwDriveDraggable->UpdateTriggerParent(true);
    boltTarget->SetAnimationSpeed(Lerp(SLOWEST_SPIN, FASTEST_SPIN, holdFactor));
    driveSound.Play();
    if (enableMicroShake && progress >= microShakeStartThreshold && trembles.TryUse(microShakeCooldown)) {
        TweenPunchRotation(screwDriveDraggable->Object(), Lerp(WEAKEST_TREMBLE, STRONGEST_TREMBLE, holdFactor),
                           TREMBLE_DURATION, TREMBLE_VIBRATO, TREMBLE_ELASTICITY);
    }
    if (progress >= 1) CompleteMounting();
}

void ScrewDriveMounting::Rest() {
    holdTime = 0;
    boltTarget->SetAnimationSpeed(0);
}

void ScrewDriveMounting::ResetMounting() {
    Log::Info("[ SCREW DRIVE MOUNTING ] - DETACHED!!");
    boltTarget->OnDetach();
    screwDriveDraggable->tracker->AddBolt(*boltTarget);
    ReleaseScrewdriver();
}

void ScrewDriveMounting::CompleteMounting() {
    OnMountComplete.Raise();
    // The bolt goes back to the panel before the release, or it would fly off with the
    // screwdriver.
    boltTarget->OnProgressComplete();
    seatedSound.Play();
    // The tracker leaves the old target in place once its list is empty, so it is cleared here.
    screwDriveDraggable->targetToLookAt = nullptr;
    ReleaseScrewdriver();
}

void ScrewDriveMounting::ReleaseScrewdriver() {
    isLocked = false;
    isWobbling = false;
    Rest();
    screwDriveDraggable->UnlockFromBolt();
}

}  // namespace game::vending
