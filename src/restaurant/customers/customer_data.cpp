/*
 * Loads the customer types from a JSON file and works out their tips. The first call to Shipped
 * reads the file and later ones return the same list, which Find searches by id. The records live
 * until the program ends, so pointers to them can be kept.
 */
#include "restaurant/customers/customer_data.h"

#include "engine/storage/asset_fields.h"
#include "engine/storage/record_reader.h"
#include "restaurant/kitchen/records/catalogue.h"

namespace game {
namespace {

void ReadLooks(RecordReader& in, CustomerData& type) {
    in.Optional("customerSprite", type.customerSprite, AsArt);
    in.Optional("happySprite", type.happySprite, AsArt);
    in.Optional("upsetSprite", type.upsetSprite, AsArt);
    in.Optional("customerColor", type.customerColor);
    in.Optional("spriteScale", type.spriteScale);
    in.Optional("yPositionOffset", type.yPositionOffset);
}

void ReadTipping(RecordReader& in, CustomerData& type) {
    in.Optional("tipChance", type.tipChance);
    in.Optional("minTipBase", type.minTipBase);
    in.Optional("maxTipBase", type.maxTipBase);
    // Both bounds must be read before this check, which also covers a default left in place for
    // either.
    in.Check(type.maxTipBase >= type.minTipBase, "maxTipBase", "is below minTipBase");
    in.Optional("earlyMultiplier", type.earlyMultiplier);
    in.Optional("lateMultiplier", type.lateMultiplier);
}

void ReadTastes(RecordReader& in, CustomerData& type) {
    // Names are turned into recipe records while loading, so the catalogue has to be available by
    // then.
    in.Optional("preferredRecipes", type.preferredRecipes,
                ById<std::string>([](const std::string& name) { return Catalogue::Shipped().FindRecipe(name); }));
    in.Optional("drinkOrderChance", type.drinkOrderChance);
    in.Optional("maxDrinkCount", type.maxDrinkCount);
    in.Optional("wasabiChance", type.wasabiChance);
    in.Optional("soySauceChance", type.soySauceChance);
}

std::vector<CustomerData> LoadTypes() {
    std::vector<std::string> ids;
    return LoadRecords<CustomerData>("data/customers.json", [&ids](RecordReader& in, CustomerData& type) {
        in.Required("id", type.id);
        // The list of ids outlives the single record, which is how a repeat is noticed across the
        // whole file.
        in.Check(AddUnique(ids, type.id), "id", "is already used");
        in.Optional("customerName", type.customerName);
        in.Optional("prepareTime", type.prepareTime);
        ReadLooks(in, type);
        ReadTipping(in, type);
        ReadTastes(in, type);
    });
}

}  // namespace

const std::vector<const CustomerData*>& CustomerData::Shipped() {
    static const std::vector<CustomerData> records = LoadTypes();
    // Built after the records and pointing into them, so that vector must never grow or be
    // reordered.
    static const std::vector<const CustomerData*> types = [] {
        std::vector<const CustomerData*> all;
        for (const CustomerData& record : records) all.push_back(&record);
        return all;
    }();
    return types;
}

// Null for an unknown id.
const CustomerData* CustomerData::Find(std::string_view id) {
    const auto found = std::ranges::find(Shipped(), id, &CustomerData::id);
    return found == Shipped().end() ? nullptr : *found;
}

int CustomerData::CalculateTip(float remainingTimePercent) const {
    if (Random::Value() > tipChance) return 0;
    // The added 1 lets the highest base be drawn too.
    const auto base = static_cast<float>(Random::Range(minTipBase, maxTipBase + 1));
    // The more patience is left, the closer the factor is to earlyMultiplier. With 0.5 late, 1.5
    // early and 0.7 remaining it is 1.2, so a base of 10 gives 12.
    return RoundToInt(base * Lerp(lateMultiplier, earlyMultiplier, remainingTimePercent));
}

}  // namespace game
