/*
 * Lays a grid over the rack's picture and hands out the cells on which no box stands. Boxes
 * entering or leaving the trigger rebuild the cached places and reset both counters. Between
 * rebuilds an index moves along the cache, so boxes spawned in a row get different cells.
 */
#include "vending/logistics/storage_area.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "vending/logistics/warehouse_box.h"

namespace game::vending {

namespace {

constexpr float CLAIMED_RADIUS = 0.6f;  ///< As a share of a box's footprint.

}  // namespace

int StorageArea::GetMaxCapacity() const {
    // Cells of 2.2 by 2.2 on a picture of 9 by 5 give 4 columns and 2 rows, so 8 places.
    return Columns() * FloorToInt(Bounds().Height() / CellSize().y);
}

std::optional<Vec3> StorageArea::GetFirstFreePosition() {
    if (!HasIndex(cachedPositions, lastUsedIndex)) return std::nullopt;
    return cachedPositions[lastUsedIndex++];
}

void StorageArea::RecalculateAvailableSpaces() {
    // Destroyed boxes have to go before IsOccupied reads the positions of the rest.
    RemoveDead(boxesInside);
    cachedPositions.clear();
    lastUsedIndex = 0;
    overflowCount = 0;
    for (int index = 0, capacity = GetMaxCapacity(); index < capacity; ++index) {
        const Vec3 place = GridPlace(index);
        if (IsOccupied(place)) continue;
        cachedPositions.push_back(WithX(place, place.x + Random::Range(-randomXOffsetRange, randomXOffsetRange)));
    }
}

void StorageArea::OnTriggerEnter(Collider& other) {
    auto* box = other.GetComponent<WarehouseBoxDraggable>();
    if (box && AddUnique(boxesInside, box)) RecalculateAvailableSpaces();
}

void StorageArea::OnTriggerExit(Collider& other) {
    auto* box = other.GetComponent<WarehouseBoxDraggable>();
    if (box && std::erase(boxesInside, box) > 0) RecalculateAvailableSpaces();
}

Rect StorageArea::Bounds() const {
    const auto* picture = GetComponent<SpriteRenderer>();
    return picture ? picture->Bounds() : Rect();
}

Vec3 StorageArea::GridPlace(int index) const {
    // A rack narrower than one cell has no columns, and the remainder below must not divide by
    // zero. With 4 columns, index 9 is column 1 of row 2.
    const int columns = std::max(Columns(), 1);
    const Vec2 cell(index % columns, index / columns);
    return {Bounds().min + (cell + 0.5f) * CellSize(), Position().z};
}

bool StorageArea::IsOccupied(Vec3 place) const {
    return std::ranges::any_of(boxesInside, [place](const WarehouseBoxDraggable* box) {
        // A box 2 wide claims places closer than 1.2, which leaves a neighbouring cell 2.2 away
        // free.
        return PlanarDistance(box->Position(), place) < CLAIMED_RADIUS * box->BoxSize.x;
    });
}

}  // namespace game::vending
