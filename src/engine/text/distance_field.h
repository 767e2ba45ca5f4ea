#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/text/font.h"

namespace engine {

/// A bitmap `oversampling` times smaller than the glyph, plus a margin of `reach` pixels, whose alpha tells the
/// distance to the glyph's edge: one half on it, 0 at `reach` pixels outside, 1 as far inside.
Bitmap MakeDistanceField(const GlyphCoverage& glyph, int oversampling, int reach);

}  // namespace engine
