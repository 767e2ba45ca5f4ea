#pragma once

namespace game::vending {

/// All of these are saved as integers.

enum class MachineType { None, Blue, Purple, Orange };
enum class MachineLockState { Locked, Unlocked };
enum class MachineStatus { Active, Broken, Maintenance };
enum class MachineSetupState { None, Boxed, InSetup, SetupCompleted };
enum class MachineUpgradeType { None, AutoMoneyCollect, QRPayment, DrinkHeater, DrinkCooler, RemoteRestock };

}  // namespace game::vending
