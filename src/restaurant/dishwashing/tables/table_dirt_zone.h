#pragma once

#include <map>

#include "common/core/prelude.h"

namespace game {

class TableDirt;

/// The stretch of counter before one seat. A leaving customer stains it, and nobody sits there until it is wiped.
class TableDirtZone : public Component {
public:
    int seatIndex = 0;
    Template dirtTemplate;  ///< Must carry a `TableDirt`.
    int minDirtCount = 1;
    int maxDirtCount = 3;
    float dirtScale = 0.5f;
    bool randomRotation = false;
    float rotationRange = 15;  ///< Degrees either way.
    Vec2 spawnAreaSize{2, 1};
    Vec3 spawnOffset;
    Clip dirtSpawnSound = nullptr;

    /// Null for a seat without an enabled zone.
    static TableDirtZone* GetZoneBySeat(int seatIndex);
    static bool HasAnyDirt();

    bool HasDirt() const { return !activeDirts.empty(); }
    int DirtCount() const { return Count(activeDirts); }
    void SpawnDirt();
    void OnDirtCleaned(TableDirt& dirt);
    /// Does not count as cleaning.
    void ClearAllDirt();

private:
    void OnEnable() override;
    void OnDisable() override;
    void SpawnStain();

    static inline PerRun<std::map<int, Ref<TableDirtZone>>> zonesBySeat;

    std::vector<Ref<TableDirt>> activeDirts;
};

}  // namespace game
