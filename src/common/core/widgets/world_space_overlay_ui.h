#pragma once

#include "common/core/prelude.h"
#include "engine/graphics/renderer.h"

namespace game {

/// Lifts the canvases and texts that are below its object at start above everything else in the world.
class WorldSpaceOverlayUI : public Component {
public:
    int sortingLayer = 1;

private:
    void OnStart() override {
        for (Renderer* renderer : Object().GetComponentsInChildren<Renderer>()) renderer->sortingLayer = sortingLayer;
    }
};

}  // namespace game
