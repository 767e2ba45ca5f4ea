#pragma once

#include "common/core/prelude.h"
#include "engine/graphics/sprite.h"

namespace game::vending {

/// One blob of mud on a machine.
class MudChunk : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Collider> col;
    std::vector<SpritePtr> sprites;  ///< One unit square each.

    void Initialize(bool randomSize);
    /// It is out of the cloth's reach at once, then swells and shrinks away.
    void Clean();
};

}  // namespace game::vending
