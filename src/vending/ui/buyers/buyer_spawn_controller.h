#pragma once

#include <map>

#include "common/core/prelude.h"

namespace game::vending {

class AreaModel;
class BuyerModel;
struct AreaDataSO;

/// Sends buyers down the streets of the unlocked districts while a day runs.
class BuyerSpawnController : public Component {
public:
    Template buyerPrefab;
    bool startSpawnRoutine = false;  ///< Otherwise the first buyers come with the next day or district.
    bool canSpawnBuyers = true;

    void StartBuyerSpawnRoutine();
    void TryStartSpawnLoop(AreaModel& area);
    void StopAllSpawnLoops();
    int ActiveBuyersIn(const AreaModel& area) const;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDayEnded();
    Routine SpawnLoopForArea(Ref<AreaModel> area);
    void SpawnBuyer(AreaModel& area, const AreaDataSO& data);

    std::map<Ref<AreaModel>, RoutineHandle> spawnLoops;
    std::vector<Ref<BuyerModel>> activeBuyers;
};

}  // namespace game::vending
