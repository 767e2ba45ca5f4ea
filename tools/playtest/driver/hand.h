#pragma once

#include <memory>

#include "engine/input/input.h"

namespace playtest {

/// Works one kind of device, by sending the engine the events that the real one would.
class Hand {
public:
    static std::unique_ptr<Hand> For(engine::PointerDevice device);
    virtual ~Hand() = default;

    /// Where it points, which for a lifted finger the game cannot know.
    virtual engine::Vec2 Position() const { return engine::Input::PointerPosition(); }
    /// Heads for a point during the next frame. A stick may need several to get there.
    virtual void Steer(engine::Vec2 point) = 0;
    virtual void Rest() {}
    virtual void SetButton(engine::PointerButton button, bool down) = 0;
    virtual void SetKey(engine::Key key, bool down);
};

}  // namespace playtest
