/*
 * Ties a label to changes of language. Enabling subscribes and also updates at once, which catches
 * a change raised while the label was disabled. Derived classes supply `UpdateText` and build it
 * from the helpers here.
 */
#include "common/frontend/localization/localized_label.h"

#include "common/core/extensions/string_extensions.h"
#include "common/frontend/localization/localization_manager.h"
#include "common/persistence/preferences/save.h"
#include "engine/text/text.h"
#include "engine/ui/layout.h"

namespace game {

void LocalizedLabel::OnEnable() {
    if (auto* translator = LocalizationManager::Instance()) {
        translator->OnLanguageChanged.Subscribe(this, &LocalizedLabel::UpdateText);
    }
    UpdateText();
}

void LocalizedLabel::OnDisable() {
    if (auto* translator = LocalizationManager::Instance()) translator->OnLanguageChanged.Unsubscribe(this);
}

Text* LocalizedLabel::LabelToTranslate() const {
    return localize && LocalizationManager::Instance() ? GetComponent<Text>() : nullptr;
}

std::string LocalizedLabel::Unescape(const std::string& translation) {
    return ReplaceAll(ReplaceAll(translation, "\\\"", "\""), "&#39;", "'");
}

void LocalizedLabel::ApplyBoldRule(Text& label) {
    // Recorded once, before the first `SetBold(false)`. Read again later, a label that lost its
    // bold for Japanese would count as never bold and would not get it back for English.
    if (!wasBold) wasBold = label.IsBold();
    if (Save::Instance() && language::IsCjk(LocalizationManager::GetLanguageInt())) {
        label.SetBold(false);
    } else if (*wasBold) {
        label.SetBold(true);
    }
}

void RebuildOwnAndParentLayout(GameObject& object) {
    // The object comes first, so that the parent is laid out around its new size.
    for (GameObject* level : {&object, object.Parent()}) {
        if (level && level->GetComponent<RectTransform>()) RebuildLayout(*level);
    }
}

}  // namespace game
