/*
 * Loads a campaign from two JSON files, one for the season length and bills, the other for the
 * plan of each day. ReadDay replaces the names in a record with pointers to the records they stand
 * for. The campaign is checked as a whole before it is returned, so callers never receive one with
 * a known fault. The catalogue's records must outlive the campaign that points to them.
 */
#include "restaurant/day/campaign/campaign.h"

#include "common/core/prelude.h"
#include "engine/base/startup_error.h"
#include "engine/storage/record_reader.h"
#include "restaurant/customers/customer_data.h"
#include "restaurant/day/campaign/campaign_validator.h"
#include "restaurant/kitchen/records/catalogue.h"

namespace game {
namespace {

/// Reads a list of names or ids. Empty entries are dropped here, so that no reader has to skip them.
template <class Record>
void ReadList(RecordReader& in, std::string_view field, std::vector<const Record*>& list, auto find) {
    // `find` chooses where names are looked up, so one template serves recipes, tools, side
    // dishes, drinks and customers.
    in.Optional(field, list, ById<std::string>(find));
    std::erase(list, nullptr);
}

void ReadChance(RecordReader& in, std::string_view field, float& chance) {
    in.Optional(field, chance);
    // Checked after reading: 1 passes, while 1.2 is reported against its field.
    in.Check(chance <= 1, field, "must be at most 1");
}

void ReadDay(RecordReader& in, DayProgressionData& day, const Catalogue& catalogue) {
    const auto findRecipe = std::bind_front(&Catalogue::FindRecipe, &catalogue);
    const auto findSideDish = std::bind_front(&Catalogue::FindSideDish, &catalogue);

    // The one field that a day can't do without. The others may be left out.
    in.Required("dayNumber", day.dayNumber);
    in.Optional("dayName", day.dayName);
    in.Optional("dayDuration", day.dayDuration);
    ReadList(in, "unlockRecipes", day.unlockRecipes, findRecipe);
    ReadList(in, "unlockTools", day.unlockTools, std::bind_front(&Catalogue::FindTool, &catalogue));
    ReadList(in, "unlockSideDishes", day.unlockSideDishes, findSideDish);
    ReadChance(in, "premiumChance", day.premiumChance);
    ReadChance(in, "continueChance", day.continueChance);
    ReadChance(in, "drinkChance", day.drinkChance);
    ReadChance(in, "wasabiChance", day.wasabiChance);
    ReadChance(in, "soySauceChance", day.soySauceChance);
    ReadChance(in, "sideDishChance", day.sideDishChance);
    ReadList(in, "availableRecipes", day.availableRecipes, findRecipe);
    ReadList(in, "availableDrinks", day.availableDrinks, std::bind_front(&Catalogue::FindHerb, &catalogue));
    ReadList(in, "availableSideDishes", day.availableSideDishes, findSideDish);
    ReadList(in, "availableCustomers", day.availableCustomers, CustomerData::Find);
    in.Optional("minContinueCount", day.minContinueCount);
    in.Optional("maxContinueCount", day.maxContinueCount);
}

}  // namespace

const Campaign& Campaign::Shipped() {
    // Loaded on the first call and shared from then on. If loading throws, the next call tries
    // again.
    static const Campaign campaign = Load("data", Catalogue::Shipped());
    return campaign;
}

Campaign Campaign::Load(std::string_view folder, const Catalogue& catalogue) {
    Campaign campaign;
    ReadRecord(Format("{0}/calendar.json", folder), [&](RecordReader& in) {
        in.Optional("daysPerSeason", campaign.daysPerSeason);
        in.Optional("repeatLastBill", campaign.repeatLastBill);
        in.Required("dailyBills", campaign.dailyBills);
    });
    ReadRecords(Format("{0}/days.json", folder),
                [&](RecordReader& in) { ReadDay(in, campaign.days.emplace_back(), catalogue); });

    const std::vector<std::string> faults = FindCampaignFaults(campaign, catalogue);
    // Only the first fault is named, so a campaign with several shows the next one after that has
    // been mended.
    if (!faults.empty()) throw StartupError(Format("The campaign in {0}/ is unplayable: {1}", folder, faults.front()));
    return campaign;
}

// The pointers lead into `days` of this very object. They dangle once it is destroyed or `days`
// grows, so don't call this on a temporary campaign.
std::vector<const DayProgressionData*> Campaign::DayConfigs() const {
    std::vector<const DayProgressionData*> configs;
    for (const DayProgressionData& day : days) configs.push_back(&day);
    return configs;
}

}  // namespace game
