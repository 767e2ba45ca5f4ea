#pragma once

namespace game {

/// The moments of play that may start a tutorial step.
enum class TutorialTrigger {
    Manual,  ///< Never raised.
    DayStart,
    FirstOrderThenKitchen,
    FirstSushiAssembled,
    FirstDayEndDishArea,
    FirstMapOpen,
    SecondDayRecipeUnlock,
    FirstDrinkRequest,
    FirstSoySauceRequest,
    FirstWasabiRequest,
    FirstDirtyDish,
};

/// The player's actions that finish a step or one of its phases.
enum class TutorialCompletion {
    Acknowledge,  ///< OK on the panel.
    RingBell,
    ServeTea,
    ServeSoySauce,
    ServeWasabi,
    TakeOrder,
    AssembleSushi,
    PlateAndDeliver,
    StartDishwashing,
    MapAction,
    StartNewDay,
    PlaceDirtyOnConveyor,
    CameraExplore,
};

}  // namespace game
