#pragma once

#include <concepts>
#include <optional>
#include <type_traits>

#include "engine/storage/json.h"
#include "engine/storage/ordered_map.h"

/// Saved records to JSON and back. A record lists its stored members once, in file order:
///
///     struct Receipt {
///         int day = 1;
///         std::vector<float> prices;
///
///         static void Describe(auto& self, auto member) {
///             member("day", self.day);
///             member("prices", self.prices);
///         }
///     };
///
/// Members may be numbers, flags, texts, enums (stored as integers), records, maths vectors, and lists, optionals
/// and text-keyed `OrderedMap`s of these.
/// A member that is missing from the text or null keeps its value; unknown ones are ignored.
namespace engine {

template <class T, template <class...> class Template>
inline constexpr bool IS_INSTANCE_OF = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool IS_INSTANCE_OF<Template<Arguments...>, Template> = true;

template <class T>
concept JsonScalar = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

template <JsonScalar T>
T ScalarFromJson(const Json& json) {
    if constexpr (std::same_as<T, bool>) {
        return json.AsBool();
    } else if constexpr (std::same_as<T, int>) {
        return json.AsInt();
    } else if constexpr (std::same_as<T, std::int64_t>) {
        return json.AsInt64();
    } else if constexpr (std::same_as<T, float>) {
        return json.AsFloat();
    } else if constexpr (std::same_as<T, double>) {
        return json.AsDouble();
    } else {
        return json.AsString();
    }
}

/// A record whose stored form is not simply its members converts itself.
template <class T>
concept SelfConverting = requires(T& record, const Json& json) {
    record.ReadJson(json), record.WriteJson();
};

/// Calls `member(name, value)` for each stored member of a record, or for each component of a maths vector.
template <class T>
void DescribeMembers(T& record, auto member) {
    if constexpr (requires { typename T::length_type; }) {
        constexpr std::string_view COMPONENTS[] = {"x", "y", "z", "w"};
        for (int axis = 0; axis < T::length(); ++axis) member(COMPONENTS[axis], record[axis]);
    } else {
        T::Describe(record, member);
    }
}

/// An absent list is written as an empty one, any other absent value as null.
template <class T>
Json ToJson(const T& value) {
    if constexpr (JsonScalar<T>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<int>(value));
    } else if constexpr (IS_INSTANCE_OF<T, std::optional>) {
        if (value) return ToJson(*value);
        return IS_INSTANCE_OF<typename T::value_type, std::vector> ? Json(Json::Array{}) : Json();
    } else if constexpr (IS_INSTANCE_OF<T, std::vector>) {
        Json::Array elements;
        for (const typename T::value_type& element : value) elements.push_back(ToJson(element));
        return Json(std::move(elements));
    } else if constexpr (SelfConverting<T>) {
        return value.WriteJson();
    } else {
        Json::Object members;
        const auto add = [&](std::string_view name, const auto& member) { members.emplace_back(name, ToJson(member)); };
        if constexpr (IS_INSTANCE_OF<T, OrderedMap>) {
            for (const auto& [name, member] : value) add(name, member);
        } else {
            DescribeMembers(value, add);
        }
        return Json(std::move(members));
    }
}

/// Throws `JsonError` at a value of the wrong type, leaving `value` partly overwritten.
template <class T>
void FromJson(const Json& json, T& value) {
    if (json.IsNull()) return;
    if constexpr (JsonScalar<T>) {
        value = ScalarFromJson<T>(json);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(json.AsInt());
    } else if constexpr (IS_INSTANCE_OF<T, std::optional>) {
        FromJson(json, value.emplace());
    } else if constexpr (IS_INSTANCE_OF<T, std::vector>) {
        value.clear();
        for (const Json& stored : json.AsArray()) {
            typename T::value_type element{};
            FromJson(stored, element);
            value.push_back(std::move(element));
        }
    } else if constexpr (IS_INSTANCE_OF<T, OrderedMap>) {
        value.Clear();
        for (const auto& [name, stored] : json.AsObject()) FromJson(stored, value[name]);
    } else if constexpr (SelfConverting<T>) {
        value.ReadJson(json);
    } else {
        DescribeMembers(value, [&](std::string_view name, auto& member) {
            if (const Json* stored = json.Find(name)) FromJson(*stored, member);
        });
    }
}

/// The record that a text holds, read over `defaults`; or why the text is no such record.
template <class T>
Result<T> ParseRecord(std::string_view text, T defaults = {}) {
    const Result<Json> json = Json::Parse(text);
    if (!json) return Failure{json.Error()};
    if (json->IsNull()) return Failure{"expected a record"};
    try {
        FromJson(*json, defaults);
    } catch (const JsonError& error) {
        return Failure{error.what()};
    }
    return defaults;
}

}  // namespace engine
