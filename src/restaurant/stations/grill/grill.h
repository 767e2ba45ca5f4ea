#pragma once

#include "common/core/tooltips/tooltip_interactable.h"
#include "restaurant/stations/grill/grill_slot.h"
#include "restaurant/stations/shared/appliance_motion.h"
#include "restaurant/stations/shared/tool_station.h"

namespace game {

class LoopingSound;
class SFXHelper;

/// The grill. The selected raw ingredient is laid on a slot and grilled at the press of that slot's button; a click on
/// the finished piece selects it for the mat, and laying it there frees the slot.
class Grill : public ToolStation, public ITooltipInteractable {
public:
    std::vector<GrillSlot> slots{2};
    float defaultGrillTime = 3;
    int usesPerCook = 1;  ///< Placements on the mat that one piece is good for.
    Ref<SpriteRenderer> grillRenderer;
    float meatScale = 1;
    float hoverAnimationSpeed = 8;  ///< Rate of approach, per second.
    float pieTimerSize = 0.8f;
    Vec3 pieTimerOffset{0, 1.2f, 0};
    Color pieTimerBgColor = colors::WHITE;
    Color pieTimerFillColor{0.2f, 0.2f, 0.2f, 1};
    Color idleColor;
    Color hasMeatColor{1, 0.95f, 0.9f, 1};
    Color grillingColor{1, 0.85f, 0.7f, 1};
    Color readyColor{0.9f, 1, 0.9f, 1};
    Color hoverColor{1, 1, 0.85f, 1};
    Color lightGrillingColor{1, 0.5f, 0.2f, 1};
    Color lightReadyColor{0.2f, 1, 0.3f, 1};
    SizzleMotion sizzle{.sizzleIntensity = 0.02f, .sizzleSpeed = 20};
    Ref<SFXHelper> sfxHelper;
    Clip placeMeatSound = nullptr;
    Clip startGrillingSound = nullptr;
    Clip sizzleLoopSound = nullptr;
    Clip finishedSound = nullptr;
    Clip collectSound = nullptr;
    Clip errorSound = nullptr;
    Event<> OnMeatPlaced;
    Event<> OnGrillingStarted;
    Event<> OnGrillingFinished;
    Event<> OnMeatCollected;

    Grill() : ToolStation("grill") {}

    bool HasEmptySlot() const { return AnySlotIs(GrillState::Idle); }
    bool IsGrilling() const { return AnySlotIs(GrillState::Grilling); }
    /// An index outside the slots reads as an empty slot.
    GrillState GetSlotState(int slotIndex) const { return SlotOrEmpty(slotIndex).state; }
    const IngredientData* GetSlotRawIngredient(int slotIndex) const {
        return SlotOrEmpty(slotIndex).currentRawIngredient;
    }
    const IngredientData* GetSlotGrilledIngredient(int slotIndex) const {
        return SlotOrEmpty(slotIndex).currentGrilledIngredient;
    }
    int GetSlotRemainingUses(int slotIndex) const { return SlotOrEmpty(slotIndex).remainingUses; }

    /// Takes a piece back from the mat into the first empty slot.
    bool TryReturnGrilledMeat(const IngredientData* grilledIngredient);
    void OnButtonPressed(int slotIndex);
    void OnButtonHoverEnter(int slotIndex) { SetButtonHovered(slotIndex, true); }
    void OnButtonHoverExit(int slotIndex) { SetButtonHovered(slotIndex, false); }
    void CollectMeat(int slotIndex);

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override { return Position() + Vec3(0, 1.5f, 0); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerDown() override;
    void OnBought() override;

    const GrillSlot& SlotOrEmpty(int slotIndex) const;
    bool AnySlotIs(GrillState state) const;
    int NearestEmptySlot(Vec3 point) const;
    void SetUpSlot(int slotIndex);
    bool CheckCanLay(const IngredientData& raw) const;
    void LayMeat(int slotIndex, const IngredientData& raw);
    Routine GrillingProcess(int slotIndex);
    void FinishGrilling(int slotIndex);
    void MakeReady(GrillSlot& slot);
    void OnIngredientPlaced(const IngredientData* placedIngredient);
    void SetButtonHovered(int slotIndex, bool hovered);
    Color StateColor() const;
    void RefreshBodyColor();

    HomePose home;
    Ref<LoopingSound> loop;
    int lastSelectedSlotIndex = -1;  ///< A ready slot whose piece was taken in hand.
    bool isHovered = false;          ///< One of the buttons is.
};

}  // namespace game
