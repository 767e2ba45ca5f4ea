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
    /// Ends a frame. Frees the copies of textures that no longer exist and, beyond a budget, the longest unseen.
    void Sweep();

private:
    struct Copy {
        unsigned name = 0;
        int revision = -1;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
        std::weak_ptr<const Texture> original;
    };

    void KeepToBudget();

    std::unordered_map<const Texture*, Copy> copies;
    std::uint64_t frame = 0;
};

}  // namespace engine::opengl
