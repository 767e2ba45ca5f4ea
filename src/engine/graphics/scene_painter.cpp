#include "engine/graphics/scene_painter.h"

#include "engine/graphics/read_ahead.h"
#include "engine/graphics/scene_drawing.h"
#include "engine/scene/scenes.h"

namespace engine {

void ScenePainter::Paint(int width, int height) {
    const bool isNewScene = Scenes::ActiveIndex() != scene;
    // A scene just loaded is looked over at once, while its curtain is still closed, and so is one that has named
    // what it will show next.
    if (frames++ % FRAMES_BETWEEN_LOOKS_AHEAD == 0 || isNewScene || ReadAhead::Changes() != namedChanges) {
        namedChanges = ReadAhead::Changes();
        ListSceneTextures(ahead);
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
    if (isHolding) {
        rasterizer.Draw(held, width, height);
        if (!rasterizer.Ready(list, width, height) && std::chrono::steady_clock::now() < holdEnd) return;
        isHolding = false;
        held.Clear();
    }
    rasterizer.Draw(list, width, height);
}

}  // namespace engine
