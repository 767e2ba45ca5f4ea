/*
 * Converts between UTF-8 bytes and code points. Decoding takes one code point at a time off the
 * front of a view; both directions use one table of lengths, to refuse overlong forms and to
 * choose the shortest.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
/// The lowest code point that needs 0, 1, 2 or 3 continuation bytes.
constexpr char32_t FIRST_OF_LENGTH[] = {0, 0x80, 0x800, 0x10000};

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the sequence's length: none for ASCII, 2 to 4 for a lead byte. Exactly
    // one marks a continuation byte without a lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t codePoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the view and starts the next code point: E2 41 gives U+FFFD,
        // then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        codePoint = codePoint << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // C0 80 would give 0, which fits in one byte, so it is refused.
    const bool isOverlong = codePoint < FIRST_OF_LENGTH[length - 1];
    return isSurrogate || isOverlong || codePoint > LAST_CODE_POINT ? REPLACEMENT : codePoint;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += TakeCodePoint(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr char32_t LEAD_BITS[] = {0, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (const char32_t codePoint : text) {
        // U+20AC is below 0x10000 but not below 0x800, so two bytes follow the lead: E2 82 AC. The
        // search ends at 0 at the latest, as no code point is below 0.
        int following = 3;
        while (codePoint < FIRST_OF_LENGTH[following]) --following;
        encoded += static_cast<char>(LEAD_BITS[following] | codePoint >> (6 * following));
        while (following-- > 0) encoded += static_cast<char>(0x80 | (codePoint >> (6 * following) & 0x3F));
    }
    return encoded;
}

}  // namespace engine
