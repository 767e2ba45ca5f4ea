#pragma once

#include <vector>

#include "engine/graphics/draw_list.h"

namespace engine::opengl {

/// Marks the quads of a list that are not worth drawing, because a batch drawn after them without blending overwrites
/// every pixel they could touch. `isOpaque` tells, for each batch, whether it is drawn so; `frame` is where the frame
/// lands in the window. Only upright rectangles hide, and a quad is hidden only when each pixel that it or its clip
/// might reach has its centre strictly inside one of them and inside that one's clip, so that the result does not hang
/// on how the graphics card rounds edges.
void FindHidden(const DrawList& list, const std::vector<bool>& isOpaque, const Rect& frame, std::vector<bool>& hidden);

}  // namespace engine::opengl
