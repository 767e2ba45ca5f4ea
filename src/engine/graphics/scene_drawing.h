#pragma once

#include <vector>

#include "engine/graphics/texture.h"

namespace engine {

class DrawList;

/// Replaces the list's contents with the scene as it stands: each camera's view in order of depth, then the overlays.
void DrawScene(DrawList& list);
/// What every renderer of the scene may draw, shown or hidden, with those of the renderers in use first. A texture
/// may be listed more than once.
void ListSceneTextures(std::vector<TexturePtr>& textures);

}  // namespace engine
