/*
 * Builds a layer of water in the shape of a dish and removes it under a round brush. The
 * constructor paints the texture and counts its wet pixels; Erase() sets pixels to alpha zero and
 * counts those, and ErasedShare() is the ratio of the two. Alpha zero means no water, whether it
 * was wiped off or never there.
 */
#include "restaurant/dishwashing/drying/wet_film.h"

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"

namespace game {
namespace {

/// Fainter pixels are a dish's shadow and the rim of its outline, and get no water.
constexpr float SOLID_ALPHA = 0.1f;

// The alpha is the same for each wet pixel and has to be above zero, since Erase() takes zero for
// no water.
Color Wetted(Color dry, const WetFilmStyle& style) {
    return (Lerp(dry, style.wetTintColor, style.wetBlendStrength) * style.wetDarkenFactor)
        .WithAlpha(style.wetOverlayAlpha);
}

}  // namespace

WetFilm::WetFilm(const Sprite& dish, const WetFilmStyle& style) {
    // As fine as the baked texture, so that neither the film's edge nor the wiped paths show steps in the close-up.
    const Bitmap source = dish.texture->FullResolution();
    // If the full bitmap is 2048 wide and the texture 512, this is 4, and a rect corner at 10, 20
    // is read from 40, 80.
    const float scale = static_cast<float>(source.Width()) / static_cast<float>(dish.texture->Width());
    const glm::ivec2 corner(glm::round(dish.rect.min * scale));
    const glm::ivec2 size(glm::round(dish.PixelSize() * scale));
    erasableTexture = std::make_shared<Texture>(PaintBitmap(size.x, size.y, [&](int x, int y) {
        const Color dry = ToColor(source.At(corner.x + x, corner.y + y));
        if (dry.a <= SOLID_ALPHA) return colors::CLEAR;
        ++totalOpaquePixels;
        return Wetted(dry, style);
    }));
    // The pixel density grows by the same factor, so the film comes out as large as the dish.
    picture = MakeSprite(erasableTexture, dish.pixelsPerUnit * scale, dish.pivot);
}

float WetFilm::ErasedShare() const {
    return totalOpaquePixels > 0 ? static_cast<float>(currentErasedPixels) / static_cast<float>(totalOpaquePixels) : 0;
}

bool WetFilm::Erase(const Rect& bounds, Vec2 point, float radius) {
    if (!bounds.Contains(point)) return false;
    const int width = erasableTexture->Width();
    const int height = erasableTexture->Height();
    const Vec2 center = (point - bounds.min) / bounds.Size() * Vec2(width - 1, height - 1);
    const int cx = RoundToInt(center.x);
    const int cy = RoundToInt(center.y);
    // A film 200 pixels wide across 2 units turns a radius of 0.25 into 25 pixels; a tiny brush
    // still gets one.
    const int r = std::max(1, RoundToInt(static_cast<float>(width) / bounds.Width() * radius));

    const int erasedBefore = currentErasedPixels;
    const Bitmap& pixels = erasableTexture->Pixels();
    for (int y = std::max(0, cy - r); y <= std::min(height - 1, cy + r); ++y) {
        for (int x = std::max(0, cx - r); x <= std::min(width - 1, cx + r); ++x) {
            // Pixels already at zero are skipped, so passing twice over a spot counts it once.
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r || pixels.At(x, y).a == 0) continue;
            erasableTexture->EditPixels().At(x, y).a = 0;
            ++currentErasedPixels;
        }
    }
    return currentErasedPixels > erasedBefore;
}

}  // namespace game
