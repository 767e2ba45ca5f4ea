#pragma once

#include "common/core/prelude.h"
#include "vending/minigames/sound_cue.h"

namespace game::vending {

class MoneyDraggable;

/// Makes pieces of the same kind cling to the one in the player's hand, and lets them fall one by one.
class MoneyMagnetCollector : public Component {
public:
    using Pieces = std::vector<Ref<MoneyDraggable>>;

    Ref<GameObject> machineBoxParent;    ///< Where released pieces go back.
    bool allowBillTypeStacking = false;  ///< Any bill clings to any other.
    float detectionRadius = 1;
    Vec3 stackOffset{0, 0.1f, 0};
    SoundCue coinSound;
    SoundCue billSound;

    /// In the order they came.
    const Pieces& GetStackedCoins() const { return stackedCoins; }

    void SetCurrentlyHeldCoin(MoneyDraggable* piece);
    /// The held piece is free at once; the others trail it until their turn, the last to come first.
    void ReleaseStack();

private:
    void OnUpdate() override;
    bool CanCling(MoneyDraggable& piece) const;
    void Attach(MoneyDraggable& piece);
    void ClearStack();
    void PlaySoundOf(const MoneyDraggable& piece);
    Routine FreeOneByOne(Pieces pieces);

    Ref<MoneyDraggable> currentlyHeldCoin;
    Pieces stackedCoins;
};

}  // namespace game::vending
