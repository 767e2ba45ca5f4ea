/*
 * Fills the settings for dirt, wear and graffiti from one JSON record. Load begins with a
 * default-built struct, so the header's values are in place before reading starts, and each
 * section goes to the reader function for its own type. All keys are read as optional.
 */
#include "vending/machines/conditions/condition_settings.h"

#include "engine/storage/record_reader.h"

namespace game::vending {
namespace {

// In a range, x is the low end and y the high end, which is how GetRandomDecay draws from it.
void ReadCleanliness(RecordReader& in, ConditionCleanlinessSettingSO& setting) {
    in.Optional("decayPerDayRange", setting.decayPerDayRange);
    in.Optional("maxSellChancePenalty", setting.maxSellChancePenalty);
    in.Optional("dirtyThreshold", setting.dirtyThreshold);
}

void ReadDurability(RecordReader& in, ConditionDurabilitySettingSO& setting) {
    in.Optional("decayPerDayRange", setting.decayPerDayRange);
    in.Optional("decayPerUseRange", setting.decayPerUseRange);
    in.Optional("maxSellChancePenalty", setting.maxSellChancePenalty);
    in.Optional("brokenThreshold", setting.brokenThreshold);
}

void ReadGraffiti(RecordReader& in, ConditionGraffitiSettingSO& setting) {
    in.Optional("penaltyAmount", setting.penaltyAmount);
    in.Optional("graffitiRate", setting.graffitiRate);
}

}  // namespace

ConditionSettings ConditionSettings::Load() {
    ConditionSettings settings;
    // The lambda writes straight into the local settings, so it has to run before this function
    // returns.
    ReadRecord("data/vending/conditions.json", [&settings](RecordReader& in) {
        in.Optional("cleanliness", settings.cleanliness, AsRecord<ConditionCleanlinessSettingSO>(ReadCleanliness));
        in.Optional("durability", settings.durability, AsRecord<ConditionDurabilitySettingSO>(ReadDurability));
        in.Optional("graffiti", settings.graffiti, AsRecord<ConditionGraffitiSettingSO>(ReadGraffiti));
    });
    return settings;
}

}  // namespace game::vending
