#pragma once

#include "engine/base/color.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Everything that decides where a text's glyphs go.
struct TextStyle {
    float size = 28;    ///< The height of an em, in pixels of the frame.
    float minSize = 0;  ///< Above 0, a text too large for its box shrinks, down to this size.
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    bool richText = true;  ///< Whether tags are obeyed or shown.
    bool bold = false;
    bool italic = false;
    float lineSpacing = 1;  ///< A factor on the usual distance between lines.

    bool operator==(const TextStyle&) const = default;
};

/// A rim around the glyphs, which keeps a text readable on any backdrop.
struct TextOutline {
    Color color{0, 0, 0, 0};
    float width = 0.12f;  ///< In ems, up to 0.16.
};

}  // namespace engine
