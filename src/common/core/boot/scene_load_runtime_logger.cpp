/*
 * Subscribes one logging function to scene loads, with a per-run flag against a second
 * subscription. The closing message is logged on each call, subscribed or not.
 */
#include "common/core/boot/scene_load_runtime_logger.h"

#include "common/core/prelude.h"
#include "engine/scene/scenes.h"

namespace game {
namespace {

PerRun<bool> isInstalled;

void LogSceneLoaded(const std::string& name, int index) {
    Log::Info("[SceneLoad] sceneLoaded name={0} index={1} mode={2}", name, index, "Single");
}

}  // namespace

void SceneLoadRuntimeLogger::Install() {
    if (!std::exchange(*isInstalled, true)) Scenes::OnLoaded().Subscribe(LogSceneLoaded);
    Log::Info("[SceneLoad] Runtime logger installed.");
}

}  // namespace game
