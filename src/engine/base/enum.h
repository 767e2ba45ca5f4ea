#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// Names of the values of any `enum class` whose values lie in 0..63, read from the compiler, so that no table can
/// drift from the declaration.

namespace engine {
namespace detail {

inline constexpr std::size_t ENUM_RANGE = 64;

template <auto Value>
constexpr std::string_view NameOfValue() {
    // "... [with auto Value = game::Season::Spring; ...]"; a value without a name reads "(game::Season)7".
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = ") + std::string_view("Value = ").size());
    text = text.substr(0, text.find_first_of(";]"));
    const std::string_view name = text.substr(text.find_last_of(":)") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class Enum>
inline constexpr auto ENUM_NAMES = []<std::size_t... Index>(std::index_sequence<Index...>) {
    return std::array{NameOfValue<static_cast<Enum>(Index)>()...};
}
(std::make_index_sequence<ENUM_RANGE>());

}  // namespace detail

/// Empty for a value that has no name.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::ENUM_RANGE ? detail::ENUM_NAMES<Enum>[index] : std::string_view();
}

/// Every named value, ascending.
template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (std::size_t i = 0; i < detail::ENUM_RANGE; ++i) {
        if (!detail::ENUM_NAMES<Enum>[i].empty()) values.push_back(static_cast<Enum>(i));
    }
    return values;
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const Enum value : EnumValues<Enum>()) {
        if (EnumName(value) == name) return value;
    }
    return std::nullopt;
}

/// For tables that have one entry a value.
template <class Enum>
constexpr std::size_t ToIndex(Enum value) {
    return static_cast<std::size_t>(value);
}

}  // namespace engine
