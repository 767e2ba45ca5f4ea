#pragma once

#include "common/core/base/area_type.h"
#include "driver/driver.h"

namespace game::vending {
class MachineBaseModel;
class ItemModel;
class SlotModel;
class WarehouseBoxDraggable;
struct ItemDataSO;
}  // namespace game::vending

/// What a player of the vending game does, each by pointer and keys alone.
namespace playtest::vending {

using namespace game::vending;

/// Until the city is open with nothing in front of it: the program opens on a loading page, and builds the city behind
/// it once a window has shown it.
void WaitForCity(Driver& play);
/// Waits for a control to be shown, clicks it, and lets what it opens come to rest.
void Choose(Driver& play, const Target& control);
/// Closes whatever was left open over the city, down to the map or a street: a mini-game, a dialogue, the keypad,
/// the market, the evening's sales.
void PutAway(Driver& play);

/// By the map. A locked district is unlocked on the way.
void Travel(Driver& play, game::AreaType district);
/// Ends on the map, on the next morning.
void EndDay(Driver& play);

/// In the market. The boxes are on its shelves afterwards.
void Buy(Driver& play, const ItemDataSO& goods, int units);
/// Moves every box of the district on the screen into the truck.
void LoadTruck(Driver& play);

/// In a street: one unit from a box on the truck.
void FillSlot(Driver& play, const WarehouseBoxDraggable& box, const SlotModel& slot);
void OpenKeypad(Driver& play, const ItemModel& item);
/// `price` is digits and at most one dot.
void SetPrice(Driver& play, const ItemModel& item, const std::string& price);

/// Clicks the crown of a machine, where there are no goods, nor its menu once it is open.
void ClickMachine(Driver& play, const MachineBaseModel& machine);
/// Takes its money, piece by piece.
void Collect(Driver& play, const MachineBaseModel& machine);

}  // namespace playtest::vending
