#pragma once

#include <optional>

#include "common/core/base/singletons.h"
#include "restaurant/tutorial/highlights/spotlight.h"
#include "restaurant/tutorial/navigation_hints.h"
#include "restaurant/tutorial/tutorial_progress.h"

namespace game {

class TutorialPanel;

/// Guides the first days over the live game. A trigger picks a step; its text goes up and the world is blocked; after
/// OK only the step's targets can be used, until the restaurant has reported the actions that finish it.
class TutorialManager : public Component, public StaticInstance<TutorialManager> {
public:
    TutorialProgress progress;
    std::vector<TutorialStepBinding> stepBindings;
    bool tutorialEnabled = true;
    Color bracketColor{0.85f, 0.55f, 0.1f, 1};
    Ref<TutorialPanel> tutorialPanel;
    Template highlightTemplate;
    Ref<GameObject> Functional;  ///< Switched on at the start.

    Event<const TutorialStepData&> OnStepStarted;
    Event<const TutorialStepData&> OnStepCompleted;
    Event<> OnAllTutorialsCompleted;

    /// Lost while a text is up. Behind a step with a lower id it waits its turn, if it may queue.
    void FireTrigger(TutorialTrigger trigger, bool canQueue = true);
    /// Whatever the step's trigger and prerequisites.
    void FireStepByID(int stepID);
    /// Done while the text of the step that asks for it is still up, it sets the step under way, and the text stays
    /// up to be read until the step is done or its OK is pressed.
    void NotifyCompletion(TutorialCompletion completionType);
    /// The player sets off for an area. While the text of a step that sends the player there is up, that is its OK.
    void NotifyWayTaken(SushiAreaType area);
    void NotifyDirtyDish() { dirtyDishPending = true; }
    /// Cancels a step that needed the customer, so that the next customer can start it again.
    void HandleTutorialCustomerLost();
    void SkipAllTutorial();

    void OnPanelDismissed();
    void ReshowCurrentStep();
    /// Colours what stands in [brackets].
    std::string FormatBracketsPublic(std::string text) const;

    const TutorialStepData* ActiveStep() const { return lesson.step; }
    bool IsActive() const { return lesson.step != nullptr; }
    /// A step's text is on the panel.
    bool IsBlocking() const { return isPanelShowing; }
    bool IsWaitingForAction() const { return lesson.isWaiting; }
    std::optional<TutorialCompletion> ActiveCompletionType() const;
    /// The active step's text was acknowledged, and this is the action it needs.
    bool IsWaitingFor(TutorialCompletion action) const {
        return IsWaitingForAction() && ActiveCompletionType() == action;
    }
    bool IsStepCompleted(int stepID) const { return progress.IsCompleted(stepID); }
    bool AreAllStepsCompleted() const { return progress.AreAllCompleted(); }
    bool IsTutorialCustomerMode() const { return tutorialEnabled && progress.RestrictsCustomers(); }
    bool ShouldPauseCustomerPatience() const { return IsUnfinished() && (!IsIdle() || IsTutorialCustomerMode()); }
    bool ShouldBlockAreaNavigation() const { return IsUnfinished() && (isPanelShowing || lesson.isWaiting); }
    /// Where travel must head while a trigger waits there.
    SushiAreaType LockedToArea() const {
        return deferredAreaTriggers.empty() ? SushiAreaType::None : deferredAreaTriggers.back().area;
    }
    static bool IsCustomerDependentCompletion(TutorialCompletion action);

    /// These move the glow as the player gets on, and do nothing without an active step. Lists of names are separated
    /// by commas.
    void HighlightObject(GameObject* target, const std::string& extraAllowed = {});
    void AddHighlight(GameObject* target);
    void SetTutorialHighlights(const std::string& targets, const std::string& extraAllowed = {});
    void AdvanceToSecondaryHighlights();
    /// Without a target it moves on to the next phase, if there is one.
    void AdvancePhase(GameObject* dynamicTarget, const std::string& extraAllowed = {});
    /// Its target was pressed. While the text of a step that asks for an action is up, that sets the step under way;
    /// while the text of one that only explains is up, a press that reached the world is its OK.
    void RemoveHighlight(GameObject& marker);
    std::vector<GameObject*> GlowingTargets() const { return spotlight.GlowingTargets(); }

    std::vector<int> GetCompletedStepIDs() const { return progress.CompletedIDs(); }
    void LoadCompletedStepIDs(const std::vector<int>& ids);
    void ResetAllProgress();

private:
    /// The step in hand.
    struct Lesson {
        const TutorialStepData* step = nullptr;
        bool isWaiting = false;  ///< Its text was acknowledged, and actions count.
        int phaseIndex = 0;
        int actionsLeft = 0;
        bool secondaryHighlightsShown = false;
        bool isBegunWhileShown = false;    ///< The player set about it while its text was first up, which is still up.
        bool isGlowMovedBeforeOk = false;  ///< A station moved the glow on while the text was first up.
        std::string dynamicAdditionalAllowed;
    };
    struct DeferredTrigger {
        TutorialTrigger trigger;
        SushiAreaType area;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    bool IsIdle() const { return !isPanelShowing && !lesson.step; }
    bool IsUnfinished() const { return tutorialEnabled && !progress.AreAllCompleted(); }
    /// The active step, shown for the first time, waits for something other than its OK.
    bool AsksForAnAction() const {
        return lesson.step && lesson.step->GetActiveCompletion(0) != TutorialCompletion::Acknowledge;
    }

    void ShowStep(const TutorialStepData& step);
    void BeginWhileShown();
    void ShowText();
    void SetupCurrentPhase();
    void CountDishes(const std::string& tag);
    void AdvanceOrComplete();
    void CompleteActiveStep();
    void FollowUp();
    void EndLesson();
    void Abandon();

    void ListenToTheGame();
    void OnMapOpened();
    void OnAreaChanged(SushiAreaType area);
    void WatchForCompletion();
    void PutAwayWashingMarkers();
    void CheckCustomerBasedTriggers();
    Routine FireInitialTrigger();
    Routine RetryPendingTriggers();
    Routine HighlightDishes(bool atSeats);
    Routine HighlightStains();

    void NoteStationGlow();
    const TutorialPhaseBinding* CurrentBinding() const;
    void Mark(GameObject& target);
    void SpawnHighlights(const std::string& targetNames);
    void ResolveAndShowHighlights();
    void BlockExceptTutorialTargets();

    Lesson lesson;
    Spotlight spotlight;
    NavigationHints hints;
    bool isPanelShowing = false;
    std::vector<TutorialTrigger> pendingTriggers;
    std::vector<DeferredTrigger> deferredAreaTriggers;
    /// What a finished step leads to. It waits here while the panel is still up for a second reading.
    std::optional<TutorialTrigger> followUpTrigger;
    bool dirtyDishPending = false;
    bool cameraReachedLeft = false;
    bool cameraReachedRight = false;
    bool wasMapOpen = false;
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
