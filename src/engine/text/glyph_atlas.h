#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/text/font.h"
#include "engine/time/real_clock.h"

namespace engine {

class DrawList;

struct GlyphLook {
    Vec2 pen;
    float emSize = 0;  ///< In the units of the frame, like the pen.
    float slant = 0;   ///< Sideways shift for each unit of height.
    float spread = 0;  ///< Ems by which the glyph grows on every side.
    Color color;
};

/// Draws a glyph from a distance field, which stays sharp at any size. The field is made on the glyph's first use and
/// kept, packed with the others, for the life of the process.
void DrawGlyph(DrawList& list, const ShapedGlyph& glyph, const GlyphLook& look);
/// Makes the glyph's field now, unless it is made already, so that drawing it later finds it. Returns whether it was
/// made now.
bool MakeGlyph(const ShapedGlyph& glyph);
/// While it lives, drawing makes the fields of new glyphs only until the time is up, and leaves out the glyphs that it
/// has no time left for, so that a frame that shows many new ones spreads their making over the frames that follow.
/// Outside one, drawing makes every field that it needs.
class GlyphDeadline {
public:
    explicit GlyphDeadline(RealClock::time_point until);
    ~GlyphDeadline();
    GlyphDeadline(const GlyphDeadline&) = delete;
    GlyphDeadline& operator=(const GlyphDeadline&) = delete;

    /// The glyphs that drawing has left out so far, as their fields were not made.
    int LeftOut() const { return leftOut; }

private:
    friend void DrawGlyph(DrawList&, const ShapedGlyph&, const GlyphLook&);

    RealClock::time_point until;
    GlyphDeadline* outer;
    int leftOut = 0;
};

/// Forgets every field made so far, as at the start of the process, so that a measurement of a start makes them anew.
void ForgetGlyphs();

}  // namespace engine
