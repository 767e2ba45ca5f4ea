/*
 * Sets the label to the paragraph's translated and unescaped description, then applies the bold
 * rule before rebuilding the layout, and does nothing without either.
 */
#include "frontend/localization/localized_paragraph.h"

#include "engine/text/text.h"
#include "frontend/localization/localization_manager.h"

namespace game {

void LocalizedParagraph::UpdateText() {
    Text* label = LabelToTranslate();
    if (!label || !paragraph) return;
    label->SetText(
        Unescape(LocalizationManager::Instance()->TranslateSO(paragraph->description, paragraph->descriptionLocale)));
    ApplyBoldRule(*label);
    RebuildOwnAndParentLayout(Object());
}

}  // namespace game
