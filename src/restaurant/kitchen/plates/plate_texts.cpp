/*
 * Writes the tooltips for single plates and for plate stacks. DescribePlate picks a text by state,
 * dirty first, then loaded, then empty, and adds the tier's stock where it helps. Tier names go
 * through GetTierDisplayName, which has its own Chinese names for when the translation is missing.
 * The stock and progression managers are optional: without them the texts lose the stock count or
 * keep the hint.
 */
#include "restaurant/kitchen/plates/plate_texts.h"

#include "common/core/tooltips/tooltip_text.h"
#include "common/frontend/localization/localization_manager.h"
#include "common/frontend/localization/translate.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/stock/stock_manager.h"

namespace game {
namespace {

constexpr int LAST_DAY_OF_SERVING_HINT = 2;
// This table and the two below share one tier order, so a new or moved tier must be changed in all
// three.
constexpr PerTier<std::string_view> TIER_COLORS{"#90cb7f", "#d54d1f", "#9683eb", "#d19200"};
constexpr PerTier<std::string_view> SIMPLIFIED_NAMES{"绿色", "红色", "紫色", "金色"};
constexpr PerTier<std::string_view> TRADITIONAL_NAMES{"綠色", "紅色", "紫色", "金色"};

std::string TierTag(PlateTier tier) {
    return tooltip::Colored(TIER_COLORS[tier], "[" + GetTierDisplayName(tier) + "]");
}

std::string StockCount(const StockManager& stock, PlateTier tier) {
    return tooltip::Count(T("Stock"), stock.GetPlateStock(tier), stock.GetMaxPlateStock(tier));
}

// Begins with a line break so that it can be appended to any text, and is empty without a stock
// manager.
std::string StockLine(PlateTier tier) {
    const auto* stock = StockManager::Instance();
    return stock ? Format("\n{0} {1}", TierTag(tier), StockCount(*stock, tier)) : "";
}

std::string DescribeDirtyPlate(const ServingPlate& plate) {
    // Stages add up: a rinsed plate is still marked soaked and scrubbed. The latest stage is
    // therefore tested first, or each washed plate would read as merely soaked.
    if (plate.IsDried()) return tooltip::Card(T("Clean Plate"), T("Plate can be reused") + StockLine(plate.plateTier));
    if (plate.IsRinsed()) return tooltip::Card(T("Rinsed Plate"), T("Drag to Drying Station"));
    if (plate.IsScrubbed()) return tooltip::Card(T("Scrubbed Plate"), T("Drag to Rinse Station"));
    if (plate.IsSoaked()) return tooltip::Card(T("Soaked Plate"), T("Drag to Scrubbing Station"));
    return tooltip::Card(T("Dirty Plate"), T("Drop to Soaking Station"));
}

std::string DescribeLoadedPlate(const ServingPlate& plate) {
    const auto* progression = ProgressionManager::Instance();
    // The hint shows on days 1 and 2 and is gone from day 3. An empty string means no tooltip text
    // at all.
    if (progression && progression->GetCurrentDay() > LAST_DAY_OF_SERVING_HINT) return "";
    const std::string content = plate.Sushi()      ? "1 " + T("sushi")
                                : plate.SideDish() ? "1 " + T("side dish")
                                                   : T("empty");
    return tooltip::Card(Format("{0} ({1})", T("Serving Plate"), content),
                         T("Drag to conveyor belt or customer") + StockLine(plate.plateTier));
}

}  // namespace

std::string GetTierDisplayName(PlateTier tier) {
    std::string name = T(EnumName(tier));
    // A translation equal to its key counts as missing. Simplified or traditional Chinese then
    // uses the tables above, and other languages show the key itself.
    if (name != EnumName(tier)) return name;
    const auto* localization = LocalizationManager::Instance();
    // Without a localization manager, simplified Chinese is assumed.
    const std::string_view language = localization ? localization->CurrentLanguageCode() : "zh_s";
    if (language == "zh_s") return std::string(SIMPLIFIED_NAMES[tier]);
    if (language == "zh_t") return std::string(TRADITIONAL_NAMES[tier]);
    return name;
}

std::string DescribePlate(const ServingPlate& plate) {
    if (plate.IsDirtyDish()) return DescribeDirtyPlate(plate);
    if (plate.HasProducts()) return DescribeLoadedPlate(plate);
    return tooltip::Card(T("Serving Plate") + " " + TierTag(plate.plateTier),
                         T("Drag sushi here") + StockLine(plate.plateTier));
}

std::string DescribePlateStack(PlateTier tier) {
    const std::string title = Format("{0} [{1}]", T("Serving Plate"), GetTierDisplayName(tier));
    const auto* stock = StockManager::Instance();
    // Without stock data the text has two lines and always offers a plate; otherwise the count
    // comes between them and the last line depends on what is left.
    if (!stock) return title + "\n" + T("Click to take");
    return Format("{0}\n{1}\n{2}", title, StockCount(*stock, tier),
                  stock->HasPlateStock(tier) ? T("Click to take") : T("No stock! Wash the dishes."));
}

}  // namespace game
