/*
 * Moves one shared timer up while opening and down while closing, and takes the scale from the
 * curve of that direction. At these speeds a full opening lasts 1/2 second, a full closing 1/3.
 */
#include "common/core/base/scale_animation.h"

namespace game {
namespace {

constexpr float OPENING_SPEED = 2;
constexpr float CLOSING_SPEED = 3;

}  // namespace

void ScaleAnimation::StepOpening(GameObject& object) {
    if (itsDone || animTimer > 1) return;
    animTimer += OPENING_SPEED * Time::Delta();
    object.SetLocalScale(startAnimationCurve.Evaluate(animTimer));
}

void ScaleAnimation::StepClosing(GameObject& object) {
    if (!itsDone || animTimer <= 0) return;
    animTimer -= CLOSING_SPEED * Time::Delta();
    object.SetLocalScale(endAnimationCurve.Evaluate(animTimer));
    if (animTimer <= 0) object.Destroy();
}

}  // namespace game
