/*
 * Converts points and rectangles between the world, the screen frame and a camera's own view, and
 * decides which camera draws a renderer. The conversions derive from the camera's position,
 * viewport and orthographicSize on every call, so nothing needs refreshing when those change.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/scene/search.h"

namespace engine {

Camera* Camera::Main() {
    Camera* lowest = nullptr;
    ForEach<Camera>([&lowest](Camera& camera) {
        // The strict comparison keeps the first camera found when depths are equal.
        if (camera.IsEnabled() && (!lowest || camera.depth < lowest->depth)) lowest = &camera;
    });
    return lowest;
}

std::vector<Camera*> Camera::AllByDepth() {
    std::vector<Camera*> cameras = FindAll<Camera>();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->IsEnabled(); });
    // Stable, so cameras of equal depth keep the order in which they were found.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Vec3 Camera::ScreenToWorld(Vec2 screenPoint) const {
    // The exact inverse of WorldToScreen; a change to one needs the same change in the other.
    return {Vec2(Position()) + (screenPoint - ScreenRect().Center()) / PixelsPerUnit(), 0};
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
    return ScreenRect().Center() + (worldPoint - Vec2(Position())) * PixelsPerUnit();
}

Vec3 Camera::ViewportToWorld(Vec2 viewportPoint) const {
    const Rect seen = WorldRect();
    return {seen.min + viewportPoint * seen.Size(), 0};
}

Vec2 Camera::WorldToViewport(Vec3 worldPoint) const {
    const Rect seen = WorldRect();
    return (Vec2(worldPoint) - seen.min) / seen.Size();
}

Affine Camera::WorldToScreenTransform() const {
    const float scale = PixelsPerUnit();
    // The view never rotates, so a uniform scale and the place where the world's origin shows are
    // enough.
    return {{scale, 0}, {0, scale}, WorldToScreen(Vec2(0))};
}

Rect Camera::ScreenRect() const {
    return {viewport.min * Screen::SIZE, viewport.max * Screen::SIZE};
}

Rect Camera::WorldRect() const {
    return Rect::Around(Vec2(Position()), Vec2(Aspect(), 1) * (2 * orthographicSize));
}

float Camera::Aspect() const {
    return ScreenRect().Width() / ScreenRect().Height();
}

float Camera::PixelsPerUnit() const {
    // A full viewport 1080 high with an orthographicSize of 5 gives 1080 / 10 = 108. The size must
    // not be 0.
    return ScreenRect().Height() / (2 * orthographicSize);
}

bool Camera::Draws(const Renderer& renderer) const {
    if (renderer.IsOverlay()) return false;
    const Camera* only = renderer.OnlyCamera();
    // A renderer tied to one camera ignores the culling mask, even that camera's own.
    return only ? only == this : cullingMask.Has(renderer.AsComponent().Object().GetLayer());
}

std::optional<Rect> FindOnScreen(const Renderer& renderer, const Rect& worldRect) {
    std::optional<Rect> found;
    if (renderer.IsOverlay() && worldRect.Overlaps(Screen::FRAME)) found = worldRect;
    for (const Camera* camera : Camera::AllByDepth()) {
        if (camera->Draws(renderer) && worldRect.Overlaps(camera->WorldRect())) {
            // Cameras come lowest depth first, so a later match overwrites an earlier one and the
            // topmost wins.
            found = camera->WorldToScreenTransform().Apply(worldRect);
        }
    }
    return found;
}

}  // namespace engine
