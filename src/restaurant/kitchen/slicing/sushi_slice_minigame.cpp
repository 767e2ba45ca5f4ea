/*
 * Runs one timed cutting game from start to callback. StartMinigame sets up roll, knife and clock,
 * then OnUpdate counts down and passes the knife's strokes to the roll, which answers through
 * OnLineCompleted. A win, a timeout and a cancel meet in Close, and whichever clears isPlaying
 * first decides the result.
 */
#include "restaurant/kitchen/slicing/sushi_slice_minigame.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "restaurant/kitchen/slicing/slice_knife.h"
#include "restaurant/kitchen/slicing/sliced_roll.h"

namespace game {
namespace {

constexpr float PAUSE_AFTER_LAST_CUT = 0.1f;
constexpr float SUCCESS_CLOSE_DELAY = 0.3f;
constexpr float FAIL_CLOSE_DELAY = 0.5f;

}  // namespace

void SushiSliceMinigame::OnCreate() {
    ReplaceInstance();
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    if (closeButton) closeButton->OnClick.Subscribe(this, &SushiSliceMinigame::CancelMinigame);
    if (roll) roll->OnLineCompleted.Subscribe(this, &SushiSliceMinigame::OnLineCompleted);
    SetShown(false);
}

void SushiSliceMinigame::StartMinigame(SpritePtr sushiSprite, Action onSuccessCallback, Action onFailCallback) {
    // A Close still pending from the game before would otherwise hide the new panel and report to
    // the new callbacks.
    CancelCalls();
    onSuccess = std::move(onSuccessCallback);
    onFail = std::move(onFailCallback);
    isPlaying = true;
    currentTime = timeLimit;
    SetShown(true);
    if (roll) roll->Generate(std::move(sushiSprite));
    if (knife) knife->ResetKnifePosition();
    UpdateTimerBar();
}

void SushiSliceMinigame::OnUpdate() {
    if (!isPlaying || Time::Scale() == 0) return;
    currentTime -= Time::Delta();
    UpdateTimerBar();
    // The clock is tested before the knife, so a stroke in the frame where time runs out does not
    // count.
    if (currentTime <= 0) return Finish(false);
    if (!knife) return;
    const auto cut = knife->HandleKnifeDrag();
    if (cut && roll) roll->CheckSliceCollisions(cut->from, cut->to, knifeCollisionRadius);
}

void SushiSliceMinigame::SetShown(bool shown) {
    SetActive(minigamePanel, shown);
    SetActive(timerBar, shown);
}

void SushiSliceMinigame::UpdateTimerBar() {
    if (!timerBar) return;
    // At 0.75 left, 2 * 0.75 - 1 = 0.5 is halfway from yellow to green; at 0.25, 2 * 0.25 = 0.5 is
    // halfway from red to yellow. Both halves meet at yellow.
    const float left = currentTime / timeLimit;
    timerBar->SetFillAmount(left);
    timerBar->SetColor(left > 0.5f ? Lerp(colors::YELLOW, colors::GREEN, 2 * left - 1)
                                   : Lerp(colors::RED, colors::YELLOW, 2 * left));
}

void SushiSliceMinigame::OnLineCompleted() {
    PlaySfx(audioSource, sliceSound);
    if (!roll->IsSliced()) return;
    // Leaves time for the last pieces to slide and bounce: with the roll's defaults, 0.12 + 0.08 +
    // 0.1 = 0.3 seconds.
    CallAfter(roll->slideAnimDuration + roll->bounceDuration + PAUSE_AFTER_LAST_CUT, [this] { Finish(true); });
}

void SushiSliceMinigame::Finish(bool success) {
    if (!std::exchange(isPlaying, false)) return;
    PlaySfx(audioSource, success ? completeSound : failSound);
    CallAfter(success ? SUCCESS_CLOSE_DELAY : FAIL_CLOSE_DELAY, [this, success] { Close(success); });
}

void SushiSliceMinigame::CancelMinigame() {
    // After Finish, isPlaying is already false and Close is scheduled, so a late click on the
    // close button changes nothing.
    if (std::exchange(isPlaying, false)) Close(false);
}

void SushiSliceMinigame::Close(bool success) {
    SetShown(false);
    if (roll) roll->ClearGeneratedObjects();
    // A copy, since the callback may start the next game.
    if (const Action report = success ? onSuccess : onFail) report();
}

}  // namespace game
