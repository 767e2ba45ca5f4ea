/*
 * Registers the three scenes and picks the one to start with, after checking that the data folder
 * can be used. ReadHostCommands, when used, has to fill the options before StartRestaurant copies
 * them.
 */
#include "scenes/restaurant/restaurant.h"

#include "common/core/boot/scene_load_runtime_logger.h"
#include "common/persistence/files/player_notes.h"
#include "engine/base/startup_error.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "scenes/common/folder_in_use.h"
#include "scenes/restaurant/game_scene.h"
#include "scenes/restaurant/menus/main_menu_scene.h"
#include "scenes/restaurant/platform/launch_scene.h"

namespace game {

void ReadHostCommands(const std::string& path, RestaurantOptions& options) {
    if (path.empty()) return;
    const Result<std::string> text = ReadFile(path);
    if (!text) throw StartupError(path + ": cannot read the host's commands");
    // Any file that can be read turns the host on, even an empty one.
    options.withHost = true;
    options.hostCommands = *text;
}

void StartRestaurant(const RestaurantOptions& options) {
    SceneLoadRuntimeLogger::Install();
    // Leaves before any scene is added, so nothing of the game loads.
    if (ShowFolderInUse()) return;
    // At once, as the first save may be a whole day away.
    if (Status writable = TryWritingIn(DataFolder()); !writable) {
        Log::Warning("[Storage] Saves cannot go to {0}: {1}", DataFolder(), writable.Error());
        // The status is moved away here, so the warning above must read it first.
        NoteForPlayer([failure = std::move(writable)] { return SaveFailureText(failure); });
    }
    // Added first, so it is the scene that Load(0) opens. The options are copied, as the builders
    // run later.
    Scenes::Add("Launch", [options] { BuildLaunchScene(options); });
    Scenes::Add("MainMenu", BuildMainMenuScene);
    Scenes::Add("Game", [options] { BuildGameScene(options); });
    options.firstScene.empty() || options.withHost ? Scenes::Load(0) : Scenes::Load(options.firstScene);
}

}  // namespace game
