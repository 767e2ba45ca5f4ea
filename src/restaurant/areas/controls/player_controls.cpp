/*
 * Treats the three maps as one, going through them in the order player, UI, gamepad.
 */
#include "restaurant/areas/controls/player_controls.h"

namespace game {

void PlayerControls::Enable() {
    for (InputActionMap* map : Maps()) map->Enable();
}

void PlayerControls::Disable() {
    for (InputActionMap* map : Maps()) map->Disable();
}

InputAction* PlayerControls::FindAction(std::string_view name) {
    for (InputActionMap* map : Maps()) {
        const std::string prefix = map->Name() + '/';
        // Takes off the prefix only in the map it names: "UI/Cancel" becomes "Cancel" for the UI
        // map and stays whole for the player map before it. A bare "Click" gives UI's, since UI
        // comes before Gamepad.
        if (InputAction* action = map->FindAction(name.starts_with(prefix) ? name.substr(prefix.size()) : name))
            return action;
    }
    return nullptr;
}

void PlayerControls::SetBindingMask(const std::string& scheme) {
    for (InputActionMap* map : Maps()) map->SetBindingMask(scheme);
}

const std::vector<ControlScheme>& PlayerControls::ControlSchemes() {
    using namespace control_schemes;
    static const std::vector<ControlScheme> schemes = {
        {KEYBOARD_MOUSE, {"<Keyboard>", "<Mouse>"}},
        {GAMEPAD, {"<Gamepad>"}},
        {TOUCH, {"<Touchscreen>"}},
        {JOYSTICK, {"<Joystick>"}},
        {XR, {"<XRController>"}},
    };
    return schemes;
}

const ControlScheme& PlayerControls::Scheme(std::string_view name) {
    // The name must be one of the listed schemes, since the search result is dereferenced
    // directly.
    return *std::ranges::find(ControlSchemes(), name, &ControlScheme::name);
}

}  // namespace game
