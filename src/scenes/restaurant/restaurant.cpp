#include "scenes/restaurant/restaurant.h"

#include "core/boot/scene_load_runtime_logger.h"
#include "engine/scene/scenes.h"
#include "scenes/restaurant/game_scene.h"

namespace game {

void StartRestaurant(const RestaurantOptions& options) {
    SceneLoadRuntimeLogger::Install();
    Scenes::Add("Game", [options] { BuildGameScene(options); });
    options.firstScene.empty() ? Scenes::Load(0) : Scenes::Load(options.firstScene);
}

}  // namespace game
