#pragma once

#include "common/core/base/singletons.h"
#include "common/core/prelude.h"
#include "vending/logistics/draggable.h"

namespace game::vending {

/// Holds the one thing that the pointer is carrying.
class DragDropManager : public Singleton<DragDropManager> {
public:
    bool IsDragging() const { return currentDraggable != nullptr; }
    bool HasDraggedItem() const { return IsDragging(); }
    /// Null while nothing is carried.
    GameObject* DraggedObject() const;

    /// Refused while something else is carried.
    void StartDrag(IDraggable* draggable);
    void EndDrag();

private:
    void OnUpdate() override;

    Ref<IDraggable> currentDraggable;
};

}  // namespace game::vending
