#pragma once

#include "restaurant/day/shops/shelf_item.h"

namespace game {

struct ToolData;

/// One kitchen tool on the tool shop's bench. It is bought once.
class ToolShopItem : public ShelfItem {
public:
    const ToolData* toolData = nullptr;  ///< Must be set.

    static inline PerRun<Event<const ToolData*>> OnToolPurchased;

    void RefreshState() override;
    std::string GetTooltipText() const override;

private:
    void OnStart() override;
    void OnPressed() override;
    Terms UnlockTerms() const;
};

}  // namespace game
