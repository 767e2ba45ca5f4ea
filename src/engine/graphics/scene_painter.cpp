#include "engine/graphics/scene_painter.h"

#include "engine/graphics/cover.h"
#include "engine/graphics/read_ahead.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/scene_drawing.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text.h"

namespace engine {
namespace {

/// Makes the fields of the glyphs that the scene's texts would draw, shown or not, until the time is up. Returns
/// whether all are made.
bool MakeGlyphsAhead(RealClock::time_point until) {
    bool isDone = true;
    ForEach<Text>(
        [&](const Text& text) {
            // Laying a text out takes time too, whether or not it has glyphs still to make.
            if (isDone && RealClock::now() >= until) isDone = false;
            if (!isDone || text.GetText().empty()) return;
            for (const ShapedGlyph& glyph : text.Layout().InkedGlyphs()) {
                if (MakeGlyph(glyph) && RealClock::now() >= until) isDone = false;
                if (!isDone) return;
            }
        },
        Include::Inactive);
    return isDone;
}

/// The cover that waits for the view beneath it, if one is shown.
Cover* WaitingCover() {
    Cover* waiting = nullptr;
    ForEach<Cover>([&](Cover& cover) {
        const Renderer* covering = cover.Covering();
        if (!waiting && cover.IsWaiting() && covering && covering->AsComponent().IsActiveAndEnabled()) waiting = &cover;
    });
    return waiting;
}

}  // namespace

bool ScenePainter::IsSceneShown() {
    return Cover::painters == 0 || Scenes::IsActiveShown();
}

bool ScenePainter::Paint(int width, int height, Clock::time_point frameStarted) {
    const auto now = Clock::now();
    const bool isNewScene = Scenes::ActiveIndex() != scene;
    if (isNewScene) {
        scene = Scenes::ActiveIndex();
        isSceneShown = false;
        isLookDue = true;
        sceneEntered = now;
    }
    // Until a frame of a scene just entered is shown, a frame that came late is held, for a moment at most: where every
    // frame comes late, as on a slow machine, holding the next gains nothing. The first, which the scene's making or
    // first updates made late, does nothing but hold: looking the scene over, listing what it shows and asking for its
    // textures wait for the next. A cover that waits draws little, so a frame that draws it is not held for coming
    // late: it is the scene's own, and the view shows as soon as the cover goes.
    Cover* const cover = WaitingCover();
    const bool isLate =
        !isSceneShown && now - frameStarted > LATE_FIRST_FRAME && now < sceneEntered + LONGEST_VIEW_HOLD;
    const bool onlyHolds = isNewScene && isLate;
    const bool holdsLate = isLate && !cover;
    // A scene just loaded is looked over at once, while its curtain is still closed, and so is one that has named
    // what it will show next.
    if (frames++ % FRAMES_BETWEEN_LOOKS_AHEAD == 0 || ReadAhead::Changes() != namedChanges) isLookDue = true;
    bool isWhole = false;
    bool lacksGlyphs = false;
    if (!onlyHolds) {
        if (isLookDue) {
            isLookDue = false;
            namedChanges = ReadAhead::Changes();
            ListSceneTextures(stepAway, later);
            areGlyphsMade = false;
        }
        rasterizer.LoadAhead(stepAway, opengl::TextureCache::Need::StepAway);
        rasterizer.LoadAhead(later);
        // Beneath a cover that waits, the view that it hides is asked for as what the frame draws.
        bool lacksGlyphsBeneath = false;
        {
            const GlyphDeadline glyphs(std::max(frameStarted + MAKING_SHOWN_GLYPHS, now + LEAST_SHOWN_GLYPHS));
            if (cover) {
                DrawScene(beneath, cover->Covering());
                lacksGlyphsBeneath = glyphs.LeftOut() > 0;
            }
            DrawScene(list);
            lacksGlyphs = glyphs.LeftOut() > 0;
        }
        // A few frames apart, as each glyph made changes the texture that the glyphs share, which is then sent again.
        if (!areGlyphsMade && frames % FRAMES_BETWEEN_GLYPHS_AHEAD == 1) {
            const auto start = Clock::now();
            const bool isLong = start - frameStarted >= LAST_START_OF_GLYPHS_AHEAD;
            areGlyphsMade = MakeGlyphsAhead(start + (isLong ? MAKING_GLYPHS_AHEAD_LATE : MAKING_GLYPHS_AHEAD));
        }
        isWhole = rasterizer.StartFrame(list, width, height, frameStarted) && !lacksGlyphs;
        if (cover) cover->Tell(rasterizer.AlsoAsk(beneath, width, height) && !lacksGlyphsBeneath);
    }
    ++tally.frames;
    if (isWhole && !holdsLate) {
        holdStart.reset();
        if (IsShown(list, width, height)) {
            // The window shows the picture already, of a scene entered again as of the same.
            Scenes::NoteActiveShown();
            ++tally.restingFrames;
            rasterizer.EndWithoutDrawing();
            return false;
        }
    } else {
        if (!holdStart) holdStart = now;
        // Once it has held as long as it may, it draws what it has until a frame is whole again.
        if (now < std::max(*holdStart + LONGEST_VIEW_HOLD, sceneEntered + LONGEST_SCENE_HOLD)) {
            ++tally.heldFrames;
            return Keep(width, height);
        }
    }
    Show(list, width, height, lacksGlyphs);
    isSceneShown = true;
    Scenes::NoteActiveShown();
    std::swap(list, shown);
    shownSize = {width, height};
    return true;
}

void ScenePainter::Show(const DrawList& frame, int width, int height, bool lacksGlyphs) {
    // Counted before drawing, as the drawing may send copies too, and then draws what it sent: one frame more is drawn
    // rather than one too few.
    shownSends = rasterizer.Textures().Tallied().count;
    rasterizer.Draw(frame, width, height);
    isShownWhole = rasterizer.MissingTextures() == 0 && !lacksGlyphs;
    if (!isShownWhole) ++tally.incompleteFrames;
}

bool ScenePainter::IsShown(const DrawList& frame, int width, int height) const {
    return isShownWhole && shownSize == glm::ivec2(width, height) &&
           rasterizer.Textures().Tallied().count == shownSends && frame == shown;
}

bool ScenePainter::Keep(int width, int height) {
    if (shownSize == glm::ivec2(width, height)) {
        rasterizer.EndWithoutDrawing();
        return false;
    }
    // The window has changed size, has lost what it showed, or shows nothing yet: what it showed is drawn again.
    Show(shown, width, height, false);
    shownSize = {width, height};
    return true;
}

}  // namespace engine
