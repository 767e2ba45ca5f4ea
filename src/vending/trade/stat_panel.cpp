/*
 * Fills the table of sales with a block for each district. Populate throws away the old blocks,
 * drops entries with nothing sold and groups the rest; each block then builds its rows and adds up
 * their profit. A row shows the average price, while profit appears only as a total for the block.
 */
#include "vending/trade/stat_panel.h"

#include "common/core/extensions/ui_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "vending/trade/item_controller.h"

namespace game::vending {

namespace {

constexpr Vec2 ICON_SIZE{40, 40};

}  // namespace

void StatElement::Setup(const ItemDataSO& itemData, float soldCount, float totalRevenue) {
    itemIcon->SetSprite(itemData.icon);
    UIHelper::FitImageToMaxSize(*itemIcon, ICON_SIZE);
    // Four units sold for 10 in total give an average of 2.50; the check keeps a count of zero
    // from dividing.
    infoText->SetText(Format("x{0} - ${1:F2}", soldCount, soldCount > 0 ? totalRevenue / soldCount : 0));
}

void StatViewElement::Setup(AreaType areaType, const SalesStats& entries) {
    areaNameText->SetText(std::string(EnumName(areaType)));
    contentParent->DestroyChildren();
    float totalProfit = 0;
    for (const SalesStatEntry& entry : entries) {
        const ItemDataSO* item = ItemController::Instance()->Library().GetItemById(entry.itemID);
        // An id that the library lacks gets no row, and its profit stays out of the total too.
        if (!item) continue;
        auto* row = Instantiate(statElementPrefab, contentParent).GetComponent<StatElement>();
        row->Setup(*item, entry.totalSold, entry.totalRevenue);
        totalProfit += entry.GetProfit();
    }
    RenderProfitText(totalProfit);
}

void StatViewElement::RenderProfitText(float totalProfit) {
    // The minus sign is part of the red pattern, so the amount goes in as an absolute value: -3.5
    // reads -$3.50, and zero counts as green.
    const std::string pattern = totalProfit >= 0 ? T("Total Profit: <b><color=green>${0:F2}</color></b>")
                                                 : T("Total Profit: <b><color=red>-${0:F2}</color></b>");
    totalProfitText->SetText(Format(pattern, std::abs(totalProfit)));
}

void StatPanel::Populate(const SalesStats& statEntries) {
    for (StatViewElement* block : std::exchange(statViewElements, {})) block->Object().Destroy();
    const SalesStats sold = Filter(statEntries, [](const SalesStatEntry& entry) { return entry.totalSold > 0; });
    for (const auto& [area, entries] : GroupByDistrict(sold)) {
        auto* block = Instantiate(viewElementPrefab, contentParent).GetComponent<StatViewElement>();
        block->Setup(area, entries);
        statViewElements.emplace_back(block);
    }
    SetActive(nothingSoldText, sold.empty());
    gridLayout->SetEnabled(!sold.empty());
}

}  // namespace game::vending
