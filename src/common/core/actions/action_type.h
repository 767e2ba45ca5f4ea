#pragma once

#include <string_view>

namespace game {

/// What a button of the action pop-up can do.
enum class ActionType {
    DefaultAction,
    DoSomething,
    AddMoney100,
    SetDayTimerMultiplier,
    EndDay,
    ClearPlate,
    RemoveLastIngredient,
    AssembleSushi,
    TrashIngredient,
    ViewOrder,
    ServeCustomer,
    SpawnDirtyDish,
    SpawnDirtyCup,
    WashDish,
    Skip10Days,
};

/// The button's label. It is not translated.
std::string_view PrettyLabel(ActionType type);

/// One action on offer.
struct ActionMeta {
    ActionType actionType = ActionType::DefaultAction;
    bool isDefault = false;  ///< The default look; otherwise the warning look.

    bool operator==(const ActionMeta& other) const { return actionType == other.actionType; }
};

}  // namespace game
