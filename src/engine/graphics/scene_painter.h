#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/cover.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/opengl/rasterizer.h"
#include "engine/time/real_clock.h"

namespace engine {

/// Draws the scene, frame after frame, into the bound framebuffer of the current context, as a window shows it: a
/// frame does not wait long for its textures, and those that the scene may show next are read ahead.
///
/// A view that becomes visible (a scene, an area, a panel, the map) shows once all its textures are on the graphics
/// card. Until then the window keeps what it showed last: the frame before the panel opened or the curtain moved, the
/// last frame of the scene before or its loading screen, or the black of a window just opened. It holds that for at
/// most a second after a scene is entered, and otherwise for a moment too short to feel; after that it draws what it
/// has. Until a frame of a scene just entered is shown, a frame that the scene's making or its first updates have
/// already made long is held too, for that short moment at most, so that drawing it has a frame of its own. The glyphs
/// of the scene's texts, shown or not, are made ahead, and those that a frame shows and finds not made are made in a
/// share of its time: a frame that still lacks some is held as one whose textures are on their way.
///
/// While a `Cover` waits, each frame also asks for what the scene draws beneath it as for what it shows, and tells the
/// cover once all of that is on the graphics card, so that a curtain or a loading page can stay until the view beneath
/// shows whole.
///
/// A frame whose picture would be the one that the window shows is not drawn again: a game at rest, paused or on a
/// still menu, draws only what moves. The picture is the same while the scene lists the same quads with the same
/// textures, no copy has been sent to the graphics card since (a texture edited is sent anew before a frame shows it),
/// the frame shown had all its textures and glyphs, and the window has kept its size and what it showed.
class ScenePainter {
public:
    /// What the frames painted so far showed, for measuring.
    struct Tally {
        int frames = 0;
        int heldFrames = 0;        ///< That showed the frame before, as the scene's was not all there.
        int incompleteFrames = 0;  ///< That drew a view with any of its textures missing.
        int restingFrames = 0;     ///< That were not drawn, as the window showed their picture already.
    };

    /// Paints the frame that began at `frameStarted`. Returns whether it drew into the framebuffer: a frame held, or
    /// one whose picture the window shows already, leaves there what the frame before drew, which the window still
    /// shows, unless the window's size has changed.
    bool Paint(int width, int height, RealClock::time_point frameStarted = RealClock::now());

    /// Whether a window has shown a frame of the scene now active since it was entered, or none paints at all: what a
    /// page that a program opens on waits for before the scene that it covers is built.
    static bool IsSceneShown();

    /// The window has lost what it showed, as another window covered it: a frame held draws the frame before again.
    void LoseShown() { shownSize = glm::ivec2(0); }

    const opengl::TextureCache& Textures() const { return rasterizer.Textures(); }
    const Tally& Painted() const { return tally; }
    int IncompleteFrames() const { return tally.incompleteFrames; }

private:
    using Clock = RealClock;

    /// About twice a second, the scene's hidden parts are looked over for what they would show.
    static constexpr int FRAMES_BETWEEN_LOOKS_AHEAD = 30;

    /// Behind a scene's curtain or loading screen, which a player expects to wait on.
    static constexpr auto LONGEST_SCENE_HOLD = std::chrono::seconds(1);
    /// Within a scene: a panel that opens this much later, or a fade that pauses this long, goes unnoticed.
    static constexpr auto LONGEST_VIEW_HOLD = std::chrono::milliseconds(250);
    /// The glyphs of the scene's texts, shown or not, are made ahead in a share of every few frames.
    static constexpr int FRAMES_BETWEEN_GLYPHS_AHEAD = 10;
    static constexpr auto MAKING_GLYPHS_AHEAD = std::chrono::milliseconds(4);
    /// Less when the frame has taken this long already, but never none, so that they are made however late the frames
    /// come.
    static constexpr auto LAST_START_OF_GLYPHS_AHEAD = std::chrono::milliseconds(12);
    static constexpr auto MAKING_GLYPHS_AHEAD_LATE = std::chrono::milliseconds(2);
    /// How far into a frame it may make the glyphs that it shows, and how long it may at least when it is late.
    static constexpr auto MAKING_SHOWN_GLYPHS = std::chrono::milliseconds(8);
    static constexpr auto LEAST_SHOWN_GLYPHS = std::chrono::milliseconds(2);
    /// A scene's first frame that has taken this long before it is painted is held.
    static constexpr auto LATE_FIRST_FRAME = std::chrono::milliseconds(10);

    /// Draws a frame, and counts it if any of its textures or glyphs was missing.
    void Show(const DrawList& frame, int width, int height, bool lacksGlyphs);
    /// Whether the window shows the picture that drawing the list would give.
    bool IsShown(const DrawList& frame, int width, int height) const;
    /// Keeps what the window shows: the frame before, drawn again only if the window's size has changed since or it
    /// has lost it.
    /// Returns whether it drew.
    bool Keep(int width, int height);

    Cover::Painting painting;
    opengl::Rasterizer rasterizer{opengl::TextureCache::Frames::Timely};
    DrawList list;
    DrawList beneath;                            ///< What a cover that waits hides.
    DrawList shown;                              ///< What the window shows now.
    glm::ivec2 shownSize{0};                     ///< Of the framebuffer that it was drawn into; 0 once lost.
    std::size_t shownSends = 0;                  ///< Copies sent to the graphics card before it was drawn.
    bool isShownWhole = false;                   ///< Whether it was drawn with all its textures and glyphs.
    std::optional<Clock::time_point> holdStart;  ///< While the scene's frame is not all there.
    Clock::time_point sceneEntered;              ///< When the present scene's first frame reached the painter.
    std::vector<TexturePtr> stepAway, later;     ///< To read ahead, as last looked over.
    int frames = 0;
    int scene = -1;
    int namedChanges = -1;       ///< Of `ReadAhead`, when last looked over.
    bool areGlyphsMade = false;  ///< Those of the scene's texts as last looked over.
    bool isSceneShown = false;   ///< Whether a frame of the present scene has been shown.
    bool isLookDue = false;      ///< Whether the scene is to be looked over for what to read ahead.
    Tally tally;
};

}  // namespace engine
