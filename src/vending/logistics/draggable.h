#pragma once

#include "common/core/prelude.h"

namespace game::vending {

/// Which things answer the pointer: those of the street, or the pieces of a mini-game.
enum class InputLayer { Default, MiniGame };

struct InputLayerManager {
    static inline PerRun<InputLayer> CurrentLayer;
};

/// Something that the pointer can carry. It sits on the same object as its collider.
class IDraggable {
public:
    /// Whether it answers on the current input layer.
    virtual bool CanDrag() const = 0;
    virtual void OnBeginDrag() = 0;
    /// Every frame of the drag, with the pointer's position on the screen.
    virtual void OnDrag(Vec2 pointer) = 0;
    virtual void OnEndDrag() = 0;

protected:
    ~IDraggable() = default;
};

class IDropTarget {
public:
    virtual bool CanAcceptDrop(IDraggable& draggable, bool showWarnings) = 0;
    virtual void OnDrop(IDraggable& draggable) = 0;

protected:
    ~IDropTarget() = default;
};

}  // namespace game::vending
