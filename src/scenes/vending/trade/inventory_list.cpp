/*
 * Builds the scrolling list of stock at the left edge of the screen. The panel is given a factory
 * for its buttons and the scroll list's content object as their parent, and fills the list itself.
 */
#include "scenes/vending/trade/inventory_list.h"

#include "scenes/vending/widgets.h"
#include "vending/ui/inventory_panel.h"
#include "vending/ui/tooltips/item_tooltips.h"

namespace game::vending {

namespace {

GameObject& MakeStockButton() {
    GameObject& root = GameObject::CreateInactive("Stock");
    kit::SetPlace(root, kit::Sized(200, 110));
    kit::MakePanel(root, kit::PanelStyle::Card);
    auto& button = root.AddComponent<InventoryButtonModel>();
    // On the 200-wide card the icon covers x from 20 to 100 and the count from 108 to 188, so they
    // never touch.
    button.iconImage = kit::AddIcon(root, "Icon", nullptr, kit::Center({80, 80}, {-40, 2}));
    button.countText = kit::AddValue(root, "Count", "", kit::Right({80, 44}, {-12, 0}));
    button.tooltipProvider = AddTooltip<ItemNameTooltipProvider>(root);
    return root;
}

}  // namespace

InventoryPanel& AddInventoryList(const Canvas& canvas) {
    auto& panel = AddScreen<InventoryPanel>(canvas, "InventoryPanel", kit::Left({260, 640}, {24, 0}));
    kit::MakePanel(panel);
    panel.scrollRect = kit::AddScrollList(panel, "List", kit::Stretch(22));
    panel.content = panel.scrollRect->content->Object();
    panel.inventoryButtonPrefab = MakeStockButton;
    return panel;
}

}  // namespace game::vending
