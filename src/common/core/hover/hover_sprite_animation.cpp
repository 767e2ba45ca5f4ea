/*
 * Entry restarts the animation at the first frame, updates advance it by elapsed time, and exit
 * stops it. Both paths change the picture through one method, which also records the current
 * frame.
 */
#include "common/core/hover/hover_sprite_animation.h"

#include "engine/ui/image.h"

namespace game {

void HoverSpriteAnimation::OnUiPointerEnter(const PointerEvent&) {
    isHovering = true;
    frameTimer = 0;
    ShowFrame(0);
}

void HoverSpriteAnimation::OnUiPointerExit(const PointerEvent&) {
    isHovering = false;
    if (resetOnExit) ShowFrame(0);
}

void HoverSpriteAnimation::OnUpdate() {
    // A single frame has nothing to flip to.
    if (!isHovering || frames.size() < 2) return;
    frameTimer += Time::Delta();
    if (frameTimer < 1 / fps) return;
    // The remainder is kept so the average rate holds: at 10 frames a second, a timer of 0.13
    // leaves 0.03. One update advances one frame at most.
    frameTimer -= 1 / fps;
    const int next = currentFrame + 1;
    // With three frames, the index after 2 is 0 when looping and stays 2 otherwise.
    ShowFrame(loop ? next % Count(frames) : std::min(next, Count(frames) - 1));
}

void HoverSpriteAnimation::ShowFrame(int index) {
    currentFrame = index;
    // A missing image or an empty list leaves the picture alone.
    if (auto* image = GetComponent<Image>(); image && HasIndex(frames, index)) image->SetSprite(frames[index]);
}

}  // namespace game
