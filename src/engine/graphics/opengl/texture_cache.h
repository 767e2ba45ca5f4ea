#pragma once

#include <memory>
#include <unordered_map>

#include "engine/graphics/texture.h"

namespace engine::opengl {

/// The graphics card's copies of textures: premultiplied, so that edges have no dark fringe, and with mipmaps.
class TextureCache {
public:
    /// Binds a texture to the active unit, uploading it first if it is new or has changed.
    void Bind(const TexturePtr& texture, bool mipmapped);
    /// Frees the copies of textures that no longer exist.
    void Sweep();

private:
    struct Copy {
        unsigned name = 0;
        int revision = -1;
        std::weak_ptr<const Texture> original;
    };

    std::unordered_map<const Texture*, Copy> copies;
};

}  // namespace engine::opengl
