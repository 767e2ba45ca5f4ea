/*
 * Gives shop goods their pointer behaviour, purchase flags and shared tooltip wording. Pointer
 * events set a target scale that OnUpdate approaches, and a press is passed to the subclass's
 * OnPressed. Each balance change calls the subclass's RefreshState, which is expected to pass
 * ownership and terms to ShowOwnership so that the flags stay current.
 */
#include "restaurant/day/shops/shelf_item.h"

#include "common/core/ledger/event_data_manager.h"
#include "common/core/tooltips/tooltip_text.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "restaurant/areas/curtain_controller.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/core/game_manager.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/day/today.h"

namespace game {
namespace {

constexpr float TOOLTIP_GAP = 0.3f;

/// The map, the pause menu or the curtain lies between the player and the shelves.
bool IsShopCovered() {
    const auto* map = SushiBarMapPanel::Instance();
    const auto* game = GameManager::Instance();
    const auto* curtain = CurtainController::Instance();
    return (map && map->IsOpen()) || (game && game->IsPaused()) || (curtain && curtain->IsTransitioning());
}

}  // namespace

Vec3 ShelfItem::GetTooltipPosition() const {
    const Rect bounds = spriteRenderer->Bounds();
    // For goods whose right edge is at 2, middle at 1.5 and top at 1, the tooltip sits at (2.3,
    // 1.3) when beside and at (1.5, 1.3) otherwise.
    return {tooltipBeside ? bounds.max.x + TOOLTIP_GAP : bounds.Center().x, bounds.max.y + TOOLTIP_GAP, Position().z};
}

void ShelfItem::OnPointerEnter() {
    if (!IsOffered() || IsShopCovered()) return;
    // Scales from the original size, not the current one, so entering again in mid-motion cannot
    // add up.
    targetScale = originalScale * hoverScale;
    if (outlineSprite) spriteRenderer->sprite = outlineSprite;
    Play(hoverSound);
}

// Has no test for cover or offer, so goods that were hovered when the map opened still shrink
// back.
void ShelfItem::OnPointerExit() {
    targetScale = originalScale;
    spriteRenderer->sprite = normalSprite;
}

void ShelfItem::OnPointerDown() {
    if (IsOffered() && !IsShopCovered()) OnPressed();
}

void ShelfItem::OnCreate() {
    spriteRenderer = Object().GetOrAddComponent<SpriteRenderer>();
    // Taken before any hover can swap in the outline, since OnPointerExit restores this sprite.
    normalSprite = spriteRenderer->sprite;
    originalScale = targetScale = Object().LocalScale();
}

void ShelfItem::OnStart() {
    if (auto* ledger = EventDataManager::Instance())
        ledger->OnMoneyValueChanged.Subscribe(this, &ShelfItem::RefreshState);
    RefreshState();
}

void ShelfItem::OnUpdate() {
    const Vec3 scale = Object().LocalScale();
    // Covers a share of the remaining gap per frame: at speed 10 and a frame of 0.02 s that is
    // 20%, so from 1 towards 1.1 it goes to 1.02, then 1.036.
    if (scale != targetScale) Object().SetLocalScale(Lerp(scale, targetScale, Time::Delta() * scaleSpeed));
}

void ShelfItem::ShowOwnership(bool owned, Terms terms) {
    isUnlocked = owned;
    // Without a progression manager nothing can be bought, whatever the balance. Owned goods are
    // never purchasable, so the two flags cannot both be true.
    canPurchase =
        !owned && ProgressionManager::Instance() && CanAfford(terms.unlockCost) && Today() >= terms.requiredDay;
    if (spriteRenderer) spriteRenderer->SetColor(owned ? unlockedTint : canPurchase ? canPurchaseTint : lockedTint);
    SetActive(lockIconRenderer, !owned);
}

void ShelfItem::Play(Clip clip) const {
    PlaySfx(sfxHelper, clip);
}

std::string ShelfItem::TooltipCard(const std::string& name, const std::string& body) {
    return tooltip::Colored(tooltip::TITLE_COLOR, tooltip::Bold(name)) + tooltip::Hint(body);
}

std::string ShelfItem::PriceLine(Terms terms) {
    return T("Price") + ": " + tooltip::Good(Format("¥{0}", terms.unlockCost));
}

std::string ShelfItem::DayLine(Terms terms) {
    // For requiredDay 5, day 3 gives "Day 5 required" and day 5 gives "Day: OK".
    if (terms.requiredDay <= 1) return {};
    if (Today() < terms.requiredDay) return Format("{0} {1} {2}", T("Day"), terms.requiredDay, T("required"));
    return T("Day") + ": " + tooltip::Good("OK");
}

std::string ShelfItem::Refusal(Terms terms) {
    // The day outranks the money. Call this only when CanPurchase() is false, as it names a lack
    // of money whenever the day has come.
    return Today() < terms.requiredDay ? T("Not yet available") : T("Not enough money");
}

std::string ShelfItem::LockedParagraph(Terms terms) {
    const std::string day = DayLine(terms);
    return "\n\n" + T("Locked") + "\n" + PriceLine(terms) + (day.empty() ? "" : "\n" + day);
}

}  // namespace game
