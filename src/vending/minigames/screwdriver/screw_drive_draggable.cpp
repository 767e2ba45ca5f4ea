/*
 * Moves the screwdriver onto a bolt, down with it and back to its place. The tip's trigger offers
 * a touched bolt, whose TryLock calls LockToBolt; when the snap ends, Mount hangs the bolt on the
 * screwdriver and starts the mounting, which then feeds SetProgressOffset. UnlockFromBolt comes
 * last, after the bolt has gone back to the panel.
 */
#include "vending/minigames/screwdriver/screw_drive_draggable.h"

#include "engine/physics/collider.h"
#include "vending/minigames/screwdriver/screw_drive_bolt_target.h"
#include "vending/minigames/screwdriver/screw_drive_mounting.h"
#include "vending/minigames/screwdriver/screw_drive_target_tracker.h"

namespace game::vending {
namespace {

constexpr float SNAP_DURATION = 0.25f;
// The tip points along negative x, so 90 degrees on top of the bolt's rotation turn it to the
// bolt's negative y, into the bed.
constexpr float UPRIGHT = 90;

constexpr float RETURN_DURATION = 0.5f;
constexpr Vec2 RETURN_SCATTER{1, 0.75f};
constexpr float RETURN_TILT = 35;

constexpr float WOBBLE_ANGLE = 15;
constexpr float WOBBLE_DURATION = 0.15f;
constexpr float SETTLE_DURATION = 0.1f;

}  // namespace

void ScrewDriveDraggable::Initialize() {
    HandTool::Initialize();
    UpdateTriggerParent(false);
    TriggerColliders(true);
}

void ScrewDriveDraggable::LockToBolt(ScrewDriveBoltTarget& bolt) {
    Lock();
    TriggerColliders(false);
    Sequence(Object())
        .Append(TweenPosition(Object(), bolt.Position(), SNAP_DURATION))
        .Join(TweenRotation(Object(), bolt.Object().Rotation() + UPRIGHT, SNAP_DURATION))
        .OnComplete(&bolt, [this, &bolt] { Mount(bolt); });
}

void ScrewDriveDraggable::UnlockFromBolt() {
    Unlock();
    UpdateTriggerParent(false);
    const Vec3 scatter{Random::Range(-RETURN_SCATTER.x, RETURN_SCATTER.x),
                       Random::Range(-RETURN_SCATTER.y, RETURN_SCATTER.y), 0};
    // The colliders come back only on arrival, so that they catch no bolt in flight.
    Sequence(Object())
        .Append(TweenLocalPosition(Object(), initialPosition + scatter, RETURN_DURATION))
        .Join(TweenRotation(Object(), Random::Range(-RETURN_TILT, RETURN_TILT), RETURN_DURATION))
        .OnComplete(this, [this] { TriggerColliders(true); });
}

// Measures from the mounting point, as a bolt taken up again is already part of the way in: from
// 0.25 to 0.75 with a maxOffset of 1.4 it sinks 0.5 * 1.4 = 0.7 units.
void ScrewDriveDraggable::SetProgressOffset(float progress, float maxOffset) {
    const float depth = (Clamp01(progress) - mountStartProgress) * maxOffset;
    Object().SetLocalPosition(mountStartLocalPosition - Vec3(Rotated({depth, 0}, Object().Rotation()), 0));
}

void ScrewDriveDraggable::UpdateTriggerParent(bool isActive) {
    // The wobble loops forever, so it has to be killed before either tween starts.
    KillTweens(*triggerParent);
    if (isActive) {
        triggerParent->SetLocalRotation(0);
        TweenRotation(*triggerParent, WOBBLE_ANGLE, WOBBLE_DURATION)
            .SetEase(Ease::InOutSine)
            .SetLoops(LOOP_FOREVER, LoopType::Yoyo);
    } else {
        TweenRotation(*triggerParent, 0, SETTLE_DURATION).SetEase(Ease::OutCubic);
    }
}

void ScrewDriveDraggable::Mount(ScrewDriveBoltTarget& bolt) {
    mountStartLocalPosition = Object().LocalPosition();
    bolt.Object().SetParent(&Object());
    bolt.EnableProgress();
    bolt.mounting->StartMounting();
    tracker->RemoveBolt(bolt);
}

void ScrewDriveDraggable::TriggerColliders(bool areEnabled) {
    for (const Ref<Collider>& collider : boxColliders) collider->SetEnabled(areEnabled);
}

void ScrewTipTrigger::OnTriggerEnter(Collider& other) {
    auto* bolt = other.GetComponent<ScrewDriveBoltTarget>();
    // The tip has to sit beneath a ScrewDriveDraggable, which is looked up here.
    if (bolt) bolt->TryLock(*Object().GetComponentInParent<ScrewDriveDraggable>());
}

}  // namespace game::vending
