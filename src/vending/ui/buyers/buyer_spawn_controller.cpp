/*
 * Runs a loop for each unlocked district, which waits a random time and then sends a buyer to a
 * random unlocked machine unless the district is full. Loops start with a day, with a newly
 * unlocked district or in OnStart, and end with the day, when the buyers still about are removed
 * too. activeBuyers holds those on the street and supplies the count for the limit.
 */
#include "vending/ui/buyers/buyer_spawn_controller.h"

#include "vending/core/actions.h"
#include "vending/core/districts/area_controller.h"
#include "vending/machines/machine_model.h"
#include "vending/ui/buyers/buyer_controllers.h"

namespace game::vending {

void BuyerSpawnController::StartBuyerSpawnRoutine() {
    for (AreaModel* area : AreaController::Instance()->UnlockedAreaModels()) TryStartSpawnLoop(*area);
}

void BuyerSpawnController::TryStartSpawnLoop(AreaModel& area) {
    // The map entry bars a second loop for the same district. canSpawnBuyers is read only here, so
    // clearing it does not stop loops already running.
    if (canSpawnBuyers && !spawnLoops.contains(area)) spawnLoops[area] = StartRoutine(SpawnLoopForArea(area));
}

void BuyerSpawnController::StopAllSpawnLoops() {
    for (auto& [area, loop] : spawnLoops) loop.Stop();
    spawnLoops.clear();
}

int BuyerSpawnController::ActiveBuyersIn(const AreaModel& area) const {
    return Count(Filter(activeBuyers, [&area](const BuyerModel* buyer) { return &buyer->OwningArea() == &area; }));
}

void BuyerSpawnController::OnEnable() {
    AreaController::Instance()->OnAreaUnlocked.Subscribe(this, &BuyerSpawnController::TryStartSpawnLoop);
    DayActions::OnDayEnded.Subscribe(this, &BuyerSpawnController::OnDayEnded);
    DayActions::OnDayStarted.Subscribe(this, &BuyerSpawnController::StartBuyerSpawnRoutine);
}

void BuyerSpawnController::OnStart() {
    if (startSpawnRoutine) StartBuyerSpawnRoutine();
}

void BuyerSpawnController::OnDisable() {
    if (auto* areas = AreaController::Instance()) areas->OnAreaUnlocked.Unsubscribe(this);
    DayActions::OnDayEnded.Unsubscribe(this);
    DayActions::OnDayStarted.Unsubscribe(this);
}

void BuyerSpawnController::OnDayEnded() {
    StopAllSpawnLoops();
    // DespawnBuyer does not raise OnBuyerExit, so the handler that erases from activeBuyers cannot
    // change the list during this loop.
    for (BuyerModel* buyer : activeBuyers) buyer->DespawnBuyer();
    activeBuyers.clear();
}

Routine BuyerSpawnController::SpawnLoopForArea(Ref<AreaModel> area) {
    const AreaDataSO* data = AreaController::Instance()->GetDataByType(area->areaType);
    if (!data || data->buyerTypes.empty()) co_return;
    while (true) {
        co_await Wait(Random::Range(data->minSpawnInterval, data->maxSpawnInterval));
        // The district may have gone during the wait.
        if (!area) co_return;
        if (ActiveBuyersIn(*area) < data->maxActiveBuyers) SpawnBuyer(*area, *data);
    }
}

void BuyerSpawnController::SpawnBuyer(AreaModel& area, const AreaDataSO& data) {
    const auto machines = Filter(area.unlockedMachines, [](const auto& machine) { return machine->IsUnlocked(); });
    if (machines.empty()) return;

    GameObject& object = Instantiate(buyerPrefab, area.GetRandomPoint().Position(), area.buyerParent);
    BuyerModel& buyer = *object.GetComponent<BuyerModel>();
    // OnSpawn sets the buyer walking at once, so the machine has to be chosen first.
    buyer.destinationController->SetTargetMachine(*Random::Pick(machines));
    buyer.OnSpawn(Random::Pick(data.buyerTypes), area);
    buyer.OnBuyerExit.Subscribe(this, [this, &buyer] { std::erase(activeBuyers, &buyer); });
    activeBuyers.emplace_back(buyer);
}

}  // namespace game::vending
