/*
 * Draws a sprite or a plain rectangle, tests hits on it and tells the layout its size. The image's
 * own sprite decides the measured size, while ShownSprite lets a control's state sprite replace it
 * in drawing.
 */
#include "engine/ui/image.h"

namespace engine {

void Image::SetSprite(SpritePtr newSprite) {
    if (sprite == newSprite) return;
    sprite = std::move(newSprite);
    MarkLayoutDirty(Object());
}

void Image::SetNativeSize() {
    if (sprite) RectTransform::Of(*this).SetSize(sprite->PixelSize());
}

void Image::SetStateLook(SpritePtr replacement, Color tint) {
    // No new layout is needed, since Measure does not look at the state sprite.
    stateSprite = std::move(replacement);
    stateTint = tint;
}

void Image::DrawIn(DrawList& list, const Rect& rect, float opacity) const {
    Color shown = GetColor() * stateTint;
    shown.a *= opacity;
    if (shown.a <= 0 || fillAmount <= 0 || rect.Width() <= 0 || rect.Height() <= 0) return;

    const Sprite& drawn = ShownSprite();
    const Fill fill{fillMethod, fillAmount};
    if (drawn.HasBorder() && !preserveAspect) {
        list.AddSliced(drawn, rect, shown, borderScale, fill);
    } else {
        list.AddFilled(drawn, SpriteRect(rect), shown, fill);
    }
}

bool Image::IsSolidAt(Vec2 point, const Rect& rect) const {
    if (alphaHitThreshold <= 0 || !sprite) return true;
    const Rect spriteRect = SpriteRect(rect);
    // The point is turned into a fraction of the sprite's rectangle, counted from its lower
    // corner.
    return sprite->PixelAt((point - spriteRect.min) / spriteRect.Size()).a >= ToByte(alphaHitThreshold);
}

SizeHint Image::Measure(Axis axis) const {
    if (!sprite) return {};
    const SpriteBorder& border = sprite->border;
    const Vec2 corners = Vec2(border.left + border.right, border.bottom + border.top) * borderScale;
    // The middle of a sliced sprite stretches, so just its borders ask for room: 10 left and 10
    // right at a scale of 2 prefer a width of 40.
    return {.preferred = (sprite->HasBorder() ? corners : sprite->PixelSize())[axis]};
}

const Sprite& Image::ShownSprite() const {
    if (stateSprite) return *stateSprite;
    return sprite ? *sprite : *WhiteSprite();
}

Rect Image::SpriteRect(const Rect& rect) const {
    if (!preserveAspect) return rect;
    const Vec2 pixels = ShownSprite().PixelSize();
    const Vec2 room = rect.Size() / pixels;
    // The tighter axis sets the scale: 200 by 100 pixels in a 100 by 100 rectangle become 100 by
    // 50, centred.
    return Rect::Around(rect.Center(), pixels * std::min(room.x, room.y));
}

Tween TweenFill(Image& image, float amount, float duration) {
    return TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

}  // namespace engine
