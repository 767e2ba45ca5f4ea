#pragma once

#include "common/core/prelude.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

/// Flips the image on its object through a list of frames while the pointer is on it.
class HoverSpriteAnimation : public Component, public IHoverHandler {
public:
    std::vector<SpritePtr> frames;
    float fps = 10;
    bool resetOnExit = true;
    bool loop = true;

private:
    void OnStart() override { ShowFrame(0); }
    void OnUpdate() override;
    void OnUiPointerEnter(const PointerEvent&) override;
    void OnUiPointerExit(const PointerEvent&) override;
    void ShowFrame(int index);

    bool isHovering = false;
    float frameTimer = 0;
    int currentFrame = 0;
};

}  // namespace game
