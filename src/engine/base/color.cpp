/*
 * Converts colours between text and channel values. Text starting with "#" is read as hex digits,
 * and other text must match a listed name exactly, in lower case.
 */
#include "engine/base/color.h"

#include <array>
#include <charconv>

#include <fmt/core.h>

#include "engine/base/math.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Color> NAMED_COLORS[] = {
    {"white", colors::WHITE},
    {"black", colors::BLACK},
    {"gray", colors::GRAY},
    {"grey", colors::GRAY},
    {"red", colors::RED},
    {"green", colors::GREEN},
    {"blue", colors::BLUE},
    {"yellow", colors::YELLOW},
    {"cyan", colors::CYAN},
    {"magenta", colors::MAGENTA},
    {"orange", Color::Hex(0xFF8000)},
    {"purple", Color::Hex(0xA020F0)},
};

std::optional<Color> ParseDigits(std::string_view digits) {
    // Up to four digits means one a channel, otherwise two. Five digits thus take width 2, match
    // neither 6 nor 8, and are refused.
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;

    // Alpha stays 1 when the text gives only three channels.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // Parsing must use up the whole channel, so "1G" fails even though its first digit is
        // valid.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // A single digit spans the full range by itself: F is 15/15, or 1, and 8 is 8/15, about
        // 0.53.
        channels[i] = static_cast<float>(value) / (width == 1 ? 15.f : 255.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseDigits(text.substr(1));
    for (const auto& [name, color] : NAMED_COLORS) {
        if (name == text) return color;
    }
    return std::nullopt;
}

// Alpha is left out: orange gives "FF8000" whatever its opacity.
std::string Color::ToHex() const {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

std::uint8_t ToByte(float channel) {
    // Clamping first keeps the result within a byte: 1.5 becomes 255, and 0.2 becomes 51.
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255));
}

}  // namespace engine
