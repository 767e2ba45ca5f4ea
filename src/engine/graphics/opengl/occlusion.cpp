/*
 * Works out which quads, or parts of them, need not be drawn because a later quad overwrites them.
 * `FindHidden` and `FindCovered` take the same course: one pass gathers the pixel boxes that quads
 * surely overwrite, the largest are kept, and a second pass tries every quad against them. Hiders
 * are rounded inwards and the quads behind them outwards, so that doubt leads to drawing.
 * `CutAround` then splits a quad around a box that `FindCovered` gave, going between positions and
 * texture coordinates through `UvMap`.
 */
#include "engine/graphics/opengl/occlusion.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/graphics/screen.h"

namespace engine::opengl {
namespace {

/// The hiders tried against each quad, the largest. Few frames have more than a backdrop or two worth trying.
constexpr std::size_t MOST_HIDERS = 8;
/// A quad is cut around a later opaque one only where that spares this many pixels.
constexpr long LEAST_PIXELS_CUT = 64 * 64;
/// How far, in the frame's units, a quad's corners may be from a parallelogram's for it to be cut as one.
constexpr float PARALLELOGRAM_TOLERANCE = 0.01f;

/// Whole pixels, from `min` up to but not including `max`.
struct PixelBox {
    glm::ivec2 min{0};
    glm::ivec2 max{0};

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(const PixelBox& other) const {
        return glm::all(glm::lessThanEqual(min, other.min)) && glm::all(glm::lessThanEqual(other.max, max));
    }
    // Boxes that lie apart give a `max` below `min`, which `IsEmpty` and `Area` count as no
    // pixels.
    PixelBox Within(const PixelBox& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    long Area() const { return IsEmpty() ? 0 : static_cast<long>(max.x - min.x) * (max.y - min.y); }
};

/// The pixels that a scissor box admits, rounded as the rasterizer rounds it.
PixelBox Scissor(const Rect& clip, const Rect& frame, Vec2 scale) {
    return {glm::ivec2(glm::round(frame.min + clip.min * scale)), glm::ivec2(glm::round(frame.min + clip.max * scale))};
}

/// Every pixel that a box in the window touches, edges included.
PixelBox Touched(const Rect& box) {
    return {glm::ivec2(glm::floor(box.min)), glm::ivec2(glm::ceil(box.max))};
}

/// The pixels whose centres lie strictly inside a box in the window.
PixelBox CentresInside(const Rect& box) {
    // A pixel's centre is its index plus a half. From 2.5 to 5.5 this gives floor(2) + 1 = 3 up to
    // ceil(5) = 5, so pixels 3 and 4; the centres right on the edges, of pixels 2 and 5, are left
    // out.
    return {glm::ivec2(glm::floor(box.min - 0.5f)) + 1, glm::ivec2(glm::ceil(box.max - 0.5f))};
}

/// The box of an upright rectangle, in whichever order its corners go round.
std::optional<Rect> AsUprightRectangle(const Quad& quad) {
    const auto same = [&](int a, int b, int axis) { return quad[a].position[axis] == quad[b].position[axis]; };
    // The comparison is exact, so a slightly turned rectangle is refused. A triangle with any area
    // fails too, as its repeated corner would need the first two to coincide.
    const bool upright = (same(0, 1, 1) && same(1, 2, 0) && same(2, 3, 1) && same(3, 0, 0)) ||
                         (same(0, 1, 0) && same(1, 2, 1) && same(2, 3, 0) && same(3, 0, 1));
    if (!upright) return std::nullopt;
    return Rect{glm::min(quad[0].position, quad[2].position), glm::max(quad[0].position, quad[2].position)};
}

Rect Bounds(const Quad& quad) {
    Rect box{quad[0].position, quad[0].position};
    for (const Vertex& corner : quad) box = {glm::min(box.min, corner.position), glm::max(box.max, corner.position)};
    return box;
}

struct Hider {
    int quad;
    PixelBox pixels;
};

/// Keeps the `MOST_HIDERS` largest.
void KeepLargest(std::vector<Hider>& hiders) {
    if (hiders.size() <= MOST_HIDERS) return;
    // This parts the largest from the rest without sorting them, so the list loses its drawing
    // order; each hider carries its quad's index for that.
    std::ranges::nth_element(hiders, hiders.begin() + MOST_HIDERS, std::greater{},
                             [](const Hider& hider) { return hider.pixels.Area(); });
    hiders.resize(MOST_HIDERS);
}

/// The frame's clips are taken as they are, but the quads go through the viewport, which is rounded.
struct Window {
    explicit Window(const Rect& frame)
        : scale(frame.Size() / Screen::SIZE),
          viewport{glm::round(frame.min), glm::round(frame.max)},
          viewportScale(viewport.Size() / Screen::SIZE) {}

