/*
 * Replays the plan day by day against growing lists of learned recipes and owned tools,
 * ingredients and side dishes, and gathers broken rules as text. The calendar is checked first,
 * and a fault there ends the run. On a planned day the purchases update the lists before the
 * recipe pool and the extras are tested against them; the days after the plan repeat its last
 * entry with the lists unchanged. The checks share the day counter, which also stamps each fault.
 */
#include "restaurant/day/campaign/campaign_validator.h"

#include "common/core/prelude.h"
#include "restaurant/day/campaign/campaign.h"
#include "restaurant/day/campaign/ingredient_uses.h"
#include "restaurant/kitchen/records/catalogue.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 2> TOOLS_WITH_A_STATION{"grill", "fryingpan"};
constexpr std::string_view WASABI_ROOT = "Wasabi Root";

template <class Record>
std::vector<const Record*> OwnedFromTheStart(const std::vector<const Record*>& records) {
    return Filter(records, [](const Record* record) { return record->unlockedByDefault; });
}

class PaperPlayer {
public:
    PaperPlayer(const Campaign& played, const Catalogue& content)
        : campaign(played),
          catalogue(content),
          ingredients(OwnedFromTheStart(content.Ingredients())),
          tools(OwnedFromTheStart(content.Tools())),
          sideDishes(OwnedFromTheStart(content.SideDishes())) {}

    std::vector<std::string> Play() {
        CheckCalendar();
        // An empty plan would make the index below -1, so calendar faults have to end the run
        // here.
        if (!faults.empty()) return faults;

        const int planned = Count(campaign.days);
        // Starts the counter over, since CheckCalendar leaves it one past the plan. With 20
        // planned days and a year of 28, the loop runs to day 48, and days 21 to 48 read index 19.
        for (day = 1; day <= planned + campaign.daysPerSeason * Count(ALL_SEASONS); ++day) {
            const DayProgressionData& plan = campaign.days[std::min(day, planned) - 1];
            if (day <= planned) PrepareFor(plan);
            CheckRecipePool(plan);
            CheckExtras(plan);
        }
        return faults;
    }

private:
    void Require(bool condition, std::string_view record, std::string_view problem) {
        if (!condition) faults.push_back(Format("day {0}: {1} {2}", day, record, problem));
    }

    Season SeasonOn(int dayNumber) const { return SeasonOfDay(dayNumber, campaign.daysPerSeason); }

    void CheckCalendar() {
        Require(campaign.daysPerSeason >= 1, "daysPerSeason", "must be at least 1");
        Require(!campaign.days.empty() && !campaign.days.front().unlockRecipes.empty(), "unlockRecipes",
                "must teach a first recipe");
        for (const DayProgressionData& plan : campaign.days) {
            // A day without a bill counts as 0 and fails below, as does a broken amount: 150.5
            // differs from its floor, 150.
            const float bill = HasIndex(campaign.dailyBills, day - 1) ? campaign.dailyBills[day - 1] : 0;
            Require(plan.dayNumber == day, "dayNumber", "must count up by one from day 1");
            Require(plan.dayDuration > 0, "dayDuration", "must be above 0");
            Require(bill > 0 && bill == std::floor(bill), "dailyBills", "must hold a whole amount above 0");
            ++day;
        }
    }

    /// The evening before, in the shops; then the morning's new recipes.
    void PrepareFor(const DayProgressionData& plan) {
        // Tools come before ingredients: what a tool unlocks is then already owned, so Buy returns
        // early instead of faulting an ingredient that has no shelf of its own.
        for (const ToolData* tool : plan.unlockTools) Buy(*tool);
        for (const SushiRecipeData* recipe : plan.unlockRecipes) {
            for (const IngredientData* ingredient : recipe->GetIngredients()) Buy(*ingredient);
            AddUnique(recipes, recipe);
        }
        // A second pass, once all of the morning's recipes are learned, so a raw ingredient may be
        // used by a recipe listed after the one that needs it grilled.
        for (const SushiRecipeData* recipe : plan.unlockRecipes) CheckGrillSupply(*recipe);
        for (const SideDishData* sideDish : plan.unlockSideDishes) CheckServable(*sideDish);
    }

    void Buy(const ToolData& tool) {
        // An owned tool is not checked again. For day 5, requiredDay 4 passes and 5 fails. The
        // required ingredients must be owned already, as those of this day's recipes are bought
        // only after the tools.
        if (!AddUnique(tools, &tool)) return;
        const auto isOwned = [this](const IngredientData* ingredient) { return Contains(ingredients, ingredient); };
        Require(tool.requiredDay < day, tool.toolName, "is not on sale the evening before");
        Require(std::ranges::count(TOOLS_WITH_A_STATION, tool.toolID) > 0, tool.toolName, "has no station");
        Require(std::ranges::all_of(tool.requiredIngredients, isOwned), tool.toolName, "requires a locked ingredient");
        for (const IngredientData* ingredient : tool.unlocksIngredients) AddUnique(ingredients, ingredient);
        for (const SideDishData* sideDish : tool.unlocksSideDishes) AddUnique(sideDishes, sideDish);
    }

