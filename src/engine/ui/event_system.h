#pragma once

#include <vector>

#include "engine/base/service.h"
#include "engine/ui/focus.h"
#include "engine/ui/layout_queue.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/raycasters.h"

namespace engine {

/// The interface's module: it takes the pointer, the keys and the pad to the controls, and keeps layouts up to date.
class EventSystem : public Service<EventSystem> {
public:
    /// Whether the pointer was on a graphic that takes hits when this frame began. The world gets no press then.
    static bool IsPointerOverUI() { return Get().isOverGraphic; }
    /// The topmost graphic or collider that a raycaster sees under the pointer.
    static GameObject* HoveredObject() { return Get().pointer.Hovered(); }
    /// Everything that any raycaster finds at a point of the screen, topmost first.
    static std::vector<PointerHit> RaycastAll(Vec2 screenPoint);

    /// The control that the keys and the pad act on.
    static GameObject* Selected() { return Get().focus.Selected(); }
    static void SetSelected(GameObject* object) { Get().focus.Select(object); }
    /// Whether keys go into a text field, so that shortcuts should keep still.
    static bool IsTyping();

    /// At the start of a frame, before the world's pointer callbacks.
    void DispatchInput();
    /// After the late updates.
    void Settle();

private:
    LayoutQueue layouts;
    PointerRouter pointer;
    Focus focus;
    bool isOverGraphic = false;
};

}  // namespace engine
