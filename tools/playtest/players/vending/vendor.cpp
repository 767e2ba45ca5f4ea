/*
 * Runs a small vending business day by day, using the errands and mini-games for each action and
 * the game's controllers for each decision. PlayDay clears the screen, tends the machines, buys
 * and loads goods, fills the slots and ends the day. Tending comes before buying because it opens
 * new machines and collects the money that Restock can then spend. No plan is carried from one day
 * to the next; street, goods and quantity are worked out again from the state of the game.
 */
#include "players/vending/vendor.h"

#include "engine/storage/file_writer.h"
#include "players/common/notices.h"
#include "players/vending/errands.h"
#include "players/vending/mini_games.h"
#include "vending/core/day_controller.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/districts/area_model.h"
#include "vending/core/earning_controller.h"
#include "vending/core/economy_controller.h"
#include "vending/logistics/truck.h"
#include "vending/logistics/warehouse_box.h"
#include "vending/machines/machine_model.h"
#include "vending/machines/slot_model.h"
#include "vending/trade/item_controller.h"
#include "vending/trade/item_model.h"
#include "vending/trade/pricing_controller.h"

namespace playtest::vending {
namespace {

using namespace engine;
using game::AreaType;

constexpr AreaType STREET = AreaType::SalarymanCentral;
constexpr const char* BUY_FOREVER = "Offer4";
constexpr int MACHINE_COUNT = 2;  ///< As many as share the screen with the truck.
constexpr float WORTH_COLLECTING = 100;
constexpr float UNDERCUT = 0.5f;  ///< Just below the base price, goods sell far more readily.
constexpr float RESTACK_TIME = 0.5f;

// True for a district that is open already, free to unlock, or no dearer than the money in hand;
// having exactly the price is enough.
bool IsWithinReach(AreaType district) {
    const AreaController& areas = *AreaController::Instance();
    const AreaDataSO& data = *areas.GetDataByType(district);
    return areas.GetAreaModelByType(district) || areas.IsFreeToUnlock(data) ||
           EarningController::Instance()->Money() >= static_cast<float>(data.areaUnlockData.unlockPrice);
}

/// The usual street, unless its permit is out of reach and another street is open already.
AreaType ChooseStreet() {
    if (IsWithinReach(STREET)) return STREET;
    for (const AreaModel* district : AreaController::Instance()->UnlockedAreaModels()) {
        const AreaDataSO* data = AreaController::Instance()->GetDataByType(district->areaType);
        if (data && data->areaBehaviourType == AreaBehaviorType::VendingMachine) return district->areaType;
    }
    return AreaType::Market;
}

// The count is capped by the list's size because a span's first() must not ask for more than there
// is. An unknown district gives an empty span, so loops over it do nothing. The span only views
// the district's own list, so fetch it anew rather than keep it.
std::span<const Ref<VendingMachineModel>> Machines(AreaType street) {
    const AreaModel* district = AreaController::Instance()->FindArea(street);
    if (!district) return {};
    return std::span(district->allMachines).first(std::min<std::size_t>(MACHINE_COUNT, district->allMachines.size()));
}

float MarketPrice(const ItemDataSO& goods) {
    return EconomyController::Instance()->GetMarketPrice(goods);
}

/// Of those that need neither cooler nor heater.
const ItemDataSO& BestBargain() {
    // The score is the saving against the base price: base 10 at a market price of 7 scores 3.
    // Goods that need cooling or heating score 0, so any real saving beats them. On a tie the
    // first in the library wins.
    return *std::ranges::max_element(ItemController::Instance()->Library().items, {}, [](const ItemDataSO& goods) {
        return goods.requiresCooling || goods.requiresHeating ? 0 : goods.basePrice - MarketPrice(goods);
    });
}

// Counts one unit per empty slot, less what the truck carries already. Three empty slots and a box
// of 2 leave 1 to buy. The result is negative when the truck holds more than is needed.
int UnitsShort(AreaType street) {
    int units = 0;
    for (const VendingMachineModel* machine : Machines(street))
        units += Count(machine->Slots()) - Count(machine->GetFilledSlots());
    for (const WarehouseBoxDraggable* box : WarehouseTruckArea::Instance()->GetStoredBoxes())
        units -= box->CurrentCount();
    return units;
}

// The steps follow a machine's life, and each check reads its state afresh, so one bought here can
// be installed in the same visit.
void Tend(Driver& play, const VendingMachineModel& machine) {
    if (!machine.IsUnlocked()) {
        ClickMachine(play, machine);
        Choose(play, BUY_FOREVER);
        Choose(play, "MachineUnlockPanel/Sheet/Confirm");
        // Too dear for the money left.
        if (!machine.IsUnlocked()) return PutAway(play);
    }
    if (machine.NeedsInstallation()) {
        ClickMachine(play, machine);
        TightenBolt(play);
        AwaitMiniGameEnd(play);
    }
    if (machine.Status() == MachineStatus::Broken) {
        ClickMachine(play, machine);
        Choose(play, "Repair");
        PressRepairButton(play);
        AwaitMiniGameEnd(play);
    }
    // Smaller sums stay in the machine for a later day; exactly 100 is collected.
    if (machine.StorageModel().StoredMoney() >= WORTH_COLLECTING) Collect(play, machine);
}

int Restock(Driver& play, AreaType street) {
    const ItemDataSO& goods = BestBargain();
    // The smaller of need and means: 5 units short with money 10 at a price of 3 buys 3.
    const int units =
        std::min(UnitsShort(street), FloorToInt(EarningController::Instance()->Money() / MarketPrice(goods)));
    // Nothing needed or nothing affordable, so the trip to the market is saved.
    if (units <= 0) return 0;
    Travel(play, AreaType::Market);
    Buy(play, goods, units);
    LoadTruck(play);
    return units;
}

void Fill(Driver& play, const VendingMachineModel& machine) {
    const BoxList& load = WarehouseTruckArea::Instance()->GetStoredBoxes();
    for (const SlotModel* slot : machine.Slots()) {
        // The load is checked for every slot, as it may run out midway; the remaining slots then
        // stay empty.
        if (!slot->IsEmpty() || load.empty()) continue;
        FillSlot(play, *load.back(), *slot);
        // Gives the unit time to arrive before the slot is asked for its item.
        play.Wait(RESTACK_TIME);
        const ItemModel* item = slot->GetCurrentItem();
        // An item that already has a manual price keeps it. Otherwise a base price of 3 is typed
        // in as 2.5.
        if (item && !PricingController::Instance()->HasManualPrice(item)) {
            SetPrice(play, *item, Format("{0}", item->ItemData().basePrice - UNDERCUT));
        }
    }
}

}  // namespace

int PlayDay(Driver& play) {
    // Declared first and kept until the function returns, so that it covers every step of the day.
    const NoticeReader reader(play);
    WaitForCity(play);
    PutAway(play);
    const AreaType street = ChooseStreet();
    Travel(play, street);
    for (const VendingMachineModel* machine : Machines(street)) Tend(play, *machine);
    const int bought = Restock(play, street);
    // Restock may have ended at the market. If it bought nothing and the street is still on the
    // screen, this returns at once.
    Travel(play, street);
    for (const VendingMachineModel* machine : Machines(street)) Fill(play, *machine);
    EndDay(play);
    return bought;
}

void Autoplay(Driver& play, int days, std::ostream& output) {
    WaitForCity(play);
    for (int played = 0; played < days; ++played) {
        // Read before playing, because PlayDay ends on the next morning; the money printed is what
        // is left after the day.
        const int day = DayController::Instance()->CurrentDay();
        PlayDay(play);
        // Told only once what the day saved is on disk: the engine writes it on a thread of its own.
        engine::FileWriter::FinishAll();
        output << Format("day {0} money {1:F2}\n", day, EarningController::Instance()->Money());
    }
}

}  // namespace playtest::vending
