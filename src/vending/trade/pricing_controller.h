#pragma once

#include "common/core/base/singletons.h"
#include "common/core/prelude.h"
#include "common/persistence/controllers/base_save_controller.h"
#include "engine/storage/ordered_map.h"

namespace game::vending {

class ItemModel;
class NumpadPanel;

using PriceTable = OrderedMap<int, float>;  ///< By item id.

struct PricingRecord {
    int itemID = 0;
    float lastEnteredPrice = 0;

    static void Describe(auto& self, auto member) {
        member("itemID", self.itemID);
        member("lastEnteredPrice", self.lastEnteredPrice);
    }
};

struct PricingSaveDataModel {
    std::vector<PricingRecord> records;

    static void Describe(auto& self, auto member) { member("records", self.records); }
};

class PricingSaveController : public BaseSaveController<PricingSaveDataModel, PricingSaveController> {
public:
    PrefType GetPrefType() const override { return PrefType::PricingSaveData; }
    void SavePrices(const PriceTable& prices);
    PriceTable LoadPrices() const;
};

/// Sale prices: the one that the player is typing, and the last one typed for each kind of goods.
class PricingController : public Singleton<PricingController> {
public:
    static constexpr float DEFAULT_PRICE_MULTIPLIER = 1.2f;  ///< On the average buy price.

    Ref<NumpadPanel> numpadPanel;

    void Initialize() override;

    bool IsPanelOpen() const { return isPanelOpen; }
    ItemModel* CurrentItem() const;
    bool HasManualPrice(const ItemModel* item) const;

    void OpenPricing(ItemModel& item);
    void CancelPricing();
    /// Text that is no number of 0 or more changes no price. Pricing ends either way.
    void ConfirmPrice(std::string_view priceInput);
    void OnKeypadClosed() { isPanelOpen = false; }
    void SetDefaultPriceIfUnset(ItemModel& item) const;

private:
    static void ApplyPriceToSimilarItemsInMachine(const ItemModel& baseItem, float newPrice);

    Ref<ItemModel> currentItem;
    PriceTable lastEnteredPrices;
    bool isPanelOpen = false;
};

}  // namespace game::vending
