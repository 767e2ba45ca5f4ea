/*
 * Builds a fresh text object for every call, while its look and motion come from the one
 * registered component.
 */
#include "restaurant/day/money/spend_money_text.h"

#include "common/core/floating_text/floating_text_animation.h"
#include "engine/text/world_text.h"

namespace game {

void SpendMoneyText::Spawn(int amount, Vec3 worldPosition) {
    const SpendMoneyText* style = Instance();
    if (!style) return;
    GameObject& object = GameObject::Create("SpendMoneyText", nullptr, worldPosition);
    auto& text = object.AddComponent<WorldText>();
    text.SetText(Format("-¥{0}", amount));
    // With a fontSize of 5 and 100 pixels per unit this gives 50 pixels, half a world unit.
    text.SetFontSize(style->fontSize * text.pixelsPerUnit / 10);
    text.outline = style->outline;
    text.sortingOrder = style->sortingOrder;
    object.AddComponent<FloatingTextAnimation>().Initialize(style->duration, -style->floatDistance, style->textColor);
}

}  // namespace game
