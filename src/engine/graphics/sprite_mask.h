#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace engine {

/// An unseen shape. The sprite renderers that name it as their `mask` show only where its sprite is opaque.
class SpriteMask : public Component {
public:
    SpritePtr sprite;
};

}  // namespace engine
