#pragma once

#include <optional>
#include <string>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/tinted.h"

namespace engine {

class SpriteMask;

/// Shows a sprite in the world, with its pivot on the object's position.
class SpriteRenderer : public Tinted, public Renderer {
public:
    SpritePtr sprite;
    bool flipX = false;
    bool flipY = false;
    std::optional<Vec2> size;  ///< Units to stretch the sprite to, keeping its nine-slice borders.
    Ref<SpriteMask> mask;      ///< When set, the sprite shows only inside it.

    /// Around the pivot, in the object's own space. Empty without a sprite.
    Rect LocalBounds() const;
    Rect Bounds() const override;
    void ListTextures(std::vector<TexturePtr>& textures) const override;

private:
    void Draw(DrawList& list) override;
    const Component& AsComponent() const override { return *this; }

    Affine Flip() const { return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}}; }
    Affine FlippedToWorld() const { return Object().LocalToWorld() * Flip(); }
    Rect UnflippedBounds() const;
};

/// A new child of `parent` that shows a sprite.
SpriteRenderer& AddSprite(GameObject& parent, std::string name, SpritePtr sprite, Vec2 position = {}, int order = 0);

}  // namespace engine
