/*
 * Builds a hidden image with a text child, then restyles both from the count on each Show.
 */
#include "restaurant/areas/cursor/stock_badge.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

constexpr int WIDE_FROM = 100;
constexpr Color DEBT_COLOR{0.9f, 0.2f, 0.4f, 1};

}  // namespace

StockBadge::StockBadge(GameObject& parent, Style badgeStyle) : style(std::move(badgeStyle)) {
    image = GameObject::CreateInactive("StockBadge", &parent).AddComponent<Image>();
    RectTransform::Of(*image).SetAnchoredPosition(style.stockBadgeOffset);

    label = image->Object().AddChild("StockText").AddComponent<Label>();
    label->SetFontSize(style.stockTextFontSize);
    label->SetAlignment(TextAlign::Center);
    label->SetBold(true);
    label->SetWrap(false);
    // Fills the image, so the text follows when Show changes the badge's size.
    RectTransform::Of(*label).Stretch();
}

void StockBadge::Show(int count) {
    // Wide from 100 up and from -100 down: 99 and -99 still use the single size.
    const bool isWide = count >= WIDE_FROM || count <= -WIDE_FROM;
    if (count > 0) {
        image->SetSprite(isWide ? style.badgeDoubleNormal : style.badgeSingleNormal);
    } else {
        image->SetSprite(count <= -WIDE_FROM ? style.badgeDoubleAlert : style.badgeSingleAlert);
    }
    // With the default threshold of 3, a count of 3 is tinted and 4 is white. Zero is white too,
    // as it already has the alert sprite.
    image->SetColor(count > 0 && count <= style.stockAlertThreshold ? style.lowStockTint : colors::WHITE);
    RectTransform::Of(*image).SetSize(isWide ? style.badgeDoubleSize : style.badgeSingleSize);
    label->SetText(std::to_string(count));
    label->SetColor(count < 0 ? DEBT_COLOR : style.stockTextColor);
    SetActive(image, true);
}

void StockBadge::Hide() {
    SetActive(image, false);
}

}  // namespace game