    void Buy(const IngredientData& ingredient) {
        // The ingredient joins the list before its checks, so a faulty one is reported on its
        // first purchase and not again on later days.
        if (!AddUnique(ingredients, &ingredient)) return;
        const std::string& name = ingredient.ingredientName;
        Require(ingredient.canBePurchased, name, "has no shelf, and comes with no tool required so far");
        Require(ingredient.requiredDay < day, name, "is not on sale the evening before");
        // Day 1 has no evening before, so its season is not tested; the requiredDay rule above
        // still holds and asks for 0 or less there.
        Require(day == 1 || ingredient.IsAvailableInSeason(SeasonOn(day - 1)), name,
                "is out of season the evening before");
    }

    /// An ingredient has a station and a shelf only while something the player has learned is made from it.
    bool CanBeStocked(const IngredientData& ingredient) const {
        return Contains(ingredients, &ingredient) &&
               (IsRecipeIngredient(recipes, ingredient) || IsSideDishSourceMatch(sideDishes, ingredient));
    }

    // Works backwards from grilled to raw: for a recipe with grilled eel, the eel itself must be
    // owned and used by a learned recipe or an owned side dish, or the grill could not be
    // supplied.
    void CheckGrillSupply(const SushiRecipeData& recipe) {
        for (const IngredientData* raw : catalogue.Ingredients()) {
            if (!raw->grilledVersion || !Contains(recipe.GetIngredients(), raw->grilledVersion)) continue;
            Require(CanBeStocked(*raw), recipe.recipeName,
                    Format("grills {0}, which no recipe so far uses raw", raw->ingredientName));
            Require(!raw->grilledVersion->unlockedByDefault, raw->grilledVersion->ingredientName,
                    "must come with the grill");
        }
    }

    void CheckServable(const SideDishData& sideDish) {
        const auto friesIntoIt = [&](const IngredientData* raw) {
            return raw->IsRawFryable() && raw->friedVersion == sideDish.sourceIngredient;
        };
        Require(Contains(sideDishes, &sideDish), sideDish.sideDishName, "comes with no tool required so far");
        Require(std::ranges::any_of(ingredients, friesIntoIt), sideDish.sideDishName,
                "is not fried from an unlocked ingredient");
    }

    void CheckRecipePool(const DayProgressionData& plan) {
        // An empty list stands for all learned recipes. Either list then passes the same filter,
        // so a recipe listed too early or out of season drops out instead of being a fault by
        // itself.
        const auto pool = Filter(plan.availableRecipes.empty() ? recipes : plan.availableRecipes, [this](auto* recipe) {
            return Contains(recipes, recipe) && recipe->IsAvailableInSeason(SeasonOn(day));
        });
        const auto isAllYear = [](auto* recipe) { return recipe->GetAvailableSeasons().size() == ALL_SEASONS.size(); };
        const auto holds = [&](PlateTier tier) {
            return std::ranges::count(pool, tier, &SushiRecipeData::plateTier) > 0;
        };

        Require(std::ranges::any_of(pool, isAllYear), "availableRecipes", "holds no unlocked all-season recipe");
        // Only exactly 0 lifts the rule. The default of -1 leaves the chance to the customer
        // manager, so it needs both tiers in the pool too.
        Require(plan.premiumChance == 0 || (holds(PlateTier::Purple) && holds(PlateTier::Gold)), "premiumChance",
                "must be 0 while the pool lacks a Purple or a Gold recipe");
    }

    void CheckExtras(const DayProgressionData& plan) {
        const bool isTutorial = day == 1;
        Require(!isTutorial || plan.drinkChance > 0, "drinkChance", "must be above 0 for the tutorial's tea");
        // An empty drink list fails here once the chance is above 0, although OffersDrink reads an
        // empty list as every drink.
        Require(plan.drinkChance <= 0 || !OwnedFromTheStart(plan.availableDrinks).empty(), "availableDrinks",
                "must list a herb that is unlocked by default");

        const IngredientData* root = catalogue.FindIngredient(WASABI_ROOT);
        Require(isTutorial || plan.wasabiChance <= 0 || (root && CanBeStocked(*root)), WASABI_ROOT,
                "cannot be restocked until a recipe uses it");

        if (plan.sideDishChance <= 0) return;
        Require(!plan.availableSideDishes.empty(), "availableSideDishes", "must list what customers may order");
        for (const SideDishData* sideDish : plan.availableSideDishes) CheckServable(*sideDish);
    }

    const Campaign& campaign;
    const Catalogue& catalogue;
    int day = 1;
    // The lists hold pointers and membership goes by address, so the campaign and the catalogue
    // must refer to the same record objects.
    std::vector<const SushiRecipeData*> recipes;
    std::vector<const IngredientData*> ingredients;
    std::vector<const ToolData*> tools;
    std::vector<const SideDishData*> sideDishes;
    std::vector<std::string> faults;
};

}  // namespace

std::vector<std::string> FindCampaignFaults(const Campaign& campaign, const Catalogue& catalogue) {
    return PaperPlayer(campaign, catalogue).Play();
}

}  // namespace game
