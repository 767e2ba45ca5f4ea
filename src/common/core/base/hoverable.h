#pragma once

namespace game {

/// A world object that the vending simulation tells when the pointer comes to rest on its collider, and leaves it.
class IHoverable {
public:
    virtual void OnHoverEnter() = 0;
    virtual void OnHoverExit() = 0;

protected:
    ~IHoverable() = default;
};

}  // namespace game
