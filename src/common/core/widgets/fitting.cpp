/*
 * Derives object scales from the window or the camera's view, and resets a sprite renderer's drawn
 * size.
 */
#include "common/core/widgets/fitting.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"

namespace game {
namespace {

constexpr float SEAM_OVERLAP = 0.01f;

}  // namespace

float MapFitting::FittingWidth() {
    // A window 2560 wide gives 640 / 1920, about 0.33; a narrower one than 1920 gives a negative
    // share.
    return (Screen::WindowSize().x - Screen::WIDTH) / Screen::WIDTH;
}

float MapFitting::FittingHeight() {
    return (Screen::WindowSize().y - Screen::HEIGHT) / Screen::HEIGHT;
}

void ScreenFitting::OnStart() {
    const auto* renderer = GetComponent<SpriteRenderer>();
    const Camera* camera = Camera::Main();
    if (!renderer || !renderer->sprite || !camera) return;
    const Vec2 scale = camera->WorldRect().Size() / renderer->sprite->Size();
    // Height keeps scale 1. Ratios of 2 across and 1 up give a width scale of 2.01.
    Object().SetLocalScale({std::max(scale.x + SEAM_OVERLAP, scale.y), 1, 1});
}

void SpriteDrawModeResetter::ResetSize() {
    auto* renderer = GetComponent<SpriteRenderer>();
    if (renderer && renderer->size && renderer->sprite) renderer->size = renderer->sprite->Size();
}

}  // namespace game
