/*
 * Builds tooltip text for machines, upgrades and districts out of the records that the controllers
 * hold. A provider keeps just a type: each request looks the record up again, gathers its lines,
 * joins them through ToBody and wraps the result in a TooltipData. Where there is no record a
 * warning is logged and nullopt is returned, so the caller has nothing to show. The two area
 * providers share FindDistrict and with it the same warning.
 */
#include "vending/ui/tooltips/city_tooltips.h"

#include "common/core/extensions/string_extensions.h"
#include "common/frontend/localization/translate.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/districts/hot_items.h"
#include "vending/machines/ownership/machine_unlock_controller.h"
#include "vending/machines/upgrades/machine_upgrade_controller.h"

namespace game::vending {
namespace {

/// A line breaks only between the names, so that none of them is read as two.
template <class List, class NameOf>
std::string ListNames(const List& entries, NameOf nameOf) {
    // With no entries the result is an empty string, which the machine tooltip relies on to end
    // its body at the heading.
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(ReplaceAll(nameOf(entry), " ", "\u00A0"));
    return Join(names, ", ");
}

// Trimming drops the empty lines that blank entries leave at either end, so callers may pass an
// empty piece or a trailing separator without checking; blank lines in the middle stay. The result
// is copied into a string while the joined temporary still lives.
std::string ToBody(const std::vector<std::string>& lines) {
    return std::string(Trim(Join(lines, "\n")));
}

const AreaDataSO* FindDistrict(AreaType type) {
    const AreaDataSO* data = AreaController::Instance()->GetDataByType(type);
    if (!data) Log::Warning("AreaTooltipProvider: Data not found for type {0}", type);
    return data;
}

}  // namespace

std::optional<TooltipData> MachineTooltipProvider::GetTooltipData() const {
    const auto* data = MachineUnlockController::Instance()->machineDataLibrary.GetMachineDataByType(machineType);
    if (!data) {
        Log::Warning("MachineTooltipProvider: No data found for type {0}", machineType);
        return std::nullopt;
    }
    // The sell chance is stored as a fraction and shown as a whole percentage, so 0.25 reads 25%.
    // Without upgrades the last entry is empty and ToBody trims it away.
    const std::string body = ToBody({
        Format("<b>Setup Cost:</b> ${0}", data->setupCost),
        Format("<b>Base Sell Chance:</b> {0:F0}%", data->baseSellChance * 100),
        "",
        data->availableUpgrades.empty() ? "<b>No Upgrades Available</b>" : "<b>Available Upgrades:</b>",
        ListNames(data->availableUpgrades, [](const auto* upgrade) { return ToSpacedString(upgrade->type); }),
    });
    return TooltipData{ToSpacedString(machineType), body, data->previewSprite, true};
}

std::optional<TooltipData> UpgradeTooltipProvider::GetTooltipData() const {
    // An unset type is an expected state here, so it returns before the lookup and logs no
    // warning.
    if (upgradeType == MachineUpgradeType::None) return std::nullopt;
    const auto* data = MachineUpgradeController::Instance()->machineUpgradeLibrary.GetUpgradeDataByType(upgradeType);
    if (!data) {
        Log::Warning("Upgrade data not found for type: {0}", upgradeType);
        return std::nullopt;
    }
    const std::string body = ToBody({data->upgradeDescription, Format("Cost: <b>${0}</b>", data->cost)});
    return TooltipData{data->upgradeName, body, data->icon, true};
}

std::optional<TooltipData> AreaTooltipProvider::GetTooltipData() const {
    const AreaDataSO* data = FindDistrict(areaType);
    if (!data) return std::nullopt;

    // The blank entry parts the description from what follows. If no buyers, hot items or day are
    // added, ToBody trims it.
    std::vector<std::string> lines{data->areaDescription, ""};
    if (!data->buyerTypes.empty()) {
        lines.push_back("<b>Common Buyers:</b> " +
                        ListNames(data->buyerTypes, [](BuyerType type) { return ToSpacedString(type); }));
    }
    AreaDynamicHotItemController& trends = *AreaDynamicHotItemController::Instance();
    // Null entries must go before ListNames reads itemName through each pointer. A list of nulls
    // alone becomes empty and loses its whole line.
    const auto isSet = [](const ItemDataSO* item) { return item != nullptr; };
    if (const HotItemList hot = Filter(trends.GetHotPreferredItems(areaType), isSet); !hot.empty()) {
        lines.push_back("<b>Hot Items:</b> " + ListNames(hot, std::mem_fn(&ItemDataSO::itemName)));
    }
    // The day is shown one higher than it is stored, so 4 reads "day 5". Widening to 64 bits
    // before the addition keeps the largest int from overflowing.
    if (const int day = trends.GetNextUpdateDay(areaType); day != NO_RENEWAL_DAY) {
        lines.push_back(Format("<i>Changes on day {0}</i>", std::int64_t{day} + 1));
    }
    return TooltipData{"", ToBody(lines), nullptr, true};
}

std::optional<TooltipData> AreaNameTooltipProvider::GetTooltipData() const {
    // The record is fetched just to prove that the district exists; the title comes from the enum
    // value.
    if (!FindDistrict(areaType)) return std::nullopt;
    return TooltipData{ToSpacedString(areaType), "", nullptr, true};
}

}  // namespace game::vending
