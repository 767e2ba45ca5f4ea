/*
 * Brings layouts up to date, finds what lies under the pointer, and passes input to the pointer
 * router and then to the focus.
 */
#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/scene/search.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_field.h"

namespace engine {

std::vector<PointerHit> EventSystem::RaycastAll(Vec2 screenPoint) {
    // Graphics go in ahead of physics hits, so the front hit is a graphic whenever one was found.
    std::vector<PointerHit> hits = GraphicRaycaster::RaycastAll(screenPoint);
    ForEach<PhysicsRaycaster>([&](const PhysicsRaycaster& raycaster) {
        std::ranges::copy(raycaster.Raycast(screenPoint), std::back_inserter(hits));
    });
    return hits;
}

bool EventSystem::IsTyping() {
    const auto* field = Selected() ? Selected()->GetComponent<TextField>() : nullptr;
    return field && field->IsFocused();
}

void EventSystem::DispatchInput() {
    layouts.Flush();
    const std::vector<PointerHit> hits = RaycastAll(Input::PointerPosition());
    // Set before routing, so that handlers called from there read this frame's answer.
    isOverGraphic = !hits.empty() && hits.front().isGraphic;
    pointer.Route(hits.empty() ? nullptr : hits.front().object);
    focus.HandleInput();
}

void EventSystem::Settle() {
    // Fitting may resize canvases, so layouts are flushed afterwards.
    ForEach<Canvas>([](Canvas& canvas) { canvas.FitToScreen(); });
    layouts.Flush();
}

}  // namespace engine
