#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/base/math.h"
#include "engine/graphics/texture.h"

namespace engine::opengl {

/// How fast a batch's texture coordinates change from one pixel to the next, at the most: the absolute changes of u and
/// of v along the window's x, and along its y.
struct UvPerPixel {
    Vec2 alongX{0};
    Vec2 alongY{0};
};

/// The graphics card's copies of textures: premultiplied, so that edges have no dark fringe, and with mipmaps, built
/// once a texture is first drawn small enough for them to be read.
class TextureCache {
public:
    /// What has been sent to the graphics card so far, for measuring.
    struct Uploads {
        std::size_t count = 0;
        std::size_t bytes = 0;      ///< Of the largest levels.
        double readingSeconds = 0;  ///< Reading the textures from their files and premultiplying them.
        double sendingSeconds = 0;  ///< Sending them and building the mipmaps.
    };

    /// Reads, on threads of their own, those of a frame's textures that are to be sent, so that binding them has only
    /// to send them. One alone is read when it is bound.
    void ReadAhead(std::span<const TexturePtr> textures);
    /// Binds a texture to the active unit, uploading it first if it is new or has changed. A mipmapped texture that is
    /// drawn too large for its smaller levels to be read samples only the largest, which gives the same pixels sooner.
    /// Returns whether every one of its texels is opaque.
    bool Bind(const TexturePtr& texture, bool mipmapped, const UvPerPixel& rate);
    /// Ends a frame. Frees the copies of textures that no longer exist and, beyond a budget, the longest unseen.
    void Sweep();

    std::size_t CopyCount() const { return copies.size(); }
    /// Whether the texture's present pixels are on the graphics card, so that binding it sends nothing.
    bool Holds(const TexturePtr& texture) const;
    /// Whether every texel of the texture is opaque, once the graphics card holds its present pixels.
    std::optional<bool> IsOpaque(const TexturePtr& texture) const;
    const Uploads& Sent() const { return sent; }
    /// What the copies take in the graphics card's memory, mipmaps included.
    std::size_t CopyBytes() const;

private:
    struct Copy {
        unsigned name = 0;
        int revision = -1;
        std::size_t bytes = 0;
        Vec2 size{0};  ///< In texels.
        bool isMipmapped = false;
        bool hasLevels = false;  ///< Whether the mipmaps are built.
        bool isOpaque = false;
        unsigned minifyFilter = 0;  ///< As last set; 0 before that.
        std::uint64_t lastFrame = 0;
        std::weak_ptr<const Texture> original;
    };

    /// Premultiplied.
    struct DecodedTexture {
        Bitmap bitmap;
        bool isOpaque = false;
        std::exception_ptr error;
    };

    static DecodedTexture Read(const Texture& texture);
    void KeepToBudget();

    std::unordered_map<const Texture*, Copy> copies;
    std::unordered_map<const Texture*, DecodedTexture> readAhead;  ///< For this frame.
    std::uint64_t frame = 0;
    Uploads sent;
};

}  // namespace engine::opengl
