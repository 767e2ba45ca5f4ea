/*
 * Picks the hot items of each district, renews them when their day comes, and saves them. At the
 * start the saved tables are loaded, or fresh lists are drawn if there are none; after that each
 * new day renews the lists that are due. A list can also be drawn on demand, when someone asks for
 * a district that has none.
 */
#include "vending/core/districts/hot_items.h"

#include "vending/core/actions.h"
#include "vending/core/day_controller.h"
#include "vending/core/districts/area_controller.h"
#include "vending/trade/item_controller.h"

namespace game::vending {
namespace {

// Applies only when both the daily change and the random interval are switched off.
constexpr int FIXED_INTERVAL_DAYS = 3;

}  // namespace

void AreaHotItemSaveController::SaveHotItems(const HotItemTables& tables) {
    Data.records.clear();
    for (const auto& [type, items] : tables.items) {
        // A list that was drawn on demand has no renewal day yet, so its record carries
        // NO_RENEWAL_DAY.
        AreaHotItemRecord record{type, tables.nextUpdateDay.ValueOr(type, NO_RENEWAL_DAY), {}};
        for (const ItemDataSO* item : items) record.itemID.push_back(item->id);
        Data.records.push_back(std::move(record));
    }
    Save();
}

HotItemTables AreaHotItemSaveController::LoadHotItems() const {
    const ItemDataLibrary& library = ItemController::Instance()->Library();
    HotItemTables tables;
    for (const AreaHotItemRecord& record : Data.records) {
        // Appending through this reference is sound because the map gets no further entry in
        // `items` until the next record.
        HotItemList& items = tables.items.Set(record.areaType, {});
        for (const int id : record.itemID) {
            if (const ItemDataSO* item = library.FindItem(id)) items.push_back(item);
        }
        // A record whose ids were all dropped still leaves an empty list. The district then counts
        // as having one, and nothing is drawn on demand.
        tables.nextUpdateDay.Set(record.areaType, record.nextUpdateDay);
    }
    return tables;
}

void AreaDynamicHotItemController::Initialize() {
    tables = AreaHotItemSaveController::Instance()->LoadHotItems();
    if (tables.items.empty()) RenewWhere([](AreaType) { return true; });
    DayActions::OnDayStarted.Subscribe(this, &AreaDynamicHotItemController::HandleNewDay);
}

HotItemList AreaDynamicHotItemController::GetHotPreferredItems(AreaType type) {
    // A list drawn here gets no renewal day and is not saved at once; the next RenewWhere writes
    // it. A district that prefers nothing gets no entry, so the result is empty.
    if (!tables.items.Contains(type)) GenerateNewHotItems(type);
    return tables.items.ValueOr(type, {});
}

bool AreaDynamicHotItemController::IsHot(const ItemDataSO& item, AreaType type) {
    // Matches by category: if one drink is hot, every item with the same `itemType` is hot too.
    return std::ranges::any_of(GetHotPreferredItems(type),
                               [&item](const ItemDataSO* hot) { return hot->itemType == item.itemType; });
}

void AreaDynamicHotItemController::HandleNewDay() {
    const int today = DayController::Instance()->CurrentDay();
    RenewWhere([this, today](AreaType type) {
        const int* renewalDay = tables.nextUpdateDay.Find(type);
        // At or past the day, so a list whose day was skipped is still renewed. A district without
        // a renewal day is not due.
        return renewalDay && today >= *renewalDay;
    });
}

void AreaDynamicHotItemController::RenewWhere(const std::function<bool(AreaType)>& isDue) {
    for (const AreaModel* area : AreaController::Instance()->areas) {
        const AreaType type = area->areaType;
        if (type == AreaType::House || type == AreaType::Market || !isDue(type)) continue;
        GenerateNewHotItems(type);
        SetNextUpdateDay(type);
    }
    // Saves even when no district was due, which also stores the lists drawn on demand since the
    // last save.
    AreaHotItemSaveController::Instance()->SaveHotItems(tables);
}

void AreaDynamicHotItemController::GenerateNewHotItems(AreaType type) {
    const AreaDataSO* data = AreaController::Instance()->GetDataByType(type);
    if (!data || data->preferredItems.empty()) return;

    HotItemList items;
    for (const ItemPreference& preference : data->preferredItems) items.push_back(preference.itemType);
    // The upper bound is exclusive. With 10 preferred items the range is 3 to 5, and with 4 it is
    // 3 or 4.
    const int count = Random::Range(minItemCount, std::min(maxItemCount, Count(items) + 1));
    Random::Shuffle(items);
    // The cap at the list's own size matters: a larger count would pad the list with null
    // pointers.
    items.resize(std::min(count, Count(items)));
    tables.items.Set(type, std::move(items));
}

void AreaDynamicHotItemController::SetNextUpdateDay(AreaType type) {
    int interval = 1;
    // The + 1 brings `maxDays` itself into the draw, so 3 and 5 give 3, 4 or 5 days.
    if (!changeEveryDay) interval = useRandomInterval ? Random::Range(minDays, maxDays + 1) : FIXED_INTERVAL_DAYS;
    tables.nextUpdateDay.Set(type, DayController::Instance()->CurrentDay() + interval);
}

}  // namespace game::vending
