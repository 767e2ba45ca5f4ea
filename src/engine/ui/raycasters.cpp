/*
 * Finds what lies under a screen point, among the graphics of canvases and among colliders. For
 * graphics, the point is carried into each canvas's world, the canvases reached are sorted by
 * stacking, and their trees are searched one after another into a single list. The order of that
 * list is the result's order, so "topmost first" rests on both the sort and the walk. Colliders
 * come from one overlap query through the camera and are marked as not graphic.
 */
#include "engine/ui/raycasters.h"

#include <tuple>

#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "engine/scene/search.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

/// Looks for the hit targets of one canvas at a point of its world.
struct TreeSearch {
    const Canvas& canvas;
    Vec2 point;
    std::vector<PointerHit>& hits;

    void Visit(GameObject& object, GroupState state) const {
        const auto* rect = object.GetComponent<RectTransform>();
        const RectTransform::Parts parts = rect ? rect->parts : RectTransform::Parts();
        if (!canvas.Owns(parts)) return;
        state = state.Under(parts.group);
        // A group further down may ignore its parents and take hits again, so a blocked subtree is
        // skipped only when it holds no such group.
        if (!state.blocksRaycasts && !CanvasGroup::AnyIgnoresParentsWithin(object)) return;
        if (parts.mask && !PointWithin(*rect)) return;

        // Later siblings count as lying over earlier ones, and children over their parent, so the
        // walk runs backwards and the object adds itself last.
        for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
            if ((*child)->IsActiveSelf()) Visit(**child, state);
        }
        if (!state.blocksRaycasts || !parts.graphic || !parts.graphic->raycastTarget) return;
        const std::optional<Vec2> local = PointWithin(*rect);
        if (local && parts.graphic->IsSolidAt(*local, rect->LocalRect())) hits.push_back({&object});
    }

    std::optional<Vec2> PointWithin(const RectTransform& rect) const {
        const Affine& toWorld = rect.Object().LocalToWorld();
        const Vec2 local = toWorld.Inverse().Apply(point);
        // A transform scaled to nothing has no inverse, so a zero determinant discards the point
        // worked out above.
        if (toWorld.Determinant() == 0 || !rect.LocalRect().Contains(local)) return {};
        return local;
    }
};

/// Grows towards the viewer.
auto StackingOf(const Canvas& canvas) {
    // Compared from left to right: an overlay canvas of order 0 still beats a camera's canvas of
    // order 100. The z is negated because smaller is nearer, so -5 counts as 5 and wins over 0.
    const Camera* camera = canvas.ViewCamera();
    return std::tuple(canvas.IsOverlay(), camera ? camera->depth : 0, canvas.sortingLayer, canvas.sortingOrder,
                      -canvas.Position().z);
}

/// The hits on the canvases of one raycaster, or of all enabled ones for null.
std::vector<PointerHit> RaycastCanvases(Vec2 screenPoint, const GraphicRaycaster* only) {
    std::vector<std::pair<const Canvas*, Vec2>> reached;
    ForEach<Canvas>([&](const Canvas& canvas) {
        // The nearest raycaster decides alone; if it is disabled, an enabled one further up does
        // not stand in.
        const auto* raycaster = canvas.Object().GetComponentInParent<GraphicRaycaster>();
        if (!raycaster || !raycaster->IsEnabled() || (only && raycaster != only)) return;
        const Vec2 point = canvas.WorldToScreen().Inverse().Apply(screenPoint);
        if (canvas.Bounds().Contains(point) && canvas.SortsByItself() && canvas.IsShown()) {
            reached.emplace_back(&canvas, point);
        }
    });
    std::ranges::stable_sort(reached, {}, [](const auto& entry) { return StackingOf(*entry.first); });

    std::vector<PointerHit> hits;
    for (auto entry = reached.rbegin(); entry != reached.rend(); ++entry) {
        const auto& [canvas, point] = *entry;
        TreeSearch{*canvas, point, hits}.Visit(canvas->Object(), GroupState::Above(canvas->Object()));
    }
    return hits;
}

}  // namespace

std::vector<PointerHit> GraphicRaycaster::Raycast(Vec2 screenPoint) const {
    return RaycastCanvases(screenPoint, this);
}

std::vector<PointerHit> GraphicRaycaster::RaycastAll(Vec2 screenPoint) {
    return RaycastCanvases(screenPoint, nullptr);
}

std::vector<PointerHit> PhysicsRaycaster::Raycast(Vec2 screenPoint) const {
    std::vector<PointerHit> hits;
    const auto* camera = GetComponent<Camera>();
    if (!IsEnabled() || !camera || !camera->ScreenRect().Contains(screenPoint)) return hits;

    const Vec2 point(camera->ScreenToWorld(screenPoint));
    // A collider's layer must be in both masks, so what the camera does not draw cannot be hit.
    for (const Collider* collider : Physics::OverlapPointAll(point, eventMask & camera->cullingMask)) {
        hits.push_back({&collider->Object(), false});
    }
    return hits;
}

}  // namespace engine
