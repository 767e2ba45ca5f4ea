/*
 * Draws a sprite through the object's transform, optionally mirrored, stretched or masked. The
 * bounds and the drawing share the same unflipped box and flip, so they agree on where the sprite
 * is.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite_mask.h"

namespace engine {

Rect SpriteRenderer::LocalBounds() const {
    return Flip().Apply(UnflippedBounds());
}

Rect SpriteRenderer::Bounds() const {
    return FlippedToWorld().Apply(UnflippedBounds());
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    if (mask) {
        // A mask that is switched off or has no sprite hides this sprite altogether.
        if (!mask->IsActiveAndEnabled() || !mask->sprite) return;
        // The mask is placed by its own object, so its transform must be set before the sprite's
        // replaces it.
        list.SetTransform(mask->Object().LocalToWorld());
        list.SetMask(*mask->sprite, mask->sprite->Bounds());
    }

    list.SetTransform(FlippedToWorld());
    if (size) {
        list.AddSliced(*sprite, UnflippedBounds(), GetColor(), 1 / sprite->pixelsPerUnit);
    } else {
        list.AddSprite(*sprite, sprite->Bounds(), GetColor());
    }
    if (mask) list.ClearMask();
}

void SpriteRenderer::ListTextures(std::vector<TexturePtr>& textures) const {
    if (sprite) textures.push_back(sprite->texture);
    if (mask && mask->sprite) textures.push_back(mask->sprite->texture);
}

Rect SpriteRenderer::UnflippedBounds() const {
    if (!sprite) return {};
    // A size of 4 by 2 with a centred pivot gives a box from (-2, -1) to (2, 1).
    return size ? Rect{-sprite->pivot * *size, (1.f - sprite->pivot) * *size} : sprite->Bounds();
}

SpriteRenderer& AddSprite(GameObject& parent, std::string name, SpritePtr sprite, Vec2 position, int order) {
    auto& renderer = parent.AddChild(std::move(name), {position, 0}).AddComponent<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = order;
    return renderer;
}

}  // namespace engine
