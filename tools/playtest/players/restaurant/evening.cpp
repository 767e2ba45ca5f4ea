/*
 * Plays the time between the day's summary and the next opening, one errand per call.
 * DoEveningErrand remembers nothing and tells from the open screen what comes next. NextPurchase
 * is asked on the map to choose the building and again in the shop to choose the shelf, so both
 * follow the same priorities. The bill comes before any purchase in either place.
 */
#include "players/restaurant/evening.h"

#include "engine/graphics/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "players/restaurant/getting_around.h"
#include "restaurant/areas/map/map_area_button.h"
#include "restaurant/areas/map/open_map_button.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/day/bills/bill_manager.h"
#include "restaurant/day/bills/bill_panel.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/day/shops/grocery_herb.h"
#include "restaurant/day/shops/grocery_ingredient.h"
#include "restaurant/day/shops/tool_shop_item.h"
#include "restaurant/day/summary/day_summary_panel.h"
#include "restaurant/day/today.h"
#include "restaurant/kitchen/records/catalogue.h"
#include "restaurant/kitchen/stock/stock_manager.h"

namespace playtest {
namespace {

using namespace game;

/// Enough of an ingredient, and of a herb, for a busy day.
constexpr int INGREDIENT_RESERVE = 15;
constexpr int HERB_RESERVE = 8;
/// What has to be left after buying something that the bar can do without.
constexpr int NEST_EGG = 500;
// Seconds for the map to settle after a drag, and for a clicked building to respond.
constexpr float PANEL_TIME = 0.6f;

const ProgressionManager& Progression() {
    return *ProgressionManager::Instance();
}

// A missing ingredient that cannot be bought now is passed over, so that NextPurchase moves on
// instead of stopping at it.
bool IsRequired(const GroceryIngredient& shelf) {
    return Contains(Progression().GetNextDayMissingIngredients(), shelf.ingredientData) && shelf.CanPurchase();
}

bool IsRequiredTool(const ToolShopItem& shelf) {
    return Contains(Progression().GetNextDayMissingTools(), shelf.toolData) && shelf.CanPurchase();
}

// A stock of 14 counts as low, 15 does not. The money only has to cover one restock.
bool IsRunningLow(const GroceryIngredient& shelf) {
    const IngredientData* item = shelf.ingredientData;
    return shelf.IsUnlocked() && Progression().IsIngredientVisible(item) && item->IsAvailableInCurrentSeason() &&
           item->GetCurrentStock() < INGREDIENT_RESERVE && CanAfford(item->restockPrice);
}

bool IsWorthBuying(const GroceryHerb& shelf) {
    const TeaHerbData* herb = shelf.herbData;
    // A locked herb is a luxury: at an unlock cost of 300 the bar must be able to afford 800. Once
    // unlocked, it is restocked without regard to the nest egg.
    if (!shelf.IsUnlocked()) return shelf.CanPurchase() && CanAfford(herb->unlockCost + NEST_EGG);
    return Progression().IsDrinkVisible(herb) && StockManager::Instance()->GetHerbStock(herb) < HERB_RESERVE &&
           CanAfford(herb->restockPrice);
}

// A null shelf means that there is nothing to buy. The shop defaults to the grocery, so only tools
// have to name theirs.
struct Purchase {
    const ShelfItem* shelf = nullptr;
    SushiAreaType shop = SushiAreaType::Grocery;
};

// What tomorrow cannot start without comes first, then restocking, then herbs. Each call looks
// anew, so a shelf drops out as soon as its condition no longer holds.
Purchase NextPurchase() {
    if (const auto* tool = FindFirstWhere<ToolShopItem>(IsRequiredTool)) return {tool, SushiAreaType::ToolShop};
    if (const auto* required = FindFirstWhere<GroceryIngredient>(IsRequired)) return {required};
    if (const auto* low = FindFirstWhere<GroceryIngredient>(IsRunningLow)) return {low};
    return {FindFirstWhere<GroceryHerb>(IsWorthBuying)};
}

bool IsInShop() {
    return !SushiAreaController::Instance()->IsInMainGameArea();
}

void OpenMap(Driver& driver) {
    driver.Click(*FindFirst<OpenMapButton>());
    WaitForCurtain(driver);
}

/// Drags the map if the building is not well in view.
void Visit(Driver& driver, const MapAreaButton& building) {
    constexpr float MARGIN = 200;
    constexpr float ROAD_Y = 950;
    const float x = building.GetComponent<RectTransform>()->ScreenRect().Center().x;
    if (x < MARGIN || x > Screen::WIDTH - MARGIN) {
        const Target west = Target::Pixel(Screen::WIDTH / 4, ROAD_Y);
        const Target east = Target::Pixel(Screen::WIDTH * 3 / 4, ROAD_Y);
        // The map follows the pointer, so a building too far left is brought in by dragging to the
        // right, across half the screen.
        x < MARGIN ? driver.Drag(west, east) : driver.Drag(east, west);
        driver.Wait(PANEL_TIME);
    }
    driver.Click(building);
    // Has to come before the wait for the curtain, which would return at once if the curtain had
    // not begun to move.
    driver.Wait(PANEL_TIME);
    WaitForCurtain(driver);
}

void DoErrandOnMap(Driver& driver) {
    const SushiBarMapPanel& map = *SushiBarMapPanel::Instance();
    const bool isPaid = BillManager::Instance()->IsBillPaid();
    if (const BillPanel& bill = *BillPanel::Instance(); bill.IsOpen()) {
        // An open panel whose bill is already paid only needs closing. Whether it did close is
        // left for the next errand to see.
        driver.Click(isPaid ? *bill.closeButton : *bill.payButton);
        Await(
            driver, [&bill] { return !bill.IsOpen(); }, 2);
    } else if (!isPaid) {
        // The bill is paid at the house, so an unpaid one leads there before any shop.
        Visit(driver, *map.houseButton);
    } else if (const Purchase purchase = NextPurchase(); purchase.shelf) {
        Visit(driver, purchase.shop == SushiAreaType::Grocery ? *map.groceryButton : *map.toolShopButton);
    } else {
        Visit(driver, *map.sushiBarButton);
    }
}

}  // namespace

bool IsEvening() {
    return DaySummaryPanel::IsBlockingInput() || DaySummaryPanel::SummaryDismissed() || IsCityMapOpen() || IsInShop();
}

bool CanAffordTomorrow() {
    const BillManager& bills = *BillManager::Instance();
    // Rounded up, so a bill of 120.4 counts as 121. Of the purchases only unlock costs are added,
    // as restocking can wait.
    int cost = bills.IsBillPaid() ? 0 : CeilToInt(bills.GetCurrentBill());
    for (const IngredientData* item : Progression().GetNextDayMissingIngredients()) cost += item->unlockCost;
    for (const ToolData* tool : Progression().GetNextDayMissingTools()) cost += tool->unlockCost;
    return CanAfford(cost);
}

void DoEveningErrand(Driver& driver) {
    // The map is asked about first, because the summary may still count as dismissed while it is
    // open, and the next line would then click the map button again.
    if (IsCityMapOpen()) return DoErrandOnMap(driver);
    if (DaySummaryPanel::SummaryDismissed()) return OpenMap(driver);
    // Neither map nor shop is open and the summary is not dismissed, so its OK button is what
    // remains.
    if (!IsInShop()) {
        const Target ok(*DaySummaryPanel::Instance()->buttonRect);
        driver.WaitFor(ok, 3);
        return driver.Click(ok);
    }
    const Purchase purchase = NextPurchase();
    const bool isSoldHere = purchase.shelf && purchase.shop == CurrentSushiArea();
    // In the grocery with a tool still to buy, this opens the map, and the next errand goes on to
    // the tool shop. An unpaid bill leads out of the shop as well.
    isSoldHere&& BillManager::Instance()->IsBillPaid() ? driver.Click(*purchase.shelf) : OpenMap(driver);
}

}  // namespace playtest
