#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/input/input_binding.h"

namespace engine {

/// Something the player can do, named apart from the controls that do it.
///
///     controls.UI().Cancel().started.Subscribe(this, &Menu::OnCancel);
class InputAction {
public:
    enum class Kind {
        Button,       ///< Starts and is performed on a press, and is cancelled on the release.
        Value,        ///< Follows the most actuated of its controls.
        PassThrough,  ///< Is performed for every change of any of its controls.
    };
    enum class Phase { Started, Performed, Canceled };

    struct CallbackContext {
        const InputAction& action;
        Phase phase;
        Vec2 value;
    };

    struct Definition {
        std::string name;
        Kind kind;
        std::vector<InputBinding> bindings;
        bool initialStateCheck = false;  ///< A control that is already actuated acts as soon as the map is enabled.
    };

    Event<const CallbackContext&> started;
    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> canceled;

    explicit InputAction(Definition from) : definition(std::move(from)) {}

    const std::string& Name() const { return definition.name; }
    const std::vector<InputBinding>& Bindings() const { return definition.bindings; }
    Vec2 Value() const { return value; }

private:
    friend class InputActionMap;

    ControlReading Read(const InputBinding& binding) const;
    void Enable();
    void Disable();
    void Update();
    void UpdateButton();
    void UpdateValue();
    void UpdatePassThrough();
    void Perform(Vec2 newValue);
    void Cancel();

    Definition definition;
    std::string bindingMask;
    std::vector<Vec2> lastReadings;  ///< One for each binding.
    Vec2 value;
    bool enabled = false;
    bool inProgress = false;
};

/// Actions that are switched on and off together. It begins disabled, and does not get a press that began before it was
/// enabled.
class InputActionMap : public Tracked {
public:
    InputActionMap(std::string mapName, std::vector<InputAction::Definition> definitions);

    const std::string& Name() const { return name; }
    std::vector<InputAction>& Actions() { return actions; }
    InputAction* FindAction(std::string_view actionName);
    /// The action must exist.
    InputAction& operator[](std::string_view actionName);

    /// Leaves only the bindings of this control scheme working. Empty: all of them.
    void SetBindingMask(const std::string& scheme);

    bool IsEnabled() const { return enabled; }
    void Enable();
    /// Cancels the actions in progress.
    void Disable();

private:
    friend class InputState;

    void Update();

    std::string name;
    std::vector<InputAction> actions;
    bool enabled = false;
};

}  // namespace engine
