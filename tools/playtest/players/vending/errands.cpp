#include "players/vending/errands.h"

#include "engine/graphics/cover.h"
#include "players/vending/mini_games.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/screens/day_end_panel.h"
#include "vending/core/screens/map_controller.h"
#include "vending/logistics/truck.h"
#include "vending/logistics/warehouse_box.h"
#include "vending/machines/machine_model.h"
#include "vending/machines/slot_model.h"
#include "vending/trade/item_model.h"
#include "vending/ui/machine_panels/machine_info_controller.h"

namespace playtest::vending {
namespace {

using namespace engine;

constexpr float SETTLE_TIME = 0.5f;
constexpr float FALL_TIME = 1;
constexpr Vec2 LOADING_SPOTS[] = {{-2.1f, 3}, {0, 3}, {2.1f, 3}};  ///< From the truck's origin.
/// Between every make's top shelf and its crown: clear of its goods, of its menu at its foot, of the buyers before it
/// and of the developer's row of mini-games along the top of the screen.
constexpr Vec2 MACHINE_CROWN{0, 4.1f};
/// The buttons that close what may lie over the city, the topmost first.
constexpr const char* CLOSERS[] = {"CloseMiniGame", "CancelPrice", "CloseMarket", "Close", "NextDay"};
constexpr int MOST_LAYERS = 2 * static_cast<int>(std::size(CLOSERS));

}  // namespace

void WaitForCity(Driver& play) {
    // The page that the program opens on and the page over the city each stand a second at the most.
    constexpr float LONGEST_OPENING = 4;
    const auto isOpen = [] {
        return AreaController::Instance() && MapController::Instance() && !engine::Cover::IsAnyWaiting();
    };
    if (!play.WaitUntil(isOpen, LONGEST_OPENING)) throw PlayError("the city does not open");
}

void Choose(Driver& play, const Target& control) {
    play.WaitFor(control);
    play.Click(control);
    play.Wait(SETTLE_TIME);
}

void PutAway(Driver& play) {
    play.Wait(SETTLE_TIME);
    if (const auto* evening = FindFirst<DayEndPanel>(); evening && evening->IsActive()) play.WaitFor("NextDay");
    const auto isShown = [](const char* closer) { return Target(closer).Find().has_value(); };
    for (int layer = 0; layer < MOST_LAYERS; ++layer) {
        const auto* shown = std::ranges::find_if(CLOSERS, isShown);
        if (shown == std::end(CLOSERS)) return;
        Choose(play, *shown);
    }
    throw PlayError("the city stays covered");
}

void Travel(Driver& play, game::AreaType district) {
    WaitForCity(play);
    const AreaController& areas = *AreaController::Instance();
    if (!MapController::Instance()->IsActive()) {
        if (areas.CurrentArea() == district) return;
        Choose(play, "OpenMap");
    }
    const bool isLocked = !areas.GetAreaModelByType(district);
    Choose(play, Format("To{0}", district));
    if (isLocked) Choose(play, "AreaUnlockPanel/Sheet/Confirm");
}

void EndDay(Driver& play) {
    Choose(play, "EndDay");
    play.WaitFor("NextDay");
    play.Wait(SETTLE_TIME);
    Choose(play, "NextDay");
    play.Wait(SETTLE_TIME);
}

void Buy(Driver& play, const ItemDataSO& goods, int units) {
    Choose(play, "OpenMarket");
    for (int unit = 0; unit < units; ++unit) play.Click("Offers/" + goods.name);
    Choose(play, "Checkout");
    Choose(play, "CloseMarket");
}

void LoadTruck(Driver& play) {
    const WarehouseTruckArea& truck = *WarehouseTruckArea::Instance();
    for (const WarehouseBoxDraggable* box : BoxList(BoxFactory::Instance()->GetAllBoxes())) {
        if (box->IsInTruck() || box->GetCurrentAreaType() != AreaController::Instance()->CurrentArea()) continue;
        const Vec2 spot = LOADING_SPOTS[truck.GetStoredBoxes().size() % std::size(LOADING_SPOTS)];
        play.Drag(*box, Target::InWorld(Vec2(truck.Position()) + spot));
        play.Wait(FALL_TIME);
    }
}

void FillSlot(Driver& play, const WarehouseBoxDraggable& box, const SlotModel& slot) {
    play.Drag(box, slot);
}

void OpenKeypad(Driver& play, const ItemModel& item) {
    play.RightClick(item);
    play.Wait(SETTLE_TIME);
    Choose(play, "AdjustPrice");
}

void SetPrice(Driver& play, const ItemModel& item, const std::string& price) {
    OpenKeypad(play, item);
    for (const char key : price) play.Click(key == '.' ? "KeyDot" : std::string("Key") + key);
    Choose(play, "ConfirmPrice");
}

void ClickMachine(Driver& play, const MachineBaseModel& machine) {
    Choose(play, Target::InWorld(Vec2(machine.Position()) + MACHINE_CROWN));
}

void Collect(Driver& play, const MachineBaseModel& machine) {
    // A second click would close the machine's menu, if it is open already.
    if (!MachineInfoController::Instance()->IsShowing(machine)) ClickMachine(play, machine);
    Choose(play, "Collect");
    CollectMoney(play);
    AwaitMiniGameEnd(play);
}

}  // namespace playtest::vending
