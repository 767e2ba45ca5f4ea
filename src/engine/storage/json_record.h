#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/base/format.h"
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
/// A member that is missing from the text or null keeps its value; unknown ones are ignored. A saved file is read by
/// the stricter `ParseWholeRecord`.
namespace engine {

/// Whether a member that a text lacks, or holds as null, keeps its value or makes the text no such record.
enum class Members { MayLack, AllHeld };

/// A record that adds a member lists it in `ADDED_LATER`, so that the files of older versions, which lack it, still
/// read whole: `static constexpr std::string_view ADDED_LATER[] = {"bonus"};`
template <class T>
bool IsAddedLater(std::string_view name) {
    if constexpr (requires { T::ADDED_LATER; }) {
        return std::ranges::find(T::ADDED_LATER, name) != std::ranges::end(T::ADDED_LATER);
    } else {
        return false;
    }
}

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

/// Throws `JsonError` at a value of the wrong type, or by `Members::AllHeld` at a member that is missing or null where
/// `ToJson` writes a value; `value` is then left partly overwritten.
template <Members rule = Members::MayLack, class T>
void FromJson(const Json& json, T& value) {
    if (json.IsNull()) {
        if (rule == Members::AllHeld && !IS_INSTANCE_OF<T, std::optional>) throw JsonError("a value is null");
        return;
    }
    if constexpr (JsonScalar<T>) {
        value = ScalarFromJson<T>(json);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(json.AsInt());
    } else if constexpr (IS_INSTANCE_OF<T, std::optional>) {
        FromJson<rule>(json, value.emplace());
    } else if constexpr (IS_INSTANCE_OF<T, std::vector>) {
        value.clear();
        for (const Json& stored : json.AsArray()) {
            typename T::value_type element{};
            FromJson<rule>(stored, element);
            value.push_back(std::move(element));
        }
    } else if constexpr (IS_INSTANCE_OF<T, OrderedMap>) {
        value.Clear();
        for (const auto& [name, stored] : json.AsObject()) FromJson<rule>(stored, value[name]);
    } else if constexpr (SelfConverting<T>) {
        value.ReadJson(json);
    } else {
        DescribeMembers(value, [&](std::string_view name, auto& member) {
            if (const Json* stored = json.Find(name)) {
                FromJson<rule>(*stored, member);
            } else if (rule == Members::AllHeld && !IsAddedLater<T>(name)) {
                throw JsonError(Format("it has no {0}", name));
            }
        });
    }
}

/// A record says what no save of the game holds, such as a day below 1, by `Flaw`: why the game could not hold it, or
/// nothing.
template <class T>
concept SelfChecking = requires(const T& record) {
    { record.Flaw() } -> std::convertible_to<std::optional<std::string>>;
};

/// The record that a text holds, read over `defaults`; or why the text is no such record.
template <class T, Members rule = Members::MayLack>
Result<T> ParseRecord(std::string_view text, T defaults = {}) {
    const Result<Json> json = Json::Parse(text);
    if (!json) return Failure{json.Error()};
    if (json->IsNull()) return Failure{"expected a record"};
    try {
        FromJson<rule>(*json, defaults);
    } catch (const JsonError& error) {
        return Failure{error.what()};
    }
    return defaults;
}

/// A saved record that is whole: every member that `ToJson` writes is there, at every depth, and means what the game
/// can hold (see `SelfChecking`). Anything less is a damaged file, not an old one.
template <class T>
Result<T> ParseWholeRecord(std::string_view text) {
    Result<T> record = ParseRecord<T, Members::AllHeld>(text);
    if constexpr (SelfChecking<T>) {
        if (record) {
            if (std::optional<std::string> flaw = record->Flaw()) return Failure{std::move(*flaw)};
        }
    }
    return record;
}

}  // namespace engine
