/*
 * Keeps the lists of what is unlocked and answers questions by setting them against the catalogue,
 * the day plans and the current day. Unlocks arrive by three routes: the day start teaches
 * recipes, the shops sell the other things, and the developer's jump gives them for free. All
 * three end in the Unlock methods, which add a record and then raise its event. A reset or a load
 * writes the lists directly instead. The templates at the top do the list work that the kinds of
 * record share.
 */
#include "restaurant/day/progression/progression_manager.h"

#include "common/core/ledger/event_data_manager.h"
#include "restaurant/customers/customer_manager.h"
#include "restaurant/day/campaign/ingredient_uses.h"
#include "restaurant/day/shops/grocery_ingredient.h"
#include "restaurant/day/today.h"
#include "restaurant/kitchen/ingredients/ingredient_station.h"
#include "restaurant/kitchen/records/catalogue.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/stations/frying/frying_pan.h"
#include "restaurant/stations/grill/grill.h"
#include "restaurant/stations/rice/rice_cooker.h"

namespace game {
namespace {

template <class Record>
using List = std::vector<const Record*>;

/// The wanted records that are not owned, each once.
template <class Record>
List<Record> Missing(const List<Record>& wanted, const List<Record>& owned) {
    // Wanting rice, nori, rice and egg while owning nori gives rice and egg, in the wanted order.
    List<Record> missing;
    for (const Record* record : wanted) {
        if (!Contains(owned, record)) AddUnique(missing, record);
    }
    return missing;
}

template <class Record>
List<Record> UnlockedByDefault(const List<Record>& catalogue) {
    return Filter(catalogue, [](const Record* record) { return record->unlockedByDefault; });
}

// Defaults that are lacking go after what is already there: a list of 7 and 2 with defaults 1 and
// 2 becomes 7, 2, 1.
template <class Record>
void KeepDefaults(List<Record>& unlocked, const List<Record>& catalogue) {
    for (const Record* record : UnlockedByDefault(catalogue)) AddUnique(unlocked, record);
}

// The day itself counts: a record that requires day 5 is due on day 5, not on day 4.
template <class Record>
List<Record> DueBy(int day, const List<Record>& catalogue) {
    return Filter(catalogue, [day](const Record* record) { return record->requiredDay <= day; });
}

// A record without a price is never offered, even when it is due and not owned; it has to be
// unlocked in some other way.
template <class Record>
List<Record> OnSale(const List<Record>& catalogue, const List<Record>& owned) {
    return Filter(Missing(DueBy(Today(), catalogue), owned),
                  [](const Record* record) { return record->unlockCost > 0; });
}

// The id has a type of its own so that a string view can be compared with a stored string without
// building a new one. The result is null when nothing matches, and the queries below use it
// directly as a yes or no.
template <class Record, class Id>
const Record* FindByID(const List<Record>& records, Id Record::*member, const auto& id) {
    const auto found = std::ranges::find_if(records, [&](const Record* record) { return record->*member == id; });
    return found == records.end() ? nullptr : *found;
}

// The ids keep the order of the records, which is the order of unlocking, and a shared id is
// written once.
template <class Record, class Id>
std::vector<Id> IDsOf(const List<Record>& records, Id Record::*member) {
    std::vector<Id> ids;
    for (const Record* record : records) AddUnique(ids, record->*member);
    return ids;
}

// Walks the ids rather than the catalogue, so the order of unlocking survives a save and a load.
template <class Record, class Id>
List<Record> WithIDs(const std::vector<Id>& ids, const List<Record>& catalogue, Id Record::*member) {
    List<Record> records;
    for (const Id& id : ids) {
        if (const Record* record = FindByID(catalogue, member, id)) AddUnique(records, record);
    }
    return records;
}

/// Takes the price of something that is not owned yet.
template <class Record>
bool TryPay(const Record* record, const List<Record>& owned, int cost) {
    auto* ledger = EventDataManager::Instance();
    // The spending must stay last in this chain. Placed earlier, it would take money for a record
    // that is null or already owned.
    return record && !Contains(owned, record) && ledger && ledger->TrySpendMoney(cost);
}

// Also serves as the null check for the purchase methods, which read the record's cost right after
// it.
bool IsDue(const auto* record) {
    return record && Today() >= record->requiredDay;
}

template <class Station>
void ActivateStations(std::string_view toolID) {
    // Inactive stations have to be included, since a station that waits for its tool is switched
    // off and a plain search would pass it over.
    for (Station* station : FindAll<Station>(Include::Inactive)) {
        if (station->toolID == toolID) station->Object().SetActive(true);
    }
}

}  // namespace

void ProgressionManager::SetCatalogue(const Catalogue& catalogue) {
    allRecipes = catalogue.Recipes();
    allIngredients = catalogue.Ingredients();
    allDrinks = catalogue.Herbs();
    allTools = catalogue.Tools();
    allSideDishes = catalogue.SideDishes();
}

void ProgressionManager::OnCreate() {
    // Only the component that gains the persistent place sets up a new game. The reset picks the
    // defaults out of the catalogue lists, so with lists that are still empty the player would
    // start with nothing.
    if (ClaimPersistentInstance()) ResetAllProgress();
}

bool ProgressionManager::IsRecipeUnlocked(const SushiRecipeData* recipe) const {
    // The second test lets another record with the same id count as the same recipe.
    return recipe && (Contains(unlockedRecipes, recipe) || IsRecipeUnlockedByID(recipe->recipeID));
}

bool ProgressionManager::IsRecipeUnlockedByID(int recipeID) const {
    // An id of 0 counts as no id. Without this test, one unlocked recipe with id 0 would make
    // every other recipe with id 0 look unlocked.
    return recipeID != 0 && FindByID(unlockedRecipes, &SushiRecipeData::recipeID, recipeID);
}

bool ProgressionManager::IsIngredientUnlockedByID(int ingredientID) const {
    return FindByID(unlockedIngredients, &IngredientData::ingredientID, ingredientID);
}

bool ProgressionManager::IsToolUnlocked(std::string_view toolID) const {
    return FindByID(unlockedTools, &ToolData::toolID, toolID);
}

bool ProgressionManager::IsSideDishUnlockedByID(int sideDishID) const {
    return FindByID(unlockedSideDishes, &SideDishData::sideDishID, sideDishID);
}

bool ProgressionManager::AreAllIngredientsAvailable(const SushiRecipeData* recipe) const {
    return recipe && GetUnavailableIngredients(recipe).empty();
}

ProgressionManager::Ingredients ProgressionManager::GetUnavailableIngredients(const SushiRecipeData* recipe) const {
    if (!recipe) return {};
    return Filter(recipe->GetIngredients(), [this](const IngredientData* ingredient) {
        // An ingredient is listed for either reason, so one that is unlocked but out of season
        // still keeps its recipes off the menu.
        return !IsIngredientUnlocked(ingredient) || !ingredient->IsAvailableInCurrentSeason();
    });
}

// Unlike GetUnavailableIngredients, this ignores the season. The check for starting a day builds
// on it, so an ingredient that is merely out of season does not hold the day back.
ProgressionManager::Ingredients ProgressionManager::GetMissingIngredients(const SushiRecipeData* recipe) const {
    return recipe ? Missing(recipe->GetIngredients(), unlockedIngredients) : Ingredients();
}

bool ProgressionManager::IsIngredientVisible(const IngredientData* ingredient) const {
    if (!ingredient) return false;
    // A sack of raw rice need not be an ingredient of any dish. It is shown when some cooker turns
    // it into rice that an unlocked dish uses, so the answer also depends on the cookers that the
    // search finds.
    const auto cooksItIntoNeededRice = [&](const RiceCooker& cooker) {
        return cooker.riceSackIngredient == ingredient && cooker.riceIngredient &&
               IsUsedByUnlockedDish(*cooker.riceIngredient);
    };
    return IsUsedByUnlockedDish(*ingredient) || FindFirstWhere<RiceCooker>(cooksItIntoNeededRice);
}

bool ProgressionManager::IsUsedByUnlockedDish(const IngredientData& ingredient) const {
    return IsRecipeIngredient(unlockedRecipes, ingredient) || IsSideDishSourceMatch(unlockedSideDishes, ingredient);
}

bool ProgressionManager::IsDrinkVisible(const TeaHerbData* drink) const {
    // A herb bought on day 3 and first offered by the plan of day 5 appears on day 5, and later
    // days keep it visible because past plans count too. The default plan is not looked at.
    const auto hasOfferedIt = [&](const DayProgressionData* config) {
        return config->dayNumber <= GetCurrentDay() && config->OffersDrink(drink);
    };
    return IsDrinkUnlocked(drink) && std::ranges::any_of(dayConfigs, hasOfferedIt);
}

int ProgressionManager::GetCurrentDay() const {
    return Today();
}

const DayProgressionData* ProgressionManager::GetDayConfig(int dayNumber) const {
    const DayProgressionData* governing = GoverningConfig(dayConfigs, dayNumber);
    return governing ? governing : defaultDayConfig;
}

// If the plan of day 5 also governs day 7, asking for day 7 gives null here, though GetDayConfig
// returns that plan. This keeps the novelties of day 5 from being treated as new again.
const DayProgressionData* ProgressionManager::OwnConfigOf(int dayNumber) const {
    const DayProgressionData* config = GetDayConfig(dayNumber);
    return config && config->dayNumber == dayNumber ? config : nullptr;
}

// Neither test covers the other: a known recipe may be out of season, and a recipe whose
// ingredients are all at hand may not have been taught yet.
bool ProgressionManager::CanBeOrdered(const SushiRecipeData* recipe) const {
    return IsRecipeUnlocked(recipe) && IsRecipeAvailable(recipe);
}

ProgressionManager::Recipes ProgressionManager::GetAvailableRecipes() const {
    const DayProgressionData* config = GetCurrentDayConfig();
    // An empty list in the plan means no restriction, not an empty menu. The whole catalogue can
    // stand in for it because the filter drops whatever is not unlocked.
    return Filter(config && !config->availableRecipes.empty() ? config->availableRecipes : allRecipes,
                  std::bind_front(&ProgressionManager::CanBeOrdered, this));
}

ProgressionManager::Drinks ProgressionManager::GetAvailableDrinks() const {
    const DayProgressionData* config = GetCurrentDayConfig();
    // Here the fallback needs no filter, as it holds unlocked drinks only.
    if (!config || config->availableDrinks.empty()) return unlockedDrinks;
    return Filter(config->availableDrinks, std::bind_front(&ProgressionManager::IsDrinkUnlocked, this));
}

ProgressionManager::SideDishes ProgressionManager::GetAvailableSideDishes() const {
    const DayProgressionData* config = GetCurrentDayConfig();
    // Both sources pass through the same availability test, so being unlocked is not enough for a
    // side dish to be offered.
    return Filter(config && !config->availableSideDishes.empty() ? config->availableSideDishes : unlockedSideDishes,
                  std::mem_fn(&SideDishData::IsAvailable));
}

std::vector<const CustomerData*> ProgressionManager::GetAvailableCustomers() const {
    const DayProgressionData* config = GetCurrentDayConfig();
    // The plan's guests come first, then the list of the customer manager; without either the
    // result is empty and nobody can come.
    if (config && !config->availableCustomers.empty()) return config->availableCustomers;
    const auto* seating = CustomerManager::Instance();
    return seating ? seating->availableCustomers : List<CustomerData>();
}

ProgressionManager::Recipes ProgressionManager::GetGuaranteedRecipes() const {
    // Only a plan written for today counts, so on a day that an older plan governs nothing is
    // guaranteed.
    const DayProgressionData* config = OwnConfigOf(GetCurrentDay());
    return config ? Filter(config->unlockRecipes, std::bind_front(&ProgressionManager::CanBeOrdered, this)) : Recipes();
}

ProgressionManager::SideDishes ProgressionManager::GetGuaranteedSideDishes() const {
    const DayProgressionData* config = OwnConfigOf(GetCurrentDay());
    return config ? Filter(config->unlockSideDishes, std::mem_fn(&SideDishData::IsAvailable)) : SideDishes();
}

const SushiRecipeData* ProgressionManager::GetGuaranteedFirstRecipe() const {
    const DayProgressionData* config = OwnConfigOf(GetCurrentDay());
    // A plan without such a recipe needs no check of its own, since CanBeOrdered refuses null.
    return config && CanBeOrdered(config->UnlockRecipe()) ? config->UnlockRecipe() : nullptr;
}

// The new recipes themselves are not required, only their ingredients, because UnlockDayRecipe
// teaches them. A day that no plan governs lacks nothing and can start.
bool ProgressionManager::CanStartDay(int dayNumber) const {
    return MissingIngredientsFor(dayNumber).empty() && MissingToolsFor(dayNumber).empty() &&
           MissingSideDishesFor(dayNumber).empty();
}

ProgressionManager::Ingredients ProgressionManager::MissingIngredientsFor(int dayNumber) const {
    const DayProgressionData* config = GetDayConfig(dayNumber);
    if (!config) return {};
    Ingredients missing;
    for (const SushiRecipeData* recipe : config->unlockRecipes) {
        // Recipes often share ingredients, so each missing one is gathered once: two new recipes
        // that both lack salmon give a single entry.
        for (const IngredientData* ingredient : GetMissingIngredients(recipe)) AddUnique(missing, ingredient);
    }
    return missing;
}

ProgressionManager::Tools ProgressionManager::MissingToolsFor(int dayNumber) const {
    const DayProgressionData* config = GetDayConfig(dayNumber);
    return config ? Missing(config->unlockTools, unlockedTools) : Tools();
}

ProgressionManager::SideDishes ProgressionManager::MissingSideDishesFor(int dayNumber) const {
    const DayProgressionData* config = GetDayConfig(dayNumber);
    return config ? Missing(config->unlockSideDishes, unlockedSideDishes) : SideDishes();
}

// Two new recipes give one string, such as "Maki, Nigiri". No value means that there is no plan or
// that it teaches nothing, which a caller can tell apart from a name that is blank.
std::optional<std::string> ProgressionManager::GetNextDayRecipeName() const {
    const DayProgressionData* config = GetDayConfig(GetCurrentDay() + 1);
    if (!config || config->unlockRecipes.empty()) return std::nullopt;
    std::vector<std::string> names;
    for (const SushiRecipeData* recipe : config->unlockRecipes) names.push_back(recipe->recipeName);
    return Join(names, ", ");
}

bool ProgressionManager::IsIngredientNeededForNextDay(const IngredientData* ingredient) const {
    const DayProgressionData* config = OwnConfigOf(GetCurrentDay() + 1);
    if (!ingredient || !config) return false;
    // The second way to be needed: a tool planned for tomorrow brings a side dish that is made
    // from this ingredient, even if the plan does not introduce it directly.
    const auto cooksIt = [&](const ToolData* tool) {
        return IsSideDishSourceMatch(tool->unlocksSideDishes, *ingredient);
    };
    return config->Introduces(*ingredient) || std::ranges::any_of(config->unlockTools, cooksIt);
}

int ProgressionManager::GetFirstDayForIngredient(const IngredientData* ingredient) const {
    // The plans may stand in any order, so all of them are compared: days 8, 3 and 5 give 3. A
    // null ingredient matches none and gives -1.
    std::optional<int> first;
    for (const DayProgressionData* config : dayConfigs) {
        if (ingredient && config->Introduces(*ingredient) && (!first || config->dayNumber < *first)) {
            first = config->dayNumber;
        }
    }
    return first.value_or(-1);
}

void ProgressionManager::UnlockDayRecipe() {
    // Cleared before the plan is looked up, so a day that teaches nothing does not show the
    // recipes of an earlier one. A second call on the same day also leaves the list empty, as
    // everything is known by then.
    lastUnlockedDayRecipes.clear();
    const DayProgressionData* config = GetCurrentDayConfig();
    if (!config) return;
    for (const SushiRecipeData* recipe : config->unlockRecipes) {
        if (IsRecipeUnlocked(recipe)) continue;
        // Recorded before the unlock, so a listener of OnRecipeUnlocked already finds the recipe
        // among the day's new ones.
        lastUnlockedDayRecipes.push_back(recipe);
        UnlockRecipe(recipe);
        Log::Info("[ProgressionManager] Gun {0} tarifi unlock edildi: {1}", GetCurrentDay(), recipe->recipeName);
    }
}

void ProgressionManager::UnlockRecipe(const SushiRecipeData* recipe) {
    if (!recipe || IsRecipeUnlocked(recipe)) return;
    // The record is added before the event, so listeners that ask about it are told it is
    // unlocked. The other Unlock methods keep the same order.
    unlockedRecipes.push_back(recipe);
    OnRecipeUnlocked.Raise(recipe);
}

void ProgressionManager::UnlockIngredient(const IngredientData* ingredient) {
    if (!ingredient || IsIngredientUnlockedByID(ingredient->ingredientID)) return;
    unlockedIngredients.push_back(ingredient);
    OnIngredientUnlocked.Raise(ingredient);
}

void ProgressionManager::UnlockDrink(const TeaHerbData* drink) {
    // AddUnique reports whether it added anything, so a repeated unlock neither raises the event
    // again nor sets up the stock a second time.
    if (!drink || !AddUnique(unlockedDrinks, drink)) return;
    OnDrinkUnlocked.Raise(drink);
    // This runs after the event, so a listener of OnDrinkUnlocked cannot count on the herb's stock
    // being set up yet.
    if (auto* stock = StockManager::Instance()) stock->InitializeHerbStock(drink);
}

void ProgressionManager::UnlockSideDish(const SideDishData* sideDish) {
    if (sideDish && AddUnique(unlockedSideDishes, sideDish)) OnSideDishUnlocked.Raise(sideDish);
}

void ProgressionManager::UnlockTool(const ToolData* tool) {
    // What follows happens only on the first unlock. Tools that come from a load or from the
    // defaults do not pass through here, so this method does not switch on their stations.
    if (!tool || !AddUnique(unlockedTools, tool)) return;
    OnToolUnlocked.Raise(tool);
    ActivateToolObjects(tool->toolID);
    tool->UnlockRelatedIngredients();
    for (const SideDishData* sideDish : tool->unlocksSideDishes) UnlockSideDish(sideDish);
}

// Grills and pans are the only stations looked for. A tool that belongs to another kind of station
// needs a line here.
void ProgressionManager::ActivateToolObjects(std::string_view toolID) {
    ActivateStations<Grill>(toolID);
    ActivateStations<FryingPan>(toolID);
}

void ProgressionManager::CheckAndUnlockRelatedRecipes(const IngredientData* newIngredient) {
    for (const SushiRecipeData* recipe : allRecipes) {
        // The first test limits the work to recipes that the new ingredient can have completed.
        // The day plans are not consulted, so a recipe planned for a later day can be learned
        // early.
        if (Contains(recipe->GetIngredients(), newIngredient) && AreAllIngredientsAvailable(recipe))
            UnlockRecipe(recipe);
    }
}

void ProgressionManager::ForceUnlockUpToDay(int targetDay) {
    // Every plan is checked, since their order is not relied on, and those before the target day
    // count as well as its own.
    for (const DayProgressionData* config : dayConfigs) {
        if (config->dayNumber <= targetDay) ForceUnlock(*config);
    }
    // The plans need not name everything that the shops would sell by then, so the catalogue is
    // searched by required day too. Whatever the plans have already unlocked is skipped by the
    // Unlock methods.
    for (const ToolData* tool : DueBy(targetDay, allTools)) UnlockTool(tool);
    for (const SideDishData* sideDish : DueBy(targetDay, allSideDishes)) UnlockSideDish(sideDish);
    for (const TeaHerbData* drink : DueBy(targetDay, allDrinks)) UnlockDrink(drink);

    Log::Info(
        "[ProgressionManager] ForceUnlockUpToDay({0}) tamamlandi — Tarifler: {1}, Ingredient: {2}, Tool: {3}, "
        "SideDish: {4}, Icecek: {5}",
        targetDay, unlockedRecipes.size(), unlockedIngredients.size(), unlockedTools.size(), unlockedSideDishes.size(),
        unlockedDrinks.size());
    // Refreshed only after all unlocks are done. Inactive objects are included because an item
    // that was hidden until now could not otherwise appear.
    ForEach<GroceryIngredient>(std::mem_fn(&GroceryIngredient::RefreshState), Include::Inactive);
    ForEach<IngredientStation>(std::mem_fn(&IngredientStation::RefreshState), Include::Inactive);
}

void ProgressionManager::ForceUnlock(const DayProgressionData& config) {
    for (const SushiRecipeData* recipe : config.unlockRecipes) {
        // The ingredients go first, so a listener of OnRecipeUnlocked finds everything that the
        // recipe needs already unlocked.
        for (const IngredientData* ingredient : recipe->GetIngredients()) UnlockIngredient(ingredient);
        UnlockRecipe(recipe);
    }
    for (const ToolData* tool : config.unlockTools) UnlockTool(tool);
    for (const SideDishData* sideDish : config.unlockSideDishes) UnlockSideDish(sideDish);
    // Drinks are taken from what the plan lets customers order, so a jump also leaves them visible
    // by the rule of IsDrinkVisible.
    for (const TeaHerbData* drink : config.availableDrinks) UnlockDrink(drink);
}

bool ProgressionManager::TryPurchaseIngredient(const IngredientData* ingredient) {
    // The day check must come first, as it also keeps a null record from being read for its cost.
    return IsDue(ingredient) && TryPurchaseIngredient(ingredient, ingredient->unlockCost);
}

bool ProgressionManager::TryPurchaseIngredient(const IngredientData* ingredient, int cost) {
    // A false result covers every refusal alike: a null record, one already owned, or a payment
    // that fails.
    if (!TryPay(ingredient, unlockedIngredients, cost)) return false;
    UnlockIngredient(ingredient);
    return true;
}

bool ProgressionManager::TryPurchaseDrink(const TeaHerbData* drink) {
    return IsDue(drink) && TryPurchaseDrink(drink, drink->unlockCost);
}

bool ProgressionManager::TryPurchaseDrink(const TeaHerbData* drink, int cost) {
    if (!TryPay(drink, unlockedDrinks, cost)) return false;
    UnlockDrink(drink);
    return true;
}

bool ProgressionManager::TryPurchaseTool(const ToolData* tool) {
    // The payment is the last condition, so a tool that is not due or whose requirements are not
    // met costs nothing.
    if (!IsDue(tool) || !tool->AreRequirementsMet() || !TryPay(tool, unlockedTools, tool->unlockCost)) return false;
    UnlockTool(tool);
    return true;
}

bool ProgressionManager::TryPurchaseSideDish(const SideDishData* sideDish) {
    if (!IsDue(sideDish) || !TryPay(sideDish, unlockedSideDishes, sideDish->unlockCost)) return false;
    UnlockSideDish(sideDish);
    return true;
}

ProgressionManager::Ingredients ProgressionManager::GetPurchasableIngredients() const {
    return OnSale(allIngredients, unlockedIngredients);
}

ProgressionManager::Drinks ProgressionManager::GetPurchasableDrinks() const {
    return OnSale(allDrinks, unlockedDrinks);
}

ProgressionManager::Tools ProgressionManager::GetPurchasableTools() const {
    // Tools have one more condition than the other goods. It is the same one that TryPurchaseTool
    // applies, so a listed tool can be refused only over the payment as long as nothing changes in
    // between.
    return Filter(OnSale(allTools, unlockedTools), std::mem_fn(&ToolData::AreRequirementsMet));
}

ProgressionManager::SideDishes ProgressionManager::GetPurchasableSideDishes() const {
    return OnSale(allSideDishes, unlockedSideDishes);
}

void ProgressionManager::ResetAllProgress() {
    // Recipes have no defaults: a new game knows none until the first day start teaches them.
    unlockedRecipes.clear();
    lastUnlockedDayRecipes.clear();
    unlockedIngredients = UnlockedByDefault(allIngredients);
    unlockedDrinks = UnlockedByDefault(allDrinks);
    unlockedTools = UnlockedByDefault(allTools);
    unlockedSideDishes = UnlockedByDefault(allSideDishes);
}

// These id lists are what LoadUnlockedContent takes back, one for each kind of record. The recipes
// of the latest day start are not among them.
std::vector<int> ProgressionManager::GetUnlockedRecipeIDs() const {
    return IDsOf(unlockedRecipes, &SushiRecipeData::recipeID);
}

std::vector<int> ProgressionManager::GetUnlockedIngredientIDs() const {
    return IDsOf(unlockedIngredients, &IngredientData::ingredientID);
}

std::vector<std::string> ProgressionManager::GetUnlockedDrinkIDs() const {
    return IDsOf(unlockedDrinks, &TeaHerbData::herbID);
}

std::vector<std::string> ProgressionManager::GetUnlockedToolIDs() const {
    return IDsOf(unlockedTools, &ToolData::toolID);
}

std::vector<int> ProgressionManager::GetUnlockedSideDishIDs() const {
    return IDsOf(unlockedSideDishes, &SideDishData::sideDishID);
}

void ProgressionManager::LoadUnlockedContent(const std::vector<int>& recipeIDs, const std::vector<int>& ingredientIDs,
                                             const std::vector<std::string>& drinkIDs,
                                             const std::vector<std::string>& toolIDs,
                                             const std::vector<int>& sideDishIDs) {
    // Not part of a save, so after a load this stays empty until the next day start.
    lastUnlockedDayRecipes.clear();
    // Each list is replaced as a whole, so nothing from the game played before remains. The
    // catalogue must be in place by now, because an id is only looked up there and would otherwise
    // be dropped.
    unlockedRecipes = WithIDs(recipeIDs, allRecipes, &SushiRecipeData::recipeID);
    unlockedIngredients = WithIDs(ingredientIDs, allIngredients, &IngredientData::ingredientID);
    unlockedDrinks = WithIDs(drinkIDs, allDrinks, &TeaHerbData::herbID);
    unlockedTools = WithIDs(toolIDs, allTools, &ToolData::toolID);
    unlockedSideDishes = WithIDs(sideDishIDs, allSideDishes, &SideDishData::sideDishID);
    // What every game starts with is sold nowhere: a file that lacks it would leave a day that can never start.
    KeepDefaults(unlockedIngredients, allIngredients);
    KeepDefaults(unlockedDrinks, allDrinks);
    KeepDefaults(unlockedTools, allTools);
    KeepDefaults(unlockedSideDishes, allSideDishes);
}

}  // namespace game
