/*
 * Runs the close-up as a chain of states: Open() starts TransitionIn(), enough wiping in
 * OnClothMoved() leads to Completing, and Close() hands over to TransitionOut(), which ends in
 * ReturnDishToRack() and Closed. Meanwhile currentPlate refers to the dish, and home and
 * originalSortingOrder keep what is needed to put it back. The cloths report their movement, the
 * WetFilm measures how much water is gone, and that share drives both the pie timer and
 * completion.
 */
#include "restaurant/dishwashing/drying/drying_minigame.h"

#include "common/core/world/pie_timer.h"
#include "common/frontend/audio/sfx_helper.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "restaurant/dishwashing/drying/drying_cloth.h"
#include "restaurant/dishwashing/line/dish_handling.h"
#include "restaurant/dishwashing/racks/drying_station.h"
#include "restaurant/frontend/looping_sound.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/stations/tea/tea_cup.h"

namespace game {
namespace {

constexpr int OVERLAY_SORTING_ORDER = DryingMinigame::FOCUS_SORTING_ORDER + 5;
constexpr int PIE_SORTING_ORDER = DryingMinigame::FOCUS_SORTING_ORDER + 10;
constexpr float OVERLAY_FADE_DURATION = 0.15f;
constexpr const char* OVERLAY_NAME = "WetOverlay";

}  // namespace

void DryingMinigame::OnStart() {
    SetActive(dimOverlay, false);
    if (!focusPosition) focusPosition = Object();
    wipeLoop = LoopingSound::AddTo(Object(), "WipeLoopAudio");
    const PieStyle pie{PieStyle::Wedge::Grows, pieTimerSize, pieTimerBgColor, pieTimerFillColor, PIE_SORTING_ORDER};
    pieTimer = PieTimer::Create(Object(), "DryingPieTimer", {}, pie);
}

bool DryingMinigame::IsCurrentDishPlate() const {
    return IsOpen() && dynamic_cast<ServingPlate*>(currentPlate.Get());
}

bool DryingMinigame::IsCurrentDishCup() const {
    return IsOpen() && dynamic_cast<TeaCup*>(currentPlate.Get());
}

bool DryingMinigame::HidesTooltipOf(const ITooltipInteractable& target) {
    const DryingMinigame* view = Instance();
    return view && view->state != State::Closed && !dynamic_cast<const DryingCloth*>(&target);
}

DryingCloth* DryingMinigame::MatchingCloth() const {
    if (IsCurrentDishPlate()) return DryingClothController::Instance();
    return IsCurrentDishCup() ? DryingCupClothController::Instance() : nullptr;
}

void DryingMinigame::Open(IDishwashable* dish) {
    if (!dish || state != State::Closed) return;
    currentPlate = dish;
    // The pose must be recorded before TransitionIn() detaches and enlarges the dish.
    home.Record(dish->DishObject());
    originalSortingOrder = DishSortingOrder(*dish);
    isSkipped = false;
    StartRoutine(TransitionIn());
}

Routine DryingMinigame::TransitionIn() {
    state = State::Opening;
    SetActive(dimOverlay, true);
    if (dimOverlay) dimOverlay->SetAlpha(dimAlpha);
    currentPlate->DishObject().SetParent(nullptr);
    SetDishSortingOrder(*currentPlate, FOCUS_SORTING_ORDER);
    co_await WaitFor(MoveDish(*currentPlate, focusPosition->Position(), home.Scale() * focusScale, transitionDuration));

    // Set before the steps below because Close() does nothing unless IsOpen(), and MatchingCloth()
    // finds no cloth otherwise.
    state = State::Open;
    // A Skip() during the zoom could only set isSkipped, so it is carried out here.
    if (isSkipped || !currentPlate) co_return Close(isSkipped);
    SetupErasableTexture();
    if (DryingCloth* cloth = MatchingCloth()) cloth->StartPulse();
    ShowPieTimer();
}

void DryingMinigame::SetupErasableTexture() {
    GameObject& dish = currentPlate->DishObject();
    const auto* body = dish.GetComponent<SpriteRenderer>();
    // Without a film wetOverlay stays null and OnClothMoved() ignores the cloth, but Escape or
    // Skip() still closes the view.
    if (!body || !body->sprite) return Log::Warning("[DryingMinigame] The dish has no sprite to copy.");
    film.emplace(*body->sprite, *this);

    GameObject* ownOverlay = dish.FindChild(OVERLAY_NAME);
    // A dish's own overlay is only hidden afterwards, while one added here is destroyed.
    createdWetOverlay = !ownOverlay;
    wetOverlay = (ownOverlay ? *ownOverlay : dish.AddChild(OVERLAY_NAME)).GetOrAddComponent<SpriteRenderer>();
    wetOverlay->sprite = film->Picture();
    // The dish's own picture keeps the water within its rim, with the rim's soft edge.
    wetOverlay->mask = wetOverlay->Object().GetOrAddComponent<SpriteMask>();
    wetOverlay->mask->sprite = body->sprite;
    wetOverlay->sortingOrder = OVERLAY_SORTING_ORDER;
    // A reused overlay may still be faded out from an earlier completion.
    wetOverlay->SetColor(colors::WHITE);
    SetActive(wetOverlay, true);
}

void DryingMinigame::CleanupErasableTexture() {
    film.reset();
    SpriteRenderer* overlay = std::exchange(wetOverlay, nullptr);
    if (!overlay) return;
    // Closing can interrupt the fade begun in CompleteMinigame(), which must not run on with an
    // overlay that is being put away.
    KillTweens(*overlay);
    overlay->sprite = nullptr;
    SetActive(overlay, false);
    if (createdWetOverlay) overlay->Object().Destroy();
}

void DryingMinigame::ShowPieTimer() {
    pieTimer->SetPosition(currentPlate->DishObject().Position() + pieTimerOffset);
    pieTimer->Show();
    pieTimerTarget = 0;
}

void DryingMinigame::OnUpdate() {
    if (!IsOpen()) return;
    if (Time::Now() - lastWipeActivityTime > wipeStopDelay) FadeOutWipeSound();
    // Covers a share of the remaining gap each frame: at 5 per second and a frame of 0.02 seconds,
    // a tenth of it.
    pieTimer->SetProgress(Lerp(pieTimer->Progress(), pieTimerTarget, Time::Delta() * pieTimerLerpSpeed));
    if (Input::Pressed(Key::Escape)) Close(false);
}

void DryingMinigame::OnClothMoved(Vec2 worldPos, float movement) {
    if (state != State::Open || !wetOverlay || movement < minMovement) return;
    // False when no water was left under the brush, so rubbing a dry patch neither adds progress
    // nor keeps the sound alive.
    if (!film->Erase(wetOverlay->Bounds(), worldPos, brushRadius)) return;
    // Scaled so that the pie is full at the threshold: at 0.85, an erased share of 0.425 fills
    // half of it.
    UpdatePieTimer(film->ErasedShare() / completionThreshold);
    KeepWipeSoundAlive();
    if (film->ErasedShare() < completionThreshold) return;

    // Shuts out further wiping, so that the dish costs the cloth a single use. Completing still
    // counts as open, which MatchingCloth() relies on.
    state = State::Completing;
    if (DryingCloth* cloth = MatchingCloth()) cloth->Use();
    completion = StartRoutine(CompleteMinigame());
}

void DryingMinigame::KeepWipeSoundAlive() {
    lastWipeActivityTime = Time::Now();
    if (!std::exchange(wipeIsPlaying, true)) wipeLoop->Play(wipeSound);
}

void DryingMinigame::FadeOutWipeSound() {
    if (std::exchange(wipeIsPlaying, false)) wipeLoop->FadeOut(wipeSoundFadeOutDuration, Clock::Real);
}

Routine DryingMinigame::CompleteMinigame() {
    PlaySfx(sfxHelper, completeSound);
    TweenFade(*wetOverlay, 0, OVERLAY_FADE_DURATION).SetEase(Ease::Linear);
    co_await ScatterSparkles(this, wetOverlay->Position(), wetOverlay->sortingLayer, *this);
    co_await Wait(sparkleDuration / 2);
    Close(true);
}

void DryingMinigame::Skip() {
    // Kept even if Close() is ignored, for TransitionIn() or TransitionOut() to pick up when its
    // movement ends.
    isSkipped = true;
    Close(true);
}

void DryingMinigame::Close(bool completed) {
    if (!IsOpen()) return;
    state = State::Closing;
    completion.Stop();
    pieTimer->Hide();
    // MatchingCloth() gives null once the state is Closing, so the pulse is stopped on the cloths
    // at large.
    ForEach<DryingCloth>(std::mem_fn(&DryingCloth::StopPulse));
    FadeOutWipeSound();
    CleanupErasableTexture();
    StartRoutine(TransitionOut(completed));
}

Routine DryingMinigame::TransitionOut(bool completed) {
    const auto* rack = DryingStation::Instance();
    const Vec3 target = completed && rack ? rack->BeltDropPosition().value_or(home.Position()) : home.Position();
    if (currentPlate) co_await WaitFor(MoveDish(*currentPlate, target, home.Scale(), transitionDuration));
    // Skip() came while a cancelled dish was on its way home. It now moves on to the rack and
    // counts as completed.
    if (isSkipped && !completed) {
        co_await TransitionOut(true);
    } else {
        ReturnDishToRack(completed);
    }
}

void DryingMinigame::ReturnDishToRack(bool completed) {
    if (IDishwashable* dish = std::exchange(currentPlate, nullptr)) {
        dish->DishObject().SetParent(home.Parent());
        SetDishSortingOrder(*dish, originalSortingOrder);
    }
    SetActive(dimOverlay, false);
    // Set before the rack is told, since in any other state Open() would ignore a call made from
    // the rack's handler.
    state = State::Closed;
    if (auto* rack = DryingStation::Instance()) completed ? rack->OnDryingComplete(true) : rack->OnMinigameCancelled();
}

}  // namespace game
