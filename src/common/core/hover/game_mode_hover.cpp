/*
 * Runs one scaling routine at a time through a shared handle, so entering stops a shrink under way
 * and leaving stops a growth. Both directions use the same stepper and are anchored to the scale
 * read at the start.
 */
#include "common/core/hover/game_mode_hover.h"

#include "engine/audio/audio_source.h"

namespace game {
namespace {

constexpr int STEP_COUNT = 8;
constexpr float STEP_TIME = 0.01f;
constexpr float STEP_SHARE = 1.f / 200;

}  // namespace

void GameModeHover::OnUiPointerEnter(const PointerEvent&) {
    RestartRoutine(hover, Hover());
    if (auto* source = GetComponent<AudioSource>()) source->Play();
}

Routine GameModeHover::Hover() {
    // Growth begins from the resting scale even if a shrink was cut short, so repeated entries
    // cannot add up.
    Object().SetLocalScale(startScale);
    co_await StepScale(STEP_SHARE);
}

Routine GameModeHover::UnHover() {
    co_await StepScale(-STEP_SHARE);
    // Shrinking does not exactly undo growing: 1.005 to the 8th times 0.995 to the 8th is about
    // 0.9998. Setting the scale outright removes that remainder.
    Object().SetLocalScale(startScale);
}

Routine GameModeHover::StepScale(float change) {
    for (int step = 0; step < STEP_COUNT; ++step) {
        co_await Wait(STEP_TIME);
        Object().SetLocalScale(Object().LocalScale() * Vec3(1 + change, 1 + change, 1));
    }
}

}  // namespace game
