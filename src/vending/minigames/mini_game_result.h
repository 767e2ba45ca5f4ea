/*
 * Carries the outcome of a mini-game to the components that want it, as one context passed to one
 * callback.
 */
#pragma once

#include "common/core/prelude.h"

namespace game::vending {

enum class MiniGameType { None, MoneyCollect, Cleaning, GraffitiCleaning, Repair, WrenchTightening, Screwdriver };

struct MiniGameResultContext {
    Ref<Component> target;  ///< Every receiver on its object gets the result.
    MiniGameType miniGameType = MiniGameType::None;
    float effectiveness = 1;
};

class IMinigameResultReceiver {
public:
    virtual void OnMinigameCompleted(const MiniGameResultContext& context) = 0;

protected:
    // Protected and not virtual: nobody can delete a receiver through this interface, which does
    // not own it.
    ~IMinigameResultReceiver() = default;
};

}  // namespace game::vending
