/*
 * Collects textured quads in frame coordinates and groups them into batches that share a texture,
 * field kind, clip and mask. BeginView sets the transform and the outermost clip, and the Add
 * methods then turn rectangles, fills, nine-slices and pies into quads that all pass through
 * AddQuad. Changes of clip or mask only raise needsNewBatch, so a batch starts when the next quad
 * arrives and no empty ones are made. Quads keep the order in which they were added.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/screen.h"

namespace engine {
namespace {

Rect UvRect(const Sprite& sprite) {
    const Vec2 size(sprite.texture->Width(), sprite.texture->Height());
    return {sprite.rect.min / size, sprite.rect.max / size};
}

Vec2 PointIn(const Rect& rect, Vec2 share) {
    return rect.min + (rect.max - rect.min) * share;
}

// A clock fill of 1 or more is no pie: it takes the straight path, where ShownShare's default case
// shows the whole rectangle with a single quad.
bool IsPie(Fill fill) {
    return fill.amount < 1 && (fill.method == Fill::Method::Clockwise || fill.method == Fill::Method::Anticlockwise);
}

/// The part that a straight fill shows, as 0 to 1 from the bottom left.
Rect ShownShare(Fill fill) {
    const float amount = std::clamp(fill.amount, 0.f, 1.f);
    switch (fill.method) {
        case Fill::Method::FromRight: return {{1 - amount, 0}, {1, 1}};
        case Fill::Method::FromBottom: return {{0, 0}, {1, amount}};
        case Fill::Method::FromTop: return {{0, 1 - amount}, {1, 1}};
        default: return {{0, 0}, {amount, 1}};
    }
}

/// The four cuts of a nine-slice along one axis.
struct Cuts {
    std::array<float, 4> position;
    std::array<float, 4> uv;

    /// Drops what lies outside [low, high], leaving the rest where it was.
    void Crop(float low, float high) {
        // UvAt must read the uncropped cuts, because the loop overwrites the positions it
        // interpolates between.
        const Cuts whole = *this;
        for (int i = 0; i < 4; ++i) {
            position[i] = std::clamp(position[i], low, high);
            if (position[i] != whole.position[i]) uv[i] = whole.UvAt(position[i]);
        }
    }

    float UvAt(float at) const {
        for (int i = 0; i < 3; ++i) {
            const float length = position[i + 1] - position[i];
            // Skips sections without length, such as a missing border, which would divide by zero.
            if (length > 0 && at <= position[i + 1]) return std::lerp(uv[i], uv[i + 1], (at - position[i]) / length);
        }
        return uv[3];
    }
};

Cuts SliceAxis(int axis, const Sprite& sprite, const Rect& rect, float unitsPerPixel, const Rect& shown) {
    const float near = axis == 0 ? sprite.border.left : sprite.border.bottom;
    const float far = axis == 0 ? sprite.border.right : sprite.border.top;
    const float low = rect.min[axis];
    const float high = std::max(low, rect.max[axis]);
    // Borders shrink together when they do not fit. With borders of 10 and 10 pixels, 1 unit a
    // pixel and a length of 10, the scale becomes 0.5 and each border takes 5 units.
    const float scale = near + far > 0 ? std::min(unitsPerPixel, (high - low) / (near + far)) : 0;
    const Rect uv = UvRect(sprite);
    const float uvPerPixel = uv.Size()[axis] / sprite.PixelSize()[axis];

    Cuts cuts{{low, low + near * scale, high - far * scale, high},
              {uv.min[axis], uv.min[axis] + near * uvPerPixel, uv.max[axis] - far * uvPerPixel, uv.max[axis]}};
    // Cropping after the cuts are placed makes a partial fill reveal the sliced image instead of
    // squeezing its borders into the smaller part.
    cuts.Crop(std::lerp(low, high, shown.min[axis]), std::lerp(low, high, shown.max[axis]));
    return cuts;
}

/// Where a clock hand meets the edge of the unit square.
Vec2 OnSquareEdge(float turns) {
    const float angle = turns * 2 * PI;
    const Vec2 hand(std::sin(angle), std::cos(angle));
    // Dividing by the longer component pushes the hand out to the edge. Turns of 0 give (0.5, 1),
    // the middle of the top; 0.125 gives the corner (1, 1); 0.25 gives (1, 0.5), so positive turns
    // run clockwise.
    return Vec2(0.5f) + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

void DrawList::Clear() {
    quads.clear();
    batches.clear();
    // Also raises needsNewBatch through ClearMask, without which AddQuad would look at the last of
    // no batches.
    BeginView({}, Screen::FRAME);
}

void DrawList::BeginView(const Affine& worldToFrame, const Rect& viewport) {
    view = localToFrame = worldToFrame;
    clips.assign(1, viewport);
    ClearMask();
}

void DrawList::PushClip(const Rect& rect) {
    const Rect box = localToFrame.Apply(rect);
    const Vec2 min = glm::max(box.min, clips.back().min);
    // The outer max turns a clip that misses its parent into an empty rectangle rather than an
    // inverted one.
    clips.push_back({min, glm::max(min, glm::min(box.max, clips.back().max))});
    needsNewBatch = true;
}

void DrawList::PopClip() {
    // Each pop must match a push: the first entry is the viewport, and AddQuad needs it.
    clips.pop_back();
    needsNewBatch = true;
}

void DrawList::SetMask(const Sprite& sprite, const Rect& rect) {
    const Rect uv = UvRect(sprite);
    const Vec2 scale = rect.Size() / uv.Size();
    const Affine uvToLocal{{scale.x, 0}, {0, scale.y}, rect.min - uv.min * scale};
    mask = sprite.texture;
    // Leads from a frame position back to the mask's texture coordinates. The current localToFrame
    // is baked in, so later transforms do not move the mask.
    frameToMask = (localToFrame * uvToLocal).Inverse();
    needsNewBatch = true;
}

void DrawList::ClearMask() {
    mask = nullptr;
    needsNewBatch = true;
}

void DrawList::AddRect(const Rect& rect, Color color) {
    AddSprite(*WhiteSprite(), rect, color);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, Color color) {
    AddPatch(sprite.texture, rect, UvRect(sprite), ToPixel(color));
}

void DrawList::AddFilled(const Sprite& sprite, const Rect& rect, Color color, Fill fill) {
    if (IsPie(fill)) return AddPie(sprite, rect, ToPixel(color), fill);

    const Rect shown = ShownShare(fill);
    const auto shownOf = [&](const Rect& whole) { return Rect{PointIn(whole, shown.min), PointIn(whole, shown.max)}; };
    AddPatch(sprite.texture, shownOf(rect), shownOf(UvRect(sprite)), ToPixel(color));
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, Color color, float unitsPerPixel, Fill fill) {
    const Pixel tint = ToPixel(color);
    // A pie stretches the whole sprite over the rectangle and ignores its borders.
    if (IsPie(fill)) return AddPie(sprite, rect, tint, fill);

    const Cuts x = SliceAxis(0, sprite, rect, unitsPerPixel, ShownShare(fill));
    const Cuts y = SliceAxis(1, sprite, rect, unitsPerPixel, ShownShare(fill));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect patch{{x.position[column], y.position[row]}, {x.position[column + 1], y.position[row + 1]}};
            // Missing borders and cropped sections leave patches without area.
            if (patch.min.x >= patch.max.x || patch.min.y >= patch.max.y) continue;
            AddPatch(sprite.texture, patch, {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}}, tint);
        }
    }
}

void DrawList::AddQuad(const TexturePtr& texture, Quad quad, DistanceField field) {
    if (needsNewBatch || batches.back().texture != texture || batches.back().field != field) {
        batches.push_back({texture, field, clips.back(), mask, frameToMask, static_cast<int>(quads.size()), 0});
        needsNewBatch = false;
    }
    // Positions go into the frame here, on the by-value copy, so quads under different transforms
    // can share a batch.
    for (Vertex& vertex : quad) vertex.position = localToFrame.Apply(vertex.position);
    quads.push_back(quad);
    ++batches.back().quadCount;
}

void DrawList::AddPatch(const TexturePtr& texture, const Rect& rect, const Rect& uv, Pixel color) {
    if (color.a == 0) return;
    AddQuad(texture, {{{rect.min, uv.min, color},
                       {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
                       {rect.max, uv.max, color},
                       {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}}});
}

void DrawList::AddPie(const Sprite& sprite, const Rect& rect, Pixel color, Fill fill) {
    constexpr float EIGHTH = 0.125f;  // From the middle of a side to a corner.
    const Rect uv = UvRect(sprite);
    const float direction = fill.method == Fill::Method::Clockwise ? 1 : -1;
    const auto vertex = [&](Vec2 share) { return Vertex{PointIn(rect, share), PointIn(uv, share), color}; };
    // Steps by eighths from the top, so that each corner falls on a boundary between wedges; a
    // wedge that spanned a corner would cut it off. An amount of 0.3 gives wedges ending at 0.125,
    // 0.25 and 0.3.
    for (float from = 0; from < fill.amount; from += EIGHTH) {
        const Vertex last = vertex(OnSquareEdge(direction * std::min(from + EIGHTH, fill.amount)));
        // A wedge is a triangle, so its last vertex is repeated to fill the quad.
        AddQuad(sprite.texture, {vertex(Vec2(0.5f)), vertex(OnSquareEdge(direction * from)), last, last});
    }
}

}  // namespace engine
