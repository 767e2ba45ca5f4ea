#pragma once

#include <algorithm>
#include <optional>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/opengl/shader.h"
#include "engine/graphics/opengl/texture_cache.h"

namespace engine::opengl {

/// How a batch's texture and its mask are sampled.
struct BatchRates {
    UvPerPixel texture;
    UvPerPixel mask;
};

/// Turns draw lists into pixels in the current OpenGL context. What it allocates there goes with the context.
class Rasterizer {
public:
    explicit Rasterizer(TextureCache::Frames frames = TextureCache::Frames::Whole);

    /// Draws into the bound framebuffer, letterboxed.
    void Draw(const DrawList& list, int width, int height);
    Bitmap DrawToBitmap(const DrawList& list, int width, int height);
    /// Asks for the textures that drawing the list would show, and sends those that are read, in the time that the
    /// frame drawn last leaves for sending. Returns whether the graphics card holds them all.
    bool Ready(const DrawList& list, int width, int height);

    /// How many shader programs it has compiled. All of them are compiled as it starts.
    int ShaderCount() const;

    /// Asks for textures that may soon be drawn, to be read ahead of need.
    void LoadAhead(std::span<const TexturePtr> pending) { textures.LoadAhead(pending); }

    const TextureCache& Textures() const { return textures; }
    /// Frees the graphics card's copies of every texture.
    void FreeTextures() { textures.FreeAll(); }
    /// The quads of the last frame that were left out, as nothing of them would have shown. For measuring.
    long HiddenQuads() const { return std::ranges::count(hidden, true); }

private:
    void WarmUp();
    /// Asks for the list's textures, and finds what it draws that would not show.
    void Plan(const DrawList& list, const Rect& frame);
    bool IsHidden(const DrawBatch& batch) const;
    void DrawOne(const DrawList& list, const DrawBatch& batch, const Rect& frame);
    void SetBlending(bool blending);

    TextureCache textures;
    std::vector<bool> opaqueBatches;      ///< Likewise.
    std::vector<bool> hidden;             ///< This frame's quads that are left out, as nothing of them would show.
    std::optional<Shader> shaders[2][2];  ///< By distance field, then by mask.
    bool isBlending = true;
};

}  // namespace engine::opengl
