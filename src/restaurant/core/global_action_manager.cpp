/*
 * Turns Shift plus right click into an action pop-up and carries out the developer's actions.
 * OnUpdate watches for the click, HandleRightClick looks for a target under the pointer, and
 * ShowActionPopup offers that target's actions or, failing one, this manager's own. The action
 * types listed by GetAvailableActions are tied to methods in RegisterActions, so a new action
 * needs an entry in both. The methods then act on the ledger, the day, or the stacks of dirty
 * dishes.
 */
#include "restaurant/core/global_action_manager.h"

#include "common/core/actions/action_registry.h"
#include "common/core/actions/item_actions_pop_up.h"
#include "common/core/ledger/event_data_manager.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/panels/skip_to_day_pop_up.h"
#include "restaurant/dishwashing/dirty_cup_stack.h"
#include "restaurant/dishwashing/dirty_dish_stack.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/stations/tea/tea_cup.h"

namespace game {
namespace {

constexpr float POP_UP_DEPTH = -2;
constexpr float GIFT = 100;

Vec3 PopUpPosition() {
    // The pointer gives x and y; the fixed depth supplies z.
    return {Input::PointerWorld(), POP_UP_DEPTH};
}

/// A new dish of the template, or null, with a warning, when the stack's template makes no such thing.
template <class Dish>
Dish* MakeDebugDish(const Template& source, std::string_view tag) {
    if (!source) {
        Log::Warning("[{0}] FAIL - debug template atanmamis!", tag);
        return nullptr;
    }
    GameObject& copy = Instantiate(source);
    Dish* dish = copy.GetComponent<Dish>();
    if (!dish) {
        Log::Warning("[{0}] FAIL - template yanlis turde!", tag);
        // The copy already exists in the scene when its type proves wrong, so it is destroyed
        // here; dish is null and the caller gives up.
        copy.Destroy();
    }
    return dish;
}

}  // namespace

std::vector<ActionMeta> GlobalActionManager::GetAvailableActions() const {
    return {{ActionType::AddMoney100},
            {ActionType::SpawnDirtyDish},
            {ActionType::SpawnDirtyCup},
            {ActionType::EndDay},
            {ActionType::Skip10Days}};
}

void GlobalActionManager::RegisterActions() {
    using Registry = ActionRegistry<GlobalActionManager>;
    // The handlers belong to the class and not to one object, so registering them once is enough,
    // however often OnStart runs on new instances.
    Registry::RegisterOnce("GlobalActionManager", [] {
        Registry::Register(ActionType::AddMoney100, &GlobalActionManager::AddMoney100);
        Registry::Register(ActionType::EndDay, &GlobalActionManager::EndDay);
        Registry::Register(ActionType::SpawnDirtyDish, &GlobalActionManager::SpawnDirtyDish);
        Registry::Register(ActionType::SpawnDirtyCup, &GlobalActionManager::SpawnDirtyCup);
        Registry::Register(ActionType::Skip10Days, &GlobalActionManager::SkipToDaySpawn);
    });
}

void GlobalActionManager::OnUpdate() {
    const bool shiftHeld = Input::Held(Key::LeftShift) || Input::Held(Key::RightShift);
    if (shiftHeld && Input::Pressed(PointerButton::Secondary)) HandleRightClick();
}

void GlobalActionManager::HandleRightClick() {
    const Collider* hit = Physics::OverlapPoint(Input::PointerWorld());
    // The search goes up through the parents, so a collider on a child part still finds the object
    // that owns the actions.
    ShowActionPopup(hit ? hit->Object().GetComponentInParent<IRightClickable>() : nullptr);
}

void GlobalActionManager::ShowActionPopup(IRightClickable* target) {
    // The manager is itself an IRightClickable, so the pop-up is built the same way in both cases.
    IRightClickable& subject = target ? *target : *this;
    ItemActionsPopUp::Create(PopUpPosition(), subject.GetAvailableActions(), subject);
}

void GlobalActionManager::AddMoney100() {
    if (auto* ledger = EventDataManager::Instance()) ledger->AddMoney(GIFT);
}

void GlobalActionManager::EndDay() {
    if (auto* day = DayManager::Instance()) day->ForceEndDay();
}

void GlobalActionManager::SpawnDirtyDish() {
    Log::Info("[SpawnDirtyDish] 1 - Metot basladi");
    auto* stack = DirtyDishStack::Instance();
    if (!stack) return Log::Warning("[SpawnDirtyDish] FAIL - DirtyDishStack bulunamadi!");
    Log::Info("[SpawnDirtyDish] 2 - DirtyDishStack OK");
    // Fullness is checked before a plate is made, so that no copy is left over without a place on
    // the stack.
    if (stack->IsFull()) return Log::Warning("[SpawnDirtyDish] FAIL - DirtyDishStack dolu!");
    auto* plate = MakeDebugDish<ServingPlate>(stack->debugDishTemplate, "SpawnDirtyDish");
    if (!plate) return;
    Log::Info("[SpawnDirtyDish] 6 - ServingPlate bulundu, tier={0}", plate->plateTier);

    plate->ConvertToDirtyDish();
    stack->AddDish(plate);
    // Stock is touched last, once the plate is on the stack, so an earlier failure leaves it
    // unchanged. The plate's own tier decides which stock is used.
    if (auto* stock = StockManager::Instance()) stock->UsePlateStock(plate->plateTier);
    Log::Info("[SpawnDirtyDish] 10 - TAMAMLANDI");
}

void GlobalActionManager::SpawnDirtyCup() {
    auto* stack = DirtyCupStack::Instance();
    if (!stack) return Log::Warning("[SpawnDirtyCup] FAIL - DirtyCupStack bulunamadi!");
    if (stack->IsFull()) return Log::Warning("[SpawnDirtyCup] FAIL - DirtyCupStack dolu!");
    auto* cup = MakeDebugDish<TeaCup>(stack->debugCupTemplate, "SpawnDirtyCup");
    if (!cup) return;

    // As with the plate, the cup is made dirty before it joins the stack, but no stock is used for
    // it.
    cup->ConvertToDirtyCup();
    stack->AddCup(cup);
    Log::Info("[SpawnDirtyCup] TAMAMLANDI");
}

void GlobalActionManager::SkipToDaySpawn() {
    // No day is skipped here; the pop-up opened at the pointer takes over.
    SkipToDayPopUp::Create(PopUpPosition());
}

}  // namespace game
