#pragma once

#include "restaurant/tutorial/tutorial_step_data.h"

namespace game {

/// The tutorial's steps, and which of them are done. That is all it saves.
class TutorialProgress {
public:
    std::vector<const TutorialStepData*> allSteps;  ///< Their order breaks ties of priority.

    /// In the order they were done. Ids that no step has are kept.
    const std::vector<int>& CompletedIDs() const { return completedStepIDs; }
    bool IsCompleted(int stepID) const { return Contains(completedStepIDs, stepID); }
    bool AreAllCompleted() const;
    bool RestrictsCustomers() const;
    /// Not done, and with nothing left to wait for.
    bool IsDue(const TutorialStepData& step) const {
        return !IsCompleted(step.stepID) && step.ArePrerequisitesMet(completedStepIDs);
    }

    /// Each is null when there is no such step.
    const TutorialStepData* FindStepByID(int stepID) const;
    const TutorialStepData* FindStepByTrigger(TutorialTrigger trigger) const;
    /// Whether the first step of this trigger exists and is not done.
    bool IsFirstStepOpen(TutorialTrigger trigger) const;

    /// Only this step.
    void MarkCompleted(int stepID) { AddUnique(completedStepIDs, stepID); }
    /// With the steps that it makes needless.
    void Complete(const TutorialStepData& step);
    void CompleteAll();
    void Load(const std::vector<int>& ids);

private:
    std::vector<int> completedStepIDs;
};

}  // namespace game
