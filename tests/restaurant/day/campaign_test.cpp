/*
 * Checks the campaign data from two sides. The first test spoils one value at a time in a copy of
 * the shipped campaign and expects FindCampaignFaults to report it with its day, while the second
 * plays days 1 to 80 and buys what the progression lists as missing for the next day. The
 * GoverningConfig tests use small hand-made lists to pin which plan applies to a day. Because the
 * first two read the shipped catalogue and campaign, a change in that data can fail them without
 * any change in code.
 */
#include "restaurant/day/campaign/campaign_validator.h"
#include "restaurant/day/day_test.h"

namespace game {
namespace {

using testing::HasSubstr;

using CampaignTest = DayTest;

TEST_F(CampaignTest, TheValidatorNamesTheDayAndTheRecordOfEachLockOut) {
    const Catalogue& catalogue = Catalogue::Shipped();
    // Days count from 1 and the vector from 0, so day 6 is days[5]. This finds the right plan only
    // while the list is in order and without a gap.
    const auto day = [](Campaign& campaign, int number) -> DayProgressionData& { return campaign.days[number - 1]; };
    const std::pair<std::function<void(Campaign&)>, const char*> cases[] = {
        {[](Campaign& c) { c.daysPerSeason = 0; }, "daysPerSeason must be at least 1"},
        {[](Campaign& c) { c.dailyBills[6] = 0; }, "day 7: dailyBills"},
        {[](Campaign& c) { c.days.erase(c.days.begin() + 4); }, "day 5: dayNumber"},
        {[&](Campaign& c) { day(c, 6).dayDuration = 0; }, "day 6: dayDuration"},
        {[&](Campaign& c) { day(c, 1).unlockRecipes = {Recipe("Tuna Nigiri")}; }, "day 1: Tuna is not on sale"},
        {[&](Campaign& c) { day(c, 1).drinkChance = 0; }, "day 1: drinkChance"},
        {[&](Campaign& c) { day(c, 2).unlockRecipes.clear(); }, "day 2: Wasabi Root cannot be restocked"},
        {[](Campaign& c) { c.daysPerSeason = 11; }, "day 12: Mango is out of season the evening before"},
        {[&](Campaign& c) { day(c, 12).unlockTools = {catalogue.FindTool("grill")}; }, "day 12: Grill is not on sale"},
        {[&](Campaign& c) { day(c, 13).unlockTools.clear(); }, "day 13: Grilled Salmon has no shelf"},
        {[&](Campaign& c) { day(c, 23).unlockRecipes.clear(); }, "day 24: Grilled Eel Nigiri grills Eel"},
        {[&](Campaign& c) { day(c, 17).unlockTools.clear(); }, "day 17: Crispy Gyoza comes with no tool"},
        {[&](Campaign& c) { day(c, 18).availableSideDishes.clear(); }, "day 18: availableSideDishes"},
        {[&](Campaign& c) { day(c, 9).premiumChance = -1; }, "day 9: premiumChance"},
        {[&](Campaign& c) { day(c, 8).availableDrinks = {catalogue.FindHerb("hibiscus")}; }, "day 8: availableDrinks"},
        {[&](Campaign& c) { day(c, 5).availableRecipes = {Recipe("Sea Bream Nigiri")}; }, "day 5: availableRecipes"},
        {[&](Campaign& c) {
             // The plan of day 40 is changed but the fault is expected under day 41, just as
             // emptying day 23 above is reported under day 24.
             day(c, 40).availableRecipes = {Recipe("Seared Salmon"), Recipe("Snowfall Roll")};
         },
         "day 41: premiumChance"},
    };
    for (const auto& [spoil, fault] : cases) {
        // A fresh copy for every case keeps one spoiled value from causing faults in the next.
        Campaign campaign = Campaign::Shipped();
        spoil(campaign);
        // One spoiled value may lead to several faults, so it is enough that one of them contains
        // the text.
        EXPECT_THAT(FindCampaignFaults(campaign, catalogue), testing::Contains(HasSubstr(fault)));
    }
}

TEST_F(CampaignTest, APlayerWhoBuysWhatEachEveningDemandsGetsThroughTwoYears) {
    Open();
    ledger->SetMoney(100'000);
    // Seasons last ten days, so 80 days are two years. The money is set once before the loop and
    // has to last for all purchases.
    for (int day = 1; day <= 80; ++day) {
        SCOPED_TRACE(day);
        ledger->SetDay(day);
        progression->UnlockDayRecipe();
        EXPECT_FALSE(progression->GetAvailableRecipes().empty());
        EXPECT_FALSE(progression->GetAvailableDrinks().empty());
        // Tools come first because unlocking one can bring ingredients with it; the ingredient
        // list is asked for afterwards and holds what is then still missing.
        for (auto* tool : progression->GetNextDayMissingTools()) EXPECT_TRUE(progression->TryPurchaseTool(tool));
        for (auto* ingredient : progression->GetNextDayMissingIngredients()) {
            EXPECT_TRUE(progression->IsIngredientNeededForNextDay(ingredient));
            EXPECT_TRUE(progression->TryPurchaseIngredient(ingredient));
        }
        // An assertion, since a day that cannot start would make the later rounds meaningless.
        ASSERT_TRUE(progression->CanStartDay(day + 1));
    }
    EXPECT_THAT(progression->UnlockedRecipes(), testing::UnorderedElementsAreArray(Catalogue::Shipped().Recipes()));
}

TEST(GoverningConfigTest, ADayWithoutAPlanFollowsTheLatestEarlierOne) {
    DayProgressionData plans[4];
    // Gives plans[0] to plans[3] the days 3, 1, 7 and 3, unsorted and with a repeat.
    for (int i = 0; const int number : {3, 1, 7, 3}) plans[i++].dayNumber = number;
    const std::vector<const DayProgressionData*> list{&plans[0], &plans[1], &plans[2], &plans[3]};
    // Day 5 takes the plan of day 3, and of the two the first in the list, index 0. Day 0 lies
    // before every plan and falls back to the first entry, not to the lowest day.
    for (const auto& [day, index] : {std::pair{0, 0}, {1, 1}, {2, 1}, {3, 0}, {5, 0}, {10, 2}}) {
        EXPECT_EQ(GoverningConfig(list, day), &plans[index]) << day;
    }
    EXPECT_EQ(GoverningConfig({}, 1), nullptr);
}

TEST(GoverningConfigTest, AnEmptyEntryIsPassedOverAndOnlyEmptyOnesGiveNone) {
    DayProgressionData plans[2];
    plans[0].dayNumber = 4;
    plans[1].dayNumber = 2;
    // Day 1 again precedes both plans, so the fallback is the first entry that is not null: day 4
    // at plans[0], although day 2 is nearer.
    const std::vector<const DayProgressionData*> list{nullptr, &plans[0], nullptr, &plans[1]};
    for (const auto& [day, index] : {std::pair{1, 0}, {2, 1}, {3, 1}, {4, 0}, {9, 0}}) {
        EXPECT_EQ(GoverningConfig(list, day), &plans[index]) << day;
    }
    EXPECT_EQ(GoverningConfig({nullptr, nullptr}, 1), nullptr);
}

}  // namespace
}  // namespace game
