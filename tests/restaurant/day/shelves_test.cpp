/*
 * Shops in the built grocery with real clicks. A click on a shelf goes through the progression
 * when the goods are still locked and through the stock when they are refilled, while the ledger
 * pays for both. The shelves also follow the calendar, and their tooltips explain why something
 * cannot be bought. Amounts are worked out from the catalogue and the starting balance of 1000.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/day_test.h"
#include "restaurant/day/money/money_drop.h"
#include "restaurant/day/seasons/season_manager.h"
#include "restaurant/day/shops/grocery_herb.h"
#include "restaurant/day/shops/grocery_ingredient.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "scenes/restaurant/day/templates.h"
#include "scenes/restaurant/floor_plan.h"
#include "scenes/restaurant/shops/shops.h"

namespace game {
namespace {

using testing::HasSubstr;

class GroceryTest : public DayTest {
protected:
    GroceryTest() {
        Open([this] {
            Spawn<Camera>("Camera", {floor_plan::GROCERY, -10}).orthographicSize = floor_plan::VIEW_HALF_HEIGHT;
            Spawn<SeasonManager>();
            stock = Spawn<StockManager>();
            BuildGrocery();
            day = Spawn<DayManager>();
        });
    }

    // Setting the day is followed by a refresh of the stations, so that the shelves are up to date
    // before a test clicks them.
    void GoToDay(int number) {
        day->SetDay(number);
        DayManager::RefreshAllKitchenStations();
    }
    // Shelf("Tuna") looks for the object "Tuna Shelf". The result is used without a check, so the
    // name must exist in the built shop.
    static GroceryItem& Shelf(const std::string& name) {
        return *GameObject::Find(name + " Shelf")->GetComponent<GroceryItem>();
    }

    Ref<StockManager> stock;
    Ref<DayManager> day;
};

TEST_F(GroceryTest, AnIngredientIsSoldFromTheEveningBeforeAndTeachesWhatItCompletes) {
    const IngredientData* tuna = Ingredient("Tuna");
    play->Click(Shelf("Tuna"));
    EXPECT_EQ(ledger->GetTotalMoney(), 1000);
    EXPECT_THAT(Shelf("Tuna").GetTooltipText(), HasSubstr("Available from <color=#2E7D32>Day 4</color>"));

    // Tuna is due on day 4 and can be bought on day 3. A price missed by 0.01 is still refused.
    GoToDay(3);
    ledger->SetMoney(tuna->unlockCost - 0.01f);
    play->Click(Shelf("Tuna"));
    EXPECT_THAT(Shelf("Tuna").GetTooltipText(), HasSubstr("Not enough money"));

    ledger->SetMoney(tuna->unlockCost);
    play->Click(Shelf("Tuna"));
    EXPECT_EQ(ledger->GetTotalMoney(), 0);
    EXPECT_EQ(stock->GetStock(tuna), tuna->startingStock);
    EXPECT_TRUE(progression->IsRecipeUnlocked(Recipe("Tuna Maki")));
    // Tuna completes the maki, whereas the onigiri stays locked after the same purchase.
    EXPECT_FALSE(progression->IsRecipeUnlocked(Recipe("Tuna Mayo Onigiri")));
}

TEST_F(GroceryTest, ARestockStopsAtTheCeilingAndForgivesDebt) {
    const IngredientData* salmon = Ingredient("Salmon");
    const int ceiling = stock->GetMaxStock(salmon);
    // A stock of -3 is refilled as if it were 0: the result is the full starting amount, not three
    // less.
    stock->LoadStockData({{salmon->ingredientID, -3}});
    EXPECT_THAT(Shelf("Salmon").GetTooltipText(), HasSubstr("(Restocks from 0)"));
    play->Click(Shelf("Salmon"));
    EXPECT_EQ(stock->GetStock(salmon), salmon->startingStock);
    EXPECT_EQ(ledger->GetTotalMoney(), 1000 - salmon->restockPrice);

    // One below the ceiling a click still sells. The next one finds the stock full and must not
    // take any money.
    stock->LoadStockData({{salmon->ingredientID, ceiling - 1}});
    play->Click(Shelf("Salmon"));
    const float balance = ledger->GetTotalMoney();
    play->Click(Shelf("Salmon"));
    EXPECT_EQ(ledger->GetTotalMoney(), balance);
    EXPECT_EQ(Shelf("Salmon").GetTooltipText(),
              Format("<align=\"center\"><color=#54142C><b><size=110%>Salmon</size></b></color>\n<size=30%> </size>\n"
                     "<size=90%><color=#B9733C>Stock: <color=#2E7D32>{0}/{0}</color></color></size>\n"
                     "<size=85%><color=#2E7D32>Max stock!</color></size></align>",
                     ceiling));
}

TEST_F(GroceryTest, SeasonalGoodsLeaveTheShelfAndReturn) {
    // The fish is already owned, so only the season can take it off the shelf. Day 10 is spring,
    // day 11 summer, and day 41 spring of the next year.
    progression->ForceUnlockUpToDay(5);
    for (const auto& [number, isThere] : {std::pair{10, true}, {11, false}, {41, true}}) {
        ledger->SetDay(number);
        play->Step();
        EXPECT_EQ(play->Shows("Sea Bream"), isThere) << number;
        EXPECT_EQ(Shelf("Sea Bream").GetComponent<SpriteRenderer>()->IsEnabled(), isThere) << number;
    }
}

TEST_F(GroceryTest, AHerbIsOfferedOnTheMorningOfItsRequiredDay) {
    const TeaHerbData* hibiscus = Catalogue::Shipped().FindHerb("hibiscus");
    // Unlike an ingredient, a herb cannot be bought on the day before its required day.
    GoToDay(hibiscus->requiredDay - 1);
    play->Click(Shelf("Hibiscus"));
    EXPECT_FALSE(progression->IsDrinkUnlocked(hibiscus));

    day->StartNewDay();
    EXPECT_TRUE(Shelf("Hibiscus").CanPurchase());
    play->Click(Shelf("Hibiscus"));
    play->Click(Shelf("Hibiscus"));
    // The first click unlocks the herb with its starting stock and the second adds one restock,
    // each at its own price.
    EXPECT_EQ(stock->GetHerbStock(hibiscus), hibiscus->startingStock + hibiscus->restockAmount);
    EXPECT_EQ(ledger->GetTotalMoney(), 1000 - hibiscus->unlockCost - hibiscus->restockPrice);
}

TEST_F(GroceryTest, CoinsCountOnceAndNotBeforeTheyHaveLanded) {
    const Ref drop(Instantiate(MakeMoneyDrop, {floor_plan::GROCERY, -1}).GetComponent<MoneyDrop>());
    drop->Initialize(120);
    // Pressed right after its creation, the drop is still on its way and must pay nothing.
    drop->OnPointerDown();
    EXPECT_EQ(ledger->GetTotalMoney(), 1000);

    play->Wait(0.4f);
    play->Click(*drop);
    // Collecting again after the click must not pay twice: 1000 + 120 stays 1120.
    drop->Collect();
    EXPECT_EQ(ledger->GetTotalMoney(), 1120);
    EXPECT_TRUE(play->Shows("+¥120"));
    play->Wait(2);
    // The reference turns false once the drop has been destroyed, and the floating amount has to
    // be gone by then too.
    EXPECT_FALSE(drop);
    EXPECT_FALSE(play->Shows("+¥120"));
}

}  // namespace
}  // namespace game
