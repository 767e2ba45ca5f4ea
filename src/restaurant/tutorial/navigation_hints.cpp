/*
 * Decides for each area whether its navigation button should pulse, and starts or stops the pulse
 * when the answer changes. An area is wanted while a due step points to it, or after a finished
 * step whose hint is neither spent by an arrival nor overtaken by later steps. The active list
 * remembers what was already started, so Update can run each frame.
 */
#include "restaurant/tutorial/navigation_hints.h"

#include "restaurant/areas/area_navigation_button_ui.h"
#include "restaurant/areas/sushi_area_controller.h"

namespace game {
namespace {

bool AppliesHere(SushiAreaType onlyIn) {
    return onlyIn == SushiAreaType::None || onlyIn == CurrentSushiArea();
}

// Step ids stand for the order of the lessons. Steps that this one completes by itself or requires
// beforehand prove no progress: if step 10 auto-completes 12, a finished 12 keeps the hint, but a
// finished 13 ends it.
bool HasMovedPast(const TutorialProgress& progress, const TutorialStepData& step) {
    return std::ranges::any_of(progress.allSteps, [&](const TutorialStepData* other) {
        const int id = other->stepID;
        return id > step.stepID && progress.IsCompleted(id) && !Contains(step.autoCompleteStepIDs, id) &&
               !Contains(step.prerequisiteStepIDs, id);
    });
}

}  // namespace

void NavigationHints::Update(const TutorialProgress& progress) {
    static const std::vector<SushiAreaType> AREAS = EnumValues<SushiAreaType>();
    for (const SushiAreaType area : AREAS) {
        if (area != SushiAreaType::None && IsWanted(progress, area)) {
            // AddUnique tells whether the area is new, so the pulse is started once and not again
            // at each update.
            if (AddUnique(activeNavHints, area)) AreaNavigationButtonUI::PulseButtonForArea(area);
        } else if (std::erase(activeNavHints, area) > 0) {
            AreaNavigationButtonUI::StopAllPulses();
        }
    }
}

bool NavigationHints::IsWanted(const TutorialProgress& progress, SushiAreaType area) const {
    return std::ranges::any_of(progress.allSteps, [&](const TutorialStepData* step) {
        if (step->navHintArea == area && AppliesHere(step->navHintOnlyInArea) && progress.IsDue(*step)) return true;
        return step->navHintAfterComplete == area && AppliesHere(step->navHintAfterOnlyInArea) &&
               progress.IsCompleted(step->stepID) && !Contains(consumedNavHints, step->stepID) &&
               !HasMovedPast(progress, *step);
    });
}

void NavigationHints::NoteArrival(const TutorialProgress& progress, SushiAreaType area) {
    for (const TutorialStepData* step : progress.allSteps) {
        if (step->navHintAfterComplete == area && progress.IsCompleted(step->stepID))
            AddUnique(consumedNavHints, step->stepID);
    }
}

void NavigationHints::StopAll() {
    AreaNavigationButtonUI::StopAllPulses();
    activeNavHints.clear();
}

}  // namespace game
