#include "restaurant/stations/frying/frying_pan.h"

#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/frontend/looping_sound.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/stations/frying/fried_item.h"
#include "restaurant/stations/frying/frying_progress_bar.h"

namespace game {
namespace {

constexpr float FALLBACK_FOOD_SCALE = 0.5f;
constexpr int FALLBACK_FOOD_ORDER = 5;
constexpr int ZONE_COUNT = 3;

}  // namespace

void FryingPan::OnCreate() {
    if (!panRenderer) panRenderer = GetComponent<SpriteRenderer>();
    home.Record(Object());
    loop = LoopingSound::AddTo(Object(), "SizzleLoopAudio");
}

void FryingPan::OnStart() {
    if (!foodObject) foodObject = Object().GetComponentInChildren<FriedItem>(Include::Inactive);
    if (foodObject) foodObject->Initialize(*this);
    Reset();
    FollowUnlock();
}

void FryingPan::OnUpdate() {
    if (IsFrying()) sizzle.Apply(Object(), home);
}

void FryingPan::OnPointerDown() {
    if (!IsUnlocked()) {
        PlaySfx(sfxHelper, errorSound);
    } else if (IsFrying()) {
        FinishFrying(GetCurrentZone());
    }
}

const IngredientData* FryingPan::CurrentFriedIngredient() const {
    return currentRawIngredient ? currentRawIngredient->friedVersion : nullptr;
}

bool FryingPan::CanAcceptDrop(Vec3 point) const {
    return IsUnlocked() && currentState == FryingState::Idle && Distance(point, Position()) <= dropRadius;
}

bool FryingPan::TryPlaceFood(const IngredientData* rawIngredient) {
    if (currentState != FryingState::Idle) return false;
    if (!IsUnlocked() || !rawIngredient || !rawIngredient->IsRawFryable()) {
        PlaySfx(sfxHelper, errorSound);
        return false;
    }
    currentRawIngredient = rawIngredient;
    currentFryTime = rawIngredient->fryTime > 0 ? rawIngredient->fryTime : defaultFryTime;
    if (foodObject) {
        foodObject->StartRaw(rawIngredient->ingredientSprite, foodScale > 0 ? foodScale : FALLBACK_FOOD_SCALE);
    }
    PlaySfx(sfxHelper, dropFoodSound);
    OnFoodPlaced.Raise();
    StartFrying();
    return true;
}

void FryingPan::StartFrying() {
    SetState(FryingState::Frying);
    loop->Play(sizzleLoopSound);
    if (progressBar) progressBar->Show();
    RestartRoutine(frying, FryingProcess());
    OnFryingStarted.Raise();
}

Routine FryingPan::FryingProcess() {
    while (fryTimer < currentFryTime) {
        fryTimer += Time::Delta();
        if (progressBar) progressBar->SetProgress(FryingProgress());
        ShowStage(GetCurrentZone(), FryingProgress());
        co_await NextFrame();
    }
    FinishFrying(FryingZone::Red);
}

/// With a picture for each zone the food follows the zones; fewer pictures are spread over the time.
void FryingPan::ShowStage(FryingZone zone, float progress) {
    const std::vector<SpritePtr>& stages = currentRawIngredient->fryStageSprites;
    if (!foodObject || stages.empty()) return;
    foodObject->SetSprite(Count(stages) >= ZONE_COUNT ? stages[ToIndex(zone)] : StageAt(stages, progress));
}

void FryingPan::FinishFrying(FryingZone outcome) {
    const bool isPerfect = outcome == FryingZone::Green;
    frying.Stop();
    loop->Stop();
    home.SendHome(Object());
    if (progressBar) progressBar->Hide();

    if (outcome == FryingZone::Red) ShowStage(outcome, 1);
    if (foodObject && isPerfect) foodObject->SetFriedIngredient(CurrentFriedIngredient());
    if (foodObject && !isPerfect) foodObject->SetAsFailed();
    PlaySfx(sfxHelper, isPerfect ? perfectSound : failSound);
    SetState(isPerfect ? FryingState::Ready : FryingState::Failed);
    (isPerfect ? OnPerfectTiming : OnFailed).Raise();
}

void FryingPan::PutFoodBack() {
    if (!foodObject) return;
    foodObject->SetPosition(foodPosition ? foodPosition->Position() : Position());
    foodObject->SetSortingOrder(panRenderer ? panRenderer->sortingOrder + 1 : FALLBACK_FOOD_ORDER);
}

void FryingPan::OnFoodRemoved() {
    if (currentState == FryingState::Ready) {
        PlaySfx(sfxHelper, collectSound);
        OnFoodCollected.Raise();
    }
    Reset();
}

void FryingPan::Reset() {
    currentRawIngredient = nullptr;
    fryTimer = 0;
    PutFoodBack();
    SetActive(foodObject, false);
    if (progressBar) progressBar->Hide();
    SetState(FryingState::Idle);
}

/// Once there is a result, the pointer belongs to the food and not to the pan.
void FryingPan::SetState(FryingState state) {
    currentState = state;
    const bool hasResult = state == FryingState::Ready || state == FryingState::Failed;
    SetColliderEnabled(Object(), !hasResult);
    if (foodObject) foodObject->SetDraggable(hasResult);
    SetTint(panRenderer, std::array{idleColor, fryingColor, readyColor, failedColor}[ToIndex(state)]);
}

std::string FryingPan::GetTooltipText() const {
    switch (currentState) {
        case FryingState::Frying: return T("Frying... Click when GREEN!");
        case FryingState::Ready: {
            // The name as the records write it, in every language.
            const IngredientData* fried = CurrentFriedIngredient();
            return (fried ? fried->ingredientName : "") + '\n' + T("Drag to serve!");
        }
        case FryingState::Failed: return T("Failed!") + '\n' + T("Drag to trash");
        case FryingState::Idle: break;
    }
    return T("Frying Pan") + '\n' + T("Drop fryable ingredient");
}

}  // namespace game
