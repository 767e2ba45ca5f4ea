#pragma once

#include "common/core/prelude.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

/// A button that offers a reward for watching an advert. It asks on the press, not the release, and every press is a
/// new request. It fades itself out while its reward is of no use.
class AdRewardOnClick : public Component, public IPressHandler {
protected:
    explicit AdRewardOnClick(std::string_view logTag) : logTag(logTag) {}

    /// Each writes one line behind the button's tag.
    void LogOutcome(const std::string& detail) const { Log::Info("[{0}] {1}", logTag, detail); }
    void LogRefusal(const std::string& detail) const { Log::Warning("[{0}] {1}", logTag, detail); }

private:
    void OnCreate() override;
    void OnEnable() override { UpdateButtonVisibility(); }
    void OnUpdate() override { UpdateButtonVisibility(); }
    void OnUiPointerDown(const PointerEvent& event) override;

    virtual bool ShouldShowButton() const { return true; }
    virtual void OnSuccess() = 0;
    void OnFailure() const { LogOutcome("Reward ad was not completed."); }
    void UpdateButtonVisibility();

    std::string_view logTag;
    Ref<CanvasGroup> visibilityGroup;
};

/// A reward that serves or washes for the player would take a step of the tutorial out of their hands.
bool ShouldBlockForTutorial();

/// Shows its children only where a reward can be had at all: inside a host, or with simulated rewards.
class RewardShelf : public Component {
    void OnCreate() override;
    void Refresh();
};

/// The badge on a reward button that says an advert comes first.
class VideoIcon : public Component {
    void OnCreate() override;
    void Refresh();
};

}  // namespace game
