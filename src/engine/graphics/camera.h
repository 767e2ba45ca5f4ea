#pragma once

#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Renderer;

/// An upright orthographic view of the world, centred on its object.
/// Screen points lie in the 1920 x 1080 frame, y up; viewport points run from 0 to 1 across the camera's own view.
class Camera : public Component {
public:
    float orthographicSize = 5;                ///< Half the height of what it sees, in world units.
    int depth = 0;                             ///< Cameras draw from the lowest depth up.
    Rect viewport{{0, 0}, {1, 1}};             ///< Its share of the frame.
    LayerMask cullingMask = LayerMask::All();  ///< The layers that it draws.
    LayerMask eventMask = LayerMask::All();    ///< The layers whose colliders get pointer callbacks.
    std::optional<Color> background;           ///< Without one, lower cameras show through.

    /// The enabled camera of the lowest depth.
    static Camera* Main();
    /// The enabled cameras, in the order they draw.
    static std::vector<Camera*> AllByDepth();

    /// The point on the plane z = 0.
    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;
    Vec2 WorldToScreen(Vec3 worldPoint) const { return WorldToScreen(Vec2(worldPoint)); }
    Vec3 ViewportToWorld(Vec2 viewportPoint) const;
    Vec2 WorldToViewport(Vec3 worldPoint) const;
    Affine WorldToScreenTransform() const;

    /// Its viewport, in screen points.
    Rect ScreenRect() const;
    /// The part of the world that it sees.
    Rect WorldRect() const;
    float Aspect() const;
    float PixelsPerUnit() const;

    /// Whether the renderer is this camera's to draw, wherever it lies.
    bool Draws(const Renderer& renderer) const;
};

/// Where a rectangle of a renderer's world shows on the screen, through the topmost camera that sees any of it.
std::optional<Rect> FindOnScreen(const Renderer& renderer, const Rect& worldRect);

}  // namespace engine
