/*
 * Keeps the counts of ingredients, herbs, plates and cups, and sells restocks against the money
 * ledger. Count changes in play go through Store, StorePlates or StoreCups, which write first and
 * raise the change event after, so listeners read the new state. Plates and cups also keep a tally
 * of what is out, which lets the owned total survive while some are in use. Ingredients enter the
 * table when first asked about, whereas herbs must be initialised or stocked. Purchases take a
 * quote, then pay, then add, so a failed payment leaves the shelf as it was.
 */
#include "restaurant/kitchen/stock/stock_manager.h"

#include "common/core/ledger/event_data_manager.h"
#include "engine/scene/scenes.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/day/seasons/season_manager.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/records/tea_herb_data.h"

namespace game {
namespace {

constexpr int FALLBACK_RESTOCK_PRICE = 5;
constexpr int FALLBACK_HERB_RESTOCK_PRICE = 10;
constexpr int FALLBACK_HERB_BATCH = 10;
// An ingredient with a restock price of 5 costs 2 * 5 = 10 for each use at or below zero.
constexpr int PENALTY_PER_RESTOCK_PRICE = 2;
constexpr int UNKNOWN_TIER_CEILING = 10;

int PositiveOr(int value, int fallback) {
    return value > 0 ? value : fallback;
}

int BatchPrice(const IngredientData& ingredient) {
    return PositiveOr(ingredient.restockPrice, FALLBACK_RESTOCK_PRICE);
}

int BatchPrice(const TeaHerbData& herb) {
    return PositiveOr(herb.restockPrice, FALLBACK_HERB_RESTOCK_PRICE);
}

// Asks without spending. With no ledger nothing is affordable, so both purchases and use below
// zero are refused.
bool CanAfford(int price) {
    const auto* ledger = EventDataManager::Instance();
    return ledger && ledger->HasEnoughMoney(static_cast<float>(price));
}

bool TryPay(int price) {
    auto* ledger = EventDataManager::Instance();
    return ledger && ledger->TrySpendMoney(static_cast<float>(price));
}

// Without a kitchen the list is empty, and the loops over it simply do nothing.
std::vector<const IngredientData*> KitchenIngredients() {
    const auto* kitchen = KitchenManager::Instance();
    return kitchen ? kitchen->allIngredients : std::vector<const IngredientData*>();
}

}  // namespace

void StockManager::OnCreate() {
    // When the claim fails, this object must not go on to listen for scene loads.
    if (!ClaimPersistentInstance()) return;
    Scenes::OnLoaded().Subscribe(this, &StockManager::FollowSeasons);
}

void StockManager::OnStart() {
    StockIngredients();
    StockPlates();
    StockCupsAndHerbs();
    FollowSeasons();
}

void StockManager::StockIngredients() {
    if (!KitchenManager::Instance()) Log::Warning("StockManager: KitchenManager veya allIngredients bulunamadı!");
    for (const IngredientData* ingredient : KitchenIngredients()) {
        const int id = ingredient->ingredientID;
        // Counts already present, such as loaded ones, are kept. Writing straight to the table
        // raises no OnStockChanged here.
        if (!stockData.Contains(id)) stockData.Set(id, StartingStock(*ingredient));
    }
}

void StockManager::StockPlates() {
    platesOut.Clear();
    for (PlateTier tier : ALL_PLATE_TIERS) plateStockData.Set(tier, GetMaxPlateStock(tier));
    // A second loop, so that the first listener called already finds every tier filled.
    for (PlateTier tier : ALL_PLATE_TIERS) OnPlateStockChanged.Raise(tier, GetPlateStock(tier));
}

void StockManager::StockCupsAndHerbs() {
    SetCupStock(startingCupStock);
    const auto* progression = ProgressionManager::Instance();
    if (!progression) return;
    for (const TeaHerbData* herb : progression->allDrinks) {
        // Herbs of drinks still locked are left out and read as 0 until InitializeHerbStock or a
        // delivery brings them in.
        if (progression->IsDrinkUnlocked(herb) && !herbStockData.Contains(herb->herbID)) {
            herbStockData.Set(herb->herbID, herb->startingStock);
        }
    }
}

// Each game scene brings a season manager of its own, while the stock stays.
void StockManager::FollowSeasons() {
    auto* seasons = SeasonManager::Instance();
    if (!seasons) return;
    // This runs at the start and again after scene loads, possibly with the same season manager,
    // so the old subscription goes first to avoid being called twice.
    seasons->OnSeasonChanged.Unsubscribe(this);
    seasons->OnSeasonChanged.Subscribe(this, &StockManager::OnSeasonChanged);
}

void StockManager::OnSeasonChanged(Season newSeason) {
    for (const IngredientData* ingredient : KitchenIngredients()) {
        // Counts at or below zero are left alone: a debt stays, and an empty ingredient is not
        // reported as depleted again.
        if (!ingredient->IsAvailableInSeason(newSeason) && HasStock(ingredient)) ResetStock(ingredient);
    }
}

int StockManager::StartingStock(const IngredientData& ingredient) const {
    // A negative value stands for "not given", while 0 is a real choice to start empty.
    return ingredient.startingStock < 0 ? defaultStartingStock : ingredient.startingStock;
}

int StockManager::BatchSize(const IngredientData& ingredient) const {
    // Unlike StartingStock, 0 falls back to the default too, because the batch size is a divisor
    // in the price calculations. An ingredient that starts at 0 is thus still sold in batches of
    // 10 by default.
    return PositiveOr(ingredient.startingStock, defaultStartingStock);
}

void StockManager::Store(const IngredientData* ingredient, int count) {
    stockData.Set(ingredient->ingredientID, count);
    OnStockChanged.Raise(ingredient, count);
}

void StockManager::Store(const TeaHerbData* herb, int count) {
    herbStockData.Set(herb->herbID, count);
    OnHerbStockChanged.Raise(herb, count);
}

int StockManager::GetStock(const IngredientData* ingredient) {
    if (!ingredient) return 0;
    // The first read may insert the ingredient and raise OnStockChanged, which is why this method
    // is not const.
    InitializeStock(ingredient);
    return stockData[ingredient->ingredientID];
}

void StockManager::InitializeStock(const IngredientData* ingredient) {
    if (ingredient && !stockData.Contains(ingredient->ingredientID)) Store(ingredient, StartingStock(*ingredient));
}

int StockManager::GetOverusePenalty(const IngredientData* ingredient) const {
    return ingredient ? PENALTY_PER_RESTOCK_PRICE * BatchPrice(*ingredient) : 0;
}

bool StockManager::CanUseStock(const IngredientData* ingredient) {
    if (!ingredient) return false;
    // HasStock goes through GetStock, so an ingredient seen for the first time is judged by its
    // starting stock.
    return HasStock(ingredient) || (ingredient->canGoNegative && CanAfford(GetOverusePenalty(ingredient)));
}

bool StockManager::UseStock(const IngredientData* ingredient) {
    if (!CanUseStock(ingredient)) return false;
    const int current = GetStock(ingredient);
    // CanUseStock has just checked that the penalty is affordable. The count is read before the
    // decrement, so going from 1 to 0 is free and going from 0 to -1 is charged.
    if (current <= 0) TryPay(GetOverusePenalty(ingredient));
    Store(ingredient, current - 1);
    // Raised on the step from 1 to 0, not on later uses that go further below zero.
    if (current == 1) OnStockDepleted.Raise(ingredient);
    return true;
}

void StockManager::AddStock(const IngredientData* ingredient, int amount) {
    if (!ingredient || amount <= 0) return;
    // A debt is dropped before adding: at -3, a delivery of 5 gives 5, or 4 under a ceiling of 4.
    Store(ingredient, CountAfterAdding(GetStock(ingredient), amount, GetMaxStock(ingredient)));
    OnStockRestocked.Raise(ingredient);
}

void StockManager::RefillStock(const IngredientData* ingredient) {
    if (ingredient) AddStock(ingredient, BatchSize(*ingredient));
}

void StockManager::ResetStock(const IngredientData* ingredient) {
    if (!ingredient) return;
    // Also wipes a debt, since a negative count becomes 0. The depleted event follows even if the
    // count was 0 already.
    Store(ingredient, 0);
    OnStockDepleted.Raise(ingredient);
}

RestockQuote StockManager::GetRestockQuote(const IngredientData& ingredient) {
    return QuoteRestock(GetStock(&ingredient), GetMaxStock(&ingredient), BatchSize(ingredient), BatchPrice(ingredient));
}

bool StockManager::TryPurchaseRestock(const IngredientData* ingredient) {
    if (!ingredient) return false;
    const RestockQuote quote = GetRestockQuote(*ingredient);
    // A full shelf is refused before any money is taken.
    if (quote.amount == 0 || !TryPay(quote.price)) return false;
    AddStock(ingredient, quote.amount);
    return true;
}

bool StockManager::TryPurchaseSingleStock(const IngredientData* ingredient) {
    if (!ingredient || GetRestockQuote(*ingredient).amount == 0) return false;
    // The unit price rounds down but is at least 1: a batch of 10 for 25 gives 25 / 10 = 2, and
    // one for 5 gives 0, raised to 1. The quote is used here just to see whether there is room.
    if (!TryPay(std::max(1, BatchPrice(*ingredient) / BatchSize(*ingredient)))) return false;
    AddStock(ingredient, 1);
    return true;
}

bool StockManager::IsIngredientInSeason(const IngredientData* ingredient) const {
    return ingredient && ingredient->IsAvailableInCurrentSeason();
}

int StockManager::GetMaxStock(const IngredientData* ingredient) const {
    // An override of 0 counts as set and lifts the ceiling; the ingredient's own maximum applies
    // when no override exists.
    return ingredient ? maxStockOverrides.ValueOr(ingredient->ingredientID, ingredient->startingMaxStock) : 0;
}

void StockManager::SetMaxStock(const IngredientData* ingredient, int newMax) {
    // The current count is not trimmed to a lower ceiling here; the next AddStock applies it.
    if (ingredient) maxStockOverrides.Set(ingredient->ingredientID, newMax);
}

void StockManager::UpgradeMaxStock(const IngredientData* ingredient, int increaseAmount) {
    const int ceiling = GetMaxStock(ingredient);
    // An unlimited ingredient has to stay so: adding 5 to a ceiling of 0 would turn it into a
    // limit of 5. Null reads as 0 and is refused by the same test.
    if (increaseAmount > 0 && ceiling > 0) SetMaxStock(ingredient, ceiling + increaseAmount);
}

int StockManager::GetHerbStock(const TeaHerbData* herb) const {
    return herb ? herbStockData.ValueOr(herb->herbID, 0) : 0;
}

void StockManager::InitializeHerbStock(const TeaHerbData* herb) {
    // The record's starting stock is taken as it is, with no default for a negative value.
    if (herb && !herbStockData.Contains(herb->herbID)) Store(herb, herb->startingStock);
}

int StockManager::GetHerbOverusePenalty(const TeaHerbData* herb) const {
    return herb ? PENALTY_PER_RESTOCK_PRICE * BatchPrice(*herb) : 0;
}

bool StockManager::CanUseHerbStock(const TeaHerbData* herb) const {
    return herb && (HasHerbStock(herb) || (herb->canGoNegative && CanAfford(GetHerbOverusePenalty(herb))));
}

bool StockManager::UseHerbStock(const TeaHerbData* herb) {
    if (!CanUseHerbStock(herb)) return false;
    // The penalty depends on the count before this use, so it is settled before Store lowers it.
    if (!HasHerbStock(herb)) TryPay(GetHerbOverusePenalty(herb));
    Store(herb, GetHerbStock(herb) - 1);
    return true;
}

void StockManager::AddHerbStock(const TeaHerbData* herb, int amount) {
    if (herb && amount > 0) Store(herb, CountAfterAdding(GetHerbStock(herb), amount, GetMaxHerbStock(herb)));
}

RestockQuote StockManager::GetHerbRestockQuote(const TeaHerbData& herb) const {
    // Keeps the divisor in QuoteRestock above 0 when the record gives no usable amount.
    const int batch = PositiveOr(herb.restockAmount, FALLBACK_HERB_BATCH);
    return QuoteRestock(GetHerbStock(&herb), GetMaxHerbStock(&herb), batch, BatchPrice(herb));
}

bool StockManager::TryPurchaseHerbRestock(const TeaHerbData* herb) {
    if (!herb) return false;
    const RestockQuote quote = GetHerbRestockQuote(*herb);
    if (quote.amount == 0 || !TryPay(quote.price)) return false;
    AddHerbStock(herb, quote.amount);
    return true;
}

int StockManager::GetMaxHerbStock(const TeaHerbData* herb) const {
    return herb ? herbMaxStockOverrides.ValueOr(herb->herbID, herb->maxStock) : 0;
}

void StockManager::SetMaxHerbStock(const TeaHerbData* herb, int newMax) {
    if (herb) herbMaxStockOverrides.Set(herb->herbID, newMax);
}

void StockManager::UpgradeMaxHerbStock(const TeaHerbData* herb, int increaseAmount) {
    const int ceiling = GetMaxHerbStock(herb);
    if (increaseAmount > 0 && ceiling > 0) SetMaxHerbStock(herb, ceiling + increaseAmount);
}

int StockManager::GetTotalPlateStock() const {
    int total = 0;
    for (const auto& [tier, count] : plateStockData) total += count;
    return total;
}

int StockManager::GetMaxPlateStock(PlateTier tier) const {
    switch (tier) {
        case PlateTier::Green: return maxGreenStock;
        case PlateTier::Red: return maxRedStock;
        case PlateTier::Purple: return maxPurpleStock;
        case PlateTier::Gold: return maxGoldStock;
    }
    // Reached by a value that matches no enumerator, which a cast from a stored integer can
    // produce.
    return UNKNOWN_TIER_CEILING;
}

bool StockManager::UsePlateStock(PlateTier tier) {
    if (!HasPlateStock(tier)) return false;
    const int left = GetPlateStock(tier) - 1;
    // Counted as out before StorePlates raises its event, so a listener asking for GetOwnedPlates
    // still finds this plate in the total.
    ++platesOut[tier];
    StorePlates(tier, left);
    if (left == 0) OnPlateStockDepleted.Raise(tier);
    return true;
}

void StockManager::AddPlateStock(PlateTier tier, int amount) {
    const int count = std::min(GetPlateStock(tier) + amount, GetMaxPlateStock(tier));
    // More plates can arrive than were out. With 9 clean, 1 out and a ceiling of 10, adding 3
    // gives 10 clean and 0 out, not -2.
    platesOut[tier] = std::max(platesOut[tier] - amount, 0);
    if (count != GetPlateStock(tier)) StorePlates(tier, count);
}

void StockManager::SetPlateStock(PlateTier tier, int amount) {
    platesOut.Remove(tier);
    StorePlates(tier, amount);
}

void StockManager::StorePlates(PlateTier tier, int count) {
    // Listeners receive the clamped count, which may differ from the one asked for.
    OnPlateStockChanged.Raise(tier, plateStockData.Set(tier, Clamp(count, 0, GetMaxPlateStock(tier))));
}

StockManager::PlateCounts StockManager::GetOwnedPlates() const {
    PlateCounts owned = plateStockData;
    // With 7 clean and 2 out the tier owns 9. The cap matters when the two together would pass the
    // ceiling.
    for (auto& [tier, count] : owned) count = std::min(count + platesOut.ValueOr(tier, 0), GetMaxPlateStock(tier));
    return owned;
}

bool StockManager::UseCupStock() {
    if (!HasCupStock()) return false;
    ++cupsOut;
    StoreCups(cupStock - 1);
    return true;
}

void StockManager::AddCupStock(int amount) {
    // Cups that come back settle those that are out; any surplus is new and must not push the
    // tally below 0.
    cupsOut = std::max(cupsOut - amount, 0);
    StoreCups(cupStock + amount);
}

void StockManager::ReturnCupStock() {
    Log::Info("[StockManager] Cup stok iade: {0} -> {1}", cupStock, std::min(cupStock + 1, maxCupStock));
    AddCupStock(1);
}

void StockManager::SetCupStock(int amount) {
    cupsOut = 0;
    StoreCups(amount);
}

void StockManager::StoreCups(int count) {
    cupStock = Clamp(count, 0, maxCupStock);
    OnCupStockChanged.Raise(cupStock);
}

void StockManager::LoadStockData(const IngredientCounts& data) {
    stockData = data;
    // The whole table is replaced first, then the kitchen's ingredients found in it are announced.
    // Those absent from it get their starting stock when first asked about.
    for (const IngredientData* ingredient : KitchenIngredients()) {
        if (const int* count = stockData.Find(ingredient->ingredientID)) OnStockChanged.Raise(ingredient, *count);
    }
}

void StockManager::LoadPlateStockData(const PlateCounts& data) {
    // Going through SetPlateStock clamps the loaded counts, raises the events and forgets plates
    // that were out.
    for (const auto& [tier, count] : data) SetPlateStock(tier, count);
}

void StockManager::ResetAllStocks() {
    // Must come before StockIngredients, which skips ingredients that already have a count.
    stockData.Clear();
    maxStockOverrides.Clear();
    herbMaxStockOverrides.Clear();
    StockIngredients();
    StockPlates();
}

void StockManager::ResetAllStocksForNewGame() {
    // StockCupsAndHerbs keeps herbs that have a count, so the old ones must go before it runs.
    herbStockData.Clear();
    plateStockData.Clear();
    ResetAllStocks();
    StockCupsAndHerbs();
}

}  // namespace game
