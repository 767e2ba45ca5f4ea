#pragma once

#include "common/core/base/area_type.h"
#include "common/core/base/initialize_handler.h"
#include "common/core/prelude.h"
#include "scenes/vending/vending.h"

namespace game::vending {

class AreaModel;

/// The sorting orders of the scene's canvases.
namespace canvas_order {
inline constexpr int STREET = 10;  ///< Buttons and menus of the district on the screen.
inline constexpr int MAP = 20;
inline constexpr int DIALOGUES = 30;
inline constexpr int DAY_END = 40;
inline constexpr int STATUS = 50;
inline constexpr int SAVE_NOTICE = 60;
inline constexpr int LOADING_COVER = 950;  ///< Under the pointer only.
}  // namespace canvas_order

/// Execution orders, where start-up depends on them.
namespace start_order {
inline constexpr int AREAS = -30;
inline constexpr int INVENTORY = -20;
inline constexpr int INITIALISER = 1000;  ///< After every other create hook.
}  // namespace start_order

/// The frame of the scene, into which each part of the business is built. The status display takes the top corners of
/// the screen (420 by 100 pixels each), the map and end-of-day buttons the bottom right (480 by 120).
struct City {
    VendingOptions options;
    GameObject& controllers;
    Camera& camera;  ///< Its object has the `FollowCamera`.
    Canvas& streetCanvas;
    Canvas& dialogueCanvas;
    InitializeHandler& saveTables;      ///< Initialised first.
    InitializeHandler& delayedLoaders;  ///< Initialised last, when the machines are restored.

    /// Each has its camera target, its parents for boxes and buyers, a ground and side walls.
    AreaModel& District(AreaType type) const;

    /// On an object of its own.
    template <class Controller>
    Controller& AddController(std::string name) const {
        return controllers.AddChild(std::move(name)).AddComponent<Controller>();
    }

    template <class SaveController>
    void AddSaveTable() const {
        saveTables.initalizeElement.emplace_back(saveTables.Object().AddComponent<SaveController>());
    }
};

}  // namespace game::vending
