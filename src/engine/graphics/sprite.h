#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/graphics/texture.h"

namespace engine {

/// The scale that art is drawn for, unless it says otherwise: 1080 pixels for a camera that sees 16 units.
inline constexpr float ART_PIXELS_PER_UNIT = 67.5f;

/// The edges of a nine-sliced sprite that keep their size, in pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// A piece of a texture, with its size and origin in the world.
class Sprite {
public:
    std::string name;
    TexturePtr texture;
    Rect rect;               ///< In the texture's pixels.
    Vec2 pivot{0.5f, 0.5f};  ///< 0 to 1 from the bottom left.
    float pixelsPerUnit = ART_PIXELS_PER_UNIT;
    SpriteBorder border;

    Vec2 PixelSize() const { return rect.Size(); }
    /// In world units.
    Vec2 Size() const { return PixelSize() / pixelsPerUnit; }
    /// In world units, around the pivot.
    Rect Bounds() const { return {-pivot * Size(), (Vec2(1) - pivot) * Size()}; }
    bool HasBorder() const { return border.left + border.bottom + border.right + border.top > 0; }

    /// The pixel at a point given as 0 to 1 from the bottom left. Transparent outside.
    Pixel PixelAt(Vec2 point) const;
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// The sprite of the art baked from assets/art/<name>.svg; the same pointer every time.
/// Throws `StartupError` when there is no such art.
SpritePtr Art(std::string_view name);
bool HasArt(std::string_view name);
/// Lets go of the art's pixels that have been read into main memory; they are read again when next asked for.
void ForgetArtPixels();

/// A sprite over a whole texture. Keep the texture's own pointer to go on editing its pixels.
SpritePtr MakeSprite(TexturePtr texture, float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});
SpritePtr MakeSprite(Bitmap bitmap, float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});

/// A piece of a sprite, given as 0 to 1 from its bottom left, with the pivot at its centre.
SpritePtr CropSprite(const Sprite& sprite, Rect piece);

/// A plain white square of one unit, to be tinted and stretched.
const SpritePtr& WhiteSprite();

}  // namespace engine
