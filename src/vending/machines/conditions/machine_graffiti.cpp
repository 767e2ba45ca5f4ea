/*
 * Decides overnight whether a machine gets sprayed, shows the picture and takes it off again. The
 * hasGraffiti flag changes at once and drives the penalty, while the overlay follows by a fade.
 * Both fades share one tween, so each stops the earlier one before it starts.
 */
#include "vending/machines/conditions/machine_graffiti.h"

#include "common/core/extensions/ui_helper.h"
#include "engine/graphics/sprite_renderer.h"
#include "vending/core/districts/area_controller.h"
#include "vending/minigames/graffiti_clean_mini_game.h"
#include "vending/minigames/mini_game_controller.h"

namespace game::vending {
namespace {

constexpr Vec2 MAX_PICTURE_SIZE{5.6f, 15};
constexpr float FADE_IN_DURATION = 0.15f;
constexpr float FADE_OUT_DURATION = 1;

}  // namespace

void MachineGraffiti::OnDayPassed() {
    // The district where the player ends the day decides for the whole city.
    const AreaController& areas = *AreaController::Instance();
    const AreaDataSO* district = areas.GetDataByType(areas.CurrentArea());
    // The chance is rolled last, and only in a district at risk. The default 0.2 means one night
    // in five on average.
    if (!district || !district->hasGraffitiRisk || !Random::Chance(graffitiSetting.graffitiRate)) return;
    ApplyRandomGraffiti();
    Log::Info("Graffiti applied overnight.");
}

void MachineGraffiti::ApplyGraffiti(SpritePtr sprite) {
    hasGraffiti = true;
    // The flag is set before this test, so the penalty applies even without an overlay.
    if (!graffitiOverlay) return;
    currentSprite = std::move(sprite);
    graffitiOverlay->sprite = currentSprite;
    UIHelper::FitSpriteToSize(*graffitiOverlay, MAX_PICTURE_SIZE);
    SetActive(graffitiOverlay, true);
    // A fade-out still under way would go on dimming the new picture, and its completion would
    // hide it.
    fade.Kill();
    fade = TweenFade(*graffitiOverlay, 1, FADE_IN_DURATION);
}

void MachineGraffiti::ApplyRandomGraffiti() {
    auto* game = dynamic_cast<GraffitiCleanMiniGame*>(
        MiniGameController::Instance()->GetMiniGame(MiniGameType::GraffitiCleaning));
    // The cast gives null both for a missing mini-game and for one of another class; the machine
    // then counts as sprayed with a null sprite.
    ApplyGraffiti(game ? game->GetGraffitiSprite() : nullptr);
}

void MachineGraffiti::RemoveGraffiti() {
    hasGraffiti = false;
    if (!graffitiOverlay) return;
    // Only this copy is dropped; the renderer keeps its sprite so that there is something to fade.
    currentSprite = nullptr;
    fade.Kill();
    fade = TweenFade(*graffitiOverlay, 0, FADE_OUT_DURATION).OnComplete(this, [this] {
        SetActive(graffitiOverlay, false);
    });
}

void MachineGraffiti::OnMinigameCompleted(const MiniGameResultContext& context) {
    if (context.miniGameType != MiniGameType::GraffitiCleaning) return;
    Log::Info("[Graffiti] Wiped with success: {0}", context.effectiveness);
    // The effectiveness is only logged: unlike dirt, graffiti goes completely whatever the result.
    RemoveGraffiti();
}

}  // namespace game::vending
