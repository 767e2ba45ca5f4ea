#pragma once

#include "engine/base/math.h"

namespace engine {

class Component;
class DrawList;

/// A component that fills its object's rectangle with something to see. An object has one at most.
class Graphic {
public:
    /// Whether it takes the pointer, however transparent it is, and hides it from what lies behind.
    bool raycastTarget = false;

    /// `opacity` is that of the groups above it.
    virtual void DrawIn(DrawList& list, const Rect& rect, float opacity) const = 0;
    /// Whether a point within the rectangle counts as a hit.
    virtual bool IsSolidAt(Vec2 /*point*/, const Rect& /*rect*/) const { return true; }

protected:
    ~Graphic() = default;

    /// For the enable and disable hooks.
    void SetDrawn(Component& self, bool drawn);
};

}  // namespace engine
