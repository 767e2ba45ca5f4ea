#pragma once

#include <array>
#include <vector>

#include "engine/ui/pointer_handlers.h"

namespace engine {

/// Turns the pointer's state, frame by frame, into calls of the pointer handlers.
class PointerRouter {
public:
    /// `hit` is the topmost object under the pointer, or null.
    void Route(GameObject* hit);
    GameObject* Hovered() const { return hovered.empty() ? nullptr : hovered.front().Get(); }

private:
    /// One button, from going down to coming up.
    struct Press {
        bool isDown = false;
        bool isDragging = false;
        Vec2 start{0};
        Ref<GameObject> pressed;
        Ref<GameObject> clicked;
        Ref<GameObject> dragged;
    };

    void Hover(const PointerEvent& event);
    static void Follow(Press& press, PointerEvent event);
    static void Begin(Press& press, PointerEvent& event);
    static void Drag(Press& press, const PointerEvent& event);
    static void End(Press& press, const PointerEvent& event);

    std::vector<Ref<GameObject>> hovered;  ///< The hit object and its ancestors, upwards.
    std::array<Press, static_cast<std::size_t>(PointerButton::Count)> presses;
};

}  // namespace engine
