#pragma once

#include "common/core/prelude.h"
#include "restaurant/areas/sushi_area_type.h"
#include "restaurant/tutorial/tutorial_events.h"

namespace game {

enum class TutorialAutoComplete { None, NoDirtRemaining };

/// How the glow around one named target differs from the marker's own.
struct TutorialGlowOverride {
    std::string targetName;
    float pulseMin = 0.08f;
    float pulseMax = 0.3f;
    float pulseSpeed = -1;  ///< 0 or less keeps the marker's.
    Color glowColor{1, 0.9f, 0.3f, 0.35f};
    bool lowResGlow = false;
};

/// One stretch of a step, with an action of its own. Lists of names are separated by commas, here and below.
struct TutorialPhase {
    std::string phaseName;  ///< For the designer only.
    TutorialCompletion completionType = TutorialCompletion::Acknowledge;
    int requiredCount = 1;
    bool autoDetectCount = false;
    std::string autoDetectTag;  ///< "DirtyPlates", "DirtyItems" or "SoakableDishes".
    std::string highlightTargetNames;
    std::string additionalAllowedTargets;
    TutorialAutoComplete autoCompleteCondition = TutorialAutoComplete::None;
    std::vector<TutorialGlowOverride> glowOverrides;
};

/// One thing that the tutorial teaches: when it speaks up, what it says, and what the player must then do.
struct TutorialStepData {
    int stepID = 0;           ///< Saved when done. A lower id takes over from a higher one, and holds one back.
    std::string description;  ///< In English; what stands in [brackets] is coloured.
    SpritePtr characterSprite;
    TutorialTrigger trigger = TutorialTrigger::Manual;
    int priority = 0;  ///< Among the steps of one trigger the lowest goes first.
    std::vector<TutorialPhase> phases;
    std::vector<int> autoCompleteStepIDs;
    std::vector<int> prerequisiteStepIDs;

    TutorialTrigger postCompletionTrigger = TutorialTrigger::Manual;
    SushiAreaType postCompletionArea = SushiAreaType::None;  ///< That trigger waits for the player to come here.
    SushiAreaType navHintArea = SushiAreaType::None;         ///< Pointed to while the step is due.
    SushiAreaType navHintOnlyInArea = SushiAreaType::None;
    SushiAreaType navHintAfterComplete = SushiAreaType::None;  ///< Pointed to once it is done.
    SushiAreaType navHintAfterOnlyInArea = SushiAreaType::None;
    bool restrictCustomerMode = false;  ///< Until it is done the bar seats one, endlessly patient, customer.

    TutorialCompletion completion = TutorialCompletion::Acknowledge;  ///< Of a step without phases.
    std::string highlightTargetName;
    std::string secondaryHighlightTargetName;  ///< Glow once a station says that their turn has come.
    std::string additionalAllowedTargets;      ///< Stay usable without a glow.

    /// The game's own steps, read and checked on first use.
    static const std::vector<TutorialStepData>& Shipped();

    bool UsePhasedSystem() const { return !phases.empty(); }
    /// Null past the last one.
    const TutorialPhase* Phase(int index) const { return HasIndex(phases, index) ? &phases[index] : nullptr; }
    TutorialCompletion GetActiveCompletion(int phaseIndex) const;
    bool ArePrerequisitesMet(const std::vector<int>& completedIDs) const;
    /// The given phase's is preferred. Null when no phase has one.
    const TutorialGlowOverride* FindGlowOverride(int phaseIndex, const std::string& targetName) const;
};

/// Scene objects for a phase, where names will not do. A step without phases has phase 0.
struct TutorialPhaseBinding {
    int phaseIndex = 0;
    std::vector<Ref<GameObject>> highlightTargets;  ///< Glow instead of the named ones.
    std::vector<Ref<GameObject>> additionalAllowed;
};

struct TutorialStepBinding {
    const TutorialStepData* stepData = nullptr;
    std::vector<TutorialPhaseBinding> phaseBindings;
};

}  // namespace game
