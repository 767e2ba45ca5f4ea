/*
 * Makes boxes of goods, gives them their size and keeps the list from which BoxSaveController
 * saves. A box enters the list in CreateBox and leaves it in RemoveBox, which does not destroy the
 * object itself.
 */
#include "vending/logistics/box_factory.h"

#include "vending/logistics/warehouse_box.h"
#include "vending/trade/guid.h"

namespace game::vending {

WarehouseBoxDraggable* FindBoxWithRoom(const BoxList& boxes, int itemID, int capacity) {
    const auto found = std::ranges::find_if(boxes, [=](const WarehouseBoxDraggable* box) {
        // With a capacity of 5, a box of 4 is found and one of 5 is passed over.
        return box->ItemData().id == itemID && box->CurrentCount() < capacity;
    });
    return found == boxes.end() ? nullptr : found->Get();
}

WarehouseBoxDraggable& BoxFactory::CreateBox(int itemID, int count, Vec3 position, GameObject* overrideParent) {
    GameObject& object = Instantiate(boxPrefab, position, overrideParent ? overrideParent : defaultParent.Get());
    auto& box = *object.GetComponent<WarehouseBoxDraggable>();
    box.Initialize(itemID, count);
    // A restored box gets its saved GUID in place of this one afterwards.
    box.GUID = NewGuid();
    const Vec2 size = SizeFor(itemID);
    box.SetBoxSize(size.x, size.y);
    allSpawnedBoxes.emplace_back(box);
    return box;
}

void BoxFactory::RemoveBox(WarehouseBoxDraggable& box) {
    std::erase(allSpawnedBoxes, &box);
}

Vec2 BoxFactory::SizeFor(int itemID) {
    // The first box of a kind draws the size at random, and later ones have to find it here to
    // match.
    if (const Vec2* size = cachedBoxSizes.Find(itemID)) return *size;
    return cachedBoxSizes.Set(
        itemID, {Random::Range(randomXSize.x, randomXSize.y), Random::Range(randomYSize.x, randomYSize.y)});
}

}  // namespace game::vending
