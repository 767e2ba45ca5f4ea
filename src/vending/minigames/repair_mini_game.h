#pragma once

#include "common/core/hover/sprite_button.h"
#include "vending/minigames/mini_game_base.h"

namespace game::vending {

class MachineDurability;

/// Good for one press.
class RepairButton : public SpriteButton {
public:
    void OnUiPointerUp(const PointerEvent& event) override;
};

/// Mends a broken machine at the press of a button behind its service hatch.
class RepairMiniGame : public MiniGameBase {
public:
    Ref<GameObject> repairButton;
    float repairAmount = 1;

    MiniGameType Type() const override { return MiniGameType::Repair; }
    /// The context's target is the durability to mend.
    void Setup(std::optional<MiniGameResultContext> resultContext) override;
    void HandleButtonClicked();

private:
    void OnMiniGameCompleted();

    Ref<MachineDurability> durability;
};

}  // namespace game::vending
