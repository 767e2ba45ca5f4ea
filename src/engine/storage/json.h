#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/storage/result.h"

namespace engine {

/// Thrown when a JSON value is asked for as a type it does not have.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their members in order. To turn whole records into JSON and back, see json_record.h.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    /// Bounds on what `Parse` accepts, so that no file can exhaust the stack or stall a linear search.
    static constexpr std::size_t MAX_DEPTH = 64;
    static constexpr std::size_t MAX_ELEMENTS = 20'000;  ///< Of one array or object.

    static Result<Json> Parse(std::string_view text);

    Json() = default;  ///< Null.
    explicit Json(bool flag) : value(flag) {}
    explicit Json(int number) : value(std::int64_t{number}) {}
    explicit Json(std::int64_t number) : value(number) {}
    explicit Json(double number) : value(number) {}
    /// Written in the shortest form that reads back as the same float: 0.1, not 0.10000000149.
    explicit Json(float number);
    explicit Json(std::string text) : value(std::move(text)) {}
    explicit Json(const char* text) : value(std::string(text)) {}
    explicit Json(Array elements) : value(std::move(elements)) {}
    explicit Json(Object members) : value(std::move(members)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsNumber() const;
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Object>(value); }

    /// Each throws `JsonError` for a value of another type or beyond the range asked for.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// An object's member, or null; of several with one name, the last. Throws for anything but an object.
    const Json* Find(std::string_view name) const;

    /// One line, no blanks between tokens.
    std::string Compact() const;
    /// One member or element a line, and no line feed at the end.
    std::string Indented() const;

private:
    friend struct JsonWriter;

    template <class T>
    const T& As(const char* expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

}  // namespace engine
