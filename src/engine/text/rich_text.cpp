/*
 * Splits marked-up text into code points and a style for each. ParseRichText offers OpenTags what
 * stands between angle brackets, drops what it accepts, and gives each remaining character the
 * styles then in force. OpenTags keeps a separate stack for each kind of tag, so tags of different
 * kinds may overlap without closing one another.
 */
#include "engine/text/rich_text.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

/// "80%", or a size in pixels.
std::optional<float> ReadScale(std::string_view value, float baseSize) {
    const bool isPercent = value.ends_with('%');
    const float number = ParseFloat(value.substr(0, value.size() - isPercent)).value_or(0);
    // With a base size of 24, "80%" gives 0.8 and "18" gives 0.75. Zero, negative or unreadable
    // sizes give none, which leaves the tag in the text.
    return number > 0 ? std::optional(number / (isPercent ? 100 : baseSize)) : std::nullopt;
}

std::optional<TextAlign> ReadAlign(std::string_view value) {
    if (value == "left") return TextAlign::Left;
    if (value == "center") return TextAlign::Center;
    if (value == "right") return TextAlign::Right;
    return std::nullopt;
}

/// The values that the open tags of one kind have set, innermost last.
template <class T>
class TagStack {
public:
    // A closing tag is accepted even when nothing is open. An opening tag without a valid value is
    // refused and changes nothing.
    bool Apply(bool closing, std::optional<T> value) {
        if (closing && !values.empty()) values.pop_back();
        if (!closing && value) values.push_back(*value);
        return closing || value;
    }
    std::optional<T> Top() const { return values.empty() ? std::nullopt : std::optional<T>(values.back()); }

private:
    std::vector<T> values;
};

class OpenTags {
public:
    explicit OpenTags(const TextStyle& baseStyle) : base(baseStyle) {}

    /// Takes what stands between the angle brackets. False when that is no tag.
    bool Apply(std::string tag) {
        std::erase(tag, '"');
        const bool closing = tag.starts_with('/');
        const std::string_view body = std::string_view(tag).substr(closing ? 1 : 0);
        const std::string_view name = body.substr(0, body.find('='));
        // A tag without "=" has an empty value; the limit keeps substr from throwing when the name
        // fills the whole body.
        const std::string_view value = body.substr(std::min(name.size() + 1, body.size()));

        if (name == "color") return colors.Apply(closing, Color::Parse(value));
        if (name == "size") return scales.Apply(closing, ReadScale(value, base.size));
        if (name == "align") return aligns.Apply(closing, ReadAlign(value));
        if (body == "b") return bold.Apply(closing, true);
        if (body == "i") return italic.Apply(closing, true);
        if (body == "s") return struck.Apply(closing, true);
        return false;
    }

    CharacterStyle Style() const {
        return {.color = colors.Top(),
                .scale = scales.Top().value_or(1),
                .align = aligns.Top().value_or(base.align),
                .bold = bold.Top().value_or(base.bold),
                .italic = italic.Top().value_or(base.italic),
                .struck = struck.Top().value_or(false)};
    }

private:
    TextStyle base;
    TagStack<Color> colors;
    // Nested sizes replace one another rather than multiply: 50% inside 80% gives 0.5.
    TagStack<float> scales;
    TagStack<TextAlign> aligns;
    TagStack<bool> bold, italic, struck;
};

}  // namespace

StyledText ParseRichText(std::string_view text, const TextStyle& base) {
    const std::u32string source = DecodeUtf8(text);
    OpenTags tags(base);
    StyledText styled;
    for (std::size_t i = 0; i < source.size(); ++i) {
        // In "a < b <b>c" the first bracket pairs with the only ">", but " b <b" is no tag. That
        // bracket is kept as a character, and the scan goes on one step at a time until it reaches
        // "<b>".
        const std::size_t close = base.richText && source[i] == '<' ? source.find('>', i) : source.npos;
        if (close != source.npos && tags.Apply(ToLower(EncodeUtf8(source.substr(i + 1, close - i - 1))))) {
            i = close;
            continue;
        }
        styled.characters += source[i];
        styled.styles.push_back(tags.Style());
    }
    return styled;
}

}  // namespace engine
