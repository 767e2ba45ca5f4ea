/*
 * Loads the first scene, by name or as number 1, and switches off the overlay's two objects once a
 * game scene starts.
 */
#include "restaurant/platform/launch/game_entry.h"

#include "engine/scene/scenes.h"
#include "restaurant/platform/commands/auto_ad_settings.h"

namespace game {

void AntiaddictionComponent::OnStart() {
    firstScene.empty() ? Scenes::Load(1) : Scenes::Load(firstScene);
}

void GameScene::OnStart() {
    if (AntiaddictionComponent* overlay = GameEntry::Antiaddiction()) {
        overlay->ShowLoadingPanel(false);
        overlay->CanvasLogEnable(false);
    }
}

void HideSetting::OnCreate() {
    // The platform is read once, at creation; without settings the object stays as it is.
    const auto* settings = AutoAdSettings::Instance();
    if (settings && settings->platform == GamePlatform::Oppo) Object().SetActive(false);
}

}  // namespace game
