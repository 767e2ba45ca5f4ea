#pragma once

#include "common/core/base/area_type.h"
#include "scenes/vending/vending.h"
#include "support/play_test.h"

namespace game::vending {

class VendingMachineModel;
struct ItemDataSO;

/// Every dollar and every unit of the business, by where it is.
struct Holdings {
    float money = 0;
    float inMachines = 0;
    int inInventory = 0;  ///< The books' count of what is in boxes.
    int inBoxes = 0;
    int inSlots = 0;
    int loose = 0;

    int Units() const { return inBoxes + inSlots + loose; }
    bool operator==(const Holdings&) const = default;
};

void PrintTo(const Holdings& holdings, std::ostream* out);

/// The real city, with the player on the map.
class VendingPlay : public engine::PlayTest {
protected:
    static constexpr AreaType STREET = AreaType::SalarymanCentral;

    void SetUp() override { Launch(); }
    /// Quits, if it is running, and starts the program again, with a player on that device.
    void Launch(const VendingOptions& options = {}, std::string_view language = "en",
                engine::PointerDevice device = engine::PointerDevice::Mouse);

    /// From the next `Launch` on, each frame's save is written before the next frame begins, so that what the game
    /// learns of it, such as a full disk, it learns in that frame.
    void WriteSavesBetweenFrames() { savesBetweenFrames = true; }

    static Holdings CountHoldings();
    static float Money();
    static const ItemDataSO& Goods(int index = 0);
    /// The first of `STREET`.
    static VendingMachineModel& Machine();

private:
    bool savesBetweenFrames = false;
};

}  // namespace game::vending
