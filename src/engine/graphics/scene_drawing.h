#pragma once

#include <vector>

#include "engine/graphics/texture.h"

namespace engine {

class DrawList;

/// Replaces the list's contents with the scene as it stands: each camera's view in order of depth, then the overlays.
void DrawScene(DrawList& list);
/// What every renderer of the scene may draw, shown or hidden: first those of the renderers in use, the nearest to a
/// camera's view first, so that what a short move of the camera would show comes before what lies far off. Those that
/// a `ReadAhead` names come after what is in view. A texture may be listed more than once.
void ListSceneTextures(std::vector<TexturePtr>& textures);

}  // namespace engine
