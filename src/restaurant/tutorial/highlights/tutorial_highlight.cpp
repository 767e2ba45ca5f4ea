/*
 * Draws a pulsing glow around the object that the marker hangs under, and takes the marker away
 * when that object is pressed. The start settles the glow's shape: a sprite already on the
 * renderer is kept, else the target's first picture is outlined, else a rounded frame is laid
 * around its bounds. After that each update sets the alpha and looks for a press, which goes
 * through the tutorial manager where there is one.
 */
#include "restaurant/tutorial/highlights/tutorial_highlight.h"

#include <glm/common.hpp>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/tutorial/highlights/glow_sprites.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {

void TutorialHighlight::Customize(const TutorialGlowOverride& glow) {
    pulseMinAlpha = glow.pulseMin;
    pulseMaxAlpha = glow.pulseMax;
    glowColor = glow.glowColor;
    lowResGlow = glow.lowResGlow;
    // A speed of zero or less keeps the present one, while the other values are taken as they
    // come, zero included.
    if (glow.pulseSpeed > 0) pulseSpeed = glow.pulseSpeed;
}

void TutorialHighlight::OnStart() {
    targetRoot = Object().Parent();
    if (!glowRenderer) glowRenderer = Object().AddChild("Glow").AddComponent<SpriteRenderer>();
    glowRenderer->sortingOrder = sortingOrder - 1;
    // The sorting order is set before this because an outline replaces it, while a frame keeps it:
    // 199 by default.
    if (!glowRenderer->sprite && !TryOutline()) FrameTarget();
    glowRenderer->SetColor(glowColor.WithAlpha(pulseMinAlpha));
}

void TutorialHighlight::OnUpdate() {
    // Breathing on through the lesson's own waits, but not in a pause, where the menu's veil lies over a room at rest.
    const auto now = static_cast<float>(PauseManager::RealNowUnpaused());
    // The sine's -1 to 1 becomes 0 to 1, so a sine of 0 gives, with the defaults, an alpha of
    // 0.525.
    if (glowRenderer) glowRenderer->SetAlpha(Lerp(pulseMinAlpha, pulseMaxAlpha, (std::sin(now * pulseSpeed) + 1) / 2));
    if (!Input::Pressed() || !IsPointerOnTarget()) return;
    auto* tutorial = TutorialManager::Instance();
    tutorial ? tutorial->RemoveHighlight(Object()) : Object().Destroy();
}

void TutorialHighlight::OnDestroy() {
    // An outline hangs under the target's picture, not under the marker.
    if (glowRenderer) glowRenderer->Object().Destroy();
}

template <class T>
std::vector<T*> TutorialHighlight::PartsOfTarget() const {
    if (!targetRoot) return {};
    // The marker is itself a child of the target, so without this filter its own sprites could be
    // outlined or could widen the frame.
    return Filter(targetRoot->GetComponentsInChildren<T>(),
                  [this](const T* part) { return !part->Object().IsWithin(Object()); });
}

bool TutorialHighlight::TryOutline() {
    const auto pictures =
        Filter(PartsOfTarget<SpriteRenderer>(), [](const SpriteRenderer* part) { return part->sprite != nullptr; });
    // Both early returns come before the glow is moved, so FrameTarget finds it still under the
    // marker.
    if (pictures.empty()) return false;
    const SpriteRenderer& picture = *pictures.front();
    SpritePtr outline = CreateOutlineGlowFromSprite(*picture.sprite, lowResGlow);
    if (!outline) return false;

    GameObject& glow = glowRenderer->Object();
    glow.SetParent(&picture.Object(), Space::Local);
    glow.SetLocalPosition({});
    // It sets an offset of its own, so it follows the reset of the position, and it may swap the
    // outline for a copy, so it precedes the handover of the sprite.
    if (picture.size) FitToStretched(picture, outline);
    glowRenderer->sprite = std::move(outline);
    glowRenderer->flipX = picture.flipX;
    glowRenderer->flipY = picture.flipY;
    glowRenderer->sortingLayer = picture.sortingLayer;
    glowRenderer->sortingOrder = picture.sortingOrder + 1;
    return true;
}

/// A stretched picture keeps its corners and stretches its middle, and so does its outline: the margin stays one
/// width all round, and only the part over the picture's own middle is drawn longer.
void TutorialHighlight::FitToStretched(const SpriteRenderer& picture, SpritePtr& outline) {
    const Sprite& source = *picture.sprite;
    const float scale = outline->pixelsPerUnit / source.pixelsPerUnit;
    // Counted in outline pixels: a source 200 wide at 100 per unit and an outline 120 wide at 50
    // per unit give a scale of 0.5 and a margin of 10.
    const float margin = (outline->PixelSize().x - source.PixelSize().x * scale) / 2;
    const SpriteBorder& corners = source.border;
    auto sliced = std::make_shared<Sprite>(*outline);
    sliced->border = {corners.left * scale + margin, corners.bottom * scale + margin, corners.right * scale + margin,
                      corners.top * scale + margin};

    const float marginUnits = margin / sliced->pixelsPerUnit;
    const Vec2 size = *picture.size + 2 * marginUnits;
    const Vec2 wantedFrom = -source.pivot * *picture.size - marginUnits;
    const Vec2 drawnFrom = -sliced->pivot * size;
    const Vec2 mirror(picture.flipX ? -1 : 1, picture.flipY ? -1 : 1);
    glowRenderer->size = size;
    // The offset brings the glow's lower left corner one margin outside the picture's, whatever
    // the two pivots. A flipped picture needs it with the sign turned.
    glowRenderer->Object().SetLocalPosition({(wantedFrom - drawnFrom) * mirror, 0});
    outline = std::move(sliced);
}

void TutorialHighlight::FrameTarget() {
    constexpr float MARGIN = 0.3f;
    constexpr float SCALE_WITHOUT_BOUNDS = 1.5f;

    std::optional<Rect> bounds;
    for (const SpriteRenderer* part : PartsOfTarget<SpriteRenderer>()) {
        bounds = bounds ? bounds->Including(part->Bounds()) : part->Bounds();
    }

    glowRenderer->sprite = RoundedRectGlowSprite();
    GameObject& glow = glowRenderer->Object();
    if (targetRoot) glow.SetPosition(targetRoot->Position());
    if (!bounds) return glow.SetLocalScale(SCALE_WITHOUT_BOUNDS);
    // The glow's size at a local scale of 1. The floor keeps a marker scaled to zero from causing
    // a division by zero.
    const Vec2 unscaledSize = glm::max(glowRenderer->sprite->Size() * Vec2(Object().Scale()), 0.01f);
    glow.SetLocalScale({bounds->Expanded(MARGIN).Size() / unscaledSize, 1});
}

bool TutorialHighlight::IsPointerOnTarget() const {
    if (!Camera::Main()) return false;
    const Vec2 point = Input::PointerWorld();
    // Either test is enough, so a target without colliders can be pressed on its picture.
    return std::ranges::any_of(PartsOfTarget<Collider>(),
                               [point](const Collider* part) { return part->Contains(point); }) ||
           std::ranges::any_of(PartsOfTarget<SpriteRenderer>(),
                               [point](const SpriteRenderer* part) { return part->Bounds().Contains(point); });
}

}  // namespace game
