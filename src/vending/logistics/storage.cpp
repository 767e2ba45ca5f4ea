/*
 * Turns a number of units into boxes and finds a place for each new one. A box with room is topped
 * up first, then new boxes are spawned until the count is used up, with the racks asked in order
 * for a free place. Each store keeps its own list of the boxes it may top up.
 */
#include "vending/logistics/storage.h"

#include "vending/logistics/storage_area.h"
#include "vending/logistics/warehouse_box.h"

namespace game::vending {

void StorageBoxControllerBase::AddItemToStorage(int itemID, int count) {
    if (count <= 0) {
        Log::Warning("[{0}] Count is 0 or less, aborting.", LogPrefix());
        return;
    }
    const BoxFactory& factory = *BoxFactory::Instance();
    // Without a real limit, one box takes the whole count and the loop below runs at most once.
    const int capacity = factory.oneBoxPerItemType ? std::numeric_limits<int>::max() : factory.boxCapacity;
    if (WarehouseBoxDraggable* box = FindBoxWithRoom(spawnedBoxes, itemID, capacity)) {
        const int added = std::min(capacity - box->CurrentCount(), count);
        box->IncreaseCount(added);
        count -= added;
    }

    bool overflows = false;
    // With a capacity of 5 and 12 units left, this spawns boxes of 5, 5 and 2; the count then
    // stands at -3, which ends the loop.
    for (; count > 0; count -= capacity) {
        const std::optional<Vec3> place = GetNextAvailablePosition();
        overflows |= !place;
        SpawnNewBox(itemID, std::min(count, capacity), place ? *place : areas.back()->GetOverflowPosition());
    }
    if (!overflows) return;
    Log::Warning("[{0}] {1}", LogPrefix(),
                 factory.oneBoxPerItemType ? "No available position for new box!" : "Not enough space for all boxes.");
}

void StorageBoxControllerBase::RemoveFromEveryStorage(WarehouseBoxDraggable& box) {
    // The caller need not know which store lists the box, as erasing it from the others changes
    // nothing.
    ForEach<StorageBoxControllerBase>([&box](auto& storage) { std::erase(storage.spawnedBoxes, &box); });
}

std::optional<Vec3> StorageBoxControllerBase::GetNextAvailablePosition() {
    for (StorageArea* area : areas) {
        if (const std::optional<Vec3> place = area->GetFirstFreePosition()) return place;
    }
    return std::nullopt;
}

void StorageBoxControllerBase::SpawnNewBox(int itemID, int count, Vec3 position) {
    Log::Info("[{0}] Spawning box at {1} for itemID {2} with count {3}", LogPrefix(), position, itemID, count);
    WarehouseBoxDraggable& box = BoxFactory::Instance()->CreateBox(itemID, count, position, boxParent);
    box.SetCurrentAreaType(District());
    spawnedBoxes.emplace_back(box);
}

}  // namespace game::vending
