#pragma once

namespace engine {

class DrawList;

/// Replaces the list's contents with the scene as it stands: each camera's view in order of depth, then the overlays.
void DrawScene(DrawList& list);

}  // namespace engine
