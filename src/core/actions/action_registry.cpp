/*
 * Keeps one table of item actions, keyed by a target's exact type and the action type; an
 * unregistered pair gives an empty action.
 */
#include "core/actions/action_registry.h"

#include <map>

namespace game {
namespace {

std::map<std::pair<std::type_index, ActionType>, ItemAction> registry;

}  // namespace

ItemAction TryGetAction(const IRightClickable& target, ActionType type) {
    const auto found = registry.find({typeid(target), type});
    return found == registry.end() ? ItemAction() : found->second;
}

void detail::RegisterAction(std::type_index owner, ActionType type, ItemAction action) {
    // The first registration of a pair stays; later ones are ignored.
    registry.try_emplace({owner, type}, std::move(action));
}

}  // namespace game
