/*
 * Declares the kettle that supplies tea cups with hot water, with its settings, the events others
 * can follow and its private state. One boil gives maxUses pours, and a new boil is possible only
 * when they are used up. Water state and handling are kept apart, since a kettle can be Ready both
 * at rest and in hand.
 */
#pragma once

#include "common/core/tooltips/tooltip_interactable.h"
#include "restaurant/stations/shared/appliance_motion.h"

namespace game {

class LoopingSound;
class SFXHelper;
class TeaCup;
class WorldBar;

/// The kettle. A press boils it; then it is carried to a cup with a herb, snaps on and fills it.
class TeaKettle : public Component, public ITooltipInteractable {
public:
    // Idle and Empty both boil on a press and differ in tint and tooltip. The order of the values
    // picks the tint.
    enum class KettleState { Idle, Boiling, Ready, Empty };

    // In seconds. BoilingProgress divides by it, so it must be above zero.
    float boilingTime = 10;
    int maxUses = 3;  ///< Pours from one boil.
    Ref<SpriteRenderer> kettleRenderer;
    Ref<SpriteRenderer> steamRenderer;
    Vec3 timerOffset{0, 1.5f, 0};
    SpritePtr barBgSprite;
    SpritePtr barFillSprite;
    float barScale = 0.01f;
    Color timerBgColor;
    Color timerFillColor;
    // When null, the kettle keeps its usual sprite while carried.
    SpritePtr dragSprite;
    Color idleColor;
    Color boilingColor{1, 0.9f, 0.8f, 1};
    Color readyColor{0.8f, 1, 0.9f, 1};
    Color emptyColor{0.6f, 0.6f, 0.6f, 1};
    BounceMotion bounce{
        .bounceIntensity = 0.04f, .bounceSpeed = 18, .scaleYMin = 0.96f, .scaleYMax = 1.04f, .scaleSpeed = 12};
    // When false, a press on a ready kettle does nothing.
    bool canDragWhenReady = true;
    float dragZPosition = CARRY_DEPTH;
    float previewDropRadius = 1.5f;
    int dragSortingOrder = CARRY_SORTING_ORDER;
    Ref<SFXHelper> sfxHelper;
    Clip startBoilingSound = nullptr;
    Clip boilingLoopSound = nullptr;
    Clip readySound = nullptr;
    Clip grabSound = nullptr;
    Clip pourSound = nullptr;
    Clip hoverSound = nullptr;
    Event<> OnBoilingStarted;
    Event<> OnBoilingFinished;
    // Raised for each pour spent; OnKettleEmpty follows it after the last one.
    Event<> OnWaterPoured;
    Event<> OnKettleEmpty;

    KettleState State() const { return currentState; }
    bool IsBoiling() const { return currentState == KettleState::Boiling; }
    bool IsReady() const { return currentState == KettleState::Ready; }
    bool HasWater() const { return currentUses > 0; }
    int CurrentUses() const { return currentUses; }
    float BoilingProgress() const { return boilingTimer / boilingTime; }

    /// The cup is full: spends a pour and goes back to its place.
    void UseWaterExternal();

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override { return Position() + Vec3(0, 1.5f, 0); }

private:
    // Carried is entered only from Resting, and Pouring only from Carried. PutBack leads back from
    // both.
    enum class Handling { Resting, Carried, Pouring };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerEnter() override;
    void OnPointerDown() override;

    void StartBoiling();
    Routine Boil();
    void FinishBoiling();
    void UseWater();

    void PickUp();
    void ShowAllCupPreviews();
    void Carry();
    void StartPouring(TeaCup& cup);
    void WatchPour();
    void PutBack();
    void SetState(KettleState state);
    void SetPicture(const SpritePtr& sprite, int sortingOrder);
    void UpdateVisuals();

    KettleState currentState = KettleState::Idle;
    Handling handling = Handling::Resting;
    int currentUses = 0;
    float boilingTimer = 0;
    float pouringTimer = 0;
    HomePose home;
    SpritePtr originalKettleSprite;
    // Kept so that a new boil restarts this routine and two never advance the same timer.
    RoutineHandle boilingRoutine;
    Ref<LoopingSound> loop;
    Ref<WorldBar> bar;
    // Set only during a pour. The cup may vanish meanwhile, so WatchPour tests it every frame.
    Ref<TeaCup> currentPouringCup;
};

}  // namespace game
