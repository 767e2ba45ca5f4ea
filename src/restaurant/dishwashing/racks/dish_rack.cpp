/*
 * Seats dishes in slots and swaps their looks for as long as they stand there. PlaceDish records
 * the scale, sorting order and picture, and RemoveDish gives them back. Between the two,
 * ShowAsItCame and StandInSlot switch a seated dish between its own look and the rack's without
 * freeing the slot. `currentDishes` and `looks` share one index, so both must change together.
 */
#include "restaurant/dishwashing/racks/dish_rack.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/dishwashing/line/dish_handling.h"
#include "restaurant/kitchen/plates/serving_plate.h"

namespace game {

void DishRack::OnStart() {
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    currentDishes.resize(maxSlots);
    looks.resize(maxSlots);
    WashStation::OnStart();
}

SpritePtr DishRack::GetStationSprite(PlateTier tier) const {
    switch (tier) {
        case PlateTier::Green: return greenTierStationSprite;
        case PlateTier::Red: return redTierStationSprite;
        case PlateTier::Purple: return purpleTierStationSprite;
        case PlateTier::Gold: return goldTierStationSprite;
    }
    return nullptr;
}

int DishRack::FindFirstEmptySlot() const {
    const auto free = std::ranges::find_if(currentDishes, [](const Slot& slot) { return !slot.dish; });
    return free == currentDishes.end() ? -1 : static_cast<int>(free - currentDishes.begin());
}

int DishRack::GetSlotPlateSortingOrder(int slot) const {
    // Slot 2 has order 10 in the default list, so its dish gets 11; without an entry the formula
    // also gives 2 * 2 + 7 = 11.
    return HasIndex(slotSortingOrders, slot) ? slotSortingOrders[slot] + 1 : 2 * slot + 7;
}

void DishRack::PlaceDish(IDishwashable& dish, Arrival arrival) {
    const int slot = FindFirstEmptySlot();
    // The scale is saved before anything shrinks the dish, and the slot must be filled before
    // StandInSlot looks it up.
    currentDishes[slot] = {dish, dish.DishObject().LocalScale()};
    looks[slot] = {};
    looks[slot].Sort(dish, GetSlotPlateSortingOrder(slot));
    HoldDish(dish);
    if (arrival == Arrival::AtOnce) {
        StandInSlot(dish);
    } else {
        SwapToStationSprite(dish, slot);
        LerpToSlot(dish, slot);
    }
    UpdateVisuals();
}

void DishRack::StandInSlot(IDishwashable& dish) {
    const int slot = SlotOf(dish);
    // A slide still under way would pull the dish off the position set next.
    StopDish(dish);
    dish.DishObject().SetPosition(GetSlotPosition(slot));
    dish.DishObject().SetLocalScale(dishScaleInStation);
    SwapToStationSprite(dish, slot);
}

void DishRack::SwapToStationSprite(IDishwashable& dish, int slot) {
    // Only plates have a picture for each tier; other dishes keep their own.
    if (const auto* plate = dynamic_cast<ServingPlate*>(&dish)) {
        looks[slot].SwapSprite(dish, GetStationSprite(plate->plateTier));
    }
}

void DishRack::ShowAsItCame(IDishwashable& dish) {
    const int slot = SlotOf(dish);
    StopDish(dish);
    looks[slot].RestoreOriginalSprite(dish);
    dish.DishObject().SetLocalScale(currentDishes[slot].originalScale);
}

void DishRack::RemoveDish(IDishwashable& dish) {
    const int slot = SlotOf(dish);
    // The slot is cleared last, because ShowAsItCame still finds the dish and its saved scale
    // through it.
    ShowAsItCame(dish);
    looks[slot].Restore(dish);
    currentDishes[slot] = {};
    UpdateVisuals();
}

void DishRack::UpdateVisuals() {
    SetTint(stationRenderer, HasDish() ? hasPlateColor : emptyColor);
    SetColliderEnabled(Object(), !HasDish());
}

void DishRack::PlaySound(Clip clip) const {
    PlaySfx(audioSource, clip);
}

}  // namespace game
