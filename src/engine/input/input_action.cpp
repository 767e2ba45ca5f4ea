/*
 * Turns the readings of an action's bindings into started, performed and canceled callbacks by
 * comparing them with what went before. A map owns its actions, registers itself with InputState
 * when built, and passes Enable, Disable and Update on to them. Enable must come before any update
 * that counts, since it fills lastReadings with an entry for each binding. Callbacks run in the
 * middle of an update and may disable the action, so enabled and inProgress are tested again after
 * they are raised.
 */
#include "engine/input/input_action.h"

#include "engine/base/format.h"
#include "engine/base/lists.h"
#include "engine/input/input_state.h"

namespace engine {

ControlReading InputAction::Read(const InputBinding& binding) const {
    return bindingMask.empty() || Contains(binding.Schemes(), bindingMask) ? binding.Read() : ControlReading{};
}

void InputAction::Enable() {
    enabled = true;
    lastReadings.clear();
    for (const InputBinding& binding : Bindings()) {
        // The baseline for later comparison. With the initial check it is zero, so a control
        // already held counts as a change at the first update; without it, the control must move
        // first.
        lastReadings.push_back(definition.initialStateCheck ? Vec2() : Read(binding).value);
    }
}

void InputAction::Disable() {
    // Cleared before Cancel, so that a canceled callback already finds the action disabled.
    enabled = false;
    Cancel();
}

void InputAction::Update() {
    if (!enabled) return;
    switch (definition.kind) {
        case Kind::Button: UpdateButton(); break;
        case Kind::Value: UpdateValue(); break;
        case Kind::PassThrough: UpdatePassThrough(); break;
    }
}

void InputAction::UpdateButton() {
    bool pressed = false;
    bool held = false;
    bool heldThroughout = false;
    for (const InputBinding& binding : Bindings()) {
        const ControlReading reading = Read(binding);
        pressed |= reading.pressed;
        held |= reading.value.x > 0;
        heldThroughout |= reading.value.x > 0 && !reading.pressed;
    }
    // With no binding held since before this update, the old press is over, even if a new one
    // began at once: that gives canceled, then started and performed. A second binding pressed
    // while the first stays held raises nothing. A tap that began and ended since the last update
    // is performed here and canceled two lines below.
    if (!heldThroughout) Cancel();
    if (pressed && !inProgress) Perform({1, 0});
    if (!held) Cancel();
}

void InputAction::UpdateValue() {
    Vec2 strongest;
    bool anyChanged = false;
    for (std::size_t i = 0; i < Bindings().size(); ++i) {
        const Vec2 reading = Read(Bindings()[i]).value;
        // The exchange must run for every binding to keep its baseline current, which |= ensures
        // as it doesn't short-circuit.
        anyChanged |= std::exchange(lastReadings[i], reading) != reading;
        // Of (0.3, 0) and (0, -0.8) the second wins, by length 0.8 to 0.3. On a tie the earlier
        // binding stays.
        if (Length(reading) > Length(strongest)) strongest = reading;
    }
    if (!anyChanged || strongest == value) return;
    if (strongest == Vec2()) {
        Cancel();
    } else {
        Perform(strongest);
    }
}

void InputAction::UpdatePassThrough() {
    // Each changed binding is raised separately, a return to zero included, with no started or
    // canceled. Testing enabled on each turn stops the rest once a callback disables the action.
    for (std::size_t i = 0; i < Bindings().size() && enabled; ++i) {
        const Vec2 reading = Read(Bindings()[i]).value;
        if (std::exchange(lastReadings[i], reading) == reading) continue;
        value = reading;
        performed.Raise({*this, Phase::Performed, value});
    }
}

void InputAction::Perform(Vec2 newValue) {
    // Any callback may disable the map, which ends the action there and then.
    if (!enabled) return;
    value = newValue;
    // Marked in progress before started is raised, so that a callback that disables the action
    // gets its canceled, and performed is then skipped.
    if (!std::exchange(inProgress, true)) started.Raise({*this, Phase::Started, value});
    if (inProgress) performed.Raise({*this, Phase::Performed, value});
}

void InputAction::Cancel() {
    value = {};
    // Raised only if in progress, so repeated calls are harmless. The callback receives the zeroed
    // value.
    if (std::exchange(inProgress, false)) canceled.Raise({*this, Phase::Canceled, value});
}

InputActionMap::InputActionMap(std::string mapName, std::vector<InputAction::Definition> definitions)
    : name(std::move(mapName)) {
    for (InputAction::Definition& definition : definitions) actions.emplace_back(std::move(definition));
    InputState::Get().AddActionMap(*this);
}

InputAction* InputActionMap::FindAction(std::string_view actionName) {
    const auto found = std::ranges::find(actions, actionName, &InputAction::Name);
    return found == actions.end() ? nullptr : &*found;
}

InputAction& InputActionMap::operator[](std::string_view actionName) {
    InputAction* action = FindAction(actionName);
    if (!action) Panic(Format("The action map \"{0}\" has no action \"{1}\"", name, actionName));
    return *action;
}

void InputActionMap::SetBindingMask(const std::string& scheme) {
    for (InputAction& action : actions) action.bindingMask = scheme;
}

void InputActionMap::Enable() {
    // Enabling twice must not reset the baselines of actions already running.
    if (std::exchange(enabled, true)) return;
    for (InputAction& action : actions) action.Enable();
}

void InputActionMap::Disable() {
    enabled = false;
    for (InputAction& action : actions) action.Disable();
}

void InputActionMap::Update() {
    // Each action tests its own enabled flag, so the map needn't.
    for (InputAction& action : actions) action.Update();
}

}  // namespace engine
