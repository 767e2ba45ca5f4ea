#pragma once

namespace game {

/// The kinds of saved state. Each name is the key of its model in the player data, so renaming one orphans saves.
enum class PrefType {
    EarningSaveData,
    DaySaveData,
    AreaSaveData,
    MachineUnlockSaveData,
    InventorySaveData,
    MachineSlotSaveData,
    MachineRuntimeStateSaveData,
    BoxSaveData,
    MachineUpgradeSaveData,
    MarketPriceSaveData,
    PricingSaveData,
    AreaHotItemSaveData,
    SalesTrackerSaveData,
    ItemWorldSaveData,
    TypeOne,
    TypeTwo,
    TypeThree,
    TypeFour,
    MosselVisual,
};

}  // namespace game
