#pragma once

namespace game {

/// The kinds of work that keep a closed shop from ending its day.
enum class CleanupType { None, Customers, Dishes, Dirt };

/// Whether any dish or stain is left. A dried dish on its way back to stock does not count. Logs the first it finds.
bool IsCleanupPending();

/// Whether any plate or cup that has come back dirty is not dry yet. Logs nothing, and may be asked every frame.
bool IsAnyDishUnwashed();

/// The most pressing work: customers, then dishes (food left on the belt included), then stains.
CleanupType DetectCleanupType(bool waitingCustomers);

}  // namespace game
