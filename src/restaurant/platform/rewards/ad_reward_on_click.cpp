/*
 * Turns a press into an advert request and routes the answer to the button's OnSuccess or
 * OnFailure, while ShouldShowButton is asked again each frame. Two further components switch their
 * objects on or off by the state of AdComponent, at creation and again on each settings refresh.
 */
#include "restaurant/platform/rewards/ad_reward_on_click.h"

#include "engine/ui/canvas_group.h"
#include "restaurant/platform/ad_manager.h"
#include "restaurant/platform/adverts/ad_component.h"
#include "restaurant/platform/commands/auto_ad_settings.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {

void AdRewardOnClick::OnCreate() {
    visibilityGroup = Object().GetOrAddComponent<CanvasGroup>();
}

void AdRewardOnClick::OnUiPointerDown(const PointerEvent&) {
    // The confirmation may come after the scene is gone.
    const Ref<AdRewardOnClick> self = this;
    const Action grant = [self] {
        if (!self) return;
        self->OnSuccess();
        // The reward may have used up what the button offers, so its visibility is worked out
        // again at once.
        self->UpdateButtonVisibility();
    };
    ADManager::ShowRewardAD(grant, [self] {
        if (self) self->OnFailure();
    });
}

void AdRewardOnClick::UpdateButtonVisibility() {
    // Fading leaves the object active, so OnUpdate goes on running and can bring the button back.
    visibilityGroup->SetShown(ShouldShowButton());
}

bool ShouldBlockForTutorial() {
    const auto* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->tutorialEnabled &&
           (tutorial->IsActive() || tutorial->IsTutorialCustomerMode() || tutorial->ShouldPauseCustomerPatience());
}

void RewardShelf::OnCreate() {
    AutoAdSettings::OnRefresh.Subscribe(this, &RewardShelf::Refresh);
    Refresh();
}

void RewardShelf::Refresh() {
    const auto* adverts = AdComponent::Instance();
    Object().SetActive(adverts && (HasHost() || adverts->m_SimulatedRewards));
}

void VideoIcon::OnCreate() {
    AutoAdSettings::OnRefresh.Subscribe(this, &VideoIcon::Refresh);
    Refresh();
}

void VideoIcon::Refresh() {
    const auto* adverts = AdComponent::Instance();
    Object().SetActive(adverts && adverts->m_RewardIconEnable);
}

}  // namespace game
