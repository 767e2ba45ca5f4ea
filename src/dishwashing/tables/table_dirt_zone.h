#pragma once

#include "core/prelude.h"

namespace game {

class TableDirt;

/// The stretch of counter in front of one seat, where a departing customer leaves stains.
class TableDirtZone : public Component {
public:
    int seatIndex = 0;

    static TableDirtZone* GetZoneBySeat(int seat) {
        return FindFirstWhere<TableDirtZone>([seat](const TableDirtZone& zone) { return zone.seatIndex == seat; });
    }
    static bool HasAnyDirt() { return FindFirstWhere<TableDirtZone>(&TableDirtZone::HasDirt) != nullptr; }

    bool HasDirt() const { return !activeDirts.empty(); }
    void SpawnDirt();

private:
    std::vector<Ref<TableDirt>> activeDirts;
};

}  // namespace game
