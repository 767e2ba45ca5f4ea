/*
 * Declares the dirt condition of a machine and the pictures for it. The value drops with each
 * passing day and rises through the cleaning mini-game, and its penalty lowers the sell chance
 * through MachineConditionModel.
 */
#pragma once

#include "vending/machines/conditions/condition_settings.h"
#include "vending/machines/conditions/machine_condition_model.h"
#include "vending/machines/machine_type.h"
#include "vending/minigames/mini_game_result.h"

namespace game::vending {

struct DirtSpriteSet {
    MachineType machineType = MachineType::None;
    SpritePtr cleanSprite;
    SpritePtr mediumSprite;
    SpritePtr dirtySprite;

    // A level other than 1 or 2 gives the clean sprite. The reference points into this set and
    // must not outlive it.
    const SpritePtr& GetByLevel(int level) const {
        return level == 2 ? dirtySprite : level == 1 ? mediumSprite : cleanSprite;
    }
};

struct DirtSpriteLibrary {
    std::vector<DirtSpriteSet> dirtSets;
};

/// How clean a machine is, from 1 (spotless) to 0.
class MachineCleanliness : public MachineConditionBase, public IMinigameResultReceiver {
public:
    ConditionCleanlinessSettingSO cleanlinessSetting;
    Ref<SpriteRenderer> dirtOverlay;
    // Without a library AssignSpriteSet only logs a warning and leaves the overlay as it was.
    std::optional<DirtSpriteLibrary> dirtSpriteLibrary;

    float Cleanliness() const { return cleanliness; }
    bool IsDirty() const { return cleanliness <= cleanlinessSetting.dirtyThreshold; }
    float GetSellChancePenalty() const override { return cleanlinessSetting.GetPenalty(cleanliness); }

    void AssignSpriteSet(MachineType type);
    void OnMachineUnlocked(MachineBaseModel& machine) override;
    void OnDayPassed() override;
    // A negative amount makes the machine dirtier. The result is held between 0 and 1, so 0.95
    // plus 0.1 ends at 1.
    void Clean(float amount) { SetCurrentCleanliness(Clamp01(cleanliness + amount)); }
    /// Not clamped.
    void SetCurrentCleanliness(float amount);
    void OnMinigameCompleted(const MiniGameResultContext& context) override;

private:
    void RefreshOverlay();

    // Empty until a set has been found for the machine's type, and RefreshOverlay does nothing
    // while it is.
    std::optional<DirtSpriteSet> currentSpriteSet;
    float cleanliness = 1;
};

}  // namespace game::vending
