/*
 * Turns the pointer's position and button state into hook calls on scene objects. Each step first
 * settles what lies under the pointer, then ends an earlier press, then begins or continues one.
 * Hover and press are tracked apart, so a held press stays with its object when the pointer leaves
 * it.
 */
#include "engine/physics/world_pointer.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

void Tell(GameObject* object, void (Component::*hook)()) {
    if (!object || !object->IsActive()) return;
    // The list is a copy, so a hook may add components without disturbing the loop.
    for (Component* component : object->GetComponents<Component>()) {
        if (component->Id().IsAlive()) (component->*hook)();
    }
}

}  // namespace

GameObject* WorldPointer::ObjectAt(Vec2 screenPoint) {
    const Camera* camera = Camera::Main();
    if (!camera || !Screen::FRAME.Contains(screenPoint)) return nullptr;
    const LayerMask layers = camera->eventMask & camera->cullingMask & Physics::QUERIED_LAYERS;
    const Collider* hit = Physics::OverlapPoint(Vec2(camera->ScreenToWorld(screenPoint)), layers);
    return hit ? &hit->Object() : nullptr;
}

void WorldPointer::Step(bool blocked) {
    Hover(blocked ? nullptr : ObjectAt(Input::PointerPosition()));

    if (Input::Released()) Release();
    if (Input::Pressed()) {
        pressed = hovered;
        Tell(pressed, &Component::OnPointerDown);
        // A press and release within one frame gets its up hook here, since the release above came
        // before `pressed` was set.
        if (!Input::Held()) Release();
    } else {
        Tell(pressed, &Component::OnPointerHeld);
    }
}

void WorldPointer::Hover(GameObject* target) {
    if (hovered != target) {
        // `hovered` changes before the exit hook runs, and the next line reads it afresh.
        Tell(std::exchange(hovered, target), &Component::OnPointerExit);
        Tell(hovered, &Component::OnPointerEnter);
    }
    Tell(hovered, &Component::OnPointerOver);
}

void WorldPointer::Release() {
    Tell(std::exchange(pressed, nullptr), &Component::OnPointerUp);
}

}  // namespace engine
