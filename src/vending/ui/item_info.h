#pragma once

#include "common/core/base/singletons.h"
#include "common/core/prelude.h"
#include "vending/ui/following_panel.h"

namespace game::vending {

class ItemModel;

class ItemInfoPanel : public FollowingPanel {
public:
    Ref<Button> adjustPriceButton;

private:
    void OnCreate() override;
};

/// The little menu beside a right-clicked unit of goods, which leads to the keypad.
class ItemInfoController : public Singleton<ItemInfoController> {
public:
    Ref<ItemInfoPanel> itemInfoPanel;

    bool IsPanelOpen() const { return isPanelOpen; }
    /// Closes it when it already shows this unit.
    void OnOpen(ItemModel& item);
    void OnClose();
    void OnAdjustPrice();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    Ref<ItemModel> targetItem;
    bool isPanelOpen = false;
};

}  // namespace game::vending
