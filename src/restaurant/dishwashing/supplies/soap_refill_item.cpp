/*
 * Sells refills on a click and reacts to the pointer with a larger scale and an outline. The
 * price, the payment and the fill level all belong to the SoapController, which is looked up on
 * each use, so the pouch keeps no amount of its own.
 */
#include "restaurant/dishwashing/supplies/soap_refill_item.h"

#include "common/core/tooltips/tooltip_text.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "restaurant/day/money/spend_money_text.h"
#include "restaurant/dishwashing/supplies/soap_controller.h"

namespace game {
namespace {

constexpr float TOOLTIP_GAP = 0.3f;
constexpr float TOOLTIP_HEIGHT_WITHOUT_SPRITE = 1.5f;

}  // namespace

void SoapRefillItem::OnCreate() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    if (spriteRenderer && !normalSprite) normalSprite = spriteRenderer->sprite;
    // Hover targets are computed from this stored scale, so repeated hovering does not add up.
    originalScale = targetScale = Object().LocalScale();
}

void SoapRefillItem::OnUpdate() {
    const Vec3 scale = Object().LocalScale();
    // Closes part of the remaining gap each frame, about a sixth at 60 frames a second and speed
    // 10.
    if (scale != targetScale) Object().SetLocalScale(Lerp(scale, targetScale, Time::Delta() * scaleSpeed));
}

void SoapRefillItem::OnPointerEnter() {
    targetScale = originalScale * hoverScale;
    if (spriteRenderer && outlineSprite) spriteRenderer->sprite = outlineSprite;
}

void SoapRefillItem::OnPointerExit() {
    targetScale = originalScale;
    if (spriteRenderer) spriteRenderer->sprite = normalSprite;
    RefreshTint();
}

void SoapRefillItem::OnPointerDown() {
    auto* bottle = SoapController::Instance();
    if (!bottle) return;
    // A full bottle and too little money both end here with the same sound, and nothing is spent.
    if (!bottle->TryRestock()) return PlaySfx(sfxHelper, errorSound);
    PlaySfx(sfxHelper, purchaseSound);
    SpendMoneyText::Spawn(bottle->refillPrice, Position());
    RefreshTint();
}

void SoapRefillItem::RefreshTint() {
    // Runs after a purchase and when the pointer leaves, not each frame. Without a bottle the tint
    // stays as it was.
    if (const auto* bottle = SoapController::Instance())
        SetTint(spriteRenderer, bottle->IsFull() ? fullTint : normalTint);
}

std::string SoapRefillItem::GetTooltipText() const {
    const auto* bottle = SoapController::Instance();
    if (!bottle) return T("Liquid Soap");
    const std::string title = tooltip::WithNote(T("Liquid Soap"), Format("{0:F0}%", bottle->Percent()));
    const std::string price = T("Price") + ": " + tooltip::Good(Format("¥{0}", bottle->refillPrice));
    // Fullness is judged before money, so a full bottle never mentions a shortage. It compares
    // amounts, not the rounded title: 99.6 of 100 reads 100% but still offers a refill.
    const std::string advice = bottle->IsFull()            ? tooltip::Hint(T("Already full!"))
                               : bottle->CanAffordRefill() ? tooltip::Good(T("Click to Refill"))
                                                           : tooltip::Hint(T("Not enough money"));
    return tooltip::Card(title, price) + "\n\n" + advice;
}

Vec3 SoapRefillItem::GetTooltipPosition() const {
    if (!spriteRenderer) return Position() + Vec3(0, TOOLTIP_HEIGHT_WITHOUT_SPRITE, 0);
    const Rect bounds = spriteRenderer->Bounds();
    // Centred above the sprite's current top edge.
    return {bounds.Center().x, bounds.max.y + TOOLTIP_GAP, Position().z};
}

}  // namespace game
