/*
 * Tests what the ProgressionManager sells, unlocks, offers and restores. The ledger supplies the
 * day and the money for its decisions, the day plans say which recipes are learned and offered,
 * and events announce the unlocks. Day and balance are set on the ledger before each call whose
 * answer depends on them.
 */
#include "restaurant/day/day_test.h"
#include "restaurant/day/seasons/season_manager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ProgressionTest = DayTest;

TEST_F(ProgressionTest, APurchaseNeedsItsDayAndItsFullPrice) {
    Open();
    const ToolData* grill = Catalogue::Shipped().FindTool("grill");
    ledger->SetMoney(5000);
    // On the day before, money does not help: the purchase fails and the tool is not even listed.
    ledger->SetDay(grill->requiredDay - 1);
    EXPECT_FALSE(progression->TryPurchaseTool(grill));
    EXPECT_THAT(progression->GetPurchasableTools(), IsEmpty());

    ledger->SetDay(grill->requiredDay);
    ledger->SetMoney(grill->unlockCost - 0.5f);
    EXPECT_FALSE(progression->TryPurchaseTool(grill));

    // A copy of the grill that also asks for a locked ingredient is refused although day and price
    // are met. That attempt must cost nothing, or the real grill could not be bought with the
    // exact price next.
    ToolData demanding = *grill;
    demanding.requiredIngredients = {Ingredient("Eel")};
    ledger->SetMoney(grill->unlockCost);
    EXPECT_FALSE(progression->TryPurchaseTool(&demanding));
    EXPECT_TRUE(progression->TryPurchaseTool(grill));
    EXPECT_EQ(ledger->GetTotalMoney(), 0);

    // A second purchase of an owned tool is refused and leaves the money alone.
    ledger->SetMoney(5000);
    EXPECT_FALSE(progression->TryPurchaseTool(grill));
    EXPECT_EQ(ledger->GetTotalMoney(), 5000);
}

TEST_F(ProgressionTest, AToolIsAnnouncedBeforeWhatItBringsAndMakesItsRawFoodVisible) {
    Open();
    std::string heard;
    progression->OnToolUnlocked.Subscribe([&] { heard += 'T'; });
    progression->OnIngredientUnlocked.Subscribe([&] { heard += 'i'; });
    progression->OnSideDishUnlocked.Subscribe([&] { heard += 's'; });
    EXPECT_FALSE(progression->IsIngredientVisible(Ingredient("Gyoza")));

    progression->UnlockTool(Catalogue::Shipped().FindTool("fryingpan"));
    // Requires the tool first, then at least one ingredient, then at least one side dish.
    EXPECT_THAT(heard, testing::MatchesRegex("Ti+s+"));
    EXPECT_TRUE(progression->IsIngredientVisible(Ingredient("Gyoza")));
}

TEST_F(ProgressionTest, OffersFollowUnlocksAndSeasonsAndGuaranteesOnlyTheExactDay) {
    const SushiRecipeData* bream = Recipe("Sea Bream Nigiri");
    DayProgressionData plan;
    plan.dayNumber = 9;
    plan.unlockRecipes = plan.availableRecipes = {bream};
    Open([&] {
        Spawn<SeasonManager>();
        // Runs after Open has set the shipped plans, so this single plan replaces them.
        progression->dayConfigs = {&plan};
    });

    ledger->SetDay(9);
    progression->UnlockDayRecipe();
    // The recipe is learned but its fish is still locked, so it is not offered; the fish is
    // demanded instead, because day 10 follows the plan of day 9.
    EXPECT_THAT(progression->GetAvailableRecipes(), IsEmpty());
    EXPECT_THAT(progression->GetNextDayMissingIngredients(), ElementsAre(Ingredient("Sea Bream")));

    progression->UnlockIngredient(Ingredient("Sea Bream"));
    EXPECT_THAT(progression->GetGuaranteedRecipes(), ElementsAre(bream));
    ledger->SetDay(10);
    EXPECT_THAT(progression->GetAvailableRecipes(), ElementsAre(bream));
    // Day 10 still offers the recipe but guarantees nothing, since the plan is dated day 9. From
    // day 11 the fish is out of season and no longer holds up the next day.
    EXPECT_THAT(progression->GetGuaranteedRecipes(), IsEmpty());
    ledger->SetDay(11);
    EXPECT_THAT(progression->GetAvailableRecipes(), IsEmpty());
    EXPECT_TRUE(progression->CanStartDay(12));
}

TEST_F(ProgressionTest, ALoadRestoresTheSavedUnlocksInSilenceAndKeepsTheDefaults) {
    Open();
    ProgressionManager& p = *progression;
    p.ForceUnlockUpToDay(17);
    // The tuple copies the lists, so a snapshot does not change with later unlocks.
    const auto everything = [&p] {
        return std::tuple(p.UnlockedRecipes(), p.UnlockedIngredients(), p.UnlockedDrinks(), p.UnlockedTools(),
                          p.UnlockedSideDishes());
    };
    const auto before = everything();
    auto saved = std::tuple(p.GetUnlockedRecipeIDs(), p.GetUnlockedIngredientIDs(), p.GetUnlockedDrinkIDs(),
                            p.GetUnlockedToolIDs(), p.GetUnlockedSideDishIDs());
    // An id that the catalogue does not know must be skipped on loading.
    std::get<0>(saved).push_back(9999);
    EXPECT_TRUE(p.CanStartDay(17));
    EXPECT_FALSE(p.CanStartDay(18));

    // Subscribed after the forced unlocks, so only the reset and the loads have to stay silent.
    p.OnIngredientUnlocked.Subscribe([] { ADD_FAILURE() << "announced an ingredient"; });
    p.ResetAllProgress();
    EXPECT_THAT(p.UnlockedRecipes(), IsEmpty());
    const auto defaults = everything();
    // Spreads the five saved lists over the five arguments of LoadUnlockedContent, so their order
    // in the tuple must match its parameters.
    std::apply(std::bind_front(&ProgressionManager::LoadUnlockedContent, &p), saved);
    EXPECT_EQ(everything(), before);

    // No shop sells what every game starts with, so a file that lacks it must not take it away.
    p.LoadUnlockedContent({}, {}, {}, {}, {});
    EXPECT_EQ(everything(), defaults);
    EXPECT_TRUE(p.IsIngredientUnlocked(Ingredient("Rice")) && p.IsIngredientUnlocked(Ingredient("Salmon")));
    EXPECT_FALSE(p.IsIngredientUnlocked(Ingredient("Sea Bream")));
}

}  // namespace
}  // namespace game
