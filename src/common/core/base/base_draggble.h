#pragma once

#include "common/core/base/base_object.h"

namespace game {

/// A physical object that the pointer can pick up and let fall. The name, "draggable", keeps its old spelling.
class BaseDraggble : public BaseObject {
public:
    bool isMovable = true;
    Event<BaseObject&> OnMouseUpEvent;

    /// Raised only when an object is destroyed in mid-drag.
    static Event<bool>& OnDraggingChanged();

    bool IsDragging() const { return isDragging; }
    Collider* GetCol2D() const;

    void OnPointerDown() override { SetHeld(true); }
    void OnPointerUp() override { SetHeld(false); }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void SetHeld(bool held);

    bool isDragging = false;
};

}  // namespace game
