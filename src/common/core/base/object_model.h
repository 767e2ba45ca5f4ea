#pragma once

#include "common/core/prelude.h"

namespace game {

/// A component whose start-up work can be put in a chosen order, by an `InitializeHandler`.
class ObjectModel : public Component {
public:
    virtual void Initialize() {}

    void SetActive(bool isActive = true) { Object().SetActive(isActive); }
    /// Switches its object off: `SetActive(false)` under its older name.
    void SetDeactive() { SetActive(false); }
    /// Switches another object or component, if it is there. The member above would hide the engine's function.
    static void SetActive(const auto& target, bool isActive) { engine::SetActive(target, isActive); }
};

/// An `ObjectModel` that is moved about in the world.
class TransformObject : public ObjectModel {
public:
    GameObject& Transform() const { return Object(); }
};

}  // namespace game
