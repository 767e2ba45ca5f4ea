/*
 * Keeps the slot bookkeeping that the stations share: who stands where, how many, and where a slot
 * lies in the world. Counts and lookups read `currentDishes`, in which an empty slot is an entry
 * without a dish. Derived stations fill that list and supply the offsets and the visuals.
 */
#include "restaurant/dishwashing/line/wash_station.h"

#include "common/core/tooltips/tooltip_text.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/dishwashing/line/dish_handling.h"

namespace game {
namespace {

const Vec2 FALLBACK_SIZE{3, 2};
const Vec3 TOOLTIP_OFFSET{0, 1.5f, 0};

}  // namespace

void WashStation::OnStart() {
    if (!stationRenderer) stationRenderer = GetComponent<SpriteRenderer>();
    // Anchors are used for all slots or none: four anchors for six slots are dropped, and
    // SlotOffset places every dish.
    if (Count(dishSlots) < maxSlots) dishSlots.clear();
    // Without a collider the station could not be pressed.
    if (!GetComponent<Collider>()) Object().AddComponent<BoxCollider>(FALLBACK_SIZE);
    UpdateVisuals();
}

int WashStation::DishCount() const {
    return static_cast<int>(
        std::ranges::count_if(currentDishes, [](const Slot& slot) { return slot.dish != nullptr; }));
}

int WashStation::CountPast(bool (IDishwashable::*stage)() const) const {
    return static_cast<int>(std::ranges::count_if(GetCurrentDishesSnapshot(), stage));
}

std::vector<IDishwashable*> WashStation::GetCurrentDishesSnapshot() const {
    // The list is a copy, so a caller can go through it while dishes leave their slots.
    std::vector<IDishwashable*> dishes;
    for (const Slot& slot : currentDishes) {
        if (slot.dish) dishes.push_back(slot.dish);
    }
    return dishes;
}

int WashStation::SlotOf(const IDishwashable& dish) const {
    for (int slot = 0; slot < Count(currentDishes); ++slot) {
        if (currentDishes[slot].dish == &dish) return slot;
    }
    return -1;
}

bool WashStation::IsOverStation(const IDishwashable& dish) const {
    const Vec2 point(dish.DishObject().Position());
    const auto covers = [point](const Collider* collider) { return collider->Contains(point); };
    // One collider that covers the dish's centre is enough; the picture's bounds are tried only
    // when none does.
    if (std::ranges::any_of(Object().GetComponents<Collider>(), covers)) return true;
    const auto* picture = GetComponent<SpriteRenderer>();
    return picture && picture->Bounds().Contains(point);
}

Vec3 WashStation::GetSlotPosition(int slot) const {
    // An anchor that is missing or no longer exists falls back to the station's own position plus
    // the slot's offset.
    const GameObject* anchor = HasIndex(dishSlots, slot) ? dishSlots[slot].Get() : nullptr;
    return anchor ? anchor->Position() : Position() + SlotOffset(slot);
}

void WashStation::LerpToSlot(IDishwashable& dish, int slot) const {
    MoveDish(dish, GetSlotPosition(slot), Vec3(dishScaleInStation), dropLerpDuration);
}

std::string WashStation::Tooltip(std::string_view name, std::string_view status) const {
    return tooltip::Card(T(name), status, tooltip::Count(T("Slot"), DishCount(), maxSlots));
}

Vec3 WashStation::GetTooltipPosition() const {
    return Position() + TOOLTIP_OFFSET;
}

}  // namespace game
