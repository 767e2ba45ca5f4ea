#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/storage/json_record.h"

namespace engine {

/// Reads the fields of one designer record under `assets/data/`. Whatever is wrong with the record, a field that
/// nobody read included, throws a `StartupError` that names the file, the record and the field.
///
///     auto teas = LoadRecords<Tea>("data/teas.json", [&](RecordReader& in, Tea& tea) {
///         in.Required("id", tea.id);
///         in.Optional("seasons", tea.seasons);
///         in.Optional("herb", tea.herb, ById<std::string>(findHerb));
///         in.Optional("prices", tea.prices, AsRecord<Price>(ReadPrice));
///     });
///
/// A field is a number, flag or text, an enum by name, a `Vec2` or `Vec3` as a list of numbers, a `Color` as "#RRGGBB"
/// or a list of three or four numbers from 0 to 1, or a vector or optional of these. For anything else pass a decoder:
/// a function of a `const Json&` that returns one element or throws `JsonError`.
class RecordReader {
public:
    /// Decodes the field types listed above.
    struct Plain {};

    /// Runs `read` on a record. A fault is thrown as `JsonError`, for the enclosing field or file to name its place.
    static void Visit(const Json& record, const std::function<void(RecordReader&)>& read);

    /// A missing field leaves `value` at its default.
    template <class T, class Decoder = Plain>
    void Optional(std::string_view field, T& value, const Decoder& decoder = {}) {
        if (const Json* json = Take(field)) InField(field, [&] { Decode(*json, value, decoder); });
    }

    template <class T, class Decoder = Plain>
    void Required(std::string_view field, T& value, const Decoder& decoder = {}) {
        Check(Has(field), field, "is missing");
        Optional(field, value, decoder);
    }

    /// The value of a required field, or of an optional one with its default.
    template <class T>
    T Get(std::string_view field) {
        T value{};
        Required(field, value);
        return value;
    }
    template <class T>
    T Get(std::string_view field, T value) {
        Optional(field, value);
        return value;
    }

    bool Has(std::string_view field) const { return record.Find(field) != nullptr; }
    /// Refuses the record unless the condition holds: `in.Check(tea.price > 0, "price", "must be positive")`.
    void Check(bool condition, std::string_view field, std::string_view problem) const;

    template <class T, class Decoder = Plain>
    static void Decode(const Json& json, T& value, const Decoder& decoder = {}) {
        if constexpr (std::is_invocable_r_v<T, Decoder, const Json&>) {
            value = decoder(json);
        } else if constexpr (IS_INSTANCE_OF<T, std::vector>) {
            value.clear();
            for (const Json& element : json.AsArray()) Decode(element, value.emplace_back(), decoder);
        } else if constexpr (IS_INSTANCE_OF<T, std::optional>) {
            Decode(json, value.emplace(), decoder);
        } else {
            static_assert(std::same_as<Decoder, Plain>, "the decoder does not return the field's type");
            DecodePlain(json, value);
        }
    }

private:
    explicit RecordReader(const Json& fields) : record(fields) {}

    template <JsonScalar T>
    static void DecodePlain(const Json& json, T& value) {
        value = ScalarFromJson<T>(json);
    }
    template <class Enum>
    requires std::is_enum_v<Enum>
    static void DecodePlain(const Json& json, Enum& value) {
        const std::optional<Enum> named = ParseEnum<Enum>(json.AsString());
        if (!named) throw JsonError("unknown name " + json.Compact());
        value = *named;
    }
    static void DecodePlain(const Json& json, Vec2& value);
    static void DecodePlain(const Json& json, Vec3& value);
    static void DecodePlain(const Json& json, Color& value);

    const Json* Take(std::string_view field);
    void InField(std::string_view field, const std::function<void()>& decode) const;

    const Json& record;
    std::vector<std::string> fieldsRead;
};

/// Decodes an id into what `find(id)` returns; an empty result is a fault. A JSON null stands for no reference.
template <class Id>
auto ById(auto find) {
    return [find](const Json& json) -> std::invoke_result_t<decltype(find), Id> {
        if (json.IsNull()) return {};
        auto target = find(ScalarFromJson<Id>(json));
        if (!target) throw JsonError("nothing has the id " + json.Compact());
        return target;
    };
}

/// Decodes a nested record with `read(RecordReader&, T&)`.
template <class T>
auto AsRecord(auto read) {
    return [read](const Json& json) {
        T record{};
        RecordReader::Visit(json, [&](RecordReader& in) { read(in, record); });
        return record;
    };
}

/// Reads an asset, or a file by its absolute path, that holds one record.
void ReadRecord(std::string_view asset, const std::function<void(RecordReader&)>& read);
/// Reads an asset that holds a list of records, in order.
void ReadRecords(std::string_view asset, const std::function<void(RecordReader&)>& read);

template <class T>
std::vector<T> LoadRecords(std::string_view asset, const std::function<void(RecordReader&, T&)>& read) {
    std::vector<T> records;
    ReadRecords(asset, [&](RecordReader& in) { read(in, records.emplace_back()); });
    return records;
}

}  // namespace engine
