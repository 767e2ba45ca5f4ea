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

/// Turns draw lists into pixels in the current OpenGL context. What it allocates there goes with the context. Runs of
/// batches whose textures share a page, with one clip and mask, are drawn in one call, in their order.
class Rasterizer {
public:
    /// Whether small textures are drawn from shared pages, so that consecutive batches of them take one draw call, and
    /// blended quads are cut down to what is not clear in their textures, so that fewer pixels are blended. Neither
    /// changes what is drawn beyond rounding; drawing without them is for comparison.
    enum class Economy { Full, None };

    explicit Rasterizer(TextureCache::Frames frames = TextureCache::Frames::Whole, Economy economy = Economy::Full);

    /// Draws into the bound framebuffer, letterboxed.
    void Draw(const DrawList& list, int width, int height);
    Bitmap DrawToBitmap(const DrawList& list, int width, int height);
    /// Starts a frame, which began at `started`: asks for the textures that drawing the list would show, and sends
    /// those that are read, in the frame's time for sending. Returns whether the graphics card then holds them all, a
    /// file that cannot be read counted as held, as drawing it reports it. The `Draw` that follows is the same frame,
    /// whatever list it draws.
    bool StartFrame(const DrawList& list, int width, int height, RealClock::time_point started = RealClock::now());
    /// Asks, in the frame started, for what another list draws as well, as for what the frame draws, after what it
    /// draws: what a cover hides while the view beneath it changes. Returns whether the graphics card then holds all
    /// that the other list would show.
    bool AlsoAsk(const DrawList& other, int width, int height);
    /// Ends the frame that `StartFrame` started, or a frame held before any was started, without drawing: the
    /// framebuffer keeps what it holds.
    void EndWithoutDrawing();

    /// Whether the graphics card holds every texture that drawing the list would show, asking for none of them.
    /// Batches that later opaque ones would wholly hide are left out, as drawing leaves them out.
    bool Holds(const DrawList& list, int width, int height);
    /// The textures that the frame drawn last left out, as they were not on the graphics card in time.
    std::size_t MissingTextures() const { return textures.MissingInLastFrame(); }

    /// How many shader programs it has compiled. All of them are compiled as it starts.
    int ShaderCount() const;

    /// Asks for textures that may soon be drawn, to be read ahead of need.
    void LoadAhead(std::span<const TexturePtr> pending, TextureCache::Need need = TextureCache::Need::Later) {
        textures.LoadAhead(pending, need);
    }

    const TextureCache& Textures() const { return textures; }
    /// Frees the graphics card's copies of every texture.
    void FreeTextures() { textures.FreeAll(); }
    /// The quads of the last frame that were left out, as nothing of them would have shown. For measuring.
    long HiddenQuads() const { return std::ranges::count(hidden, true); }
    /// The draw calls of the last frame. For measuring.
    int DrawCalls() const { return static_cast<int>(calls.size()); }
    /// The quads of the last frame that were cut down or left out, as clear texels of theirs would have been drawn, or
    /// a later quad overwrites a part of them with an opaque part of its texture.
    int TrimmedQuads() const { return trimmedQuads; }

private:
    /// Consecutive batches that are drawn at once, from one texture, with one clip, mask and distance field.
    struct Call {
        const DrawBatch* batch = nullptr;  ///< The first; the others differ from it only in texture.
        BatchRates rates;
        std::optional<unsigned> page;  ///< Drawn from a shared page rather than the batch's own texture.
        bool blending = true;
        bool hasField = false;  ///< Whether its quads are inked by a distance field.
        int firstVertex = 0;
        int vertexCount = 0;
    };

    /// A corner as it is sent, with its batch's distance field.
    struct SentVertex {
        Vertex corner;
        DistanceField field;
    };

    void UseVertices() const;
    void WarmUp();
    /// Asks for the list's textures, and finds what it draws that would not show.
    void Plan(const DrawList& list, const Rect& frame);
    /// Finds the quads that later opaque ones hide, as far as the graphics card's copies tell which are opaque.
    void FindHiddenQuads(const DrawList& list, const Rect& frame);
    bool IsHidden(const DrawBatch& batch) const;
    /// Whether every batch that the list planned last shows can be drawn now.
    bool AreDrawable(const DrawList& list) const;
    /// Adds a batch's quads to the frame's calls, as they are to be drawn.
    void Gather(const DrawList& list, const DrawBatch& batch, const Rect& frame);
    void DrawCall(const Call& call, const Rect& frame);
    void SetBlending(bool blending);

    TextureCache textures;
    Economy economy;
    unsigned buffer = 0;               ///< Of the vertices.
    std::vector<SentVertex> vertices;  ///< What the frame's calls draw, kept between frames.
    std::vector<Call> calls;
    std::vector<bool> opaqueBatches;  ///< Likewise.
    std::vector<bool> hidden;         ///< This frame's quads that are left out, as nothing of them would show.
    std::vector<Rect> cores;          ///< By batch: where its texture is opaque, if it may cover what is below.
    std::vector<std::optional<Rect>> covered;  ///< By quad: a box of the frame that a later quad overwrites.
    std::optional<Shader> shaders[2][2];       ///< By distance field, then by mask.
    bool isBlending = true;
    bool isFrameStarted = false;  ///< By `StartFrame`, for the `Draw` that follows.
    int trimmedQuads = 0;
};

}  // namespace engine::opengl
