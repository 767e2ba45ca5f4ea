/*
 * Loads the makes of machine with their prices, rent offers and upgrades, and looks a make up by
 * type. Rent offers are checked as they are read. The purchase is not among them: Offers builds it
 * from buyCost on each call.
 */
#include "vending/machines/machine_data.h"

#include "engine/storage/record_reader.h"
#include "vending/core/find_by.h"

namespace game::vending {
namespace {

void ReadRentOffer(RecordReader& in, MachineRentData& offer) {
    in.Required("dayCount", offer.dayCount);
    in.Required("rentingCost", offer.rentingCost);
    // Presence is noted apart from the amount, since a missing discount and one of 0 would look
    // alike. Price then gives 80 for a cost of 100 discounted to 80, and 100 without the key.
    offer.hasDiscount = in.Has("discountedAmount");
    in.Optional("discountedAmount", offer.discountedAmount);
    // Two days is the shortest rent. The check also keeps FOREVER, which is -1, out of the rent
    // offers.
    in.Check(offer.dayCount > 1, "dayCount", "must leave a night to sell in");
    in.Check(offer.rentingCost > 0, "rentingCost", "must be positive");
}

}  // namespace

std::vector<MachineRentData> MachineTypeDataSO::Offers() const {
    std::vector<MachineRentData> offers = rentData;
    // FOREVER makes Price return discountedAmount, so a buyCost of 500 is a price of 500 though
    // hasDiscount stays false.
    offers.push_back({.dayCount = MachineRentData::FOREVER, .discountedAmount = buyCost});
    return offers;
}

MachineDataLibrarySO MachineDataLibrarySO::Load(const MachineUpgradeDataLibrary& upgrades) {
    const auto findUpgrade = [&upgrades](const std::string& name) {
        // An unknown name is looked up as None.
        return upgrades.GetUpgradeDataByType(ParseEnum<MachineUpgradeType>(name).value_or(MachineUpgradeType::None));
    };
    return {
        LoadRecords<MachineTypeDataSO>("data/vending/machines.json", [&](RecordReader& in, MachineTypeDataSO& make) {
            in.Required("type", make.type);
            make.previewSprite = Art(in.Get<std::string>("previewSprite"));
            make.lockedSprite = Art(in.Get<std::string>("lockedSprite"));
            in.Optional("baseSellChance", make.baseSellChance);
            in.Required("setupCost", make.setupCost);
            in.Required("buyCost", make.buyCost);
            in.Required("rentData", make.rentData, AsRecord<MachineRentData>(ReadRentOffer));
            in.Optional("availableUpgrades", make.availableUpgrades, ById<std::string>(findUpgrade));
        })};
}

const MachineTypeDataSO* MachineDataLibrarySO::GetMachineDataByType(MachineType type) const {
    // The result points into machines, so changing that vector can leave it dangling.
    return FindBy(machines, &MachineTypeDataSO::type, type);
}

}  // namespace game::vending
