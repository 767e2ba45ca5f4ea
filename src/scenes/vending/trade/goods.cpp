/*
 * Sets up the trade in goods: three save tables, then the controllers for items, inventory and
 * sales. The item controller receives the library, the two temperature icons and a factory that it
 * can call for each unit. Items and sales are also queued, in that order, with the city's delayed
 * loaders.
 */
#include "scenes/vending/trade/goods.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "vending/logistics/layers.h"
#include "vending/trade/inventory_controller.h"
#include "vending/trade/item_controller.h"
#include "vending/trade/item_model.h"
#include "vending/trade/sales_tracker_controller.h"
#include "vending/ui/tooltips/item_tooltips.h"

namespace game::vending {

namespace {

// Makes one blank, inactive unit. It has no picture of its own, so whoever calls this must give it
// one before activating it.
GameObject& MakeItem() {
    GameObject& root = GameObject::CreateInactive("Item");
    root.SetLayer(layers::Item());
    auto& item = root.AddComponent<ItemModel>();
    item.visualParent = root.AddChild("Visual");
    item.spriteRenderer = AddSprite(*item.visualParent, "Picture", nullptr);
    item.warningIconRenderer = AddSprite(root, "Warning", nullptr);
    // Hidden from the start, as it has no icon yet.
    SetActive(item.warningIconRenderer, false);
    item.boxCollider2D = root.AddComponent<BoxCollider>(Vec2(1));
    item.rigidbody2D = root.AddComponent<Body>();
    item.tooltipProvider = root.AddComponent<ItemTooltipProvider>();
    return root;
}

}  // namespace

void BuildGoods(const City& city) {
    city.AddSaveTable<InventorySaveController>();
    city.AddSaveTable<ItemWorldSaveController>();
    city.AddSaveTable<SalesTrackerSaveController>();

    auto& items = city.AddController<ItemController>("ItemController");
    items.itemLibrary = ItemDataLibrary::Load();
    items.coolingIcon = Art("vending/items/cooling");
    items.heatingIcon = Art("vending/items/heating");
    items.itemModelPrefab = MakeItem;

    // The inventory is given an explicit start order and is not put among the delayed loaders.
    city.AddController<InventoryController>("InventoryController").SetExecutionOrder(start_order::INVENTORY);
    city.delayedLoaders.initalizeElement.emplace_back(items);
    city.delayedLoaders.initalizeElement.emplace_back(city.AddController<SalesTrackerController>("SalesTracker"));
}

}  // namespace game::vending
