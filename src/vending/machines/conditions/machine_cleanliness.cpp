/*
 * Keeps a machine's dirt value and its overlay picture in step. Changes of the value pass through
 * SetCurrentCleanliness, which stores it and redraws. The sprite set is picked by machine type on
 * unlocking; until then the value can change but nothing is drawn.
 */
#include "vending/machines/conditions/machine_cleanliness.h"

#include "engine/graphics/sprite_renderer.h"
#include "vending/core/find_by.h"
#include "vending/machines/machine_model.h"

namespace game::vending {
namespace {

constexpr float LOOKS_CLEAN_ABOVE = 0.66f;
constexpr float LOOKS_DUSTY_ABOVE = 0.33f;

}  // namespace

void MachineCleanliness::AssignSpriteSet(MachineType type) {
    if (!dirtSpriteLibrary) {
        Log::Warning("[Cleanliness] No DirtSpriteLibrary assigned.");
        return;
    }
    const DirtSpriteSet* set = FindBy(dirtSpriteLibrary->dirtSets, &DirtSpriteSet::machineType, type);
    if (!set) {
        Log::Warning("[Cleanliness] No dirt sprites found for machine type: {0}", type);
        return;
    }
    // The set is copied, so it does not depend on the library afterwards. The refresh then shows
    // dirt gathered before the set was known.
    currentSpriteSet = *set;
    RefreshOverlay();
}

void MachineCleanliness::OnMachineUnlocked(MachineBaseModel& machine) {
    AssignSpriteSet(machine.GetMachineType());
}

void MachineCleanliness::OnDayPassed() {
    SetCurrentCleanliness(std::max(0.f, cleanliness - cleanlinessSetting.GetRandomDecay()));
}

void MachineCleanliness::SetCurrentCleanliness(float amount) {
    cleanliness = amount;
    RefreshOverlay();
}

void MachineCleanliness::OnMinigameCompleted(const MiniGameResultContext& context) {
    if (context.miniGameType != MiniGameType::Cleaning) return;
    Log::Info("[Cleanliness] Cleaning with success: {0}", context.effectiveness);
    // The effectiveness is added to the value: 0.3 cleaned with 0.5 gives 0.8.
    Clean(context.effectiveness);
}

void MachineCleanliness::RefreshOverlay() {
    if (!dirtOverlay || !currentSpriteSet) return;
    // Both bounds are exclusive, so 0.5 gives level 1 and exactly 0.33 gives level 2. They are
    // separate from dirtyThreshold: at 0.35 IsDirty is true by default, yet the medium picture
    // shows.
    const int level = cleanliness > LOOKS_CLEAN_ABOVE ? 0 : cleanliness > LOOKS_DUSTY_ABOVE ? 1 : 2;
    dirtOverlay->sprite = currentSpriteSet->GetByLevel(level);
    SetActive(dirtOverlay, level != 0);
}

}  // namespace game::vending
