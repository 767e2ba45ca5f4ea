/*
 * Writes the paragraph's translation into the label, then settles bold before rebuilding the
 * layout, since the weight of the text can change its size.
 */
#include "common/frontend/localization/localized_paragraph.h"

#include "common/frontend/localization/localization_manager.h"
#include "engine/text/text.h"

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
