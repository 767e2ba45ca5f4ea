#pragma once

#include "common/core/prelude.h"
#include "vending/logistics/box_factory.h"

namespace game::vending {

/// A rack. The picture on its object is divided into places, and its trigger tells which of them are taken.
class StorageArea : public Component {
public:
    Vec2 boxSize{2, 2};
    float spacing = 0.2f;
    float randomXOffsetRange = 0.15f;  ///< Keeps the boxes from standing in a perfect line.

    int GetMaxCapacity() const;
    /// Row by row from the bottom left. A place that was handed out stays taken until a box comes or goes.
    std::optional<Vec3> GetFirstFreePosition();
    /// The next place of the rows above the rack.
    Vec3 GetOverflowPosition() { return GridPlace(GetMaxCapacity() + overflowCount++); }
    void RecalculateAvailableSpaces();

private:
    void OnCreate() override { RecalculateAvailableSpaces(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Rect Bounds() const;
    Vec2 CellSize() const { return boxSize + spacing; }
    int Columns() const { return FloorToInt(Bounds().Width() / CellSize().x); }
    Vec3 GridPlace(int index) const;
    bool IsOccupied(Vec3 place) const;

    std::vector<Vec3> cachedPositions;
    int lastUsedIndex = 0;
    int overflowCount = 0;
    BoxList boxesInside;
};

}  // namespace game::vending
