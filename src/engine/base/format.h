#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace engine {

/// One argument of `Format`. It borrows texts, so it lives no longer than the call.
class FormatArgument {
public:
    FormatArgument(std::string_view value) : text(value) {}
    FormatArgument(const std::string& value) : text(value) {}
    FormatArgument(const char* value) : text(value) {}
    template <std::same_as<bool> Bool>
    FormatArgument(Bool value) : text(value ? "True" : "False") {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) FormatArgument(Integer value)
        : kind(Kind::Integer), integer(static_cast<std::int64_t>(value)) {}
    template <class Enum>
    requires std::is_enum_v<Enum> FormatArgument(Enum value)
        : text(EnumName(value)), integer(static_cast<std::int64_t>(value)) {
        if (text.empty()) kind = Kind::Integer;
    }
    FormatArgument(float value) : kind(Kind::Float), real(value) {}
    FormatArgument(double value) : kind(Kind::Double), real(value) {}
    FormatArgument(Vec2 value) : kind(Kind::Vector2), vector(value, 0) {}
    FormatArgument(Vec3 value) : kind(Kind::Vector3), vector(value) {}

    std::string ToString(std::string_view style) const;

private:
    enum class Kind { Text, Integer, Float, Double, Vector2, Vector3 };

    Kind kind = Kind::Text;
    std::string_view text;
    std::int64_t integer = 0;
    double real = 0;
    Vec3 vector;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills the places of a pattern, whatever the system locale: "{0}" (a float in its shortest form, an enum by name),
/// "{0:F2}" (decimals), "{0:N0}" (thousands separators), "{0:P0}" (percent), "{0:D2}" (leading zeros).
/// Doubled braces stand for themselves, and a place that has no argument is left as it is.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

/// The whole text must be the number, but for blanks around it and a leading sign.
std::optional<int> ParseInt(std::string_view text);
/// Finite numbers only.
std::optional<float> ParseFloat(std::string_view text);

std::string_view Trim(std::string_view text);
/// Changes only the letters A to Z.
std::string ToLower(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

}  // namespace engine
