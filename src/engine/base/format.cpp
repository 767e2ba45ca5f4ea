/*
 * Fills numbered places in text patterns, reads numbers back out of text, and offers small text
 * helpers. `FormatList` walks the pattern and hands the inside of each place to `Fill`, which
 * picks the argument by index and lets `FormatArgument::ToString` write it. A style such as "N0"
 * goes on to `Styled`, while vectors re-enter through `Format` with a pattern of their own.
 * Failure travels as an empty optional: a place that cannot be filled stays in the output as
 * written.
 */
#include "engine/base/format.h"

#include <charconv>

#include <fmt/core.h>

namespace engine {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";
// Used when no number can be read after the style letter: "{0:F}" turns 3 into "3.00".
constexpr int DEFAULT_DECIMALS = 2;
constexpr int MOST_DIGITS = 20;

std::string Fixed(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // A small negative value can round to zero but keep its sign: -0.001 with two decimals prints
    // as "-0.00" and becomes "0.00".
    const bool isNegativeZero = text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos;
    return isNegativeZero ? text.substr(1) : text;
}

std::string Grouped(std::string number) {
    const std::size_t first = number.starts_with('-') ? 1 : 0;
    // Works from the decimal point, or the end if there is none, to the left, so an insertion
    // never shifts a position still to be visited: "1234567.50" becomes "1234,567.50", then
    // "1,234,567.50".
    for (std::size_t end = std::min(number.find('.'), number.size()); end > first + 3; end -= 3) {
        number.insert(end - 3, 1, ',');
    }
    return number;
}

std::string Styled(double value, std::string_view style) {
    // `style` must not be empty, as both `substr(1)` and `front()` need its letter; `ToString`
    // checks this first.
    const int digits = Clamp(ParseInt(style.substr(1)).value_or(DEFAULT_DECIMALS), 0, MOST_DIGITS);
    switch (style.front()) {
        case 'N': return Grouped(Fixed(value, digits));
        case 'P': return Grouped(Fixed(value * 100, digits)) + '%';
        // The sign is written apart so that the width counts digits only: -5 with "D2" gives
        // "-05".
        case 'D': return fmt::format("{}{:0{}.0f}", value < 0 ? "-" : "", std::abs(value), digits);
        default: return Fixed(value, digits);
    }
}

/// `place` is what stands between the braces.
std::optional<std::string> Fill(std::string_view place, std::initializer_list<FormatArgument> arguments) {
    const std::size_t colon = place.find(':');
    const std::optional<int> index = ParseInt(place.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
    return arguments.begin()[*index].ToString(colon == std::string_view::npos ? "" : place.substr(colon + 1));
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `std::from_chars` takes a minus but no plus. The plus of "+-5" is kept so that the text is
    // refused instead of read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so the end is checked too: "12px"
    // fails, as does a number out of range.
    if (fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatArgument::ToString(std::string_view style) const {
    switch (kind) {
        case Kind::Text: break;
        case Kind::Integer:
            return style.empty() ? std::to_string(integer) : Styled(static_cast<double>(integer), style);
        // Narrowed back to float to get the float's own shortest form: 0.1f prints as "0.1", not
        // with the extra digits it has as a double.
        case Kind::Float: return style.empty() ? fmt::format("{}", static_cast<float>(real)) : Styled(real, style);
        case Kind::Double: return style.empty() ? fmt::format("{}", real) : Styled(real, style);
        case Kind::Vector2: return Format("({0:F2}, {1:F2})", vector.x, vector.y);
        case Kind::Vector3: return Format("({0:F2}, {1:F2}, {2:F2})", vector.x, vector.y, vector.z);
    }
    return std::string(text);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Skips the first of the two braces; the shared line below appends one, and the loop
            // steps over the other.
            ++i;
        } else if (rest.starts_with('{')) {
            const std::size_t close = rest.find('}');
            const auto filled =
                close == std::string_view::npos ? std::nullopt : Fill(rest.substr(1, close - 1), arguments);
            if (filled) {
                result += *filled;
                // Lands on the closing brace, which the loop then passes. The filled-in text is
                // not scanned again, so braces inside an argument stay as they are.
                i += close;
                continue;
            }
        }
        // Also reached by an unfilled place: only its opening brace is copied here, and the rest
        // follows as ordinary characters.
        result += rest.front();
    }
    return result;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> value = Parse<float>(text);
    // `std::from_chars` also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    // Without this test, `substr` would throw for a text of blanks alone.
    if (first == std::string_view::npos) return "";
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Each separator ends one piece, and the rest is added after the loop, so "a,,b" gives "a", ""
    // and "b", and an empty text gives one empty piece.
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Compares addresses, not texts, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) joined += separator;
        joined += piece;
    }
    return joined;
}

}  // namespace engine
