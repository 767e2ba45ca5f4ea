#include "players/vending/vendor.h"

#include "players/vending/errands.h"
#include "players/vending/mini_games.h"
#include "vending/core/day_controller.h"
#include "vending/core/districts/area_controller.h"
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

std::span<const Ref<VendingMachineModel>> Machines() {
    return std::span(AreaController::Instance()->FindArea(STREET)->allMachines).first(MACHINE_COUNT);
}

float MarketPrice(const ItemDataSO& goods) {
    return EconomyController::Instance()->GetMarketPrice(goods);
}

/// Of those that need neither cooler nor heater.
const ItemDataSO& BestBargain() {
    return *std::ranges::max_element(ItemController::Instance()->Library().items, {}, [](const ItemDataSO& goods) {
        return goods.requiresCooling || goods.requiresHeating ? 0 : goods.basePrice - MarketPrice(goods);
    });
}

int UnitsShort() {
    int units = 0;
    for (const VendingMachineModel* machine : Machines())
        units += Count(machine->Slots()) - Count(machine->GetFilledSlots());
    for (const WarehouseBoxDraggable* box : WarehouseTruckArea::Instance()->GetStoredBoxes())
        units -= box->CurrentCount();
    return units;
}

void Tend(Driver& play, const VendingMachineModel& machine) {
    if (!machine.IsUnlocked()) {
        ClickMachine(play, machine);
        Choose(play, BUY_FOREVER);
        Choose(play, "MachineUnlockPanel/Sheet/Confirm");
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
    if (machine.StorageModel().StoredMoney() >= WORTH_COLLECTING) Collect(play, machine);
}

int Restock(Driver& play) {
    const ItemDataSO& goods = BestBargain();
    const int units = std::min(UnitsShort(), FloorToInt(EarningController::Instance()->Money() / MarketPrice(goods)));
    if (units <= 0) return 0;
    Travel(play, AreaType::Market);
    Buy(play, goods, units);
    LoadTruck(play);
    return units;
}

void Fill(Driver& play, const VendingMachineModel& machine) {
    const BoxList& load = WarehouseTruckArea::Instance()->GetStoredBoxes();
    for (const SlotModel* slot : machine.Slots()) {
        if (!slot->IsEmpty() || load.empty()) continue;
        FillSlot(play, *load.back(), *slot);
        play.Wait(RESTACK_TIME);
        const ItemModel* item = slot->GetCurrentItem();
        if (item && !PricingController::Instance()->HasManualPrice(item)) {
            SetPrice(play, *item, Format("{0}", item->ItemData().basePrice - UNDERCUT));
        }
    }
}

}  // namespace

int PlayDay(Driver& play) {
    Travel(play, STREET);
    for (const VendingMachineModel* machine : Machines()) Tend(play, *machine);
    const int bought = Restock(play);
    Travel(play, STREET);
    for (const VendingMachineModel* machine : Machines()) Fill(play, *machine);
    EndDay(play);
    return bought;
}

void Autoplay(Driver& play, int days, std::ostream& output) {
    for (int played = 0; played < days; ++played) {
        const int day = DayController::Instance()->CurrentDay();
        PlayDay(play);
        output << Format("day {0} money {1:F2}\n", day, EarningController::Instance()->Money());
    }
}

}  // namespace playtest::vending
