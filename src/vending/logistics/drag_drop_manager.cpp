/*
 * Holds the one thing being dragged, and passes it the pointer's position at each update until the
 * drag ends.
 */
#include "vending/logistics/drag_drop_manager.h"

#include "engine/input/input.h"

namespace game::vending {

GameObject* DragDropManager::DraggedObject() const {
    // The cast gives null both without a drag and for a draggable that is not a Component.
    const auto* component = dynamic_cast<const Component*>(currentDraggable.Get());
    return component ? &component->Object() : nullptr;
}

void DragDropManager::StartDrag(IDraggable* draggable) {
    // The drag already running goes on untouched, and the new one is not begun.
    if (currentDraggable) {
        Log::Warning("Tried to start a new drag while another is active!");
    } else if (!draggable) {
        Log::Error("Tried to start drag with NULL draggable!");
    } else {
        currentDraggable = draggable;
        draggable->OnBeginDrag();
    }
}

void DragDropManager::EndDrag() {
    if (currentDraggable) {
        currentDraggable->OnEndDrag();
    } else {
        Log::Warning("[DragDropManager] EndDrag called but no draggable active.");
    }
    // Cleared after OnEndDrag, so that DraggedObject still answers while the drop is handled.
    currentDraggable = nullptr;
}

void DragDropManager::OnUpdate() {
    if (currentDraggable) currentDraggable->OnDrag(Input::PointerPosition());
}

}  // namespace game::vending
