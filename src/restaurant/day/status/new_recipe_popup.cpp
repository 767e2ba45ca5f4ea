/*
 * Shows the recipes unlocked with a new day one after another. OnNewDayStarted starts a single
 * routine, and PresentAll takes each recipe through SetUp, Open, HoldUntilPressed and Close. The
 * phases share Pose for the panel's offset, its alpha and the scale of the two plates. The
 * background is driven by the time since openedAt, so its spin and fade run on smoothly from the
 * opening into the hold.
 */
#include "restaurant/day/status/new_recipe_popup.h"

#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/kitchen/records/sushi_recipe_data.h"

namespace game {
namespace {

/// Seconds of game time.
constexpr float FIRST_DELAY = 0.5f;
constexpr float GAP = 0.3f;
constexpr float OPENING = 0.45f;
constexpr float SHORTEST_HOLD = 0.8f;
constexpr float CLOSING = 0.4f;
constexpr float BACKGROUND_FADE = 0.6f;
constexpr float SPIN_PERIOD_BEYOND_HOLD = 0.95f;

constexpr float OPENING_DROP = 20;
constexpr float CLOSING_RISE = 15;

/// Grows from 0 to `peak` and settles at 1.
float BounceScale(float elapsed, float delay, float peak) {
    constexpr float DURATION = 0.35f;
    constexpr float PEAK_TIME = 0.6f;
    // The clamp gives 0 before the delay and 1 once the bounce is over. With a delay of 0.08 and a
    // peak of 1.12, the scale starts to grow at 0.08 seconds, peaks at 0.29 (0.08 + 0.6 * 0.35)
    // and is back at 1 by 0.43.
    const float t = Clamp01((elapsed - delay) / DURATION);
    return t < PEAK_TIME ? peak * Eased(Ease::OutCubic, t / PEAK_TIME)
                         : Lerp(peak, 1, Eased(Ease::OutCubic, InverseLerp(PEAK_TIME, 1, t)));
}

}  // namespace

// Also false during the first delay and in the gap between two recipes, when the panel is
// inactive.
bool NewRecipePopup::IsShowing() const {
    return recipeUnlockPanel->Object().IsActiveSelf();
}

void NewRecipePopup::OnStart() {
    group = recipeUnlockPanel->Object().GetOrAddComponent<CanvasGroup>();
    group->SetShown(false);
    // Pose offsets the panel from this position, so it has to be read before any animation moves
    // the panel.
    restPosition = recipeUnlockPanel->AnchoredPosition();
    SetActive(recipeUnlockPanel, false);
    if (auto* day = DayManager::Instance()) day->OnDayStarted.Subscribe(this, &NewRecipePopup::OnNewDayStarted);
}

void NewRecipePopup::OnNewDayStarted() {
    const auto* progression = ProgressionManager::Instance();
    // Nothing is announced on the first day.
    if (!progression || progression->GetCurrentDay() < 2) return;
    auto recipes = progression->GetLastUnlockedDayRecipes();
    // Restarting replaces a presentation that is still running, so two never drive the panel
    // together.
    if (!recipes.empty()) RestartRoutine(sequence, PresentAll(std::move(recipes)));
}

// Takes the list by value so that the coroutine owns it; a reference could dangle once the caller
// has returned.
Routine NewRecipePopup::PresentAll(std::vector<const SushiRecipeData*> recipes) {
    co_await Wait(FIRST_DELAY);
    for (const SushiRecipeData* recipe : recipes) {
        SetUp(*recipe);
        co_await Open();
        co_await HoldUntilPressed();
        co_await Close();
        co_await Wait(GAP);
    }
}

void NewRecipePopup::SetUp(const SushiRecipeData& recipe) {
    recipeUnlockIcon->SetSprite(recipe.recipeSprite);
    // The native size comes from the sprite, so this must follow SetSprite.
    recipeUnlockIcon->SetNativeSize();
    SetActive(recipeUnlockPanel, true);
    SetLocalizedText(recipeUnlockHeaderText, "New Recipe!");
    SetLocalizedText(recipeUnlockNameText, recipe.recipeName);
    PlaySfx(sfxHelper, recipeUnlockSound);
    openedAt = Time::Now();
}

Routine NewRecipePopup::Open() {
    return Animate(OPENING, Ease::Linear, [this](float t) {
        const float eased = Eased(Ease::OutCubic, t);
        const float elapsed = t * OPENING;
        // The panel starts 20 units above its rest position and sinks to it while fading in. The
        // name's bounce starts later than the title's.
        Pose(OPENING_DROP * (1 - eased), eased, BounceScale(elapsed, 0.08f, 1.12f), BounceScale(elapsed, 0.22f, 1.08f));
        SpinBackground();
    });
}

Routine NewRecipePopup::HoldUntilPressed() {
    // Input is not consulted for the first 0.8 seconds, so an early tap cannot skip the recipe.
    // After that the hold has no time limit.
    for (float elapsed = 0; elapsed < SHORTEST_HOLD || (!Input::Pressed() && Input::TouchCount() == 0);
         elapsed += Time::Delta()) {
        // One pulse per second, starting from 0 so that the first frame shows the scales at 1.
        const float pulse = std::sin(elapsed * 2 * PI);
        recipeUnlockIcon->Object().SetLocalScale(1 + 0.08f * pulse);
        Pose(0, 1, 1 + 0.04f * pulse, 1 + 0.03f * pulse);
        SpinBackground();
        co_await NextFrame();
    }
    // The press can come in mid-pulse, and Pose does not cover the icon, so the next recipe would
    // begin with a leftover scale.
    recipeUnlockIcon->Object().SetLocalScale(1);
}

Routine NewRecipePopup::Close() {
    co_await Animate(CLOSING, Ease::Linear, [this](float t) {
        const float gone = Eased(Ease::InCubic, t);
        // The fade runs ahead of the shrinking: halfway through, alpha is already 0.125 while the
        // plates are still at 0.875.
        const float alpha = Eased(Ease::InCubic, 1 - t);
        Pose(CLOSING_RISE * gone, alpha, 1 - gone, 1 - gone);
        // Set directly, because SpinBackground would put the alpha back up; the background
        // therefore keeps its last angle while closing.
        recipePopupBG->SetAlpha(alpha);
    });
    SetActive(recipeUnlockPanel, false);
}

void NewRecipePopup::Pose(float rise, float alpha, float titleScale, float nameScale) {
    recipeUnlockPanel->SetAnchoredPosition(restPosition + Vec2(0, rise));
    group->SetAlpha(alpha);
    recipeUnlockTitleImage->SetLocalScale(titleScale);
    recipeUnlockNameImage->SetLocalScale(nameScale);
}

void NewRecipePopup::SpinBackground() {
    const float elapsed = Time::Now() - openedAt;
    // With the defaults this is 1.5 * 360 / 3.45, about 157 degrees per second. The rate is fixed,
    // so a longer wait for the press simply turns the background further.
    const float degreesPerSecond = recipePopupBGSpins * 360 / (recipePopupHoldDuration + SPIN_PERIOD_BEYOND_HOLD);
    recipePopupBG->SetAlpha(Clamp01(elapsed / BACKGROUND_FADE));
    recipePopupBG->Object().SetLocalRotation(-degreesPerSecond * elapsed);
}

}  // namespace game
