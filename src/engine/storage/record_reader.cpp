/*
 * Reads JSON assets field by field and turns faults into messages that tell where they lie.
 * Decoders throw a bare `JsonError`; on its way out each enclosing field, then the list record,
 * puts its own place in front, and `WithAsset` finally adds the asset and rethrows it as a
 * `StartupError`. `Visit` runs the caller's function first and only then looks for fields that it
 * did not ask for.
 */
#include "engine/storage/record_reader.h"

#include "engine/base/assets.h"
#include "engine/base/format.h"
#include "engine/base/lists.h"
#include "engine/base/startup_error.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

std::vector<float> Numbers(const Json& json, int fewest, int most) {
    std::vector<float> numbers;
    RecordReader::Decode(json, numbers);
    if (Count(numbers) < fewest || Count(numbers) > most) throw JsonError("wrong count of numbers");
    return numbers;
}

/// Hands the asset's content to `read`, and turns every fault into a `StartupError` that names the asset.
void WithAsset(std::string_view asset, const std::function<void(const Json&)>& read) {
    // A leading slash marks an absolute path; anything else is looked up among the assets.
    const Result<std::string> text = ReadFile(asset.starts_with('/') ? std::string(asset) : AssetPath(asset));
    if (!text) throw StartupError(text.Error());
    const Result<Json> json = Json::Parse(*text);
    if (!json) throw StartupError(Format("{0}: {1}", asset, json.Error()));
    try {
        read(*json);
    } catch (const JsonError& error) {
        throw StartupError(Format("{0}: {1}", asset, error.what()));
    }
}

/// Its place in the file, and its first field, which by custom is its id or name.
std::string DescribeRecord(const Json& record, int index) {
    const std::string place = Format("record {0}", index + 1);
    // The empty object is ruled out here because `front` below needs at least one field.
    if (!record.IsObject() || record.AsObject().empty()) return place;
    const auto& [field, value] = record.AsObject().front();
    return value.IsString() || value.IsNumber() ? Format("{0} ({1} {2})", place, field, value.Compact()) : place;
}

}  // namespace

void RecordReader::Visit(const Json& record, const std::function<void(RecordReader&)>& read) {
    RecordReader reader(record);
    read(reader);
    // This must follow `read`, which fills `fieldsRead`. `Has` notes nothing, so a field that is
    // only probed with it still counts as unknown.
    for (const auto& [field, value] : record.AsObject()) {
        reader.Check(Contains(reader.fieldsRead, field), field, "is unknown");
        // `Find` gives one address per name, so of two entries with the same name at least one
        // differs from it.
        reader.Check(record.Find(field) == &value, field, "is given twice");
    }
}

void RecordReader::Check(bool condition, std::string_view field, std::string_view problem) const {
    if (!condition) throw JsonError(Format("field \"{0}\" {1}", field, problem));
}

const Json* RecordReader::Take(std::string_view field) {
    // Noted even when the record lacks the field, which does no harm: the check in `Visit` walks
    // the record's fields, not this list.
    fieldsRead.emplace_back(field);
    return record.Find(field);
}

void RecordReader::InField(std::string_view field, const std::function<void()>& decode) const {
    try {
        decode();
    } catch (const JsonError& error) {
        // Nested faults read from the outside in, such as: field "prices": field "day" is missing.
        throw JsonError(Format("field \"{0}\": {1}", field, error.what()));
    }
}

void RecordReader::DecodePlain(const Json& json, Vec2& value) {
    const std::vector<float> numbers = Numbers(json, 2, 2);
    value = {numbers[0], numbers[1]};
}

void RecordReader::DecodePlain(const Json& json, Vec3& value) {
    const std::vector<float> numbers = Numbers(json, 2, 3);
    // Two numbers are enough: [3, 4] becomes (3, 4, 0).
    value = {numbers[0], numbers[1], Count(numbers) == 3 ? numbers[2] : 0};
}

void RecordReader::DecodePlain(const Json& json, Color& value) {
    if (json.IsString()) {
        const std::optional<Color> color = Color::Parse(json.AsString());
        if (!color) throw JsonError("expected a colour");
        value = *color;
    } else {
        const std::vector<float> numbers = Numbers(json, 3, 4);
        // Without a fourth number the colour is opaque.
        value = {numbers[0], numbers[1], numbers[2], Count(numbers) == 4 ? numbers[3] : 1};
    }
}

void ReadRecord(std::string_view asset, const std::function<void(RecordReader&)>& read) {
    WithAsset(asset, [&](const Json& record) { RecordReader::Visit(record, read); });
}

void ReadRecords(std::string_view asset, const std::function<void(RecordReader&)>& read) {
    WithAsset(asset, [&](const Json& list) {
        const Json::Array& records = list.AsArray();
        for (int index = 0; index < Count(records); ++index) {
            try {
                RecordReader::Visit(records[index], read);
            } catch (const JsonError& error) {
                // With the prefix of `WithAsset`, a fault in the element at index 2 reads:
                // data/teas.json: record 3 (id 7): field "price" is missing.
                throw JsonError(DescribeRecord(records[index], index) + ": " + error.what());
            }
        }
    });
}

}  // namespace engine
