#pragma once

#include <string>
#include <string_view>

/// The colours and rich-text pieces that tooltips are written with. They translate nothing: pass them `T("...")`.
///
///     tooltip::Card(T("Rice Cooker"), T("Cooking..."), tooltip::Count(T("Uses"), uses, maxUses))
namespace game::tooltip {

inline constexpr std::string_view TITLE_COLOR = "#54142C";
inline constexpr std::string_view HINT_COLOR = "#B9733C";
inline constexpr std::string_view GOOD_COLOR = "#2E7D32";
inline constexpr std::string_view BAD_COLOR = "#C62828";

inline std::string Colored(std::string_view color, std::string_view text) {
    return std::string("<color=").append(color).append(">").append(text).append("</color>");
}

inline std::string Hint(std::string_view text) {
    return Colored(HINT_COLOR, text);
}

inline std::string Good(std::string_view text) {
    return Colored(GOOD_COLOR, text);
}

inline std::string Bad(std::string_view text) {
    return Colored(BAD_COLOR, text);
}

inline std::string Bold(std::string_view text) {
    return std::string("<b>").append(text).append("</b>");
}

inline std::string Sized(int percent, std::string_view text) {
    return ("<size=" + std::to_string(percent)).append("%>").append(text).append("</size>");
}

/// "Uses: 2/5".
inline std::string Count(std::string_view label, int count, int maximum) {
    return std::string(label) + ": " + std::to_string(count) + '/' + std::to_string(maximum);
}

/// A title, and below it lines in the hint colour.
std::string Card(std::string_view title, std::string_view firstLine, const auto&... moreLines) {
    std::string lines(firstLine);
    (lines.append("\n").append(moreLines), ...);
    return std::string(title) + '\n' + Hint(lines);
}

/// A title with a remark in the hint colour on the same line: "Rice Sack x3".
inline std::string WithNote(std::string_view title, std::string_view note) {
    return std::string(title) + ' ' + Hint(note);
}

}  // namespace game::tooltip
