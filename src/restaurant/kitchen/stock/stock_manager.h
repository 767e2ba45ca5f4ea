#pragma once

#include "common/core/base/singletons.h"
#include "engine/storage/ordered_map.h"
#include "restaurant/day/seasons/season.h"
#include "restaurant/kitchen/records/plate_tier.h"
#include "restaurant/kitchen/stock/stock_rules.h"

namespace game {

struct IngredientData;
struct TeaHerbData;

/// The restaurant's one inventory: ingredients, tea herbs, clean plates and clean cups. It outlives scene loads.
///
/// Most ingredients and herbs can still be used at zero: each such use costs a penalty and takes the count below zero.
/// An operation that is refused, or given no record, changes nothing.
class StockManager : public Component, public SceneInstance<StockManager> {
public:
    using IngredientCounts = OrderedMap<int, int>;    ///< By `ingredientID`.
    using HerbCounts = OrderedMap<std::string, int>;  ///< By `herbID`.
    using PlateCounts = OrderedMap<PlateTier, int>;

    int defaultStartingStock = 10;  ///< For ingredients that give none. Must be above 0.
    int maxGreenStock = 10;
    int maxRedStock = 8;
    int maxPurpleStock = 6;
    int maxGoldStock = 4;
    int maxCupStock = 10;
    int startingCupStock = 5;

    Event<const IngredientData*, int> OnStockChanged;
    Event<const IngredientData*> OnStockDepleted;
    Event<const IngredientData*> OnStockRestocked;
    Event<const TeaHerbData*, int> OnHerbStockChanged;
    Event<PlateTier, int> OnPlateStockChanged;
    Event<PlateTier> OnPlateStockDepleted;
    Event<int> OnCupStockChanged;

    /// An ingredient that is asked about for the first time enters with its starting stock.
    int GetStock(const IngredientData* ingredient);
    bool HasStock(const IngredientData* ingredient) { return GetStock(ingredient) > 0; }
    /// Whether `UseStock` would succeed: there is some, or the penalty is allowed and affordable.
    bool CanUseStock(const IngredientData* ingredient);
    bool UseStock(const IngredientData* ingredient);
    int GetOverusePenalty(const IngredientData* ingredient) const;
    void InitializeStock(const IngredientData* ingredient);
    void AddStock(const IngredientData* ingredient, int amount);
    void RefillStock(const IngredientData* ingredient);
    void ResetStock(const IngredientData* ingredient);
    RestockQuote GetRestockQuote(const IngredientData& ingredient);
    bool TryPurchaseRestock(const IngredientData* ingredient);
    bool TryPurchaseSingleStock(const IngredientData* ingredient);
    bool IsIngredientInSeason(const IngredientData* ingredient) const;
    /// 0 or less is no ceiling.
    int GetMaxStock(const IngredientData* ingredient) const;
    void SetMaxStock(const IngredientData* ingredient, int newMax);
    void SetMaxStockUnlimited(const IngredientData* ingredient) { SetMaxStock(ingredient, 0); }
    void UpgradeMaxStock(const IngredientData* ingredient, int increaseAmount);

    /// A herb that was never initialised reads as 0.
    int GetHerbStock(const TeaHerbData* herb) const;
    bool HasHerbStock(const TeaHerbData* herb) const { return GetHerbStock(herb) > 0; }
    bool CanUseHerbStock(const TeaHerbData* herb) const;
    bool UseHerbStock(const TeaHerbData* herb);
    int GetHerbOverusePenalty(const TeaHerbData* herb) const;
    void InitializeHerbStock(const TeaHerbData* herb);
    void AddHerbStock(const TeaHerbData* herb, int amount);
    RestockQuote GetHerbRestockQuote(const TeaHerbData& herb) const;
    bool TryPurchaseHerbRestock(const TeaHerbData* herb);
    int GetMaxHerbStock(const TeaHerbData* herb) const;
    void SetMaxHerbStock(const TeaHerbData* herb, int newMax);
    void UpgradeMaxHerbStock(const TeaHerbData* herb, int increaseAmount);

    int GetPlateStock(PlateTier tier) const { return plateStockData.ValueOr(tier, 0); }
    bool HasPlateStock(PlateTier tier) const { return GetPlateStock(tier) > 0; }
    int GetTotalPlateStock() const;
    bool HasPlateStockAny() const { return GetTotalPlateStock() > 0; }
    int GetMaxPlateStock(PlateTier tier) const;
    bool UsePlateStock(PlateTier tier);
    void AddPlateStock(PlateTier tier, int amount);
    void SetPlateStock(PlateTier tier, int amount);

    int CupStock() const { return cupStock; }
    bool HasCupStock() const { return cupStock > 0; }
    bool UseCupStock();
    void AddCupStock(int amount);
    void ReturnCupStock();
    void SetCupStock(int amount);

    /// The clean stock together with what was used and has not come back washed, up to the ceilings. Setting a count
    /// forgets what was out.
    PlateCounts GetOwnedPlates() const;
    int GetOwnedCups() const { return std::min(cupStock + cupsOut, maxCupStock); }

    const IngredientCounts& GetAllStockData() const { return stockData; }
    const HerbCounts& GetAllHerbStockData() const { return herbStockData; }
    const PlateCounts& GetPlateStockData() const { return plateStockData; }
    const IngredientCounts& GetMaxStockOverrides() const { return maxStockOverrides; }
    const HerbCounts& GetHerbMaxStockOverrides() const { return herbMaxStockOverrides; }
    void LoadStockData(const IngredientCounts& data);
    void LoadHerbStockData(const HerbCounts& data) { herbStockData = data; }
    /// Tiers that `data` does not have keep their counts.
    void LoadPlateStockData(const PlateCounts& data);
    void LoadMaxStockOverrides(const IngredientCounts& data) { maxStockOverrides = data; }
    void LoadHerbMaxStockOverrides(const HerbCounts& data) { herbMaxStockOverrides = data; }
    /// Ingredients, plates and all ceilings start afresh; herbs and cups stay.
    void ResetAllStocks();
    void ResetAllStocksForNewGame();

private:
    void OnCreate() override;
    void OnStart() override;

    void StockIngredients();
    void StockPlates();
    void StockCupsAndHerbs();
    void FollowSeasons();
    void OnSeasonChanged(Season newSeason);

    int StartingStock(const IngredientData& ingredient) const;
    int BatchSize(const IngredientData& ingredient) const;
    void Store(const IngredientData* ingredient, int count);
    void Store(const TeaHerbData* herb, int count);
    void StorePlates(PlateTier tier, int count);
    void StoreCups(int count);

    IngredientCounts stockData;
    IngredientCounts maxStockOverrides;
    HerbCounts herbStockData;
    HerbCounts herbMaxStockOverrides;
    PlateCounts plateStockData;
    PlateCounts platesOut;
    int cupStock = 0;
    int cupsOut = 0;
};

}  // namespace game
