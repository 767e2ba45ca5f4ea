#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

struct PointerHit {
    GameObject* object = nullptr;
    bool isGraphic = true;  ///< False for a collider in the world.
};

/// Beside a canvas, lets the pointer hit its graphics. Nested canvases without one of their own share it.
class GraphicRaycaster : public Component {
public:
    /// The hit targets of this canvas at a point of the screen, topmost first.
    std::vector<PointerHit> Raycast(Vec2 screenPoint) const;
    /// The same over every canvas that takes the pointer.
    static std::vector<PointerHit> RaycastAll(Vec2 screenPoint);
};

/// Beside a camera, sends the interface's pointer events to the colliders it sees, behind all graphics.
class PhysicsRaycaster : public Component {
public:
    LayerMask eventMask = LayerMask::AllBut({Layer::IgnoreRaycast});

    std::vector<PointerHit> Raycast(Vec2 screenPoint) const;
};

}  // namespace engine
