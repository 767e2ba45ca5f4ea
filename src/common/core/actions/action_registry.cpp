/*
 * Holds the two program-wide tables behind the `ActionRegistry` template. Lookups match the
 * target's exact type, so actions registered for a base class are not found for a class derived
 * from it.
 */
#include "common/core/actions/action_registry.h"

#include <map>

namespace game {
namespace {

std::map<std::pair<std::type_index, ActionType>, ItemAction> registry;
std::map<std::type_index, std::string> registeredItemTypes;

}  // namespace

ItemAction TryGetAction(const IRightClickable& target, ActionType type) {
    const auto found = registry.find({typeid(target), type});
    return found == registry.end() ? ItemAction() : found->second;
}

std::string ItemTypeName(const IRightClickable& target) {
    const auto found = registeredItemTypes.find(typeid(target));
    return found == registeredItemTypes.end() ? std::string() : found->second;
}

bool registry_detail::RegisterItemType(std::type_index owner, const std::string& name) {
    // True only for the first registration of a type, which is what makes `RegisterOnce` run its
    // callback once.
    return registeredItemTypes.try_emplace(owner, name).second;
}

void registry_detail::RegisterAction(std::type_index owner, ActionType type, ItemAction action) {
    registry.try_emplace({owner, type}, std::move(action));
}

}  // namespace game
