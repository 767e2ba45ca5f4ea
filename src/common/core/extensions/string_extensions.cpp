/*
 * Splits, joins and recases text for display. `ToTitleCase` decodes UTF-8 and works on whole
 * letters; the other functions go byte by byte and treat only ASCII letters as letters.
 */
#include "common/core/extensions/string_extensions.h"

#include <locale>

#include "engine/text/utf8.h"

namespace game {
namespace {

bool IsUpper(char letter) {
    return letter >= 'A' && letter <= 'Z';
}

bool IsLower(char letter) {
    return letter >= 'a' && letter <= 'z';
}

bool IsWordCharacter(char letter) {
    return IsUpper(letter) || IsLower(letter) || (letter >= '0' && letter <= '9') || letter == '_';
}

}  // namespace

std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement) {
    // One pass over the source, so a replacement that contains the pattern is not replaced again.
    // An empty pattern leaves the text as it was.
    return engine::Join(SplitAt(text, pattern), replacement);
}

std::vector<std::string> SplitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would match at the front forever, so it skips the loop and the whole text
    // becomes one part.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::string ToUpper(std::string_view text) {
    std::string capitals(text);
    for (char& letter : capitals) {
        if (IsLower(letter)) letter = static_cast<char>(letter - 'a' + 'A');
    }
    return capitals;
}

std::string ToTitleCase(std::string_view text) {
    static const std::locale unicode("C.UTF-8");
    std::u32string letters = engine::DecodeUtf8(text);
    bool inTag = false;
    bool inWord = false;
    for (char32_t& letter : letters) {
        const auto wide = static_cast<wchar_t>(letter);
        // Skips from '<' through '>'. `inWord` survives the tag, so "he<b>LLO" becomes "He<b>llo",
        // not "He<b>Llo".
        if (inTag || wide == '<') {
            inTag = wide != '>';
            continue;
        }
        letter = inWord ? std::tolower(wide, unicode) : std::toupper(wide, unicode);
        // An apostrophe inside a word does not end it: "don't" gives "Don't", not "Don'T".
        inWord = std::isalnum(wide, unicode) || (inWord && wide == '\'');
    }
    return engine::EncodeUtf8(letters);
}

std::string ToSpacedString(std::string_view name) {
    std::string words;
    for (const char letter : name) {
        // Text that is already spaced gains no second space, but a run of capitals is split:
        // "ABTest" gives "A B Test".
        if (IsUpper(letter) && !words.empty() && IsWordCharacter(words.back())) words += ' ';
        words += letter;
    }
    return words;
}

std::string TrimBeforeUnderscore(std::string_view text) {
    const std::size_t underscore = text.find('_');
    const bool hasRest = underscore != text.npos && underscore + 1 < text.size();
    return std::string(hasRest ? text.substr(underscore + 1) : text);
}

}  // namespace game
