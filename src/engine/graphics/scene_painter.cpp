#include "engine/graphics/scene_painter.h"

#include "engine/graphics/read_ahead.h"
#include "engine/graphics/scene_drawing.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text.h"

namespace engine {
namespace {

/// Makes the fields of the glyphs that the scene's texts would draw, shown or not, until the time is up. Returns
/// whether all are made.
bool MakeGlyphsAhead(std::chrono::steady_clock::time_point until) {
    bool isDone = true;
    ForEach<Text>(
        [&](const Text& text) {
            if (!isDone || text.GetText().empty()) return;
            for (const ShapedGlyph& glyph : text.Layout().InkedGlyphs()) {
                if (MakeGlyph(glyph) && std::chrono::steady_clock::now() >= until) isDone = false;
                if (!isDone) return;
            }
        },
        Include::Inactive);
    return isDone;
}

}  // namespace

void ScenePainter::Paint(int width, int height) {
    const bool isNewScene = Scenes::ActiveIndex() != scene;
    // A scene just loaded is looked over at once, while its curtain is still closed, and so is one that has named
    // what it will show next.
    if (frames++ % FRAMES_BETWEEN_LOOKS_AHEAD == 0 || isNewScene || ReadAhead::Changes() != namedChanges) {
        namedChanges = ReadAhead::Changes();
        ListSceneTextures(ahead);
        areGlyphsMade = false;
    }
    if (isNewScene) {
        scene = Scenes::ActiveIndex();
        // What is on the screen stays: the frame shown last, the one held already, or at the start nothing.
        if (!isHolding) std::swap(list, held);
        isHolding = true;
        holdEnd = std::chrono::steady_clock::now() + LONGEST_HOLD;
    }
    rasterizer.LoadAhead(ahead);
    DrawScene(list);
    // A few frames apart, as each glyph made changes the texture that the glyphs share, which is then sent again.
    if (!areGlyphsMade && frames % FRAMES_BETWEEN_GLYPHS_AHEAD == 1) {
        areGlyphsMade = MakeGlyphsAhead(std::chrono::steady_clock::now() + MAKING_GLYPHS_AHEAD);
    }
    if (isHolding) {
        rasterizer.Draw(held, width, height);
        if (!rasterizer.Ready(list, width, height) && std::chrono::steady_clock::now() < holdEnd) return;
        isHolding = false;
        held.Clear();
    }
    rasterizer.Draw(list, width, height);
}

}  // namespace engine
