#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/text/font.h"

namespace engine {

/// A bitmap `oversampling` times smaller than the glyph, plus a margin of `reach` pixels, whose alpha tells the
/// distance to the glyph's edge: one half on it, 0 at `reach` pixels outside, 1 as far inside.
/// `oversampling` is odd, so that each pixel has a pixel of the glyph at its centre.
Bitmap MakeDistanceField(const GlyphCoverage& glyph, int oversampling, int reach);

}  // namespace engine
