/*
 * Keeps the English text apart from the label, which is overwritten with the translation and could
 * no longer serve as the key after a change of language.
 */
#include "common/frontend/localization/localized_text.h"

#include "common/core/extensions/string_extensions.h"
#include "engine/text/text.h"

namespace game {

void LocalizedText::OnCreate() {
    if (const auto* label = GetComponent<Text>(); label && !textToTranslate) textToTranslate = label->GetText();
}

void LocalizedText::UpdateText() {
    Text* label = LabelToTranslate();
    if (!label || !textToTranslate || textToTranslate->empty()) return;
    const std::string translation = Unescape(T(*textToTranslate));
    label->SetText(isTitleCase ? ToTitleCase(translation) : translation);
    ApplyBoldRule(*label);
    if (updateLayoutOnChange) RebuildOwnAndParentLayout(Object());
}

void LocalizedText::SetTextAndTranslate(std::string newSourceText) {
    textToTranslate = std::move(newSourceText);
    // An empty text goes to the other branch, since `UpdateText` would return early and leave the
    // old words on the label.
    if (LabelToTranslate() && !textToTranslate->empty()) {
        UpdateText();
    } else if (auto* label = GetComponent<Text>()) {
        label->SetText(*textToTranslate);
    }
}

}  // namespace game
