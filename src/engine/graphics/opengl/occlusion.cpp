#include "engine/graphics/opengl/occlusion.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/graphics/screen.h"

namespace engine::opengl {
namespace {

/// The hiders tried against each quad, the largest. Few frames have more than a backdrop or two worth trying.
constexpr std::size_t MOST_HIDERS = 8;

/// Whole pixels, from `min` up to but not including `max`.
struct PixelBox {
    glm::ivec2 min{0};
    glm::ivec2 max{0};

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(const PixelBox& other) const {
        return glm::all(glm::lessThanEqual(min, other.min)) && glm::all(glm::lessThanEqual(other.max, max));
    }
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
    return {glm::ivec2(glm::floor(box.min - 0.5f)) + 1, glm::ivec2(glm::ceil(box.max - 0.5f))};
}

/// The box of an upright rectangle, in whichever order its corners go round.
std::optional<Rect> AsUprightRectangle(const Quad& quad) {
    const auto same = [&](int a, int b, int axis) { return quad[a].position[axis] == quad[b].position[axis]; };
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

}  // namespace

void FindHidden(const DrawList& list, const std::vector<bool>& isOpaque, const Rect& frame, std::vector<bool>& hidden) {
    const std::span<const Quad> quads = list.Quads();
    const std::span<const DrawBatch> batches = list.Batches();
    // Clips are taken from the frame as it is, but the quads go through the viewport, which is rounded.
    const Vec2 scale = frame.Size() / Screen::SIZE;
    const Rect viewport{glm::round(frame.min), glm::round(frame.max)};
    const Vec2 viewportScale = viewport.Size() / Screen::SIZE;
    const auto toWindow = [&](const Rect& box) {
        return Rect{viewport.min + box.min * viewportScale, viewport.min + box.max * viewportScale};
    };
    hidden.assign(quads.size(), false);

    std::vector<Hider> hiders;
    for (std::size_t b = 0; b < batches.size(); ++b) {
        if (!isOpaque[b]) continue;
        const PixelBox scissor = Scissor(batches[b].clip, frame, scale);
        for (int q = batches[b].firstQuad; q < batches[b].firstQuad + batches[b].quadCount; ++q) {
            const std::optional<Rect> box = AsUprightRectangle(quads[q]);
            if (!box) continue;
            const PixelBox pixels = CentresInside(toWindow(*box)).Within(scissor);
            if (!pixels.IsEmpty()) hiders.push_back({q, pixels});
        }
    }
    if (hiders.size() > MOST_HIDERS) {
        std::ranges::nth_element(hiders, hiders.begin() + MOST_HIDERS, std::greater{},
                                 [](const Hider& hider) { return hider.pixels.Area(); });
        hiders.resize(MOST_HIDERS);
    }
    if (hiders.empty()) return;

    for (const DrawBatch& batch : batches) {
        const PixelBox scissor = Scissor(batch.clip, frame, scale);
        for (int q = batch.firstQuad; q < batch.firstQuad + batch.quadCount; ++q) {
            const PixelBox reach = Touched(toWindow(Bounds(quads[q]))).Within(scissor);
            hidden[q] = std::ranges::any_of(
                hiders, [&](const Hider& hider) { return hider.quad > q && hider.pixels.Contains(reach); });
        }
    }
}

}  // namespace engine::opengl
