/*
 * Moves the wrench at the two ends of the job: a sequence that seats it on the bolt, and a set of
 * tweens that pulls it off once the bolt is tight.
 */
#include "vending/minigames/wrench/wrench_draggable.h"

namespace game::vending {
namespace {

constexpr float DEGREES_PER_FLAT = 60;
constexpr float SNAP_MOVE_DURATION = 0.2f;
constexpr float SNAP_TURN_DURATION = 0.25f;

constexpr float PULL_BACK_DISTANCE = 2.5f;
constexpr float PULL_BACK_TURN = 15;
constexpr float PULL_BACK_DURATION = 0.3f;
constexpr float RECOIL_ANGLE = 20;
constexpr float RECOIL_DURATION = 0.5f;

}  // namespace

void WrenchDraggable::LockToBolt(GameObject& bolt) {
    Lock();
    // Picks the nearest of the bolt's six flats. Repeat first brings the angle into one turn: -50
    // becomes 310, 310 / 60 rounds to 5, and the wrench turns to 300.
    const float flats = RoundToInt(Repeat(Object().Rotation(), 360) / DEGREES_PER_FLAT);
    Sequence(Object())
        .Append(TweenPosition(Object(), bolt.Position(), SNAP_MOVE_DURATION).SetEase(Ease::OutBack))
        .Join(TweenRotation(Object(), flats * DEGREES_PER_FLAT, SNAP_TURN_DURATION).SetEase(Ease::OutBack))
        .OnComplete(&bolt, [this, &bolt] { bolt.SetParent(&Object()); });
}

void WrenchDraggable::OnComplete() {
    // The offset points down the wrench's own axis, away from the jaws. At a rotation of 180 it
    // points straight up.
    const Vec3 away(Rotated({0, -PULL_BACK_DISTANCE}, Object().Rotation()), 0);
    TweenPosition(Object(), Position() + away, PULL_BACK_DURATION);
    TweenTurn(Object(), PULL_BACK_TURN, PULL_BACK_DURATION);
    TweenPunchRotation(Object(), RECOIL_ANGLE, RECOIL_DURATION);
}

}  // namespace game::vending
