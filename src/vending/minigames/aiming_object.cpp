/*
 * Turns an object toward its target while switched on, and can swing it upright when switched off.
 */
#include "vending/minigames/aiming_object.h"

namespace game::vending {
namespace {

constexpr float STRAIGHTEN_DURATION = 0.15f;
constexpr float UP_ANGLE = 90;

}  // namespace

void AimingObject::ToggleCanUpdate(bool value, bool rotateToZero) {
    if (canUpdate == value) return;
    canUpdate = value;
    // A straightening still under way would fight the turning in OnUpdate.
    straightening.Kill();
    if (!value && rotateToZero) straightening = TweenRotation(Object(), 0, STRAIGHTEN_DURATION);
}

void AimingObject::OnUpdate() {
    if (!canUpdate || !targetToLookAt) return;
    // A target straight above lies at 90 degrees and gives 0; one to the left, at 180, gives 90.
    const float wanted = AngleOf(Vec2(targetToLookAt->Position() - Position())) - UP_ANGLE - zRotateOffset;
    Object().SetRotation(LerpAngle(Object().Rotation(), wanted, Time::Delta() * rotationSpeed));
}

}  // namespace game::vending
