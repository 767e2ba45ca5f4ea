#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

/// An area of an object that the pointer, queries, triggers and bodies can meet. It follows the object's position,
/// rotation and scale at once, and `SetEnabled(false)` takes it out of everything at once. Its settings can be changed
/// at any time. Triggers need no `Body` on either side.
class Collider : public Component {
public:
    Vec2 offset;             ///< In the object's space.
    bool isTrigger = false;  ///< Reports overlaps, and stops no body.

    virtual Shape WorldShape() const = 0;
    /// The upright world rectangle around it.
    Rect Bounds() const { return WorldShape().Bounds(); }
    /// False while it is switched off.
    bool Contains(Vec2 worldPoint) const { return IsActiveAndEnabled() && WorldShape().Contains(worldPoint); }

protected:
    /// The sprite on the same object, in the object's space; a unit square if there is none.
    Rect SpriteBounds() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// `AddComponent<BoxCollider>()` fits the object's sprite; `AddComponent<BoxCollider>(Vec2(2, 1))` has that size.
class BoxCollider final : public Collider {
public:
    Vec2 size;  ///< Left at zero, it is fitted on creation.

    explicit BoxCollider(Vec2 boxSize = {}, Vec2 boxOffset = {}) : size(boxSize) { offset = boxOffset; }

    /// Takes the size and offset of the sprite that the object shows now.
    void FitToSprite();
    Shape WorldShape() const override;

private:
    void OnCreate() override;
};

class CircleCollider final : public Collider {
public:
    float radius;  ///< Left at zero, it is fitted to the object's sprite on creation.

    explicit CircleCollider(float circleRadius = 0, Vec2 circleOffset = {}) : radius(circleRadius) {
        offset = circleOffset;
    }

    Shape WorldShape() const override;

private:
    void OnCreate() override;
};

/// Adds a box trigger, fitted to the object's sprite unless a size is given.
BoxCollider& AddTrigger(GameObject& object, Vec2 size = {}, Vec2 offset = {});

/// Switches the object's collider, if it has one.
inline void SetColliderEnabled(const GameObject& object, bool isEnabled) {
    if (auto* collider = object.GetComponent<Collider>()) collider->SetEnabled(isEnabled);
}

}  // namespace engine
