#pragma once

#include "engine/base/service.h"
#include "engine/scene/component.h"

namespace engine {

/// Runs the pointer hooks of the object whose collider is frontmost under the pointer, on the layers that the main
/// camera both shows and has in its event mask.
class WorldPointer : public Service<WorldPointer> {
public:
    /// The object that a press at this point of the frame would reach, if the interface let it pass.
    static GameObject* ObjectAt(Vec2 screenPoint);

    /// `blocked`: an interface element lies under the pointer. A press that is already held goes on regardless.
    void Step(bool blocked);

private:
    void Hover(GameObject* target);
    void Release();

    Ref<GameObject> hovered;
    Ref<GameObject> pressed;
};

}  // namespace engine
