/*
 * Remembers the main camera's event mask at start, then chooses each frame between that mask and a
 * default-constructed one.
 */
#include "common/core/widgets/ui_raycast_blocker.h"

#include "engine/graphics/camera.h"
#include "engine/ui/event_system.h"

namespace game {

void UIRaycastBlocker::OnStart() {
    mainCam = Camera::Main();
    if (mainCam) defaultEventMask = mainCam->eventMask;
}

void UIRaycastBlocker::OnUpdate() {
    // Written on every update, so a mask set elsewhere lasts only until the next one.
    if (mainCam) mainCam->eventMask = EventSystem::IsPointerOverUI() ? LayerMask() : defaultEventMask;
}

}  // namespace game
