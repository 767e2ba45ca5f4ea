#pragma once

#include <vector>

#include "engine/graphics/texture.h"

namespace engine {

class DrawList;
class Renderer;

/// Replaces the list's contents with the scene as it stands: each camera's view in order of depth, then the overlays,
/// without `leftOut` if one is given, as what a cover hides would show.
void DrawScene(DrawList& list, const Renderer* leftOut = nullptr);
/// What every renderer of the scene may draw, shown or hidden, nearest to what the cameras show first, in two lists.
/// One step away: what is in view, then what each `ReadAhead` names as one step away, its textures, views and places.
/// Later: what each `ReadAhead` names for later, then what a move of the camera by up to a view would show, then what
/// is switched off, then what lies further off. A texture may be listed more than once.
void ListSceneTextures(std::vector<TexturePtr>& stepAway, std::vector<TexturePtr>& later);

}  // namespace engine
