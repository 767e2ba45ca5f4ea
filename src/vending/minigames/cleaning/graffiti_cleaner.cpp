/*
 * Rubs graffiti away pixel by pixel and reports how much is gone. A world point becomes a texture
 * pixel, and each painted pixel within the brush drops one step of opacity. Pixels that reach zero
 * are counted against the paint there was at the start, and passing the threshold fades out the
 * rest. InitializeTexture must run first and resets everything for a new picture.
 */
#include "vending/minigames/cleaning/graffiti_cleaner.h"

#include "common/core/extensions/ui_helper.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"

namespace game::vending {
namespace {

constexpr Vec2 MAX_PICTURE_SIZE{7, 15};
// Pixels at or below this opacity are left out of the total to clean.
constexpr float FAINTEST_PAINT = 0.1f;
constexpr float FADE_IN_DURATION = 0.1f;
constexpr float FADE_OUT_DURATION = 0.5f;

}  // namespace

void GraffitiCleaner::InitializeTexture(const Sprite& graffiti) {
    isCompleted = false;
    editableTexture = std::make_shared<Texture>(graffiti.texture->Pixels());
    graffitiRenderer->sprite = MakeSprite(editableTexture, graffiti.pixelsPerUnit);
    UIHelper::FitSpriteToSize(*graffitiRenderer, MAX_PICTURE_SIZE);
    FadePaint(1, FADE_IN_DURATION);

    pixelAlphas.clear();
    for (const Pixel pixel : editableTexture->Pixels().Data()) pixelAlphas.push_back(ToColor(pixel).a);
    totalCleanablePixels =
        static_cast<int>(std::ranges::count_if(pixelAlphas, [](float a) { return a > FAINTEST_PAINT; }));
    cleanedPixels = 0;
}

void GraffitiCleaner::EraseAtWorldPosition(Vec2 point) {
    // Rubbing bare spots or missing the picture ends here, so progress is raised only when some
    // pixel became fainter.
    if (isCompleted || !editableTexture || !RubAround(WorldToPixelCoords(point))) return;
    // With 400 pixels to clean, 300 cleared give 0.75, which meets the default threshold. The
    // minimum of 1 avoids a division by zero on very faint pictures.
    const float progress = static_cast<float>(cleanedPixels) / static_cast<float>(std::max(totalCleanablePixels, 1));
    OnProgressUpdated.Raise(progress);
    if (progress < cleanThreshold) return;

    isCompleted = true;
    OnCleanComplete.Raise();
    FadePaint(0, FADE_OUT_DURATION);
    Log::Info("[MiniGame] Graffiti Cleaned!");
}

glm::ivec2 GraffitiCleaner::WorldToPixelCoords(Vec2 point) const {
    const Vec2 local(graffitiRenderer->Object().ToLocal({point, 0}));
    // The local origin is the picture's middle, so adding a half moves the range to 0 to 1: on a
    // texture 200 pixels wide, the middle falls on 100. Flooring sends -0.3 to -1, outside the
    // picture, where truncation would give column 0.
    const Vec2 pixel = (local / *graffitiRenderer->size + 0.5f) * graffitiRenderer->sprite->PixelSize();
    return {FloorToInt(pixel.x), FloorToInt(pixel.y)};
}

float GraffitiCleaner::GetNextThreshold(float currentAlpha) const {
    // Takes the first step strictly below the current opacity, which is why the list has to run
    // from high to low. Opaque paint goes 1, 0.7, 0.4, 0.2, 0, and paint at 0.5 starts with 0.4.
    const auto next = std::ranges::find_if(eraseThresholds, [currentAlpha](float step) { return step < currentAlpha; });
    return next == eraseThresholds.end() ? 0 : *next;
}

bool GraffitiCleaner::RubAround(glm::ivec2 center) {
    const int reach = RoundToInt(brushRadius);
    bool hasRubbed = false;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Cuts the square down to a disc. The compound assignment calls RubPixel every time,
            // where a short-circuiting "or" would stop at the first painted pixel.
            if (Length(Vec2(dx, dy)) <= brushRadius) hasRubbed |= RubPixel(center + glm::ivec2(dx, dy));
        }
    }
    return hasRubbed;
}

bool GraffitiCleaner::RubPixel(glm::ivec2 pixel) {
    const int width = editableTexture->Width();
    if (pixel.x < 0 || pixel.x >= width || pixel.y < 0 || pixel.y >= editableTexture->Height()) return false;
    float& alpha = pixelAlphas[pixel.y * width + pixel.x];
    if (alpha <= 0) return false;

    alpha = GetNextThreshold(alpha);
    editableTexture->EditPixels().At(pixel.x, pixel.y).a = ToByte(alpha);
    if (alpha <= 0) ++cleanedPixels;
    return true;
}

void GraffitiCleaner::FadePaint(float alpha, float duration) {
    // A fade-in still running would otherwise compete with the fade-out.
    KillTweens(*graffitiRenderer);
    TweenFade(*graffitiRenderer, alpha, duration);
}

}  // namespace game::vending
