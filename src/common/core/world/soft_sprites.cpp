/*
 * Paints sprites pixel by pixel from formulas. The three round ones share MakeRadialSprite and are
 * built on the first call, then kept for the whole run, so callers share one picture.
 * MakeStreamSprite paints a new sprite on every call, so its caller should keep the result.
 */
#include "common/core/world/soft_sprites.h"

#include "engine/graphics/sprite.h"

namespace game {
namespace {

/// A white square of one unit whose alpha depends on the distance, in pixels, from its middle.
template <class Alpha>
SpritePtr MakeRadialSprite(int size, Alpha alphaAt) {
    const Vec2 middle(size / 2);
    const auto shade = [&](int x, int y) { return colors::WHITE.WithAlpha(alphaAt(Distance(Vec2(x, y), middle))); };
    // As many pixels to the unit as the bitmap is wide, which makes the sprite one unit across at
    // any resolution.
    return MakeSprite(PaintBitmap(size, size, shade), static_cast<float>(size));
}

}  // namespace

const SpritePtr& DiscSprite() {
    constexpr int SIZE = 128;
    constexpr float RADIUS = 62;
    // Opaque up to 62 pixels and clear from 63; 62.5 gives 0.5, which smooths the rim.
    static const SpritePtr disc = MakeRadialSprite(SIZE, [](float distance) { return Clamp01(RADIUS + 1 - distance); });
    return disc;
}

const SpritePtr& PuffSprite() {
    constexpr int SIZE = 32;
    constexpr float RADIUS = 12.8f;
    static const SpritePtr puff = MakeRadialSprite(SIZE, [](float distance) {
        const float density = Clamp01(1 - distance / RADIUS);
        // Squaring softens the fall: at 6.4 pixels the density is 0.5 and the alpha 0.25.
        return density * density;
    });
    return puff;
}

const SpritePtr& SmearSprite() {
    constexpr int SIZE = 64;
    constexpr float RADIUS = 30;
    static const SpritePtr smear =
        MakeRadialSprite(SIZE, [](float distance) { return distance > RADIUS ? 0 : 1 - distance / RADIUS / 2; });
    return smear;
}

SpritePtr MakeStreamSprite(const StreamShape& shape) {
    constexpr float PIXELS_PER_UNIT = 32;
    const auto shade = [&shape](int x, int y) {
        // Row 0 is the bottom of the stream.
        const float halfWidth = Lerp(shape.bottomHalfWidth, shape.topHalfWidth, static_cast<float>(y) / shape.height);
        // 0 on the middle line and 1 at the edge of this row. Halfway out, an edge fade of 0.4
        // leaves 0.8 of the alpha.
        const float outward = std::abs(x - shape.width / 2) / halfWidth;
        return shape.color.WithAlpha(outward > 1 ? 0 : shape.color.a * (1 - shape.edgeFade * outward));
    };
    return MakeSprite(PaintBitmap(shape.width, shape.height, shade), PIXELS_PER_UNIT, {0.5f, 1});
}

}  // namespace game
