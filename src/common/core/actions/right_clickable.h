#pragma once

#include <vector>

#include "common/core/actions/action_type.h"

namespace game {

/// A component that offers actions on Shift plus right click. What they do is kept in its type's `ActionRegistry`.
class IRightClickable {
public:
    /// What it offers now, in button order.
    virtual std::vector<ActionMeta> GetAvailableActions() const = 0;
    /// Called by the component itself when it starts.
    virtual void RegisterActions() = 0;

protected:
    ~IRightClickable() = default;
};

}  // namespace game
