#pragma once

#include "common/core/prelude.h"
#include "common/core/widgets/screen_element.h"
#include "engine/storage/ordered_map.h"
#include "engine/ui/pointer_handlers.h"

namespace game::vending {

class ItemNameTooltipProvider;
struct ItemDataSO;

/// One kind of goods in stock. A press takes a unit out.
class InventoryButtonModel : public UIElement, public IPressHandler {
public:
    Ref<Image> iconImage;
    Ref<Label> countText;
    Ref<ItemNameTooltipProvider> tooltipProvider;

    void Set(const ItemDataSO& itemData, int count);
    void UpdateCount(int count);
    /// Only the first of a frame counts.
    void OnUiPointerDown(const PointerEvent& event) override;

private:
    int itemID = 0;
    std::optional<std::uint64_t> lastPressFrame;
};

/// The stock as a list of buttons. It hands out units without touching a box, so a game uses either this or the truck.
class InventoryPanel : public ScreenElement {
public:
    static inline Event<int> OnInventoryItemClicked;  ///< The item's id.

    Ref<GameObject> content;
    Template inventoryButtonPrefab;
    Ref<ScrollView> scrollRect;

    void RefreshInventory();
    void SpawnItemFromInventory(int itemID);
    void OnHide() { Hide({}, true); }

private:
    void OnEnable() override;
    void OnStart() override { RefreshInventory(); }
    void OnDisable() override;
    Routine ForceStopScroll();

    OrderedMap<int, Ref<InventoryButtonModel>> spawnedButtons;  ///< By item id.
};

}  // namespace game::vending
