#include "engine/graphics/scene_drawing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/read_ahead.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/search.h"

namespace engine {
namespace {

/// Turns a number into an unsigned one that sorts the same way, so that keys can be sorted digit by digit.
std::uint32_t SortableBits(int value) {
    return static_cast<std::uint32_t>(value) ^ 0x8000'0000u;
}

std::uint32_t SortableBits(float value) {
    // Adding zero turns -0 into +0: the two compare equal, so they must sort together.
    const auto bits = std::bit_cast<std::uint32_t>(value + 0.f);
    return bits & 0x8000'0000u ? ~bits : bits | 0x8000'0000u;
}

/// A renderer to draw, and its place in the drawing order: layer, then order, then nearness, most significant first.
struct QueuedRenderer {
    std::array<std::uint32_t, 3> key;
    Renderer* renderer;
    const GameObject* object;
};

constexpr int DIGIT_BITS = 8;
constexpr int DIGITS_PER_WORD = 32 / DIGIT_BITS;
constexpr int KEY_DIGITS = 3 * DIGITS_PER_WORD;
constexpr std::uint32_t DIGIT_VALUES = 1u << DIGIT_BITS;

/// Digit 0 is the least significant.
std::uint32_t Digit(const std::array<std::uint32_t, 3>& key, int digit) {
    const std::uint32_t word = key[2 - digit / DIGITS_PER_WORD];
    return (word >> (digit % DIGITS_PER_WORD * DIGIT_BITS)) & (DIGIT_VALUES - 1);
}

/// Sorts by key and keeps the queue's order among equal keys, as a stable comparison sort would, but in time that
/// grows only with the length: a radix sort from the least significant digit up. A scene has thousands of renderers
/// and few distinct layers and orders, so the digits that every key shares are found first and skipped.
void SortForDrawing(std::vector<QueuedRenderer>& queue, std::vector<QueuedRenderer>& scratch) {
    if (queue.size() < 2) return;
    std::array<std::uint32_t, 3> differing{};  // The bits in which some key differs from the first.
    for (const QueuedRenderer& queued : queue) {
        for (std::size_t word = 0; word < differing.size(); ++word) {
            differing[word] |= queued.key[word] ^ queue.front().key[word];
        }
    }

    scratch.resize(queue.size());
    for (int digit = 0; digit < KEY_DIGITS; ++digit) {
        if (Digit(differing, digit) == 0) continue;
        std::array<std::uint32_t, DIGIT_VALUES> next{};
        for (const QueuedRenderer& queued : queue) ++next[Digit(queued.key, digit)];
        std::exclusive_scan(next.begin(), next.end(), next.begin(), 0u);
        for (const QueuedRenderer& queued : queue) scratch[next[Digit(queued.key, digit)]++] = queued;
        queue.swap(scratch);
    }
}

/// Renderers are drawn in sorted order, which hops about in memory, and drawing one takes too long for the processor
/// to look ahead to the next by itself. The queue knows where they are, so it asks for them a few renderers early.
constexpr std::size_t FETCH_AHEAD = 4;
constexpr std::size_t CACHE_LINE = 64;

void Prefetch(const QueuedRenderer& queued) {
    const auto* object = reinterpret_cast<const char*>(queued.object);
    for (std::size_t offset = 0; offset < sizeof(GameObject); offset += CACHE_LINE) __builtin_prefetch(object + offset);
    __builtin_prefetch(queued.renderer);
}

/// Kept from view to view and frame to frame, so that drawing needs no new memory once the scene has settled.
struct DrawQueue {
    std::vector<QueuedRenderer> renderers;
    std::vector<QueuedRenderer> scratch;
};

DrawQueue spareQueue;

template <class Test>
void DrawInOrder(DrawList& list, Test belongs) {
    // Taken out while in use, in case a renderer draws a scene of its own.
    DrawQueue queue = std::exchange(spareQueue, {});
    queue.renderers.clear();
    ForEach<Renderer>([&](Renderer& renderer) {
        const Component& component = renderer.AsComponent();
        if (!component.IsActiveAndEnabled() || !belongs(renderer)) return;
        const std::array key{SortableBits(renderer.sortingLayer), SortableBits(renderer.sortingOrder),
                             SortableBits(-component.Position().z)};
        queue.renderers.push_back({key, &renderer, &component.Object()});
    });
    SortForDrawing(queue.renderers, queue.scratch);

    const std::vector<QueuedRenderer>& renderers = queue.renderers;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (i + FETCH_AHEAD < renderers.size()) Prefetch(renderers[i + FETCH_AHEAD]);
        list.SetTransform(renderers[i].object->LocalToWorld());
        renderers[i].renderer->Draw(list);
    }
    spareQueue = std::move(queue);
}

void DrawView(DrawList& list, const Camera& camera, const Renderer* leftOut) {
    const Rect seen = camera.WorldRect();
    list.BeginView(camera.WorldToScreenTransform(), camera.ScreenRect());
    if (camera.background) list.AddRect(seen, *camera.background);
    DrawInOrder(list, [&](const Renderer& renderer) {
        return &renderer != leftOut && camera.Draws(renderer) && renderer.Bounds().Overlaps(seen);
    });
}

/// How far apart two rectangles are: 0 when they overlap.
float Gap(const Rect& a, const Rect& b) {
    return glm::length(glm::max(glm::max(a.min - b.max, b.min - a.max), Vec2(0)));
}

/// How far the renderer is from the view of the nearest camera that draws it, in widths of that view: 0 while it is
/// in view, and more the further the camera would have to move to show it. An overlay is always in view.
float ViewsAway(const Renderer& renderer, const std::vector<Camera*>& cameras) {
    if (renderer.IsOverlay()) return 0;
    float nearest = std::numeric_limits<float>::infinity();
    for (const Camera* camera : cameras) {
        const Rect seen = camera->WorldRect();
        if (camera->Draws(renderer)) nearest = std::min(nearest, Gap(seen, renderer.Bounds()) / seen.Width());
    }
    return nearest;
}

}  // namespace

