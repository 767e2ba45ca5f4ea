/*
 * Declares the graffiti condition, which is either there or not, with no degrees between. It comes
 * by a nightly chance and goes with the graffiti mini-game.
 */
#pragma once

#include "vending/machines/conditions/condition_settings.h"
#include "vending/machines/conditions/machine_condition_model.h"
#include "vending/minigames/mini_game_result.h"

namespace game::vending {

/// What somebody may have sprayed on a machine overnight.
class MachineGraffiti : public MachineConditionBase, public IMinigameResultReceiver {
public:
    ConditionGraffitiSettingSO graffitiSetting;
    Ref<SpriteRenderer> graffitiOverlay;

    bool HasGraffiti() const { return hasGraffiti; }
    const SpritePtr& CurrentSprite() const { return currentSprite; }
    // A flat amount: the default 0.35 leaves 0.65 of the sell chance.
    float GetSellChancePenalty() const override { return hasGraffiti ? graffitiSetting.penaltyAmount : 0; }

    void OnDayPassed() override;
    void ApplyGraffiti(SpritePtr sprite);
    /// With one of the graffiti mini-game's pictures.
    void ApplyRandomGraffiti();
    void RemoveGraffiti();
    void OnMinigameCompleted(const MiniGameResultContext& context) override;

private:
    SpritePtr currentSprite;
    // Kept so that a new fade can stop the one before it.
    Tween fade;
    bool hasGraffiti = false;
};

}  // namespace game::vending
