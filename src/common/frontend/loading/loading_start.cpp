/*
 * Loads the scene once, when the current one has been shown or the wait is over; `isLoading` stops
 * later updates from repeating it.
 */
#include "common/frontend/loading/loading_start.h"

#include "engine/graphics/scene_painter.h"
#include "engine/scene/scenes.h"

namespace game {

void LoadingStart::OnStart() {
    since = Time::RealNow();
}

void LoadingStart::OnUpdate() {
    if (isLoading || (!engine::ScenePainter::IsSceneShown() && Time::RealNow() - since < LONGEST_WAIT)) return;
    isLoading = true;
    engine::Scenes::Load(scene);
}

}  // namespace game
