#pragma once

#include "common/core/prelude.h"
#include "common/core/tooltips/tooltip_provider.h"

namespace game::vending {

class ItemModel;

/// For a unit of goods in the world: how to keep it, and what it cost and sells for.
class ItemTooltipProvider : public Component, public ITooltipProvider {
public:
    void SetItemID(int id) { itemID = id; }
    void SetItemModel(ItemModel& model);
    std::optional<TooltipData> GetTooltipData() const override;

private:
    int itemID = 0;
    Ref<ItemModel> currentItemModel;
};

/// For a kind of goods in a list: its name and how to keep it.
class ItemNameTooltipProvider : public Component, public ITooltipProvider {
public:
    void SetItemID(int id) { itemID = id; }
    std::optional<TooltipData> GetTooltipData() const override;

private:
    int itemID = 0;
};

class WarehouseBoxTooltipProvider : public Component, public ITooltipProvider {
public:
    void SetItemID(int id) { itemID = id; }
    void SetItemCount(int count) { itemCount = count; }
    std::optional<TooltipData> GetTooltipData() const override;

private:
    int itemID = 0;
    int itemCount = 1;
};

}  // namespace game::vending
