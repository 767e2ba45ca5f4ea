/*
 * Enabling an object that carries a Label starts a routine that rebuilds the parent's layout, or
 * the object's own without a parent.
 */
#include "restaurant/day/tasks/refresh_needed_text.h"

#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace game {

void RefreshNeededText::OnEnable() {
    if (GetComponent<Label>()) RepeatStart();
}

Routine RefreshNeededText::RebuildAtEndOfFrame() {
    co_await EndOfFrame();
    RebuildLayout(Object().Parent() ? *Object().Parent() : Object());
}

}  // namespace game
