#pragma once

#include "common/core/base/singletons.h"
#include "common/frontend/localization/language.h"
#include "common/frontend/localization/localization_database.h"

namespace game {

/// The translator. English texts are the keys, whatever their case. Each scene has its own, created after the
/// preferences and before any label. The U key logs the texts that were asked for and have no entry.
class LocalizationManager : public Component, public StaticInstance<LocalizationManager> {
public:
    LocalizationDatabase database;
    /// Raised by the first `Translate` after the stored language has changed.
    Event<> OnLanguageChanged;

    /// The stored language index.
    static int GetLanguageInt();
    /// "en" for an unknown index.
    static std::string_view LangCode(int index);
    static std::string ReplaceCjkPunctuation(std::string text);

    std::string Translate(std::string_view stringToTranslate);
    /// For a paragraph that carries its own translations, joined by "&&". An entry in the table wins over them.
    std::string TranslateSO(std::string_view defaultText, std::string_view localeText) const;
    /// Of the language that the table was built for.
    std::string_view CurrentLanguageCode() const { return LangCode(cachedLangInt); }
    const std::vector<std::string>& UntranslatedList() const { return untranslatedList; }
    void BuildDictionary();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SwitchTo(int languageIndex);
    std::optional<std::string> Lookup(std::string_view english) const;

    LocalizationDatabase::Table lookup;
    std::vector<std::string> untranslatedList;
    int cachedLangInt = -999;  ///< No language, so that the first `Translate` builds the table.
};

}  // namespace game
