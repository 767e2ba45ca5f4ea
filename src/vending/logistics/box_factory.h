#pragma once

#include "common/core/base/singletons.h"
#include "common/core/prelude.h"
#include "engine/storage/ordered_map.h"

namespace game::vending {

class WarehouseBoxDraggable;

using BoxList = std::vector<Ref<WarehouseBoxDraggable>>;

/// The first box of that kind of goods with fewer units than `capacity`, or null.
WarehouseBoxDraggable* FindBoxWithRoom(const BoxList& boxes, int itemID, int capacity);

/// Makes the boxes, and lists all that hold goods. The boxes of one kind of goods share a size.
class BoxFactory : public Singleton<BoxFactory> {
public:
    Template boxPrefab;
    Ref<GameObject> defaultParent;
    Vec2 randomXSize{1.4f, 2};  ///< From, to.
    Vec2 randomYSize{1.2f, 1.8f};
    bool oneBoxPerItemType = false;  ///< A storage then packs any number of units into one box.
    int boxCapacity = 5;

    WarehouseBoxDraggable& CreateBox(int itemID, int count, Vec3 position, GameObject* overrideParent = nullptr);
    const BoxList& GetAllBoxes() const { return allSpawnedBoxes; }
    void RemoveBox(WarehouseBoxDraggable& box);

private:
    Vec2 SizeFor(int itemID);

    OrderedMap<int, Vec2> cachedBoxSizes;
    BoxList allSpawnedBoxes;
};

}  // namespace game::vending
