/*
 * Builds and drives one row that offers something for sale. Setup fills in the texts, wires the
 * button and applies the normal look. SetLocked is a second step that greys the row out and gives
 * a reason; it has to follow Setup, which would otherwise overwrite the colours, the button's text
 * and its state. Both go through SetVisualState for the colours and the lock's parts, and a click
 * passes through OnBuyClicked to the stored callback. MakeDefault assembles a row in code and
 * fills the same references that a template would carry.
 */
#include "restaurant/day/shops/shop_item_ui.h"

#include "common/frontend/localization/translate.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

constexpr Color LOCKED_PRICE_COLOR{0.6f, 0.6f, 0.3f};

void Tint(Tinted* part, Color color) {
    if (part) part->SetColor(color);
}

/// A side of -1 is left to the content.
GameObject& AddCell(GameObject& parent, std::string name, Vec2 preferredSize) {
    GameObject& cell = parent.AddChild(std::move(name));
    RectTransform::Of(cell);
    cell.AddComponent<LayoutElement>().preferredSize = preferredSize;
    return cell;
}

Label& AddText(GameObject& cell, float size, TextAlign align) {
    auto& label = cell.AddComponent<Label>();
    label.SetFontSize(size);
    label.SetAlignment(align);
    return label;
}

// Serves both RowLayout and ColumnLayout. The layout sets the width and height of its children
// itself, which is why cells state their wishes through a LayoutElement.
template <class Line>
Line& AddLine(GameObject& object, float spacing) {
    auto& line = object.AddComponent<Line>();
    line.spacing = spacing;
    line.childAlignment = anchor::LEFT;
    line.controlChildWidth = line.controlChildHeight = true;
    return line;
}

}  // namespace

// Leaves descriptionText and lockOverlay unset, so a default row shows neither a description nor
// an overlay. The object is created inactive and is returned that way.
GameObject& ShopItemUI::MakeDefault() {
    GameObject& root = GameObject::CreateInactive("ShopItem");
    RectTransform::Of(root).SetSize({400, 60});
    AddLine<RowLayout>(root, 10).padding = Padding::Sides(10, 5);
    auto& row = root.AddComponent<ShopItemUI>();
    row.normalBgColor = {0.2f, 0.2f, 0.2f, 0.9f};
    row.lockedTextColor = {0.6f, 0.6f, 0.6f};
    row.backgroundImage = root.AddComponent<Image>();
    row.iconImage = AddCell(root, "Icon", {50, 50}).AddComponent<Image>();

    GameObject& info = AddCell(root, "Info", {180, -1});
    // Info is the one cell given a flexible width, so it takes up what the row has to spare.
    info.GetComponent<LayoutElement>()->flexibleSize.x = 1;
    AddLine<ColumnLayout>(info, 2);
    row.nameText = AddText(AddCell(info, "Name", {-1, 20}), 16, TextAlign::Left);
    row.lockReasonText = AddText(AddCell(info, "LockReason", {-1, 16}), 12, TextAlign::Left);
    row.lockReasonText->SetColor({1, 0.6f, 0.2f});
    row.priceText = AddText(AddCell(root, "Price", {70, -1}), 18, TextAlign::Center);

    GameObject& button = AddCell(root, "BuyButton", {80, 40});
    // SetVisualState reaches this image through the button to tint it.
    button.AddComponent<Image>();
    row.buyButton = button.AddComponent<Button>();
    // A plain child, not a cell: the button has no layout of its own, so the text is stretched
    // over it.
    row.buyButtonText = AddText(button.AddChild("Text"), 13, TextAlign::Center);
    RectTransform::Of(*row.buyButtonText).Stretch();
    return root;
}

void ShopItemUI::Setup(const std::string& itemName, const std::string& description, SpritePtr icon, int cost,
                       bool alreadyUnlocked, Action onPurchase) {
    SetDynamicText(nameText, itemName);
    SetDynamicText(descriptionText, description);
    if (iconImage) iconImage->SetSprite(std::move(icon));
    SetDynamicText(priceText, Format("${0}", cost));
    onPurchaseCallback = std::move(onPurchase);
    if (buyButton) {
        // Clearing first keeps a repeated Setup from subscribing twice, which would run the
        // purchase twice per click.
        buyButton->OnClick.Clear();
        buyButton->OnClick.Subscribe(this, &ShopItemUI::OnBuyClicked);
        buyButton->SetInteractable(!alreadyUnlocked);
    }
    // "Alındı" means bought, "Satın Al" means buy.
    SetDynamicText(buyButtonText, alreadyUnlocked ? "Alındı" : "Satın Al");
    SetVisualState(false, "");
}

// Refuses a purchase in two places: the button stops reacting, and OnBuyClicked checks isLocked.
// An empty reason still locks the row but hides the reason line. "Kilitli" means locked.
void ShopItemUI::SetLocked(const std::string& reason) {
    isLocked = true;
    SetVisualState(true, reason);
    if (buyButton) buyButton->SetInteractable(false);
    SetDynamicText(buyButtonText, "Kilitli");
}

void ShopItemUI::SetVisualState(bool locked, const std::string& lockReason) {
    Tint(backgroundImage, locked ? lockedBgColor : normalBgColor);
    Tint(iconImage, locked ? colors::GRAY : colors::WHITE);
    Tint(nameText, locked ? lockedTextColor : normalTextColor);
    Tint(priceText, locked ? LOCKED_PRICE_COLOR : colors::YELLOW);
    if (buyButton) Tint(buyButton->GetComponent<Image>(), locked ? lockedButtonColor : canBuyButtonColor);
    SetActive(lockOverlay, locked);
    SetActive(lockReasonText, locked && !lockReason.empty());
    SetDynamicText(lockReasonText, "🔒 " + lockReason);
}

void ShopItemUI::OnBuyClicked() {
    if (!isLocked && onPurchaseCallback) onPurchaseCallback();
}

}  // namespace game
