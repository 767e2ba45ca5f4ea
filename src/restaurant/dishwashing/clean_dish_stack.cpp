/*
 * Lets the player pick up the whole pile and drop it on the belt. OnPointerDown moves the plates
 * from the stack into draggingDishes, and OnUpdate carries them with the pointer. On release,
 * EndDragging tries the belt and otherwise puts the plates back. A new press does nothing while
 * plates are being dragged.
 */
#include "restaurant/dishwashing/clean_dish_stack.h"

#include "common/core/world/carry.h"
#include "common/frontend/localization/translate.h"
#include "engine/input/input.h"
#include "restaurant/kitchen/belt/conveyor_belt.h"
#include "restaurant/kitchen/plates/serving_plate.h"

namespace game {
namespace {

constexpr float DEPTH_PER_PLATE = -0.01f;

}  // namespace

bool CleanDishStack::AddDish(ServingPlate* plate) {
    if (!plate || IsFull()) return false;
    AddDishInternal(*plate);
    PlaySound(stackSound);
    return true;
}

// Plates that return from a failed drag come here directly, without AddDish's capacity check and
// stacking sound.
void CleanDishStack::AddDishInternal(ServingPlate& plate) {
    plate.isCleanReturn = false;
    Push(plate);
}

void CleanDishStack::OnPointerDown() {
    if (!HasDishes() || !draggingDishes.empty()) return;
    for (IDishwashable* dish : Dishes()) {
        Remove(*dish);
        // The cast relies on the stack holding nothing but ServingPlates, the type that AddDish
        // takes.
        draggingDishes.push_back(static_cast<ServingPlate*>(dish));
    }
    PlaySound(pickupSound);
}

void CleanDishStack::OnUpdate() {
    // Plates destroyed during the drag are dropped first. If none is left, the drag is over
    // without a call to EndDragging.
    RemoveDead(draggingDishes);
    if (draggingDishes.empty()) return;
    Vec3 place = PointerAt(CARRY_DEPTH);
    for (ServingPlate* plate : draggingDishes) {
        plate->SetPosition(place);
        // The third plate lies two steps of stackOffset and -0.02 in depth away from the first.
        place += WithZ(stackOffset, DEPTH_PER_PLATE);
    }
    if (!Input::Held()) EndDragging();
}

void CleanDishStack::EndDragging() {
    if (!TryDropOnBelt()) {
        for (ServingPlate* plate : draggingDishes) AddDishInternal(*plate);
    }
    draggingDishes.clear();
}

bool CleanDishStack::TryDropOnBelt() {
    auto* belt = ConveyorBelt::Instance();
    // The bottom plate alone, which sits right at the pointer, decides for the whole pile.
    // OnUpdate has made sure that the list is not empty.
    if (!belt || belt->Line().DistanceTo(draggingDishes.front()->Position()) > beltDropDistance) return false;
    for (ServingPlate* plate : draggingDishes) {
        plate->isCleanReturn = true;
        plate->SetDirtyDish(false);
        belt->AddCleanPlate(*plate);
    }
    PlaySound(dropOnBeltSound);
    OnDishesAddedToBelt.Raise(Count(draggingDishes));
    Log::Info("[CleanDishStack] {0} temiz tabak belt'e eklendi", Count(draggingDishes));
    return true;
}

std::string CleanDishStack::GetTooltipText() const {
    const std::string name = T("Clean Dish Stack");
    if (!HasDishes()) return name + '\n' + T("No dishes");
    return Format("{0}\n{1} {2}\n{3}", name, DishCount(), T("dishes"), T("Click to drag all to belt"));
}

}  // namespace game
