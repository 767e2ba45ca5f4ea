#pragma once

#include "common/core/tooltips/tooltip_interactable.h"
#include "restaurant/stations/frying/frying_zones.h"
#include "restaurant/stations/shared/appliance_motion.h"
#include "restaurant/stations/shared/tool_station.h"

namespace game {

class FriedItem;
class FryingProgressBar;
class LoopingSound;
class SFXHelper;
struct IngredientData;

/// The pan. It fries one piece at a time, which turns out well only if the pan is clicked while the bar is green.
class FryingPan : public ToolStation, public ITooltipInteractable {
public:
    enum class FryingState { Idle, Frying, Ready, Failed };

    float defaultFryTime = 5;
    float yellowZoneEnd = 0.4f;  ///< Shares of the fry time.
    float greenZoneEnd = 0.7f;
    Ref<SpriteRenderer> panRenderer;
    Ref<GameObject> foodPosition;
    Ref<FryingProgressBar> progressBar;
    Ref<FriedItem> foodObject;
    float foodScale = 0.5f;
    float dropRadius = 1.5f;
    Color idleColor;
    Color fryingColor{1, 0.85f, 0.7f, 1};
    Color readyColor{0.9f, 1, 0.9f, 1};
    Color failedColor{1, 0.7f, 0.7f, 1};
    SizzleMotion sizzle{.sizzleIntensity = 0.015f, .sizzleSpeed = 18};
    Ref<SFXHelper> sfxHelper;
    Clip dropFoodSound = nullptr;
    Clip sizzleLoopSound = nullptr;
    Clip perfectSound = nullptr;
    Clip failSound = nullptr;
    Clip collectSound = nullptr;
    Clip errorSound = nullptr;
    Event<> OnFoodPlaced;
    Event<> OnFryingStarted;
    Event<> OnPerfectTiming;
    Event<> OnFailed;
    Event<> OnFoodCollected;

    FryingPan() : ToolStation("fryingpan") {}

    FryingState State() const { return currentState; }
    bool IsFrying() const { return currentState == FryingState::Frying; }
    bool HasFood() const { return currentRawIngredient != nullptr; }
    float FryingProgress() const { return currentFryTime > 0 ? fryTimer / currentFryTime : 0; }
    FryingZone GetCurrentZone() const { return ZoneAt(FryingProgress(), yellowZoneEnd, greenZoneEnd); }
    const IngredientData* CurrentRawIngredient() const { return currentRawIngredient; }
    const IngredientData* CurrentFriedIngredient() const;
    bool CanAcceptDrop(Vec3 point) const;

    /// Spends no stock: that is left to the box the piece came from.
    bool TryPlaceFood(const IngredientData* rawIngredient);
    /// Lays the food where it belongs in the pan.
    void PutFoodBack();
    /// The food went onto a plate or into the bin.
    void OnFoodRemoved();

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override { return Position() + Vec3(0, 1.5f, 0); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerDown() override;

    void StartFrying();
    Routine FryingProcess();
    void ShowStage(FryingZone zone, float progress);
    void FinishFrying(FryingZone outcome);
    void Reset();
    void SetState(FryingState state);

    FryingState currentState = FryingState::Idle;
    const IngredientData* currentRawIngredient = nullptr;
    float fryTimer = 0;
    float currentFryTime = 0;
    HomePose home;
    RoutineHandle frying;
    Ref<LoopingSound> loop;
};

}  // namespace game
