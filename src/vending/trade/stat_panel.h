#pragma once

#include "common/core/prelude.h"
#include "common/core/widgets/ui_element.h"
#include "engine/ui/layout.h"
#include "vending/trade/sales_tracker_controller.h"

namespace game::vending {

struct ItemDataSO;

/// How many units of one kind were sold, and at what average price.
class StatElement : public UIElement {
public:
    Ref<Image> itemIcon;
    Ref<Label> infoText;

    void Setup(const ItemDataSO& itemData, float soldCount, float totalRevenue);
};

/// The sales and the profit of one district.
class StatViewElement : public UIElement {
public:
    Ref<Label> areaNameText;
    Ref<GameObject> contentParent;
    Template statElementPrefab;
    Ref<Label> totalProfitText;

    void Setup(AreaType areaType, const SalesStats& entries);

private:
    void RenderProfitText(float totalProfit);
};

/// The table of the day-end screen: a block for each district that sold something.
class StatPanel : public UIElement {
public:
    Ref<GameObject> contentParent;
    Template viewElementPrefab;
    Ref<Label> nothingSoldText;
    Ref<GridLayout> gridLayout;

    void Populate(const SalesStats& statEntries);

private:
    std::vector<Ref<StatViewElement>> statViewElements;
};

}  // namespace game::vending
