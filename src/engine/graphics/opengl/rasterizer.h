#pragma once

#include <algorithm>
#include <optional>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/opengl/shader.h"
#include "engine/graphics/opengl/texture_cache.h"

namespace engine::opengl {

/// Turns draw lists into pixels in the current OpenGL context. What it allocates there goes with the context.
class Rasterizer {
public:
    Rasterizer();

    /// Draws into the bound framebuffer, letterboxed.
    void Draw(const DrawList& list, int width, int height);
    Bitmap DrawToBitmap(const DrawList& list, int width, int height);

    const TextureCache& Textures() const { return textures; }
    /// The quads of the last frame that were left out, as nothing of them would have shown. For measuring.
    long HiddenQuads() const { return std::ranges::count(hidden, true); }

private:
    void DrawOne(const DrawList& list, const DrawBatch& batch, const Rect& frame);
    void SetBlending(bool blending);

    TextureCache textures;
    std::vector<TexturePtr> drawn;        ///< In this frame, kept for its storage.
    std::vector<bool> opaqueBatches;      ///< Likewise.
    std::vector<bool> hidden;             ///< This frame's quads that are left out, as nothing of them would show.
    std::optional<Shader> shaders[2][2];  ///< By distance field, then by mask; compiled on first use.
    bool isBlending = true;
};

}  // namespace engine::opengl
