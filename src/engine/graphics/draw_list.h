#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/graphics/sprite.h"

namespace engine {

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;

    bool operator==(const Vertex&) const = default;
};

/// Corners in order around the edge. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

/// How to read a texture whose alpha is the distance to a shape's edge.
struct DistanceField {
    float edge = 0;   ///< The alpha on the edge.
    float slope = 0;  ///< The change of alpha over the texture's whole width. 0 for an ordinary texture.

    bool operator==(const DistanceField&) const = default;
};

/// A run of quads that share a texture, a clip and a mask.
struct DrawBatch {
    TexturePtr texture;
    DistanceField field;
    Rect clip;  ///< In the frame.
    TexturePtr mask;
    Affine frameToMask;  ///< From the frame to the mask's texture coordinates.
    int firstQuad = 0;
    int quadCount = 0;

    bool operator==(const DrawBatch&) const = default;
};

/// How much of a sprite shows, and which part.
struct Fill {
    enum class Method { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    Method method = Method::FromLeft;  ///< The radial ones start at the top.
    float amount = 1;
};

/// One frame as textured quads, back to front. Filling it needs no screen; a rasterizer turns it into pixels.
/// Shapes are given in the space of the current transform and stored in that of the frame.
class DrawList {
public:
    DrawList() { Clear(); }
    void Clear();

    /// Starts on what one camera sees, or on the overlay. Resets the transform, the clips and the mask.
    void BeginView(const Affine& worldToFrame, const Rect& viewport);
    void SetTransform(const Affine& localToWorld) { localToFrame = view * localToWorld; }

    /// Until the matching `PopClip`, draws only within the upright box around a rectangle.
    void PushClip(const Rect& rect);
    void PopClip();
    /// Until `ClearMask`, draws only where the sprite, stretched over the rectangle, is opaque.
    void SetMask(const Sprite& sprite, const Rect& rect);
    void ClearMask();

    void AddRect(const Rect& rect, Color color);
    /// Stretches a sprite over a rectangle. Swapping the rectangle's sides flips it.
    void AddSprite(const Sprite& sprite, const Rect& rect, Color color);
    void AddFilled(const Sprite& sprite, const Rect& rect, Color color, Fill fill);
    /// Keeps the sprite's borders at `unitsPerPixel`; in a rectangle too small for them they shrink, down to nothing.
    /// Radial fills ignore the borders.
    void AddSliced(const Sprite& sprite, const Rect& rect, Color color, float unitsPerPixel = 1, Fill fill = {});
    void AddQuad(const TexturePtr& texture, Quad quad, DistanceField field = {});

    std::span<const Quad> Quads() const { return quads; }
    std::span<const DrawBatch> Batches() const { return batches; }

    /// Whether the two draw the same quads with the same textures, clips and masks. What the textures hold is theirs.
    bool operator==(const DrawList& other) const { return quads == other.quads && batches == other.batches; }

private:
    void AddPatch(const TexturePtr& texture, const Rect& rect, const Rect& uv, Pixel color);
    void AddPie(const Sprite& sprite, const Rect& rect, Pixel color, Fill fill);

    std::vector<Quad> quads;
    std::vector<DrawBatch> batches;
    Affine view;
    Affine localToFrame;
    std::vector<Rect> clips;
    TexturePtr mask;
    Affine frameToMask;
    bool needsNewBatch = true;
};

}  // namespace engine
