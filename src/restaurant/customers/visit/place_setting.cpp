/*
 * Stands the served extras beside the customer, one for each type of order step, and clears them
 * away afterwards. AddVisual and PlaceCup both end in Put, which attaches the object to the
 * customer and files it in `visuals`. `tea` points at the contents of the cup, so that DrinkUp can
 * hide them and leave the cup standing.
 */
#include "restaurant/customers/visit/place_setting.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/stations/tea/tea_cup.h"

namespace game {
namespace {

constexpr int VISUAL_SORTING_ORDER = 15;

// Reverses what PlaceCup switched off and detaches the cup from the customer, so that the player
// can drag it away.
void LeaveDirty(TeaCup& cup) {
    cup.SetEnabled(true);
    cup.ConvertToDirtyCup();
    cup.Object().SetParent(nullptr);
    cup.Object().SetActive(true);
    cup.SetDraggable(true);
    SetColliderEnabled(cup.Object(), true);
}

}  // namespace

const ExtrasVisualConfig::Spot& ExtrasVisualConfig::SpotFor(OrderStepType type) const {
    switch (type) {
        case OrderStepType::SoySauce: return soySauce;
        case OrderStepType::Wasabi: return wasabi;
        case OrderStepType::Drink: return drink;
        default: return sideDish;
    }
}

GameObject* PlaceSetting::Visual(OrderStepType type) const {
    const auto found = visuals.find(type);
    return found == visuals.end() ? nullptr : found->second.Get();
}

void PlaceSetting::AddVisual(OrderStepType type) {
    // A second serving of the same type keeps the first visual, which would otherwise be dropped
    // from the map and never cleared.
    if (Visual(type)) return;
    Put(AddSprite(customer.Object(), Format("{0}Visual", type), nullptr, {}, VISUAL_SORTING_ORDER).Object(), type);
}

void PlaceSetting::PlaceCup(TeaCup& cup) {
    // A second cup is drunk on the spot, so that it still finds its way back into stock.
    if (Visual(OrderStepType::Drink)) return LeaveDirty(cup);
    // While it stands here the cup is only scenery: it takes no clicks and its own component
    // doesn't run.
    SetColliderEnabled(cup.Object(), false);
    cup.SetEnabled(false);
    cup.HidePourPreview(false);
    Put(cup.Object(), OrderStepType::Drink);
    if (cup.contentRenderer) tea = cup.contentRenderer->Object();
}

void PlaceSetting::Put(GameObject& visual, OrderStepType type) {
    visual.SetParent(&customer.Object());
    visual.SetLocalPosition(layout.SpotFor(type).offset);
    visual.SetLocalScale(layout.SpotFor(type).scale);
    visuals[type] = visual;
}

bool PlaceSetting::HasTeaLeft() const {
    return tea && tea->IsActiveSelf();
}

void PlaceSetting::DrinkUp() const {
    SetActive(tea.Get(), false);
}

void PlaceSetting::Clear() {
    tea = nullptr;
    // The map is emptied before the loop, so a second call finds nothing to clear again.
    for (const auto& [type, visual] : std::exchange(visuals, {})) {
        if (auto* cup = visual ? visual->GetComponent<TeaCup>() : nullptr) {
            LeaveDirty(*cup);
        } else {
            Destroy(visual);
        }
    }
}

}  // namespace game
