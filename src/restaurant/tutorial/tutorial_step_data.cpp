/*
 * Loads the tutorial's steps from their JSON file and answers what a step needs, phase by phase.
 * LoadSteps fills each step through the small Read functions, nested for phases and their glow
 * overrides, and checks ids and prerequisites as it goes. Shipped keeps the result for the whole
 * run, and the lookups work on the loaded data without changing it.
 */
#include "restaurant/tutorial/tutorial_step_data.h"

#include "engine/storage/asset_fields.h"
#include "engine/storage/record_reader.h"

namespace game {
namespace {

void ReadGlowOverride(RecordReader& in, TutorialGlowOverride& glow) {
    // Required because FindIn matches an override by this name alone.
    in.Required("targetName", glow.targetName);
    in.Optional("pulseMin", glow.pulseMin);
    in.Optional("pulseMax", glow.pulseMax);
    in.Optional("pulseSpeed", glow.pulseSpeed);
    in.Optional("glowColor", glow.glowColor);
    in.Optional("lowResGlow", glow.lowResGlow);
}

void ReadPhase(RecordReader& in, TutorialPhase& phase) {
    in.Optional("phaseName", phase.phaseName);
    in.Required("completionType", phase.completionType);
    in.Optional("requiredCount", phase.requiredCount);
    in.Optional("autoDetectCount", phase.autoDetectCount);
    in.Optional("autoDetectTag", phase.autoDetectTag);
    in.Optional("highlightTargetNames", phase.highlightTargetNames);
    in.Optional("additionalAllowedTargets", phase.additionalAllowedTargets);
    in.Optional("autoCompleteCondition", phase.autoCompleteCondition);
    in.Optional("glowOverrides", phase.glowOverrides, AsRecord<TutorialGlowOverride>(ReadGlowOverride));
}

void ReadPlaceInChain(RecordReader& in, TutorialStepData& step) {
    in.Optional("trigger", step.trigger);
    in.Optional("priority", step.priority);
    in.Optional("prerequisiteStepIDs", step.prerequisiteStepIDs);
    in.Optional("autoCompleteStepIDs", step.autoCompleteStepIDs);
    in.Optional("postCompletionTrigger", step.postCompletionTrigger);
    in.Optional("postCompletionArea", step.postCompletionArea);
    in.Optional("navHintArea", step.navHintArea);
    in.Optional("navHintOnlyInArea", step.navHintOnlyInArea);
    in.Optional("navHintAfterComplete", step.navHintAfterComplete);
    in.Optional("navHintAfterOnlyInArea", step.navHintAfterOnlyInArea);
}

void ReadTask(RecordReader& in, TutorialStepData& step) {
    in.Optional("restrictCustomerMode", step.restrictCustomerMode);
    in.Optional("completion", step.completion);
    in.Optional("phases", step.phases, AsRecord<TutorialPhase>(ReadPhase));
    in.Optional("highlightTargetName", step.highlightTargetName);
    in.Optional("secondaryHighlightTargetName", step.secondaryHighlightTargetName);
    in.Optional("additionalAllowedTargets", step.additionalAllowedTargets);
}

// The ids gathered so far are shared by all records, which lets each step be checked against those
// read before it.
std::vector<TutorialStepData> LoadSteps() {
    std::vector<int> ids;
    return LoadRecords<TutorialStepData>("data/tutorial.json", [&ids](RecordReader& in, TutorialStepData& step) {
        in.Required("stepID", step.stepID);
        in.Required("description", step.description);
        in.Optional("characterSprite", step.characterSprite, AsArt);
        ReadPlaceInChain(in, step);
        ReadTask(in, step);
        // Must run before the step's own id is added, so that a step naming itself fails too. If
        // step 3 asks for 5 and 5 comes later in the file, the check fails; this also rules out
        // circles of steps waiting for each other.
        in.Check(step.ArePrerequisitesMet(ids), "prerequisiteStepIDs", "must name earlier steps");
        in.Check(AddUnique(ids, step.stepID), "stepID", "is used twice");
    });
}

// The result points into the phase's own list, so it holds only as long as that list is unchanged.
const TutorialGlowOverride* FindIn(const TutorialPhase& phase, const std::string& targetName) {
    const auto found = std::ranges::find(phase.glowOverrides, targetName, &TutorialGlowOverride::targetName);
    return found == phase.glowOverrides.end() ? nullptr : &*found;
}

}  // namespace

// The file is read on the first call only. The list is constant and lives until the program ends,
// so pointers to its steps can be kept.
const std::vector<TutorialStepData>& TutorialStepData::Shipped() {
    static const std::vector<TutorialStepData> steps = LoadSteps();
    return steps;
}

// A step's own completion counts whenever there is no phase at this index, as in a step without
// phases.
TutorialCompletion TutorialStepData::GetActiveCompletion(int phaseIndex) const {
    const TutorialPhase* phase = Phase(phaseIndex);
    return phase ? phase->completionType : completion;
}

// A step without prerequisites passes at once.
bool TutorialStepData::ArePrerequisitesMet(const std::vector<int>& completedIDs) const {
    return std::ranges::all_of(prerequisiteStepIDs, [&completedIDs](int id) { return Contains(completedIDs, id); });
}

// The given phase has the first say, then the first phase in order that names the target. In phase
// 2, a target with an override only in phase 0 still gets that one; null means that no phase names
// it.
const TutorialGlowOverride* TutorialStepData::FindGlowOverride(int phaseIndex, const std::string& targetName) const {
    const TutorialGlowOverride* found = Phase(phaseIndex) ? FindIn(*Phase(phaseIndex), targetName) : nullptr;
    for (const TutorialPhase& phase : phases) {
        if (!found) found = FindIn(phase, targetName);
    }
    return found;
}

}  // namespace game
