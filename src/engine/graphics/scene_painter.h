#pragma once

#include <chrono>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/opengl/rasterizer.h"

namespace engine {

/// Draws the scene, frame after frame, into the bound framebuffer of the current context, as a window shows it: a
/// frame does not wait long for its textures, and those that the scene may show next are read ahead. A scene just
/// entered shows once the textures of its frame are on the graphics card; until then, for at most a second, the last
/// frame of the scene before stays on the screen, as its loading screen, or the black of a window just opened. The
/// glyphs of its texts, shown or not, are made ahead.
class ScenePainter {
public:
    void Paint(int width, int height);

    const opengl::TextureCache& Textures() const { return rasterizer.Textures(); }

private:
    /// About twice a second, the scene's hidden parts are looked over for what they would show.
    static constexpr int FRAMES_BETWEEN_LOOKS_AHEAD = 30;

    static constexpr auto LONGEST_HOLD = std::chrono::seconds(1);
    /// The glyphs of the scene's texts, shown or not, are made ahead in a share of every few frames.
    static constexpr int FRAMES_BETWEEN_GLYPHS_AHEAD = 10;
    static constexpr auto MAKING_GLYPHS_AHEAD = std::chrono::milliseconds(4);

    opengl::Rasterizer rasterizer{opengl::TextureCache::Frames::Timely};
    DrawList list;
    DrawList held;  ///< The last frame of the scene before, while the scene entered is not ready.
    bool isHolding = false;
    std::chrono::steady_clock::time_point holdEnd;
    std::vector<TexturePtr> ahead;  ///< As last looked over.
    int frames = 0;
    int scene = -1;
    int namedChanges = -1;       ///< Of `ReadAhead`, when last looked over.
    bool areGlyphsMade = false;  ///< Those of the scene's texts as last looked over.
};

}  // namespace engine
