#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Red, green, blue and straight (not premultiplied) alpha, each from 0 to 1. White unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// `Color::Hex(0x54142C)`.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a plain colour name such as "red".
    static std::optional<Color> Parse(std::string_view text);

    /// "RRGGBB", as rich text wants it after a "#".
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

/// A channel clamped to 0..1 and taken to the nearest of 256 steps.
std::uint8_t ToByte(float channel);

namespace colors {
inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};
inline constexpr Color GRAY{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color RED{1, 0, 0, 1};
inline constexpr Color GREEN{0, 1, 0, 1};
inline constexpr Color BLUE{0, 0, 1, 1};
inline constexpr Color YELLOW{1, 235.0f / 255, 4.0f / 255, 1};
inline constexpr Color CYAN{0, 1, 1, 1};
inline constexpr Color MAGENTA{1, 0, 1, 1};
}  // namespace colors

}  // namespace engine
