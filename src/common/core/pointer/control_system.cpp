/*
 * Physics steps refresh what lies under the drawn pointer, and frame updates turn button releases
 * into click events. A click therefore refers to the objects found at the latest step. Both click
 * events also lead to the object event when a world object is under the pointer.
 */
#include "common/core/pointer/control_system.h"

#include "common/core/pointer/pointer_view_controller.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/raycasters.h"

namespace game {
namespace {

constexpr float LARGEST_CLICK_MOVEMENT = 0.1f;

}  // namespace

bool ControlSystem::IsHovered(const GameObject& object) const {
    // With no interface object and no world object, the stored pointer is null and matches
    // nothing.
    return hoveredUiObjects.empty() ? hoveredObject == &object : Contains(hoveredUiObjects, &object);
}

void ControlSystem::OnStart() {
    Physics::OnStep().Subscribe(this, &ControlSystem::FindHoveredObjects);
    PrimaryMouseClicked.Subscribe(this, &ControlSystem::ReportClickedObject);
    SecondaryMouseClicked.Subscribe(this, &ControlSystem::ReportClickedObject);
}

void ControlSystem::FindHoveredObjects() {
    // The drawn pointer's position, not the raw input, so a pointer held at the screen's centre
    // hovers what is there.
    const Vec2 position = Pointer->ScreenPosition();
    const Camera* camera = Camera::Main();
    const Collider* collider = camera ? Physics::OverlapPoint(Vec2(camera->ScreenToWorld(position))) : nullptr;
    hoveredObject = collider ? &collider->Object() : nullptr;

    // Cleared before the raycaster check, so losing the raycaster leaves no old hits behind.
    hoveredUiObjects.clear();
    if (!Raycaster) return;
    for (const PointerHit& hit : Raycaster->Raycast(position)) hoveredUiObjects.emplace_back(hit.object);
}

void ControlSystem::OnUpdate() {
    if (Input::Released()) PrimaryMouseClicked.Raise();
    // The total restarts with the press, is tested on release and grows while the button is held.
    // A total of 0.09 in either direction still makes a click; 0.1 does not.
    if (Input::Pressed(PointerButton::Secondary)) totalRotationAmount = 0;
    if (Input::Released(PointerButton::Secondary) && std::abs(totalRotationAmount) < LARGEST_CLICK_MOVEMENT) {
        SecondaryMouseClicked.Raise();
    }
    if (Input::Held(PointerButton::Secondary)) {
        totalRotationAmount += Input::Axis(InputAxis::MouseX) - Input::Axis(InputAxis::MouseY);
    }
}

// Serves both buttons. It looks at the world object alone; precedence of the interface is applied
// in `IsHovered`.
void ControlSystem::ReportClickedObject() {
    if (hoveredObject) ObjectPrimaryClicked.Raise(*hoveredObject);
}

}  // namespace game
