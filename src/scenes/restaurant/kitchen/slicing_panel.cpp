/*
 * Builds the slicing mini-game on a canvas of its own: a board with timer bar, close button, roll
 * and knife, each handed to the `SushiSliceMinigame` on the canvas. It shares its canvas order
 * with the recipe book, so it too lies over the map and under the day's summary.
 */
#include "scenes/restaurant/kitchen/slicing_panel.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite.h"
#include "restaurant/kitchen/slicing/slice_knife.h"
#include "restaurant/kitchen/slicing/sliced_roll.h"
#include "restaurant/kitchen/slicing/sushi_slice_minigame.h"
#include "scenes/common/ui_kit.h"
#include "scenes/restaurant/game_scene.h"

namespace game {

void BuildSlicingPanel() {
    Canvas& canvas = kit::AddCanvas("SlicingCanvas", canvas_order::RECIPE_BOOK);
    auto& minigame = canvas.Object().AddComponent<SushiSliceMinigame>();
    minigame.audioSource = canvas.Object().AddComponent<AudioSource>();
    minigame.sliceSound = Sound("common/chop");
    minigame.completeSound = Sound("common/success");
    minigame.failSound = Sound("common/fail");

    const Image& board = kit::AddPanel(canvas, "Board", kit::Center({860, 560}), kit::PanelStyle::Board);
    // The board is the panel, while the component stays on the canvas above it and is not switched
    // off with it.
    minigame.minigamePanel = board.Object();
    minigame.timerBar = kit::AddBar(board, "Timer", kit::Bottom({700, 28}, {0, 56}));
    minigame.closeButton = kit::AddIconButton(board, "Close", kit::Icon("close"), kit::TopRight(Vec2(88), {20, 20}));
    minigame.roll = board.Object().AddComponent<SlicedRoll>();
    minigame.roll->dashColor = palette::INDIGO;
    // Starts without a picture, so one must be set before there is a roll to see.
    minigame.roll->sushiRollImage = kit::AddImage(board, "Roll", nullptr, kit::Center({360, 318}));
    // Added after the roll, so that the blade passes in front of it.
    minigame.knife =
        kit::AddIcon(board, "Knife", Art("kitchen/knife"), kit::Center({60, 200})).Object().AddComponent<SliceKnife>();
}

}  // namespace game
