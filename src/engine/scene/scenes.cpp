/*
 * Keeps the scene definitions and at most one pending change between them. A load request just
 * stores the target index with a shared `SceneLoad`; `RunPendingChange` later carries it out
 * through `Enter`, so the scene that asked is not torn down in the middle of its own call. A newer
 * request takes the place of one still pending.
 */
#include "engine/scene/scenes.h"

#include "engine/base/lists.h"
#include "engine/scene/world.h"

namespace engine {

void Scenes::Add(std::string name, Action build) {
    Get().definitions.push_back({std::move(name), std::move(build)});
}

void Scenes::Load(std::string_view name) {
    Get().Request(name, SceneLoad::READY);
}

void Scenes::Load(int index) {
    if (!HasIndex(Get().definitions, index)) return Log::Error("[Scenes] There is no scene number {0}", index);
    Load(Get().definitions[index].name);
}

std::shared_ptr<SceneLoad> Scenes::LoadWithProgress(std::string_view name) {
    return Get().Request(name, 0);
}

std::string Scenes::PreviousName() {
    const Scenes& scenes = Get();
    return scenes.previousIndex < 0 ? std::string() : scenes.definitions[scenes.previousIndex].name;
}

std::string Scenes::ActiveName() {
    return ActiveIndex() < 0 ? "" : Get().definitions[ActiveIndex()].name;
}

std::shared_ptr<SceneLoad> Scenes::Request(std::string_view name, float progress) {
    const auto found = std::ranges::find(definitions, name, &Definition::name);
    if (found == definitions.end()) {
        Log::Error("[Scenes] There is no scene \"{0}\"", name);
        return nullptr;
    }
    pending = {static_cast<int>(found - definitions.begin()), std::make_shared<SceneLoad>(SceneLoad{progress})};
    return pending->load;
}

void Scenes::RunPendingChange() {
    if (!pending) return;
    // A plain `Load` begins at `READY` and enters on the first call. `LoadWithProgress` begins at
    // 0, so the first call lifts it to 0.9 and returns, and a later one enters once
    // `allowActivation` holds.
    const bool wasReady = std::exchange(pending->load->progress, SceneLoad::READY) == SceneLoad::READY;
    if (!wasReady || !pending->load->allowActivation) return;

    // Emptied before entering, so that a load requested by a hook during `Enter` stays pending for
    // the next call.
    const Change change = *std::exchange(pending, std::nullopt);
    Enter(change.index);
    change.load->progress = 1;
    change.load->isDone = true;
}

void Scenes::Enter(int index) {
    World& world = World::Get();
    world.DismantleScene();
    previousIndex = activeIndex;
    activeIndex = index;
    isActiveShown = false;
    world.Compose(definitions[index].build);
    world.RunDestruction();  // Copies of persistent singletons go before anyone can start and find them.
    onLoaded.Raise(definitions[index].name, index);
    world.RunStarts();
}

}  // namespace engine
