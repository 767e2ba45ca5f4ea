#pragma once

#include "common/core/prelude.h"
#include "common/core/tooltips/tooltip_interactable.h"
#include "restaurant/kitchen/plates/dishwashable.h"

namespace game {

/// A basin or a rack of the wash line: a few slots for dishes of one stage.
class WashStation : public Component, public ITooltipInteractable {
public:
    int maxSlots;
    std::vector<Ref<GameObject>> dishSlots;  ///< One anchor for every slot, or the station's offsets are used.
    float dishScaleInStation = 0.5f;
    float dropLerpDuration = 0.15f;
    Ref<SpriteRenderer> stationRenderer;  ///< Tinted by state. Its own unless set.
    Clip placeDishSound = nullptr;

    /// Whether the station took the dish.
    virtual bool TryAddDish(IDishwashable* dish) = 0;

    int DishCount() const;
    int FreeSlots() const { return maxSlots - DishCount(); }
    bool HasDish() const { return DishCount() > 0; }
    virtual bool IsFull() const { return FreeSlots() <= 0; }
    bool Holds(const IDishwashable& dish) const { return SlotOf(dish) >= 0; }
    /// In slot order, without the empty slots.
    std::vector<IDishwashable*> GetCurrentDishesSnapshot() const;
    /// By the station's colliders or else its picture, since a loaded rack has its collider off.
    bool IsOverStation(const IDishwashable& dish) const;

    Vec3 GetTooltipPosition() const override;

protected:
    struct Slot {
        Ref<IDishwashable> dish;
        Vec3 originalScale;  ///< Given back to the dish when it leaves.
    };

    explicit WashStation(int slotCount) : maxSlots(slotCount) {}

    void OnStart() override;
    virtual void UpdateVisuals() = 0;

    /// -1 for a dish that is not here.
    int SlotOf(const IDishwashable& dish) const;
    Vec3 GetSlotPosition(int slot) const;
    void LerpToSlot(IDishwashable& dish, int slot) const;
    /// How many dishes here have passed a stage, such as `&IDishwashable::IsRinsed`.
    int CountPast(bool (IDishwashable::*stage)() const) const;
    /// `name` is English, `status` translated.
    std::string Tooltip(std::string_view name, std::string_view status) const;

    std::vector<Slot> currentDishes;

private:
    virtual Vec3 SlotOffset(int slot) const = 0;
};

}  // namespace game
