/*
 * Translates English texts through a table that holds one language at a time. `Translate` compares
 * the stored language with the one the table was built for and switches when they differ, so a
 * change of the preference takes effect at the next call. `TranslateSO` is const and never
 * switches: it looks in the table as it stands, then in the translations that the paragraph
 * carries.
 */
#include "common/frontend/localization/localization_manager.h"

#include "common/core/extensions/string_extensions.h"
#include "common/persistence/preferences/save.h"
#include "engine/input/input.h"
#include "engine/text/font.h"

namespace game {
namespace {

// Not a position in any list, so `TranslateSO` falls back to the English text for it. German,
// index 1, has 5 below, the sixth part of the joined text.
constexpr int NO_COLUMN = -1;
/// By language index: where a paragraph keeps that language's text.
constexpr std::array<int, language::LangIntToCode.size()> PARAGRAPH_COLUMNS = {
    NO_COLUMN, 5, 6, 7, 0, 1, 3, 4, 2, 8, 9, NO_COLUMN, NO_COLUMN};

constexpr std::pair<std::string_view, std::string_view> FULL_WIDTH_PUNCTUATION[] = {
    {"：", ":"}, {"！", "!"}, {"？", "?"}, {"（", "("}, {"）", ")"}, {"；", ";"}};

/// The same characters are drawn differently from one region to the next.
CjkRegion FontRegion(int languageIndex) {
    switch (languageIndex) {
        case language::TRADITIONAL_CHINESE: return CjkRegion::TraditionalChinese;
        case language::JAPANESE: return CjkRegion::Japanese;
        case language::KOREAN: return CjkRegion::Korean;
        // Also covers the languages that are not Chinese, Japanese or Korean.
        default: return CjkRegion::SimplifiedChinese;
    }
}

}  // namespace

int LocalizationManager::GetLanguageInt() {
    return Save::ReadInt(pref_keys::LANGUAGE, language::DEFAULT);
}

std::string_view LocalizationManager::LangCode(int index) {
    return language::LangIntToCode[language::IsKnown(index) ? index : language::ENGLISH];
}

std::string LocalizationManager::ReplaceCjkPunctuation(std::string text) {
    for (const auto& [fullWidth, ascii] : FULL_WIDTH_PUNCTUATION) {
        if (Contains(text, fullWidth)) text = ReplaceAll(text, fullWidth, ascii);
    }
    return text;
}

void LocalizationManager::OnCreate() {
    ReplaceInstance();
    SwitchTo(GetLanguageInt());
}

void LocalizationManager::OnUpdate() {
    if (!Input::Pressed(Key::U) || untranslatedList.empty()) return;
    Log::Info("[LocalizationManager] Untranslated ({0}):", untranslatedList.size());
    for (const std::string& text : untranslatedList) Log::Info("  - {0}", text);
}

void LocalizationManager::SwitchTo(int languageIndex) {
    // Must be set before `BuildDictionary`, which takes the name of the file to load from it.
    cachedLangInt = languageIndex;
    SetCjkRegion(FontRegion(languageIndex));
    BuildDictionary();
}

void LocalizationManager::BuildDictionary() {
    // Cleared before the check, so that a missing folder does not leave the entries of the
    // previous language in use.
    lookup.clear();
    if (!database.Exists()) return Log::Error("[LocalizationManager] Database atanmamış!");
    lookup = database.LoadTable(CurrentLanguageCode());
    Log::Info("[LocalizationManager] Dictionary built: {0} entries, lang={1}", lookup.size(), CurrentLanguageCode());
}

std::string LocalizationManager::Translate(std::string_view stringToTranslate) {
    // A copy, since the listeners of a language change may rewrite the caller's text.
    std::string english(stringToTranslate);
    if (english.empty()) return english;
    if (const int stored = GetLanguageInt(); stored != cachedLangInt) {
        SwitchTo(stored);
        // Raised only after the switch: a listener that calls `Translate` then finds the new table
        // in place and the indices equal, so the event is not raised again from within itself.
        OnLanguageChanged.Raise();
    }
    // English needs no lookup, and returning here keeps its texts out of `untranslatedList`.
    if (cachedLangInt == language::ENGLISH) return english;
    if (const std::optional<std::string> translation = Lookup(english)) {
        return language::IsChinese(cachedLangInt) ? ReplaceCjkPunctuation(*translation) : *translation;
    }
    AddUnique(untranslatedList, english);
    return english;
}

std::string LocalizationManager::TranslateSO(std::string_view defaultText, std::string_view localeText) const {
    if (defaultText.empty()) return {};
    if (const std::optional<std::string> translation = Lookup(defaultText)) return *translation;
    const int index = GetLanguageInt();
    if (index == language::ENGLISH || localeText.empty()) return std::string(defaultText);

    const std::vector<std::string> columns = SplitAt(localeText, "&&");
    const int column = language::IsKnown(index) ? PARAGRAPH_COLUMNS[index] : NO_COLUMN;
    // For Turkish, index 8, the column is 2, so "a&&b&&c" gives "c", while "a&&b" is too short and
    // gives the English text.
    const std::string text = HasIndex(columns, column) ? columns[column] : std::string(defaultText);
    return language::IsCjk(cachedLangInt) ? ReplaceCjkPunctuation(text) : text;
}

std::optional<std::string> LocalizationManager::Lookup(std::string_view english) const {
    // `LoadTable` stores its keys in lower case, so the text has to be lowered the same way to
    // match.
    const auto entry = lookup.find(ToLower(english));
    if (entry == lookup.end()) return std::nullopt;
    // Tables may write a line break as a backslash and an n; it becomes a real one here, on each
    // lookup, and the stored entry keeps its form.
    return ReplaceAll(entry->second, "\\n", "\n");
}

}  // namespace game