void DrawScene(DrawList& list, const Renderer* leftOut) {
    list.Clear();
    for (const Camera* camera : Camera::AllByDepth()) DrawView(list, *camera, leftOut);
    list.BeginView({}, Screen::FRAME);
    DrawInOrder(list, [leftOut](const Renderer& renderer) { return &renderer != leftOut && renderer.IsOverlay(); });
}

void ListSceneTextures(std::vector<TexturePtr>& stepAway, std::vector<TexturePtr>& later) {
    stepAway.clear();
    later.clear();
    std::vector<std::pair<float, const Renderer*>> inUse;
    const std::vector<Camera*> cameras = Camera::AllByDepth();
    ForEach<Renderer>([&](const Renderer& renderer) {
        if (renderer.AsComponent().IsActiveAndEnabled()) inUse.emplace_back(ViewsAway(renderer, cameras), &renderer);
    });
    std::ranges::stable_sort(inUse, {}, &std::pair<float, const Renderer*>::first);
    auto renderer = inUse.begin();
    const auto listUpTo = [&](float viewsAway, std::vector<TexturePtr>& textures) {
        for (; renderer != inUse.end() && renderer->first <= viewsAway; ++renderer)
            renderer->second->ListTextures(textures);
    };
    listUpTo(0, stepAway);
    ForEach<ReadAhead>([&](const ReadAhead& named) {
        if (!named.IsEnabled()) return;
        stepAway.insert(stepAway.end(), named.StepAway().begin(), named.StepAway().end());
        for (const GameObject* view : named.Views()) {
            if (!view) continue;
            // A part of what a renderer draws, such as a panel of a canvas, comes with the rest of it.
            const std::vector<Renderer*> within = view->GetComponentsInChildren<Renderer>(Include::Inactive);
            if (within.empty()) {
                if (const Renderer* whole = view->GetComponentInParent<Renderer>()) whole->ListTextures(stepAway);
            }
            for (const Renderer* shown : within) shown->ListTextures(stepAway);
        }
        for (const Rect& place : named.Places()) {
            for (const auto& [viewsAway, shown] : inUse) {
                const bool isDrawn = std::ranges::any_of(cameras, [&](const Camera* camera) {
                    return camera->Draws(*shown) && shown->Bounds().Overlaps(place);
                });
                if (isDrawn) shown->ListTextures(stepAway);
            }
        }
    });
    ForEach<ReadAhead>([&](const ReadAhead& named) {
        if (named.IsEnabled()) later.insert(later.end(), named.Later().begin(), named.Later().end());
    });
    listUpTo(1, later);
    // A panel switched off is likely a step away too, a press of a button.
    ForEach<Renderer>(
        [&](const Renderer& off) {
            if (!off.AsComponent().IsActiveAndEnabled()) off.ListTextures(later);
        },
        Include::Inactive);
    listUpTo(std::numeric_limits<float>::infinity(), later);
}

}  // namespace engine
