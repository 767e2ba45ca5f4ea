/*
 * Enters colliders with Physics while they are enabled, and turns their settings into world
 * shapes. A shape is worked out from the object's pose at each call, so a moved object needs no
 * notice to its collider.
 */
#include "engine/physics/collider.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/physics.h"

namespace engine {

Rect Collider::SpriteBounds() const {
    const auto* renderer = GetComponent<SpriteRenderer>();
    return renderer && renderer->sprite ? renderer->LocalBounds() : Rect::Around({}, Vec2(1));
}

void Collider::OnEnable() {
    Physics::Get().Add(*this);
}

void Collider::OnDisable() {
    Physics::Get().Remove(*this);
}

void BoxCollider::OnCreate() {
    // Fitting replaces the offset as well as the size.
    if (size == Vec2()) FitToSprite();
}

void BoxCollider::FitToSprite() {
    const Rect bounds = SpriteBounds();
    size = bounds.Size();
    offset = bounds.Center();
}

Shape BoxCollider::WorldShape() const {
    const Affine& pose = Object().LocalToWorld();
    const Vec2 scale(Length(pose.xAxis), Length(pose.yAxis));
    // Size (2, 1) at scale (3, 1) gives half size (3, 0.5). An x scale of zero has no direction to
    // divide out, so the world's x axis stands in.
    return {pose.Apply(offset), scale.x > 0 ? pose.xAxis / scale.x : Vec2(1, 0), glm::abs(size) * scale * 0.5f};
}

void CircleCollider::OnCreate() {
    if (radius != 0) return;
    const Rect bounds = SpriteBounds();
    radius = std::max(bounds.Width(), bounds.Height()) / 2;
    offset = bounds.Center();
}

Shape CircleCollider::WorldShape() const {
    const Affine& pose = Object().LocalToWorld();
    // A circle cannot become an ellipse, so the larger scale counts: radius 1 at scale (2, 3)
    // gives 3.
    return Shape::Circle(pose.Apply(offset), radius * std::max(Length(pose.xAxis), Length(pose.yAxis)));
}

BoxCollider& AddTrigger(GameObject& object, Vec2 size, Vec2 offset) {
    auto& trigger = object.AddComponent<BoxCollider>(size, offset);
    trigger.isTrigger = true;
    return trigger;
}

}  // namespace engine
