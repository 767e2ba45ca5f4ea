#pragma once

#include "restaurant/dishwashing/line/wash_station.h"

namespace game {

class DishRack;
class PieTimer;
class SFXHelper;

/// A sink that works on two dishes at a time and then passes them to the rack after it. It takes only as many as that
/// rack has room for, and starts by itself when it is full or holds the last dishes that need it.
class Basin : public WashStation {
public:
    Vec3 slot1Offset{-0.7f, 0, 0};
    Vec3 slot2Offset{0.7f, 0, 0};
    float submergedAlpha = 0.9f;
    float transferDuration = 0.4f;
    float pieTimerSize = 0.8f;
    Vec3 pieTimerOffset{0, 1.2f, 0};
    Color pieTimerBgColor = colors::WHITE;
    Color pieTimerFillColor = colors::BLACK;
    Ref<GameObject> actionButton;  ///< Starts a batch by hand.
    Color buttonActiveColor = colors::WHITE;
    Color buttonInactiveColor{0.3f, 0.3f, 0.3f, 0.4f};
    Ref<SFXHelper> sfxHelper;

    bool CanAcceptDish() const;
    Vec3 GetNextSlotPosition() const { return GetSlotPosition(DishCount()); }
    /// Tells the player whether it is the basin or its rack that has no room.
    void ShowRefusal() const;

    /// Both finish the batch at once, free of water and soap. The first is false for an empty basin, the second for a
    /// dish that the basin cannot take.
    bool RewardCompleteCurrentBatch();
    bool RewardProcessDish(IDishwashable* dish);

protected:
    Basin() : WashStation(2) {}

    void OnStart() override;
    void OnUpdate() override;
    void UpdateVisuals() override;

    bool IsRunning() const { return isRunning; }
    float SecondsLeft() const { return secondsLeft; }
    bool ShouldAutoStart() const;
    void StartBatch(float duration);

    virtual void PlaceDish(IDishwashable& dish);
    /// Adds the dish after the others and lets it settle, whatever the capacity.
    void Append(IDishwashable& dish);
    /// Takes the dish out of the water, at the scale it came with.
    void Lift(IDishwashable& dish);
    void PlaySound(Clip clip) const;

private:
    /// Whether this basin's work is still ahead of a dirty dish.
    virtual bool IsAheadOf(const IDishwashable& dish) const = 0;
    /// Whether that work is the very next that the dish needs.
    virtual bool IsDueFor(const IDishwashable& dish) const = 0;
    virtual DishRack* NextRack() const = 0;
    virtual Color Tint() const = 0;
    virtual void TryStart() = 0;
    /// The batch is over, because its time ran out or else by a reward.
    virtual void CompleteBatch(bool isReward) = 0;

    Vec3 SlotOffset(int slot) const override { return slot == 0 ? slot1Offset : slot2Offset; }
    void FinishBatch(bool isReward);
    void UpdateActionButton();

    Ref<PieTimer> pieTimer;
    bool isRunning = false;
    float batchDuration = 0;
    float secondsLeft = 0;
};

}  // namespace game