    Rect FromFrame(const Rect& box) const {
        return {viewport.min + box.min * viewportScale, viewport.min + box.max * viewportScale};
    }
    // Edges on whole pixels lie half a pixel from the nearest centres, so a quad cut along them
    // has no pixel centre on the seam.
    Rect ToFrame(const PixelBox& box) const {
        return {(Vec2(box.min) - viewport.min) / viewportScale, (Vec2(box.max) - viewport.min) / viewportScale};
    }

    Vec2 scale;
    Rect viewport;
    Vec2 viewportScale;
};

}  // namespace

std::optional<UvMap> UvMap::Of(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    // One colour is required because cutting moves the corners without working out new colours for
    // them.
    if (!std::ranges::all_of(quad, [&a](const Vertex& corner) { return corner.color == a.color; })) return std::nullopt;
    // The first side may run along u or along v; which one it is decides below which neighbour
    // gives `alongU`.
    const bool acrossFirst = a.uv.y == b.uv.y && b.uv.x == c.uv.x && c.uv.y == d.uv.y && d.uv.x == a.uv.x;
    const bool upFirst = a.uv.x == b.uv.x && b.uv.y == c.uv.y && c.uv.x == d.uv.x && d.uv.y == a.uv.y;
    if (!acrossFirst && !upFirst) return std::nullopt;
    const Vec2 uvSize = c.uv - a.uv;
    // The other methods divide by this size or scale with it, so a texture rectangle without width
    // or height gets no map.
    if (uvSize.x == 0 || uvSize.y == 0) return std::nullopt;
    // A parallelogram's diagonals share their midpoint, so a + c equals b + d: for (0, 0), (4, 0),
    // (5, 2), (1, 2) both are (5, 2).
    const Vec2 skew = a.position + c.position - b.position - d.position;
    if (glm::max(glm::abs(skew.x), glm::abs(skew.y)) > PARALLELOGRAM_TOLERANCE) return std::nullopt;
    const Vertex& alongU = acrossFirst ? b : d;
    const Vertex& alongV = acrossFirst ? d : b;
    return UvMap{a.uv, uvSize, a.position, alongU.position - a.position, alongV.position - a.position};
}

Vec2 UvMap::PositionAt(Vec2 at) const {
    // With u from 0 to 1 and `alongU` of (200, 0), u = 0.25 lies 50 units along. A flipped texture
    // has a negative size, and the share still comes out positive within the quad.
    const Vec2 share = (at - uv) / uvSize;
    return position + alongU * share.x + alongV * share.y;
}

Rect UvMap::UvOf(const Rect& box) const {
    // The sides keep their signs, so a flipped quad gives its two ends in reverse; the minimum and
    // maximum below put them in order.
    const Vec2 perUnit = uvSize / Vec2(alongU.x, alongV.y);
    const Vec2 first = uv + (box.min - position) * perUnit;
    const Vec2 last = uv + (box.max - position) * perUnit;
    return {glm::min(first, last), glm::max(first, last)};
}

Quad UvMap::Restricted(const Quad& quad, const Rect& part) const {
    Quad restricted = quad;
    for (Vertex& corner : restricted) {
        // Corners outside the part move to its edge, and their positions follow. A part that
        // missed the quad would drag them out of it, so callers first intersect the two.
        corner.uv = glm::clamp(corner.uv, part.min, part.max);
        corner.position = PositionAt(corner.uv);
    }
    return restricted;
}

void FindHidden(const DrawList& list, const std::vector<bool>& isOpaque, const Rect& frame, std::vector<bool>& hidden) {
    const std::span<const Quad> quads = list.Quads();
    const std::span<const DrawBatch> batches = list.Batches();
    const Window window(frame);
    hidden.assign(quads.size(), false);

    std::vector<Hider> hiders;
    for (std::size_t b = 0; b < batches.size(); ++b) {
        if (!isOpaque[b]) continue;
        const PixelBox scissor = Scissor(batches[b].clip, frame, window.scale);
        for (int q = batches[b].firstQuad; q < batches[b].firstQuad + batches[b].quadCount; ++q) {
            const std::optional<Rect> box = AsUprightRectangle(quads[q]);
            if (!box) continue;
            const PixelBox pixels = CentresInside(window.FromFrame(*box)).Within(scissor);
            if (!pixels.IsEmpty()) hiders.push_back({q, pixels});
        }
    }
    KeepLargest(hiders);
    if (hiders.empty()) return;

    for (const DrawBatch& batch : batches) {
        const PixelBox scissor = Scissor(batch.clip, frame, window.scale);
        for (int q = batch.firstQuad; q < batch.firstQuad + batch.quadCount; ++q) {
            // The quad's own clip counts as well: one that sticks out beyond a hider is still
            // hidden when the clip takes off what sticks out.
            const PixelBox reach = Touched(window.FromFrame(Bounds(quads[q]))).Within(scissor);
            // Only a later quad is drawn over this one, and the strict comparison keeps a quad
            // from hiding itself.
            hidden[q] = std::ranges::any_of(
                hiders, [&](const Hider& hider) { return hider.quad > q && hider.pixels.Contains(reach); });
        }
    }
}

void FindCovered(const DrawList& list, std::span<const Rect> cores, const Rect& frame,
                 std::vector<std::optional<Rect>>& covered) {
    const std::span<const Quad> quads = list.Quads();
    const std::span<const DrawBatch> batches = list.Batches();
    const Window window(frame);
    covered.assign(quads.size(), std::nullopt);

    std::vector<Hider> hiders;
    for (std::size_t b = 0; b < batches.size(); ++b) {
        const Rect& core = cores[b];
        if (core.min.x >= core.max.x || core.min.y >= core.max.y) continue;
        const PixelBox scissor = Scissor(batches[b].clip, frame, window.scale);
        for (int q = batches[b].firstQuad; q < batches[b].firstQuad + batches[b].quadCount; ++q) {
            const std::optional<UvMap> map = UvMap::Of(quads[q]);
            if (!map || !map->IsUpright()) continue;
            const Rect uv = map->UvRect();
            // A quad may show only some of its texture: with u from 0.5 to 1 and a core from 0.2
            // to 0.8, just 0.5 to 0.8 covers anything.
            const Rect part{glm::max(uv.min, core.min), glm::min(uv.max, core.max)};
            if (part.min.x >= part.max.x || part.min.y >= part.max.y) continue;
            const Vec2 first = map->PositionAt(part.min), last = map->PositionAt(part.max);
            const PixelBox pixels =
                CentresInside(window.FromFrame({glm::min(first, last), glm::max(first, last)})).Within(scissor);
            // An overlap is never larger than the hider, so one below the threshold could not
            // spare enough for any quad.
            if (pixels.Area() >= LEAST_PIXELS_CUT) hiders.push_back({q, pixels});
        }
    }
    KeepLargest(hiders);
    if (hiders.empty()) return;

    for (std::size_t q = 0; q < quads.size(); ++q) {
        const PixelBox reach = Touched(window.FromFrame(Bounds(quads[q])));
        const Hider* best = nullptr;
        // Starting one below the threshold lets exactly 4096 pixels pass the strict comparison; on
        // a tie, the hider tried first stays.
        long most = LEAST_PIXELS_CUT - 1;
        for (const Hider& hider : hiders) {
            const long spared = hider.pixels.Within(reach).Area();
            if (hider.quad > static_cast<int>(q) && spared > most) best = &hider, most = spared;
        }
        if (best) covered[q] = window.ToFrame(best->pixels.Within(reach));
    }
}

// Fills `pieces` from the front and returns how many it set; the rest are left untouched.
int CutAround(const Quad& quad, const Rect& box, std::array<Quad, 4>& pieces) {
    const std::optional<UvMap> map = UvMap::Of(quad);
    const auto whole = [&] {
        pieces[0] = quad;
        return 1;
    };
    if (!map || !map->IsUpright()) return whole();
    const Rect uv = map->UvRect();
    const Rect cut = map->UvOf(box);
    const Rect hole{glm::max(uv.min, cut.min), glm::min(uv.max, cut.max)};
    if (hole.min.x >= hole.max.x || hole.min.y >= hole.max.y) return whole();
    // Below and above the hole across the whole width, then beside it.
    const Rect parts[] = {{uv.min, {uv.max.x, hole.min.y}},
                          {{uv.min.x, hole.max.y}, uv.max},
                          {{uv.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                          {{hole.max.x, hole.min.y}, {uv.max.x, hole.max.y}}};
    int count = 0;
    for (const Rect& part : parts) {
        // A hole that reaches an edge leaves an empty strip there, which is dropped; one that
        // takes in the whole quad leaves no pieces, and the count is 0.
        if (part.min.x < part.max.x && part.min.y < part.max.y) pieces[count++] = map->Restricted(quad, part);
    }
    return count;
}

}  // namespace engine::opengl
