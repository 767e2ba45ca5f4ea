#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace engine {

/// What the tags around a character ask of it.
struct CharacterStyle {
    std::optional<Color> color;
    float scale = 1;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    bool italic = false;
    bool struck = false;
};

/// A text with its tags taken out: one style for each code point.
struct StyledText {
    std::u32string characters;
    std::vector<CharacterStyle> styles;
};

/// Obeys `<color=#RRGGBB>` (or a name), `<b>`, `<i>`, `<s>`, `<size=80%>` and `<align=left>`, nested or left open.
/// Anything else in angle brackets is ordinary text.
StyledText ParseRichText(std::string_view text, const TextStyle& base);

}  // namespace engine
