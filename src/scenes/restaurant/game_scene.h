#pragma once

#include "common/core/prelude.h"
#include "scenes/restaurant/restaurant.h"

namespace game {

class SushiBarMapPanel;

/// The scene's screen canvases, from back to front.
namespace canvas_order {
inline constexpr int GAME = 10;
inline constexpr int STATUS = 20;
inline constexpr int MAP = 30;
/// The morning's season banner and new recipes, under the book that the player may open to read them.
inline constexpr int ANNOUNCEMENTS = 35;
inline constexpr int RECIPE_BOOK = 40;
inline constexpr int SUMMARY = 50;
inline constexpr int TUTORIAL = 70;
/// What became of the player's game: over the lessons, under the pause menu that the player may open over it.
inline constexpr int SAVE_NOTICE = 75;
inline constexpr int PAUSE_MENU = 80;
inline constexpr int CANCEL_CONTROL = 90;
inline constexpr int HOST = 100;
inline constexpr int TOOLTIP = 900;
/// The loading page that the scene opens behind, until its textures are on the graphics card.
inline constexpr int LOADING_COVER = 950;
inline constexpr int POINTER = 999;
}  // namespace canvas_order

/// The frame of the scene "Game", which each room and panel is built into.
struct Stage {
    RestaurantOptions options;
    GameObject& functional;  ///< "[ FUNCTIONAL ]": holds the managers and canvases that belong to this scene alone.
    Ref<Camera> camera;
    Ref<Canvas> gameCanvas;  ///< The controls of the working day. A pause switches it off.

    Ref<SushiBarMapPanel> map;  ///< Its object is always active, and what hangs under it is hidden with the map.
    Ref<Camera> mapCamera;      ///< Sees only the layer of its own object.
    Ref<Canvas> mapScreen;      ///< For what stays in place while the map pans. Always active.
};

void BuildGameScene(const RestaurantOptions& options);

}  // namespace game
