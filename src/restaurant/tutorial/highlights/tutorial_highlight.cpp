#include "restaurant/tutorial/highlights/tutorial_highlight.h"

#include <glm/common.hpp>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "restaurant/tutorial/highlights/glow_sprites.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {

void TutorialHighlight::Customize(const TutorialGlowOverride& glow) {
    pulseMinAlpha = glow.pulseMin;
    pulseMaxAlpha = glow.pulseMax;
    glowColor = glow.glowColor;
    lowResGlow = glow.lowResGlow;
    if (glow.pulseSpeed > 0) pulseSpeed = glow.pulseSpeed;
}

void TutorialHighlight::OnStart() {
    targetRoot = Object().Parent();
    if (!glowRenderer) glowRenderer = Object().AddChild("Glow").AddComponent<SpriteRenderer>();
    glowRenderer->sortingOrder = sortingOrder - 1;
    if (!glowRenderer->sprite && !TryOutline()) FrameTarget();
    glowRenderer->SetColor(glowColor.WithAlpha(pulseMinAlpha));
}

void TutorialHighlight::OnUpdate() {
    if (glowRenderer)
        glowRenderer->SetAlpha(Lerp(pulseMinAlpha, pulseMaxAlpha, (std::sin(Time::RealNow() * pulseSpeed) + 1) / 2));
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
    return Filter(targetRoot->GetComponentsInChildren<T>(),
                  [this](const T* part) { return !part->Object().IsWithin(Object()); });
}

bool TutorialHighlight::TryOutline() {
    const auto pictures =
        Filter(PartsOfTarget<SpriteRenderer>(), [](const SpriteRenderer* part) { return part->sprite != nullptr; });
    // A stretched picture has lost its sprite's shape.
    if (pictures.empty() || pictures.front()->size) return false;
    const SpriteRenderer& picture = *pictures.front();
    glowRenderer->sprite = CreateOutlineGlowFromSprite(*picture.sprite, lowResGlow);
    if (!glowRenderer->sprite) return false;

    GameObject& glow = glowRenderer->Object();
    glow.SetParent(&picture.Object(), Space::Local);
    glow.SetLocalPosition({});
    glowRenderer->flipX = picture.flipX;
    glowRenderer->flipY = picture.flipY;
    glowRenderer->sortingLayer = picture.sortingLayer;
    glowRenderer->sortingOrder = picture.sortingOrder + 1;
    return true;
}

void TutorialHighlight::FrameTarget() {
    constexpr float MARGIN = 0.3f;
    constexpr float SCALE_WITHOUT_BOUNDS = 1.5f;

    std::optional<Rect> bounds;
    for (const SpriteRenderer* part : PartsOfTarget<SpriteRenderer>()) {
        const Rect own = part->Bounds();
        bounds = bounds ? Rect{glm::min(bounds->min, own.min), glm::max(bounds->max, own.max)} : own;
    }

    glowRenderer->sprite = RoundedRectGlowSprite();
    GameObject& glow = glowRenderer->Object();
    if (targetRoot) glow.SetPosition(targetRoot->Position());
    if (!bounds) return glow.SetLocalScale(SCALE_WITHOUT_BOUNDS);
    const Vec2 unscaledSize = glm::max(glowRenderer->sprite->Size() * Vec2(Object().Scale()), 0.01f);
    glow.SetLocalScale({bounds->Expanded(MARGIN).Size() / unscaledSize, 1});
}

bool TutorialHighlight::IsPointerOnTarget() const {
    if (!Camera::Main()) return false;
    const Vec2 point = Input::PointerWorld();
    return std::ranges::any_of(PartsOfTarget<Collider>(),
                               [point](const Collider* part) { return part->Contains(point); }) ||
           std::ranges::any_of(PartsOfTarget<SpriteRenderer>(),
                               [point](const SpriteRenderer* part) { return part->Bounds().Contains(point); });
}

}  // namespace game
