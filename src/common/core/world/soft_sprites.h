#pragma once

#include "common/core/prelude.h"

/// Plain pictures that are computed, not drawn.

namespace game {

/// A white disc, one unit across.
const SpritePtr& DiscSprite();
/// A white puff that fades towards its rim, one unit across.
const SpritePtr& PuffSprite();
/// A white disc that thins to half towards its rim, one unit across.
const SpritePtr& SmearSprite();

/// A falling stream that hangs from its pivot and narrows on the way down. Sizes are in pixels, 32 to the unit.
struct StreamShape {
    int width = 0;
    int height = 0;
    float bottomHalfWidth = 0;
    float topHalfWidth = 0;
    Color color;         ///< Along its middle.
    float edgeFade = 0;  ///< The share of the alpha that is lost towards its edges.
};
SpritePtr MakeStreamSprite(const StreamShape& shape);

}  // namespace game
