/*
 * Turns a kind of action into the English text on its button. The labels are string literals, so
 * those views stay valid for the whole run.
 */
#include "common/core/actions/action_type.h"

#include "engine/base/enum.h"

namespace game {

std::string_view PrettyLabel(ActionType type) {
    // Without a default case, a compiler that warns about unhandled enumerators can point out a
    // kind that lacks a label; at run time such a kind leaves the switch and gets its enum name
    // instead.
    switch (type) {
        case ActionType::DefaultAction: return "Default";
        case ActionType::DoSomething: return "Do Something";
        case ActionType::AddMoney100: return "Add Money +100";
        case ActionType::SetDayTimerMultiplier: return "Set Day Timer";
        case ActionType::EndDay: return "End Day";
        case ActionType::ClearPlate: return "Clear Plate";
        case ActionType::RemoveLastIngredient: return "Remove Last";
        case ActionType::AssembleSushi: return "Assemble Sushi";
        case ActionType::TrashIngredient: return "Trash";
        case ActionType::ViewOrder: return "View Order";
        case ActionType::ServeCustomer: return "Serve";
        case ActionType::SpawnDirtyDish: return "Spawn Dirty Dish";
        case ActionType::SpawnDirtyCup: return "Spawn Dirty Cup";
        case ActionType::WashDish: return "Wash";
        case ActionType::Skip10Days: return "Skip to Day";
    }
    return engine::EnumName(type);
}

}  // namespace game
