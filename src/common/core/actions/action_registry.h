#pragma once

#include <functional>
#include <string>
#include <typeindex>

#include "common/core/actions/right_clickable.h"

namespace game {

using ItemAction = std::function<void(IRightClickable&)>;

/// The action registered for the target's own type; empty when there is none.
ItemAction TryGetAction(const IRightClickable& target, ActionType type);

/// The name under which the target's type registered its actions.
std::string ItemTypeName(const IRightClickable& target);

namespace registry_detail {
bool RegisterItemType(std::type_index owner, const std::string& name);
void RegisterAction(std::type_index owner, ActionType type, ItemAction action);
}  // namespace registry_detail

/// What each kind of action does to an object of type `Item`. It lasts as long as the program, so an action captures
/// nothing.
///
///     ActionRegistry<Plate>::RegisterOnce("Plate", [] {
///         ActionRegistry<Plate>::Register(ActionType::ClearPlate, &Plate::Clear);
///     });
template <class Item>
class ActionRegistry {
public:
    ActionRegistry() = delete;

    static void RegisterOnce(const std::string& itemType, const std::function<void()>& registerCallback) {
        if (registry_detail::RegisterItemType(typeid(Item), itemType)) registerCallback();
    }

    /// The first registration of a kind stays.
    static void Register(ActionType type, std::function<void(Item&)> action) {
        registry_detail::RegisterAction(typeid(Item), type,
                                        [action](IRightClickable& target) { action(static_cast<Item&>(target)); });
    }
};

}  // namespace game
