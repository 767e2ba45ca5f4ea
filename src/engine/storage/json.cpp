/*
 * Reads JSON text into `Json` values, writes them back as text, and gives checked access to what
 * they hold. Reading streams nlohmann's parser events into a `Builder`, which assembles the tree
 * on its own stack of open containers, so a bound stops the parse midway. Writing goes the other
 * way: `JsonWriter` copies the tree into an ordered document and lets the library print it. Bad
 * text comes back as a `Failure`, while asking a value for the wrong type throws `JsonError`.
 */
#include "engine/storage/json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

// To `dump`, a negative indent means a single line; 0 would still break lines.
constexpr int COMPACT = -1;
constexpr int INDENT_WIDTH = 4;

/// Builds a `Json` from the parser's events and stops the parser at the first one beyond our bounds.
class Builder final : public nlohmann::json_sax<Document> {
public:
    Json root;
    std::string error;

    bool null() override { return Add(Json()); }
    bool boolean(bool flag) override { return Add(Json(flag)); }
    bool number_integer(number_integer_t number) override { return Add(Json(std::int64_t{number})); }
    // Whole numbers above the signed 64-bit range become doubles: 9223372036854775808 is kept
    // rounded, and `AsInt64` then throws for it.
    bool number_unsigned(number_unsigned_t number) override {
        return Add(std::in_range<std::int64_t>(number) ? Json(static_cast<std::int64_t>(number))
                                                       : Json(static_cast<double>(number)));
    }
    bool number_float(number_float_t number, const string_t&) override { return Add(Json(number)); }
    bool string(string_t& text) override { return Add(Json(std::move(text))); }
    bool binary(binary_t&) override { return Fail("binary data"); }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // The name arrives before its value, so it waits in the innermost object until `Add` pairs the
    // two.
    bool key(string_t& name) override {
        open.back().nextName = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const Document::exception& cause) override {
        constexpr std::size_t MAX_MESSAGE_LENGTH = 240;  // The parser quotes the token, which may be the whole file.
        return Fail(std::string(cause.what()).substr(0, MAX_MESSAGE_LENGTH));
    }

private:
    struct Container {
        bool isObject = false;
        Json::Array elements;
        Json::Object members;
        std::string nextName;
    };

    bool Open(bool isObject) {
        // Checked before pushing: 64 containers may be open at once, and the 65th fails.
        if (open.size() == Json::MAX_DEPTH) return Fail("nested too deeply");
        open.emplace_back().isObject = isObject;
        return true;
    }

    bool Close() {
        // Taken off the stack before `Add`, which must see the parent on top, or an empty stack
        // when this was the outermost container.
        Container done = std::move(open.back());
        open.pop_back();
        return Add(done.isObject ? Json(std::move(done.members)) : Json(std::move(done.elements)));
    }

    bool Add(Json value) {
        if (open.empty()) {
            root = std::move(value);
            return true;
        }
        Container& parent = open.back();
        // One of the two lists is always empty, so the sum is this container's own size: the
        // 20,000th element fits, the next fails.
        if (parent.elements.size() + parent.members.size() == Json::MAX_ELEMENTS) return Fail("too many elements");
        if (parent.isObject) {
            parent.members.emplace_back(std::move(parent.nextName), std::move(value));
        } else {
            parent.elements.push_back(std::move(value));
        }
        return true;
    }

    // Returning false makes the parser stop, and `Parse` then reports this reason.
    bool Fail(std::string reason) {
        error = std::move(reason);
        return false;
    }

    std::vector<Container> open;
};

// Goes through decimal text: 0.1f prints as "0.1", which reads back as the double 0.1, whereas a
// plain widening gives 0.10000000149.
double ShortestDouble(float number) {
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    double widened = number;
    std::from_chars(digits.data(), end, widened);
    return widened;
}

}  // namespace

struct JsonWriter {
    static std::string Write(const Json& json, int indent) {
        // Text is written as UTF-8 without escaping to ASCII, and invalid bytes become the
        // replacement character, where the default handler would throw. The library prints
        // infinities and NaN as null.
        return Convert(json).dump(indent, ' ', false, Document::error_handler_t::replace);
    }

    static Document Convert(const Json& json) { return std::visit(JsonWriter{}, json.value); }

    Document operator()(std::monostate) const { return nullptr; }
    Document operator()(const auto& scalar) const { return scalar; }
    Document operator()(const Json::Array& elements) const {
        Document array = Document::array();
        for (const Json& element : elements) array.push_back(Convert(element));
        return array;
    }
    Document operator()(const Json::Object& members) const {
        Document object = Document::object();
        // Repeated names collapse into one member with the last value, in agreement with `Find`.
        for (const auto& [name, member] : members) object[name] = Convert(member);
        return object;
    }
};

Result<Json> Json::Parse(std::string_view text) {
    Builder builder;
    if (!Document::sax_parse(text, &builder)) return Failure{builder.error};
    return std::move(builder.root);
}

Json::Json(float number) : value(ShortestDouble(number)) {}

template <class T>
const T& Json::As(const char* expected) const {
    // Matches the exact alternative, with no conversion. The reference points into this value, so
    // it lasts only while the value is unchanged.
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw JsonError(std::string("expected ") + expected);
}

bool Json::IsNumber() const {
    return std::holds_alternative<std::int64_t>(value) || std::holds_alternative<double>(value);
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}

int Json::AsInt() const {
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number)) throw JsonError("number out of range");
    return static_cast<int>(number);
}

std::int64_t Json::AsInt64() const {
    // A number parsed from "1.0" is held as a double, so it throws here although it has no
    // fraction.
    return As<std::int64_t>("a whole number");
}

float Json::AsFloat() const {
    // The shortest form of the largest float lies a hair above it, and must still read back.
    static const double limit = ShortestDouble(std::numeric_limits<float>::max());
    const double number = AsDouble();
    if (std::abs(number) > limit) throw JsonError("number out of range");
    return static_cast<float>(number);
}

double Json::AsDouble() const {
    // Beyond 2^53 this may round: 9007199254740993 becomes 9007199254740992.
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
    return As<double>("a number");
}

const std::string& Json::AsString() const {
    return As<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return As<Array>("a list");
}

const Json::Object& Json::AsObject() const {
    return As<Object>("an object");
}

const Json* Json::Find(std::string_view name) const {
    const Json* found = nullptr;
    for (const auto& [memberName, member] : AsObject()) {
        // No early exit, since a later member of the same name must win.
        if (memberName == name) found = &member;
    }
    return found;
}

std::string Json::Compact() const {
    return JsonWriter::Write(*this, COMPACT);
}

std::string Json::Indented() const {
    return JsonWriter::Write(*this, INDENT_WIDTH);
}

}  // namespace engine
