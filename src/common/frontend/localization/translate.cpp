/*
 * Puts text on labels, either as computed or as translated from English, and sets a label's
 * `LocalizedText` to match: off for the first, on for the second.
 */
#include "common/frontend/localization/translate.h"

#include "common/frontend/localization/localization_manager.h"
#include "common/frontend/localization/localized_text.h"
#include "engine/text/text.h"

namespace game {

std::string T(std::string_view english) {
    auto* translator = LocalizationManager::Instance();
    return translator ? translator->Translate(english) : std::string(english);
}

void SetDynamicText(Text* label, const std::string& text) {
    if (!label) return;
    if (auto* localized = label->GetComponent<LocalizedText>()) localized->SetEnabled(false);
    label->SetText(text);
}

void SetLocalizedText(Text* label, const std::string& english) {
    if (!label) return;
    auto* localized = label->GetComponent<LocalizedText>();
    if (!localized) return label->SetText(T(english));
    // An earlier `SetDynamicText` may have switched the component off, and it must run again to
    // follow the language.
    localized->SetEnabled(true);
    localized->localize = true;
    localized->SetTextAndTranslate(english);
}

}  // namespace game
