/*
 * Chooses a logo by the stored language index, with `logo_eng` for languages that have none of
 * their own. Nothing here listens for a change of language, so `ChangeSprite` has to be called
 * again after one.
 */
#include "common/frontend/localization/logo_localizer.h"

#include "common/frontend/localization/localization_manager.h"
#include "engine/ui/image.h"

namespace game {

void LogoLocalizer::ChangeSprite() {
    if (auto* image = GetComponent<Image>()) image->SetSprite(LogoFor(LocalizationManager::GetLanguageInt()));
}

const SpritePtr& LogoLocalizer::LogoFor(int languageIndex) const {
    switch (languageIndex) {
        case language::SIMPLIFIED_CHINESE: return logo_zh_simplified;
        case language::TRADITIONAL_CHINESE: return logo_zh_trad;
        case language::JAPANESE: return logo_jp;
        case language::KOREAN: return logo_kr;
        default: return logo_eng;
    }
}

}  // namespace game
