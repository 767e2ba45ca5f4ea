/*
 * Follows the calendar and the seasonal rules as the ledger's day changes. The SeasonManager turns
 * the day into a season, the SeasonalMechanicManager switches the matching mechanic on and the
 * previous one off, and the tests then ask the autumn and winter mechanics for their decisions.
 * Setting the ledger's day is enough to drive the whole chain.
 */
#include "restaurant/day/day_test.h"
#include "restaurant/day/seasons/autumn_mechanic.h"
#include "restaurant/day/seasons/season_manager.h"
#include "restaurant/day/seasons/seasonal_mechanic_manager.h"
#include "restaurant/day/seasons/winter_mechanic.h"

namespace game {
namespace {

using testing::ElementsAre;

class SeasonsTest : public DayTest {
protected:
    SeasonsTest() {
        Open([this] {
            calendar = Spawn<SeasonManager>();
            registry = Spawn<SeasonalMechanicManager>();
            autumn = Spawn<AutumnMechanic>();
            winter = Spawn<WinterMechanic>();
        });
    }

    Ref<SeasonManager> calendar;
    Ref<SeasonalMechanicManager> registry;
    Ref<AutumnMechanic> autumn;
    Ref<WinterMechanic> winter;
};

TEST_F(SeasonsTest, OnlyADayInAnotherSeasonIsAnnounced) {
    std::vector<Season> announced;
    calendar->OnSeasonChanged.Subscribe([&](Season season) { announced.push_back(season); });
    // With ten days to a season, day 45 is spring again and stays silent, as does day 20 after day
    // 11. Day 75 is day 35 of the second year, which is Winter 5.
    for (const int day : {10, 45, 11, 20, 40, 41, 75}) ledger->SetDay(day);
    EXPECT_THAT(announced, ElementsAre(Season::Summer, Season::Winter, Season::Spring, Season::Winter));
    EXPECT_EQ(calendar->GetShortDayString(), "Winter 5");
}

TEST_F(SeasonsTest, TheOldRuleEndsBeforeTheNewOneBeginsAndASeasonKeepsItsFirstRule) {
    const LogCapture log;
    // Autumn already has a mechanic from the fixture, so this second one is turned away with a log
    // entry that names the first.
    Spawn<AutumnMechanic>();
    Step();
    EXPECT_TRUE(log.Has("Autumn için zaten bir mekanik kayıtlı: By the Book"));
    EXPECT_EQ(registry->GetActiveMechanicName(), "None");

    std::vector<std::string> heard;
    registry->OnMechanicActivated.Subscribe([&](const std::string& name) { heard.push_back(name); });
    registry->OnMechanicDeactivated.Subscribe([&] { heard.push_back("off"); });
    ledger->SetDay(30);
    EXPECT_EQ(AutumnMechanic::Active(), autumn.Get());
    ledger->IncrementDay();
    EXPECT_THAT(heard, ElementsAre("By the Book", "off", "Chef's Choice"));
    EXPECT_EQ(AutumnMechanic::Instance(), nullptr);

    // Destroying the active mechanic must also clear it from the registry.
    winter->Object().DestroyNow();
    EXPECT_FALSE(registry->HasActiveMechanic());
}

TEST_F(SeasonsTest, AutumnMindsOnlyTheOrderOfTheFillings) {
    const auto *rice = Ingredient("Rice"), *salmon = Ingredient("Salmon"), *cucumber = Ingredient("Cucumber");
    SushiRecipeData recipe;
    recipe.slots = {rice, salmon, cucumber};
    recipe.requiresExactOrder = true;
    // Day 1 is in spring, so the order does not matter yet.
    EXPECT_TRUE(autumn->CheckIngredientOrder(&recipe, {rice, cucumber, salmon}));

    ledger->SetDay(21);
    EXPECT_FALSE(autumn->CheckIngredientOrder(&recipe, {rice, cucumber, salmon}));
    EXPECT_FALSE(autumn->CheckIngredientOrder(&recipe, {rice, salmon}));
    // Rice is left out of the comparison: what remains is salmon, then cucumber, in both lists.
    // The shorter list above fails because a filling is missing.
    EXPECT_TRUE(autumn->CheckIngredientOrder(&recipe, {salmon, rice, cucumber}));
    recipe.requiresExactOrder = false;
    EXPECT_TRUE(autumn->CheckIngredientOrder(&recipe, {rice, cucumber, salmon}));
}

TEST_F(SeasonsTest, WinterForgivesOneSmallMistakeADayUntilSpring) {
    ledger->SetDay(39);
    // Exactly one mistake is forgiven. Asking for two or none is refused and does not use up the
    // day's help.
    EXPECT_FALSE(winter->TryUseForMistakes(2));
    EXPECT_FALSE(winter->TryUseForMistakes(0));
    EXPECT_TRUE(winter->TryUseForMistakes(1));
    EXPECT_FALSE(winter->TryUseForMistakes(1));
    // Day 40 is still winter and renews the help; day 41 is spring.
    ledger->IncrementDay();
    EXPECT_TRUE(winter->CanAutoCorrectMistakes(1));
    ledger->IncrementDay();
    EXPECT_FALSE(winter->CanAutoCorrectMistakes(1));
}

}  // namespace
}  // namespace game
