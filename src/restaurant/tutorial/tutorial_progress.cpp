/*
 * Picks the tutorial step that a trigger should start and records which steps are done. Every
 * answer comes from the ordered step list and the list of completed ids, which Complete,
 * CompleteAll and Load extend without duplicates.
 */
#include "restaurant/tutorial/tutorial_progress.h"

namespace game {

// True as well when there are no steps.
bool TutorialProgress::AreAllCompleted() const {
    return std::ranges::all_of(allSteps, [this](const TutorialStepData* step) { return IsCompleted(step->stepID); });
}

bool TutorialProgress::RestrictsCustomers() const {
    return std::ranges::any_of(allSteps, [this](const TutorialStepData* step) {
        return step->restrictCustomerMode && !IsCompleted(step->stepID);
    });
}

const TutorialStepData* TutorialProgress::FindStepByID(int stepID) const {
    const auto found = std::ranges::find(allSteps, stepID, &TutorialStepData::stepID);
    return found == allSteps.end() ? nullptr : *found;
}

const TutorialStepData* TutorialProgress::FindStepByTrigger(TutorialTrigger trigger) const {
    const TutorialStepData* best = nullptr;
    for (const TutorialStepData* step : allSteps) {
        // The lowest number wins, and the strict comparison keeps the earlier step on a tie: of
        // priorities 2, 1, 1 the second is taken.
        if (step->trigger == trigger && IsDue(*step) && (!best || step->priority < best->priority)) best = step;
    }
    return best;
}

// Looks at list order alone, without regard to priority or prerequisites.
bool TutorialProgress::IsFirstStepOpen(TutorialTrigger trigger) const {
    const auto first = std::ranges::find(allSteps, trigger, &TutorialStepData::trigger);
    return first != allSteps.end() && !IsCompleted((*first)->stepID);
}

// Goes one link deep: if 3 names 4 and 4 names 5, completing 3 leaves 5 open.
void TutorialProgress::Complete(const TutorialStepData& step) {
    MarkCompleted(step.stepID);
    for (const int id : step.autoCompleteStepIDs) {
        if (AddUnique(completedStepIDs, id))
            Log::Info("[Tutorial] {0} otomatik tamamlandi ({1} zinciri)", id, step.stepID);
    }
}

void TutorialProgress::CompleteAll() {
    for (const TutorialStepData* step : allSteps) MarkCompleted(step->stepID);
}

void TutorialProgress::Load(const std::vector<int>& ids) {
    completedStepIDs.clear();
    for (const int id : ids) MarkCompleted(id);
    // Adds steps that the loaded ids make needless but do not contain themselves.
    for (const TutorialStepData* step : allSteps) {
        if (!IsCompleted(step->stepID)) continue;
        for (const int id : step->autoCompleteStepIDs) MarkCompleted(id);
    }
}

}  // namespace game
