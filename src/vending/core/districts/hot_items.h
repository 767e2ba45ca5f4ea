/*
 * Declares the tables of hot items, their saved form and the two controllers that handle them. In
 * memory a list holds pointers to items, while the save holds their ids, and the save controller
 * converts between the two. The dynamic controller owns the tables and hands them over whole after
 * each renewal pass.
 */
#pragma once

#include "common/core/base/area_type.h"
#include "common/core/prelude.h"
#include "common/persistence/controllers/base_save_controller.h"
#include "engine/storage/ordered_map.h"

namespace game::vending {

struct ItemDataSO;

using HotItemList = std::vector<const ItemDataSO*>;

// The two maps need not have the same keys. A list drawn on demand has no renewal day, and a
// district that prefers nothing can have a day but no list.
struct HotItemTables {
    OrderedMap<AreaType, HotItemList> items;
    OrderedMap<AreaType, int> nextUpdateDay;
};

// Lies below any real day count, so it cannot be mistaken for a day to come.
inline constexpr int NO_RENEWAL_DAY = -1;

struct AreaHotItemRecord {
    AreaType areaType = AreaType::None;
    int nextUpdateDay = 0;
    // Ids, because a pointer to an item means nothing in the next run.
    std::vector<int> itemID;

    // Taking `self` as `auto&` lets one list of fields serve both const and mutable records.
    static void Describe(auto& self, auto member) {
        member("areaType", self.areaType);
        member("nextUpdateDay", self.nextUpdateDay);
        member("itemID", self.itemID);
    }
};

struct AreaHotItemSaveDataModel {
    std::vector<AreaHotItemRecord> records;

    static void Describe(auto& self, auto member) { member("records", self.records); }
};

class AreaHotItemSaveController : public BaseSaveController<AreaHotItemSaveDataModel, AreaHotItemSaveController> {
public:
    PrefType GetPrefType() const override { return PrefType::AreaHotItemSaveData; }
    // Replaces all earlier records, so `tables` must hold every district that is to be kept.
    void SaveHotItems(const HotItemTables& tables);
    /// Ids that no item has are dropped.
    HotItemTables LoadHotItems() const;
};

/// What each district craves these days. Everything in a hot item's category may be priced higher there.
class AreaDynamicHotItemController : public Singleton<AreaDynamicHotItemController> {
public:
    // Takes precedence over the interval settings below: while it is true, the next renewal is
    // always one day ahead.
    bool changeEveryDay = true;
    bool useRandomInterval = false;
    // The range of the random interval, both ends included. Used only with `useRandomInterval` on
    // and `changeEveryDay` off.
    int minDays = 3;
    int maxDays = 5;
    int minItemCount = 3;
    int maxItemCount = 6;  ///< Never reached.

    void Initialize() override;

    /// A district that has no list is dealt one now.
    HotItemList GetHotPreferredItems(AreaType type);
    // Not const, since asking about a district without a list may draw one.
    bool IsHot(const ItemDataSO& item, AreaType type);
    int GetNextUpdateDay(AreaType type) const { return tables.nextUpdateDay.ValueOr(type, NO_RENEWAL_DAY); }

private:
    void HandleNewDay();
    void RenewWhere(const std::function<bool(AreaType)>& isDue);
    void GenerateNewHotItems(AreaType type);
    void SetNextUpdateDay(AreaType type);

    HotItemTables tables;
};

}  // namespace game::vending
