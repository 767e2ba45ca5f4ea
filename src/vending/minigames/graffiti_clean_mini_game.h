#pragma once

#include "engine/graphics/sprite.h"
#include "vending/minigames/mini_game_base.h"

namespace game::vending {

class GraffitiCleaner;

/// A sprayed machine, close up, with paint to rub away. It also keeps the pictures that the city's sprayers use.
class GraffitiCleanMiniGame : public MiniGameBase {
public:
    Ref<GraffitiCleaner> graffitiCleaner;
    Ref<SpriteRenderer> objectToClean;
    std::vector<SpritePtr> graffities;

    SpritePtr GetGraffitiSprite() const { return Random::Pick(graffities); }

    MiniGameType Type() const override { return MiniGameType::GraffitiCleaning; }
    using MiniGameBase::Setup;
    void Setup(SpritePtr machine, const SpritePtr& graffiti);

private:
    void OnCreate() override;
    void OnMiniGameCompleted();
};

}  // namespace game::vending
