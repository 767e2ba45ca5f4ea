#pragma once

#include "engine/base/event.h"

namespace game::vending {

/// The hubs through which the parts of the business hear of each other.

struct DayActions {
    static inline engine::Event<int> OnDayChanged;  ///< The new number; also once at start-up.
    static inline engine::Event<> OnDayEnded;       ///< After the number has moved on.
    static inline engine::Event<> OnDayStarted;     ///< When the day-end panel has closed.

    static void Invoke_OnDayChanged(int day) { OnDayChanged.Raise(day); }
    static void Invoke_OnDayEnded() { OnDayEnded.Raise(); }
    static void Invoke_OnDayStarted() { OnDayStarted.Raise(); }
};

struct EarningActions {
    static inline engine::Event<float> OnMoneyChanged;  ///< The new balance, not the change.

    static void Invoke_OnMoneyChanged(float amount) { OnMoneyChanged.Raise(amount); }
};

struct MachineActions {
    static inline engine::Event<float> OnItemSold;  ///< Dollars that go straight to the balance.

    static void Invoke_OnItemSold(float amount) { OnItemSold.Raise(amount); }
};

struct InventoryActions {
    static inline engine::Event<> ItemAdded;

    static void Invoke_ItemAdded() { ItemAdded.Raise(); }
};

}  // namespace game::vending
