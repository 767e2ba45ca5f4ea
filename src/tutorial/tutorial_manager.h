#pragma once

#include <optional>

#include "areas/sushi_area_type.h"
#include "core/base/singletons.h"
#include "tutorial/tutorial_events.h"

namespace game {

/// Guides the first days over the live game. The restaurant reports what the player does and asks what is allowed.
class TutorialManager : public Component, public StaticInstance<TutorialManager> {
public:
    void FireTrigger(TutorialTrigger trigger, bool canQueue = true);
    void NotifyCompletion(TutorialCompletion completionType);
    void NotifyDirtyDish();
    void HandleTutorialCustomerLost();

    bool IsActive() const;
    /// A step's text is on the panel.
    bool IsBlocking() const;
    bool IsWaitingForAction() const;
    std::optional<TutorialCompletion> ActiveCompletionType() const;
    /// The active step's text was acknowledged, and this is the action it needs.
    bool IsWaitingFor(TutorialCompletion action) const {
        return IsWaitingForAction() && ActiveCompletionType() == action;
    }
    bool IsTutorialCustomerMode() const;
    bool ShouldPauseCustomerPatience() const;
    bool ShouldBlockAreaNavigation() const;
    SushiAreaType LockedToArea() const;

    /// Lists of names are separated by commas.
    void HighlightObject(GameObject* target, const std::string& extraAllowed = {});
    void AddHighlight(GameObject* target);
    void SetTutorialHighlights(const std::string& targets, const std::string& extraAllowed = {});
    void AdvanceToSecondaryHighlights();

    std::vector<int> GetCompletedStepIDs() const;
    void LoadCompletedStepIDs(const std::vector<int>& ids);
    void ResetAllProgress();
};

/// Reports an action of the player, in a scene that has a tutorial.
inline void ReportToTutorial(TutorialCompletion action) {
    if (auto* tutorial = TutorialManager::Instance()) tutorial->NotifyCompletion(action);
}

/// The tutorial, while it waits for this action; else null.
inline TutorialManager* TutorialWaitingFor(TutorialCompletion action) {
    auto* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsWaitingFor(action) ? tutorial : nullptr;
}

}  // namespace game
