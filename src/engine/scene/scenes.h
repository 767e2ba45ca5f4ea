#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/service.h"

namespace engine {

/// A scene load in progress.
struct SceneLoad {
    /// Where `progress` waits for `allowActivation`.
    static constexpr float READY = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

/// The program's scenes, and the change from one to another, which happens between two frames.
class Scenes : public Service<Scenes> {
public:
    /// Scenes are numbered from 0 in the order they are added. `build` makes the scene's objects.
    static void Add(std::string name, Action build);

    /// An unknown scene is logged as an error, and nothing is loaded.
    static void Load(std::string_view name);
    static void Load(int index);
    /// Takes a frame longer, so that a loading screen is drawn first. Null for an unknown scene.
    static std::shared_ptr<SceneLoad> LoadWithProgress(std::string_view name);

    /// Empty, and -1, before the first load.
    static std::string ActiveName();
    static int ActiveIndex() { return Get().activeIndex; }
    /// The scene that the active one took the place of, already while it is made: empty for the first.
    static std::string PreviousName();
    /// Whether a window has shown a frame of the active scene since it was entered.
    static bool IsActiveShown() { return Get().isActiveShown; }
    /// A window shows a frame of the active scene.
    static void NoteActiveShown() { Get().isActiveShown = true; }
    /// Raised with the scene's name and index between its create hooks and its start hooks.
    static Event<const std::string&, int>& OnLoaded() { return Get().onLoaded; }

    void RunPendingChange();

private:
    struct Definition {
        std::string name;
        Action build;
    };
    struct Change {
        int index;
        std::shared_ptr<SceneLoad> load;
    };

    std::shared_ptr<SceneLoad> Request(std::string_view name, float progress);
    void Enter(int index);

    std::vector<Definition> definitions;
    std::optional<Change> pending;
    int activeIndex = -1;
    int previousIndex = -1;
    bool isActiveShown = false;
    Event<const std::string&, int> onLoaded;
};

}  // namespace engine
