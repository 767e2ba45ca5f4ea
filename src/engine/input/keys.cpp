/*
 * Maps keys to names and back through one table whose order must match the Key enumerators, since
 * a position in it is the key's value.
 */
#include "engine/input/keys.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// clang-format off
constexpr std::string_view NAMES[] = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Space", "Enter", "KeypadEnter", "Escape", "Tab", "Backspace", "Delete", "Home", "End", "PageUp", "PageDown",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt", "LeftMeta", "RightMeta",
    "Other",
};
// clang-format on
static_assert(std::size(NAMES) == static_cast<std::size_t>(Key::Count));

}  // namespace

std::string_view KeyName(Key key) {
    // The key must be below Key::Count, as the index is not checked.
    return NAMES[static_cast<std::size_t>(key)];
}

std::optional<Key> KeyFromName(std::string_view name) {
    // Takes unsigned char because std::tolower is undefined for negative values.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    const auto found = std::ranges::find_if(
        NAMES, [&](std::string_view known) { return std::ranges::equal(known, name, {}, lower, lower); });
    if (found == std::end(NAMES)) return std::nullopt;
    // "leftshift" finds LeftShift, and "5" sits at index 32, which is Digit5. "None" is a match
    // too and gives Key::None, not an empty result.
    return static_cast<Key>(found - std::begin(NAMES));
}

}  // namespace engine
