/*
 * Declares a cooker that is either Idle or Cooking and lets other code feed it through one call. A
 * caller checks CanAddRice and its distance against dropRadius, then calls AddRice; the cooker
 * does the rest by itself and reports through its events. It does not take the raw portion out of
 * stock, which is left to the caller.
 */
#pragma once

#include "common/core/tooltips/tooltip_interactable.h"
#include "restaurant/stations/shared/appliance_motion.h"

namespace game {

class LoopingSound;
class PieTimer;
class SFXHelper;
struct IngredientData;

/// The rice cooker. It turns one portion of raw rice into a batch of cooked rice in stock.
class RiceCooker : public Component, public ITooltipInteractable {
public:
    enum class CookerState { Idle, Cooking };

    float cookingTime = 5;
    int ricePerCook = 5;  ///< Spring raises it.
    // Read by RiceSack, which measures from the cooker's position to the carried portion.
    float dropRadius = 1.5f;
    // What each finished cycle adds to stock, ricePerCook at a time.
    const IngredientData* riceIngredient = nullptr;
    const IngredientData* riceSackIngredient = nullptr;  ///< Can be bought while the cooked rice is on offer.
    Ref<SpriteRenderer> machineRenderer;
    Ref<SpriteRenderer> lightRenderer;
    float pieTimerSize = 0.8f;
    Vec3 pieTimerOffset{0, 1.2f, 0};
    Color pieTimerBgColor = colors::WHITE;
    Color pieTimerFillColor = colors::BLACK;
    Color idleColor;
    Color cookingColor{1, 0.9f, 0.7f, 1};
    Color lightOnColor{1, 0.8f, 0.2f, 1};
    BounceMotion bounce{
        .bounceIntensity = 0.03f, .bounceSpeed = 15, .scaleYMin = 0.97f, .scaleYMax = 1.03f, .scaleSpeed = 10};
    Ref<SFXHelper> sfxHelper;
    Clip lidOpenSound = nullptr;
    Clip lidCloseSound = nullptr;
    Clip addRiceSound = nullptr;
    Clip startCookingSound = nullptr;
    Clip cookingLoopSound = nullptr;
    Clip finishedSound = nullptr;
    Clip errorSound = nullptr;
    Event<> OnRiceAdded;
    Event<> OnCookingStarted;
    Event<> OnCookingFinished;

    CookerState State() const { return currentState; }
    bool IsCooking() const { return currentState == CookerState::Cooking; }
    bool CanAddRice() const { return !IsCooking(); }
    // Runs from 0 to about 1: 2.5 s of 5 s gives 0.5. It keeps its final value after cooking,
    // because the timer is reset only at the next start. cookingTime must not be zero.
    float CookingProgress() const { return cookingTimer / cookingTime; }
    void AddRice();

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override { return Position() + Vec3(0, 1.5f, 0); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerEnter() override;

    void StartCooking();
    Routine Cook();
    void FinishCooking();
    void CompleteTransfer();
    void SetState(CookerState state);

    // Change it through SetState, or the light and tint will no longer match.
    CookerState currentState = CookerState::Idle;
    float cookingTimer = 0;
    HomePose home;
    // Handle of the running Cook routine, which StartCooking passes to RestartRoutine.
    RoutineHandle cooking;
    Ref<LoopingSound> loop;
    Ref<PieTimer> pieTimer;
};

}  // namespace game
