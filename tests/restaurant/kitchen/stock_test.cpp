/*
 * Checks the rules for using, buying and spoiling stock, with two hand-made ingredients in a small
 * game scene. Each use or purchase goes through the stock manager, which changes its count and
 * takes the money from the ledger, so the tests read both. A new game starts with 10 of each
 * ingredient, 5 cups and 1000 money. The managers are spawned by the scene, and loading it again
 * puts the carried-over state to the test.
 */
#include "common/core/ledger/event_data_manager.h"
#include "engine/scene/scenes.h"
#include "restaurant/day/seasons/season_manager.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/records/tea_herb_data.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class StockTest : public EngineTest {
protected:
    StockTest() {
        eel.ingredientID = 1;
        mango.ingredientID = 2;
        mango.isSeasonalIngredient = true;
        mango.availableInAutumn = false;
        Scenes::Add("Menu", [] {});
        // Runs again on every load of the scene, each time with the fixture's same two
        // ingredients.
        Scenes::Add("Game", [this] {
            Spawn<EventDataManager>();
            Spawn<SeasonManager>();
            Spawn<KitchenManager>().allIngredients = {&eel, &mango};
            Spawn<StockManager>();
        });
        Load("Game");
    }

    void Load(std::string_view scene) {
        Scenes::Load(scene);
        // The frames let the scene change and the start of its managers finish before a test
        // reaches for an instance.
        Step(3);
    }
    static StockManager& Stock() { return *StockManager::Instance(); }
    static EventDataManager& Ledger() { return *EventDataManager::Instance(); }

    IngredientData eel;
    IngredientData mango;
};

TEST_F(StockTest, OveruseCostsThePenaltyUntilTheMoneyRunsOut) {
    int depletions = 0;
    Stock().OnStockDepleted.Subscribe([&] { ++depletions; });
    Stock().LoadStockData({{1, 1}});
    Ledger().SetMoney(29);
    // The first use takes the last unit for free and announces the depletion. The next two cost 10
    // each, 29 to 19 to 9, and the fourth is refused because 9 is less than 10.
    for (bool allowed : {true, true, true, false}) EXPECT_EQ(Stock().UseStock(&eel), allowed);
    EXPECT_EQ(Stock().GetStock(&eel), -2);
    EXPECT_EQ(Ledger().GetTotalMoney(), 9);
    EXPECT_EQ(depletions, 1);

    Ledger().SetMoney(100);
    // Without leave to go negative, money does not help: the use is refused and nothing is
    // charged.
    eel.canGoNegative = false;
    EXPECT_FALSE(Stock().UseStock(&eel));
    EXPECT_EQ(Ledger().GetTotalMoney(), 100);
}

TEST_F(StockTest, ARestockFillsWhatFitsAtItsShareOfThePrice) {
    // A full restock is 10 units for 5, and the shelf holds 99. From 95 four units fit and cost 2;
    // from 98 one costs 0.5, so 4.5 shows as 4. A debt is written off first, so -3 becomes 10 and
    // not 7. With 4 money the purchase is refused whole.
    const struct {
        int before, money, after, moneyLeft;
    } cases[] = {{3, 5, 13, 0}, {-3, 5, 10, 0}, {95, 5, 99, 3}, {98, 5, 99, 4}, {99, 5, 99, 5}, {3, 4, 3, 4}};
    for (const auto& [before, money, after, moneyLeft] : cases) {
        Stock().LoadStockData({{1, before}});
        Ledger().SetMoney(static_cast<float>(money));
        EXPECT_EQ(Stock().TryPurchaseRestock(&eel), after != before) << before;
        EXPECT_EQ(Stock().GetStock(&eel), after);
        EXPECT_EQ(Ledger().GetTotalMoneyInt(), moneyLeft);
    }
}

TEST_F(StockTest, ASingleUnitIsNotSoldOntoAFullShelf) {
    Stock().LoadStockData({{1, 98}});
    EXPECT_TRUE(Stock().TryPurchaseSingleStock(&eel));
    EXPECT_FALSE(Stock().TryPurchaseSingleStock(&eel));
    EXPECT_EQ(Ledger().GetTotalMoney(), 999);
}

TEST_F(StockTest, HerbsFollowTheSameRulesButStartAtNothing) {
    const TeaHerbData herb;
    EXPECT_TRUE(Stock().UseHerbStock(&herb));
    EXPECT_EQ(Stock().GetHerbStock(&herb), -1);
    EXPECT_TRUE(Stock().TryPurchaseHerbRestock(&herb));
    EXPECT_EQ(Stock().GetHerbStock(&herb), 10);
    // The overdrawn herb cost a penalty of 20 and the restock 10. As with ingredients, the restock
    // counts from zero and not from -1.
    EXPECT_EQ(Ledger().GetTotalMoney(), 1000 - 20 - 10);
}

TEST_F(StockTest, DishesStayBetweenNothingAndTheirCeilings) {
    // A tier that no plate has is held to the ceiling of ten, like any other.
    Stock().LoadPlateStockData({{PlateTier::Purple, 9}, {PlateTier::Gold, 1}, {static_cast<PlateTier>(7), 13}});
    // Purple is cut from 9 to 6 and the unknown tier from 13 to 10, while Gold keeps its 1. The
    // two tiers that were not loaded stand at 10 and 8.
    EXPECT_THAT(Stock().GetPlateStockData().Values(), ElementsAre(10, 8, 6, 1, 10));

    std::vector<int> announced;
    Stock().OnPlateStockChanged.Subscribe([&](PlateTier, int count) { announced.push_back(count); });
    Stock().AddPlateStock(PlateTier::Red, 1);
    EXPECT_TRUE(Stock().UsePlateStock(PlateTier::Gold));
    EXPECT_FALSE(Stock().UsePlateStock(PlateTier::Gold));
    // Only the use of the last gold plate changed a count. Adding to the full red stack and using
    // a gold plate that was not there stay silent.
    EXPECT_THAT(announced, ElementsAre(0));

    Stock().SetCupStock(15);
    EXPECT_EQ(Stock().CupStock(), 10);
    Stock().ResetAllStocksForNewGame();
    EXPECT_EQ(Stock().CupStock(), 5);
    EXPECT_EQ(Stock().GetTotalPlateStock(), 28);
}

TEST_F(StockTest, SeasonalStockSpoilsAlsoAfterAReturnToTheMenu) {
    Stock().UseCupStock();
    Load("Menu");
    Load("Game");
    // The used cup is still missing, so the counts survive the trip through the menu and are not
    // reset by the new scene.
    EXPECT_EQ(Stock().CupStock(), 4);

    Ledger().SetDay(11);
    EXPECT_EQ(Stock().GetStock(&mango), 10);
    // Day 21 brings autumn, when mango is not available, so its stock drops to nothing. Eel is not
    // seasonal and keeps its 10.
    Ledger().SetDay(21);
    EXPECT_EQ(Stock().GetStock(&mango), 0);
    EXPECT_EQ(Stock().GetStock(&eel), 10);
}

}  // namespace
}  // namespace game
