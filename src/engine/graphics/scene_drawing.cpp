#include "engine/graphics/scene_drawing.h"

#include <algorithm>
#include <tuple>

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/scene/search.h"

namespace engine {
namespace {

struct QueuedRenderer {
    int layer;
    int order;
    float nearness;
    Renderer* renderer;

    bool operator<(const QueuedRenderer& other) const {
        return std::tie(layer, order, nearness) < std::tie(other.layer, other.order, other.nearness);
    }
};

template <class Test>
void DrawInOrder(DrawList& list, Test belongs) {
    std::vector<QueuedRenderer> queue;
    ForEach<Renderer>([&](Renderer& renderer) {
        const Component& component = renderer.AsComponent();
        if (!component.IsActiveAndEnabled() || !belongs(renderer)) return;
        queue.push_back({renderer.sortingLayer, renderer.sortingOrder, -component.Position().z, &renderer});
    });
    std::stable_sort(queue.begin(), queue.end());

    for (const QueuedRenderer& queued : queue) {
        list.SetTransform(queued.renderer->AsComponent().Object().LocalToWorld());
        queued.renderer->Draw(list);
    }
}

void DrawView(DrawList& list, const Camera& camera) {
    const Rect seen = camera.WorldRect();
    list.BeginView(camera.WorldToScreenTransform(), camera.ScreenRect());
    if (camera.background) list.AddRect(seen, *camera.background);
    DrawInOrder(list,
                [&](const Renderer& renderer) { return camera.Draws(renderer) && renderer.Bounds().Overlaps(seen); });
}

}  // namespace

void DrawScene(DrawList& list) {
    list.Clear();
    for (const Camera* camera : Camera::AllByDepth()) DrawView(list, *camera);
    list.BeginView({}, Screen::FRAME);
    DrawInOrder(list, [](const Renderer& renderer) { return renderer.IsOverlay(); });
}

}  // namespace engine
