/*
 * Raises a rest reminder on a repeating timer and switches on the one child of the panel whose
 * sibling index equals the orientation in the settings.
 */
#include "restaurant/platform/launch/eye_manager.h"

#include "restaurant/platform/adverts/ad_utils.h"
#include "restaurant/platform/commands/auto_ad_settings.h"

namespace game {

void EyeManager::OnCreate() {
    if (!ClaimPersistentInstance()) return;
    HideEye();
    AutoAdSettings::OnRefresh.Subscribe(this, &EyeManager::ShowOrientation);
    CallRepeatedly(firstTime, repeatTime, [this] { Remind(); });
}

void EyeManager::Remind() {
    // The timer runs from creation whatever the flag says, so a change to Enabled takes effect at
    // the next tick.
    if (!Enabled) return;
    SetActive(panel, true);
    AdUtils::ShowBlackAd();
}

void EyeManager::ShowOrientation() {
    const auto* settings = AutoAdSettings::Instance();
    if (!settings || !panel) return;
    for (GameObject* look : panel->Children())
        look->SetActive(look->SiblingIndex() == static_cast<int>(settings->orientation));
}

}  // namespace game
