/*
 * Checks the shipped translation tables against the English one, then searches the source code and
 * the data records for texts that the English table must hold. Tables are keyed by the English
 * text in lower case, so ExpectKey lowers a text before it looks it up. Both searches rest on
 * FindAllIn, and both count their finds.
 */
#include <filesystem>
#include <regex>

#include "common/frontend/localization/localization_manager.h"
#include "engine/base/assets.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// Its second argument is a plural "s", which most languages have no use for.
constexpr std::string_view RENT_OFFER = "Rent - {0} day{1}";

/// The first group of each match.
std::vector<std::string> FindAllIn(const std::string& text, const std::regex& pattern) {
    // The strings are copies, so a caller may pass a temporary text and loop over the result after
    // that text is gone.
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

/// What a translator must carry over: placeholders, tags, brackets and line breaks, in any order.
std::vector<std::string> MarksOf(const std::string& text) {
    // The outer group is needed because FindAllIn yields group one. "Rent - {0} day{1}" gives
    // "{0}" and "{1}"; sorting lets a translation reorder them, while a repeated mark still has to
    // appear as often.
    static const std::regex MARK(R"((\{[^}]*\}|<[^>]*>|\[|\]|\n))");
    std::vector<std::string> marks = FindAllIn(text, MARK);
    std::ranges::sort(marks);
    return marks;
}

class Translations : public EngineTest {
protected:
    void ExpectKey(const std::string& text) const {
        EXPECT_TRUE(text.empty() || english.contains(ToLower(text))) << "assets/text/en.json lacks: " << text;
    }

    const LocalizationDatabase::Table english = LocalizationDatabase().LoadTable("en");
};

TEST_F(Translations, EveryLanguageHasEveryTextWithItsMarks) {
    for (const std::string_view code : language::LangIntToCode) {
        const LocalizationDatabase::Table table = LocalizationDatabase().LoadTable(code);
        // Equal sizes, together with every English key being found, leave no room for surplus
        // entries.
        EXPECT_EQ(table.size(), english.size()) << code;
        for (const auto& [key, text] : english) {
            const auto entry = table.find(key);
            if (entry == table.end()) {
                ADD_FAILURE() << code << " lacks: " << text;
                continue;
            }
            std::vector<std::string> marks = MarksOf(text);
            // A translation may drop the plural mark, but if it keeps it, it must stand at the
            // very end: anywhere else it is one mark too many.
            if (text == RENT_OFFER && !entry->second.ends_with("{1}")) std::erase(marks, "{1}");
            EXPECT_EQ(MarksOf(entry->second), marks) << code << ": " << text;
            // A name may be the same in two languages; a sentence was forgotten.
            const bool isSentence = std::ranges::count(text, ' ') >= 3;
            EXPECT_FALSE(code != "en" && isSentence && entry->second == text) << code << " left in English: " << text;
        }
    }
}

TEST_F(Translations, EveryLiteralThatTheCodeTranslatesIsListed) {
    // The word boundary keeps out longer names that end in T. The bracket must follow the closing
    // quote, so a literal that is joined to something else is passed over; a line break before the
    // literal is allowed.
    const std::regex call(R"re(\bT\(\s*"((?:[^"\\]|\\.)*)"\))re");
    // The literal is read as source text, where a line break is still a backslash and an n.
    const std::regex lineBreak(R"(\\n)");
    int found = 0;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(SOURCE_FOLDER)) {
        if (file.path().extension() != ".cpp") continue;
        for (const std::string& literal : FindAllIn(*ReadFile(file.path().string()), call)) {
            ExpectKey(std::regex_replace(literal, lineBreak, "\n"));
            ++found;
        }
    }
    // Without this, a wrong folder or a pattern that matches nothing would pass unnoticed.
    EXPECT_GT(found, 0);
}

TEST_F(Translations, EveryRecordsNameAndDescriptionIsListed) {
    // Two raw strings that join into one pattern. The quote before the name keeps out longer field
    // names that merely end in "description".
    const std::regex field(R"re("(?:(?:ingredient|recipe|authentic|herb|sideDish|tool|item|upgrade)Name|)re"
                           R"re((?:shopD|recipeD|d)escription)":\s*"([^"]*)")re");
    int found = 0;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(AssetPath("data"))) {
        if (file.path().extension() != ".json") continue;
        for (const std::string& text : FindAllIn(*ReadFile(file.path().string()), field)) {
            ExpectKey(text);
            ++found;
        }
    }
    EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace game
