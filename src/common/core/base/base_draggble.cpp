/*
 * Carries an object at the pointer while it is held: `SetHeld` makes its collider a trigger and
 * its body kinematic, and undoes both on release.
 */
#include "common/core/base/base_draggble.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace game {
namespace {

PerRun<Event<bool>> draggingChanged;

}  // namespace

Event<bool>& BaseDraggble::OnDraggingChanged() {
    return *draggingChanged;
}

Collider* BaseDraggble::GetCol2D() const {
    return GetComponent<Collider>();
}

void BaseDraggble::OnUpdate() {
    if (!isMovable || !isDragging) return;
    SetPosition({Input::PointerWorld(), 0});
    if (!Input::Released()) return;
    // Listeners run before the release, so they still find `IsDragging()` true and the collider a
    // trigger.
    OnMouseUpEvent.Raise(*this);
    OnPointerUp();
}

void BaseDraggble::OnDestroy() {
    // Clears the flag before raising, so a listener that asks sees the drag as over.
    if (std::exchange(isDragging, false)) draggingChanged->Raise(false);
}

void BaseDraggble::SetHeld(bool held) {
    isDragging = held;
    if (Collider* collider = GetCol2D()) collider->isTrigger = held;
    auto* body = GetComponent<Body>();
    if (!body) return;
    if (held) body->Halt();
    body->type = held ? BodyType::Kinematic : BodyType::Dynamic;
}

}  // namespace game
