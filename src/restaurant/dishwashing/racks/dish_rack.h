#pragma once

#include "restaurant/dishwashing/line/wash_station.h"
#include "restaurant/dishwashing/racks/rack_look.h"
#include "restaurant/kitchen/records/plate_tier.h"

namespace game {

/// Two rows of three slots in which plates stand upright. While it holds dishes its own collider is off, so that a
/// press reaches them.
class DishRack : public WashStation {
public:
    std::vector<Vec3> slotOffsets{{-0.8f, 0.4f, 0},  {0, 0.4f, 0},  {0.8f, 0.4f, 0},
                                  {-0.8f, -0.4f, 0}, {0, -0.4f, 0}, {0.8f, -0.4f, 0}};
    std::vector<int> slotSortingOrders{6, 8, 10, 12, 14, 16};  ///< A dish is drawn just above its slot's order.
    Color emptyColor;
    Color hasPlateColor;
    SpritePtr greenTierStationSprite;
    SpritePtr redTierStationSprite;
    SpritePtr purpleTierStationSprite;
    SpritePtr goldTierStationSprite;
    Ref<AudioSource> audioSource;  ///< Its own unless set.

    SpritePtr GetStationSprite(PlateTier tier) const;
    /// No slot is free; before it starts it has no slots.
    bool IsFull() const override { return FindFirstEmptySlot() < 0; }

protected:
    enum class Arrival { Slide, AtOnce };

    DishRack(Color whenEmpty, Color whenLoaded) : WashStation(6), emptyColor(whenEmpty), hasPlateColor(whenLoaded) {}

    void OnStart() override;
    void UpdateVisuals() override;

    /// Has a free slot, and does not hold this dish already.
    bool HasRoomFor(const IDishwashable& dish) const { return FindFirstEmptySlot() >= 0 && !Holds(dish); }
    /// Into the first free slot, of which there must be one.
    void PlaceDish(IDishwashable& dish, Arrival arrival);
    /// Frees the dish's slot and gives it back its own looks and scale.
    void RemoveDish(IDishwashable& dish);
    /// Both are for a dish that keeps its slot.
    void ShowAsItCame(IDishwashable& dish);
    void StandInSlot(IDishwashable& dish);
    void PlaySound(Clip clip) const;

private:
    Vec3 SlotOffset(int slot) const override { return HasIndex(slotOffsets, slot) ? slotOffsets[slot] : Vec3(); }
    int FindFirstEmptySlot() const;
    int GetSlotPlateSortingOrder(int slot) const;
    void SwapToStationSprite(IDishwashable& dish, int slot);

    std::vector<RackLook> looks;  ///< One for each slot.
};

}  // namespace game
