/*
 * Builds and removes the sprites hung on a plate as child objects. The three Show methods share
 * one helper, which creates an overlay on first use through the given Make method and destroys it
 * when hidden. An empty reference therefore means that nothing is shown, and HasWarning relies on
 * this. Foam and the warning icon are painted in code when the style has no sprite for them, while
 * dirt without a prefab or sprite simply stays absent.
 */
#include "restaurant/kitchen/plates/plate_overlays.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/kitchen/plates/wrong_plate_warning.h"

namespace game {
namespace {

constexpr Color DIRT_COLOR{0.6f, 0.4f, 0.3f, 0.7f};
const Vec3 DIRT_OFFSET{0, 0, -0.05f};
constexpr float WARNING_RADIUS = 0.5f;
constexpr int PAINTED_SIDE = 32;
constexpr int SMALLEST_FOAM_SIDE = 8;

SpriteRenderer* RendererOf(const GameObject* object) {
    return object ? object->GetComponent<SpriteRenderer>() : nullptr;
}

SpritePtr PaintFoam(const PlateOverlayStyle& style) {
    // Sizes below 8 are raised to 8. Bubbles are drawn only within the first 32 by 32 pixels, so a
    // texture of 64 stays clear beyond them.
    const int side = std::max(SMALLEST_FOAM_SIDE, style.foamTextureSize);
    const auto shade = [&style](int x, int y) {
        const bool isBubble = std::ranges::any_of(style.foamBubbles, [&](const auto& bubble) {
            return Distance(Vec2(x, y), Vec2(bubble.x, bubble.y)) <= static_cast<float>(bubble.radius);
        });
        return isBubble && x < PAINTED_SIDE && y < PAINTED_SIDE ? style.foamBubbleColor : colors::CLEAR;
    };
    return MakeSprite(PaintBitmap(side, side, shade), static_cast<float>(side));
}

/// An exclamation mark on a yellow disc.
SpritePtr PaintWarningIcon() {
    const auto shade = [](int x, int y) {
        if (Distance(Vec2(x, y), Vec2(16, 16)) > 15) return colors::CLEAR;
        // The mark is 5 pixels wide. Skipping row 9 splits it into a dot in rows 5 to 8 and a bar
        // in rows 10 to 22.
        const bool isMark = x >= 14 && x <= 18 && y >= 5 && y <= 22 && y != 9;
        return isMark ? Color{0.2f, 0.1f, 0} : Color{1, 0.8f, 0.1f};
    };
    return MakeSprite(PaintBitmap(PAINTED_SIDE, PAINTED_SIDE, shade), PAINTED_SIDE);
}

}  // namespace

void PlateOverlays::ShowDirt(bool show) {
    Show(dirt, show, &PlateOverlays::MakeDirt);
}

void PlateOverlays::ShowFoam(bool show) {
    Show(foam, show, &PlateOverlays::MakeFoam);
}

void PlateOverlays::ShowWarning(bool show) {
    Show(warning, show, &PlateOverlays::MakeWarning);
}

void PlateOverlays::Show(Ref<GameObject>& overlay, bool show, GameObject* (PlateOverlays::*make)() const) {
    // The reference is emptied before the object is destroyed, so nothing can reach the old
    // overlay through it.
    if (!show) return Destroy(std::exchange(overlay, nullptr));
    // Showing an overlay twice keeps the first one, along with any fading already done to it.
    if (overlay) return;
    overlay = (this->*make)();
    const SpriteRenderer* china = RendererOf(&plate.Object());
    SortAbove(china ? china->sortingOrder : 0);
}

void PlateOverlays::LoosenDirt() {
    // Halves the current alpha, so fresh dirt goes from 0.7 to 0.35, and a second call would bring
    // it to 0.175.
    if (SpriteRenderer* smears = RendererOf(dirt)) smears->SetAlpha(smears->Alpha() / 2);
}

void PlateOverlays::RinseOff() {
    ShowFoam(false);
    // Matches children by name, since suds added by others are not held in the foam reference. It
    // walks a snapshot because destroying children could change the live list.
    for (GameObject* child : plate.Object().ChildrenSnapshot()) {
        if (Contains(child->Name(), "Foam") || Contains(child->Name(), "Bubble")) child->Destroy();
    }
}

void PlateOverlays::SortAbove(int plateOrder) const {
    // With the plate at order 10, dirt and foam draw at 11 and the warning at 12. Overlays that
    // are not shown have no renderer and are skipped.
    for (const auto& [overlay, step] : {std::pair{dirt, 1}, {foam, 1}, {warning, 2}}) {
        if (SpriteRenderer* renderer = RendererOf(overlay)) renderer->sortingOrder = plateOrder + step;
    }
}

GameObject* PlateOverlays::MakeDirt() const {
    GameObject* smears = nullptr;
    if (style.dirtOverlayPrefab) {
        smears = &Instantiate(style.dirtOverlayPrefab, &plate.Object());
        smears->SetLocalPosition(DIRT_OFFSET);
    } else if (style.dirtOverlaySprite) {
        smears = &AddOverlay("DirtOverlay", style.dirtOverlaySprite, DIRT_OFFSET, 1);
    }
    if (SpriteRenderer* renderer = RendererOf(smears)) renderer->SetColor(DIRT_COLOR);
    return smears;
}

GameObject* PlateOverlays::MakeFoam() const {
    const SpritePtr sprite = style.foamSprites.empty() ? PaintFoam(style) : Random::Pick(style.foamSprites);
    GameObject& suds = AddOverlay("FoamOverlay", sprite, style.foamOffset, style.foamScale);
    // No null check is needed here, because AddOverlay gives each overlay a renderer.
    RendererOf(&suds)->SetColor(style.foamColor);
    return &suds;
}

GameObject* PlateOverlays::MakeWarning() const {
    const SpritePtr sprite = style.warningIconSprite ? style.warningIconSprite : PaintWarningIcon();
    GameObject& icon = AddOverlay("WrongPlateWarning", sprite, style.warningIconOffset, style.warningIconScale);
    // The icon gets its own trigger collider, so the pointer can find it apart from the plate.
    icon.AddComponent<CircleCollider>(WARNING_RADIUS).isTrigger = true;
    icon.AddComponent<WrongPlateWarning>().tooltipColor = style.warningTooltipColor;
    return &icon;
}

GameObject& PlateOverlays::AddOverlay(std::string name, SpritePtr sprite, Vec3 offset, float scale) const {
    GameObject& overlay = plate.Object().AddChild(std::move(name), offset);
    overlay.SetLocalScale(scale);
    overlay.AddComponent<SpriteRenderer>().sprite = std::move(sprite);
    return overlay;
}

}  // namespace game
