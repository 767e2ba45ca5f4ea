#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace engine::opengl {

/// Marks the quads of a list that are not worth drawing, because a batch drawn after them without blending overwrites
/// every pixel they could touch. `isOpaque` tells, for each batch, whether it is drawn so; `frame` is where the frame
/// lands in the window. Only upright rectangles hide, and a quad is hidden only when each pixel that it or its clip
/// might reach has its centre strictly inside one of them and inside that one's clip, so that the result does not hang
/// on how the graphics card rounds edges.
void FindHidden(const DrawList& list, const std::vector<bool>& isOpaque, const Rect& frame, std::vector<bool>& hidden);

/// How a quad lays an upright rectangle of its texture over the frame: as a parallelogram, in one colour.
struct UvMap {
    Vec2 uv;        ///< At the first corner.
    Vec2 uvSize;    ///< From the first corner to the third.
    Vec2 position;  ///< Of the first corner.
    Vec2 alongU;    ///< From the first corner to its neighbour that differs in u.
    Vec2 alongV;

    static std::optional<UvMap> Of(const Quad& quad);
    Rect UvRect() const { return {glm::min(uv, uv + uvSize), glm::max(uv, uv + uvSize)}; }
    /// Whether u runs along the frame's x and v along its y, so that an upright box in one is one in the other.
    bool IsUpright() const { return alongU.y == 0 && alongV.x == 0; }
    Vec2 PositionAt(Vec2 at) const;
    /// Of a rectangle on the frame, when upright.
    Rect UvOf(const Rect& box) const;
    /// The quad, cut down to a rectangle of its texture coordinates.
    Quad Restricted(const Quad& quad, const Rect& part) const;
};

/// Finds, for each quad, a box of the frame that it need not draw, as a quad drawn after it overwrites every pixel
/// there with an opaque part of its texture: `cores` gives that part, in texture coordinates, for each batch, empty for
/// those drawn otherwise. Only boxes of a good many pixels are kept.
void FindCovered(const DrawList& list, std::span<const Rect> cores, const Rect& frame,
                 std::vector<std::optional<Rect>>& covered);
/// The pieces of a quad that lie outside a box of the frame, at most four. A quad that is not upright, or a box that
/// misses it, gives the quad itself.
int CutAround(const Quad& quad, const Rect& box, std::array<Quad, 4>& pieces);

}  // namespace engine::opengl
