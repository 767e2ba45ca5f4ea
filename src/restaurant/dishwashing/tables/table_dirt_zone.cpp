/*
 * Registers stretches of counter by seat while they are enabled and scatters stains over them from
 * a template. Each stain gets a pointer back to its zone, and its last wipe calls `OnDirtCleaned`,
 * which takes it off the list and records it for the day's summary. A seat counts as dirty as long
 * as that list has an entry.
 */
#include "restaurant/dishwashing/tables/table_dirt_zone.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_source.h"
#include "restaurant/day/summary/day_summary_tracker.h"
#include "restaurant/dishwashing/tables/table_dirt.h"

namespace game {
namespace {

constexpr float STAIN_DEPTH = -0.05f;

}  // namespace

TableDirtZone* TableDirtZone::GetZoneBySeat(int seatIndex) {
    const auto found = zonesBySeat->find(seatIndex);
    return found == zonesBySeat->end() ? nullptr : found->second.Get();
}

bool TableDirtZone::HasAnyDirt() {
    return std::ranges::any_of(*zonesBySeat, [](const auto& seat) { return seat.second && seat.second->HasDirt(); });
}

void TableDirtZone::OnEnable() {
    (*zonesBySeat)[seatIndex] = this;
}

void TableDirtZone::OnDisable() {
    // If another zone has since registered for the same seat, its entry must stay.
    if (GetZoneBySeat(seatIndex) == this) zonesBySeat->erase(seatIndex);
}

void TableDirtZone::SpawnDirt() {
    if (!dirtTemplate) return Log::Warning("[TableDirtZone] Seat {0}: the stain template is not assigned.", seatIndex);
    // The + 1 lets the maximum itself be drawn: 1 and 3 give one, two or three stains.
    for (int left = Random::Range(minDirtCount, maxDirtCount + 1); left > 0; --left) SpawnStain();
    PlaySfx(&Object().GetOrAddComponent<AudioSource>(), dirtSpawnSound);
}

void TableDirtZone::SpawnStain() {
    // Half the area to either side: 2 by 1 gives x from -1 to 1 and y from -0.5 to 0.5.
    const Vec2 reach = spawnAreaSize / 2.f;
    const float x = Random::Range(-reach.x, reach.x);
    const float y = Random::Range(-reach.y, reach.y);
    GameObject& stain = Instantiate(dirtTemplate, Position() + spawnOffset + Vec3(x, y, STAIN_DEPTH));
    stain.SetName(Format("TableDirt_{0}_{1}", seatIndex, DirtCount()));
    stain.SetLocalScale(dirtScale);
    if (randomRotation) stain.SetLocalRotation(Random::Range(-rotationRange, rotationRange));

    auto* dirt = stain.GetComponent<TableDirt>();
    // An object that cannot be wiped must not join the list, or the seat would stay dirty for
    // good.
    if (!dirt) {
        Log::Warning("[TableDirtZone] The stain template carries no TableDirt.");
        return stain.Destroy();
    }
    dirt->SetParentZone(this);
    activeDirts.push_back(dirt);
}

void TableDirtZone::OnDirtCleaned(TableDirt& dirt) {
    std::erase(activeDirts, &dirt);
    if (auto* tracker = DaySummaryTracker::Instance()) tracker->RecordDirtCleaned();
    if (!HasDirt()) Log::Info("[TableDirtZone] Seat {0}: Tüm kirler temizlendi!", seatIndex);
}

void TableDirtZone::ClearAllDirt() {
    // The member list is emptied first, so `HasDirt` is false before the first stain goes.
    for (TableDirt* dirt : std::exchange(activeDirts, {})) {
        if (dirt) dirt->Object().Destroy();
    }
}

}  // namespace game
