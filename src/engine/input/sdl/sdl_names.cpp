/*
 * Translates the numbers that SDL uses for keys, mouse buttons, gamepad buttons and axes into the
 * engine's own enums. Buttons and axes go straight through a table search, which gives nullopt for
 * a code that is not listed. Keys try three steps in turn: runs of letters, digits and function
 * keys by arithmetic, then the table, then the place on the keyboard, and so end with some Key
 * whatever comes in. The tables are constant and no state is kept.
 */
#include "engine/input/sdl/sdl_names.h"

#include <utility>

namespace engine {
namespace {

// Keys that form no run and so need a line each. The Back key of Android shares Key::Escape, so a
// screen that closes on Escape closes on Back too.
constexpr std::pair<int, Key> KEYS[] = {
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LEFT, Key::LeftArrow},
    {SDLK_RIGHT, Key::RightArrow},
    {SDLK_UP, Key::UpArrow},
    {SDLK_DOWN, Key::DownArrow},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
    {SDLK_LGUI, Key::LeftMeta},
    {SDLK_RGUI, Key::RightMeta},
};

constexpr std::pair<int, PointerButton> POINTER_BUTTONS[] = {
    {SDL_BUTTON_LEFT, PointerButton::Primary},
    {SDL_BUTTON_RIGHT, PointerButton::Secondary},
    {SDL_BUTTON_MIDDLE, PointerButton::Middle},
};

// SDL names the face buttons after their letters, the engine after their place, so A, the lowest
// one, is South.
constexpr std::pair<int, PadButton> PAD_BUTTONS[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::South},
    {SDL_CONTROLLER_BUTTON_B, PadButton::East},
    {SDL_CONTROLLER_BUTTON_X, PadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::LeftStickPress},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::RightStickPress},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Select},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
};

constexpr std::pair<int, PadAxis> PAD_AXES[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::LeftX},          {SDL_CONTROLLER_AXIS_LEFTY, PadAxis::LeftY},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadAxis::RightX},        {SDL_CONTROLLER_AXIS_RIGHTY, PadAxis::RightY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadAxis::LeftPull}, {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadAxis::RightPull},
};

// The array's length is deduced, so a table can grow without other changes. The first match wins
// if a code is listed twice.
template <class Name, std::size_t Count>
std::optional<Name> Find(const std::pair<int, Name> (&table)[Count], int code) {
    for (const auto& [known, name] : table) {
        if (known == code) return name;
    }
    return std::nullopt;
}

// Works only while the enumerators of a run stand next to each other in Key, in SDL's order.
// SDLK_c lies 2 after SDLK_a, so it gives the second enumerator after Key::A.
Key After(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

}  // namespace

Key KeyFromSdl(const SDL_Keysym& symbol) {
    const int code = symbol.sym;
    if (code >= SDLK_a && code <= SDLK_z) return After(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return After(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return After(Key::F1, code - SDLK_F1);
    // Searched before the position is considered, so a key in a letter's place that the layout
    // turns into Backspace stays Backspace.
    if (const auto key = Find(KEYS, code)) return *key;

    // A layout without Latin letters gets them by position.
    const int place = symbol.scancode;
    // Scancodes name places as on a US keyboard: the Cyrillic letter in the place of Q has no
    // Latin symbol, but its scancode lies 16 after A, which gives Q.
    return place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z ? After(Key::A, place - SDL_SCANCODE_A) : Key::Other;
}

std::optional<PointerButton> PointerButtonFromSdl(int button) {
    return Find(POINTER_BUTTONS, button);
}

std::optional<PadButton> PadButtonFromSdl(int button) {
    return Find(PAD_BUTTONS, button);
}

std::optional<PadAxis> PadAxisFromSdl(int axis) {
    return Find(PAD_AXES, axis);
}

}  // namespace engine
