/*
 * Keeps one tinted sprite above a vessel as a hint of where to pour. Build creates it from the
 * settings, with a drawn stream as the fallback picture, and leaves it hidden. Show and Hide then
 * only switch and tint that sprite, so Build has to come first.
 */
#include "restaurant/stations/shared/pour_preview.h"

#include "common/core/world/soft_sprites.h"
#include "engine/graphics/sprite_renderer.h"

namespace game {

void PourPreview::Build(GameObject& vessel, const PourPreviewSettings& settings, const StreamShape& stream,
                        int sortingOrder) {
    const SpritePtr sprite = settings.pourPreviewSprite ? settings.pourPreviewSprite : MakeStreamSprite(stream);
    renderer = AddSprite(vessel, "PourPreview", sprite, {}, sortingOrder);
    renderer->Object().SetLocalPosition(settings.pourPreviewOffset);
    renderer->Object().SetLocalScale(settings.pourPreviewScale);
    Hide();
}

void PourPreview::Destroy() {
    if (renderer) renderer->Object().DestroyNow();
}

void PourPreview::Show(const PourPreviewSettings& settings, bool opaque) {
    const float alpha = opaque ? settings.pourPreviewAlphaOpaque : settings.pourPreviewAlphaTransparent;
    SetActive(renderer, true);
    SetTint(renderer, settings.pourPreviewColor.WithAlpha(alpha));
}

void PourPreview::Hide() {
    SetActive(renderer, false);
}

// Reading the built sprite lets the point follow the vessel's own transform. Without it the offset
// is added in world space.
Vec3 PourPreview::PourPoint(const GameObject& vessel, const PourPreviewSettings& settings) const {
    return renderer ? renderer->Position() : vessel.Position() + settings.pourPreviewOffset;
}

}  // namespace game
