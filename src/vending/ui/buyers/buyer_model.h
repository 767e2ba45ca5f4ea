#pragma once

#include "common/core/prelude.h"
#include "vending/ui/buyers/buyer_data.h"

namespace game::vending {

class AreaModel;
class BuyerAnimationController;
class BuyerDestinationController;
class BuyerFeedbackController;
class BuyerStateController;
class BuyerVisualController;

/// A passer-by who walks up to a machine, looks at its goods and leaves with an opinion. Buyers are for show: the
/// selling happens overnight.
class BuyerModel : public Component {
public:
    Ref<BuyerStateController> stateController;
    Ref<BuyerAnimationController> animationController;
    Ref<BuyerDestinationController> destinationController;
    Ref<BuyerVisualController> visualController;
    Ref<BuyerFeedbackController> feedbackController;
    Event<> OnBuyerExit;

    BuyerType Type() const { return buyerType; }
    AreaModel& OwningArea() const { return *owningAreaModel; }

    void OnSpawn(BuyerType type, AreaModel& currentSpawnedArea);
    void TriggerExit();
    /// Without raising `OnBuyerExit`.
    void DespawnBuyer();

private:
    BuyerType buyerType = BuyerType::Default;
    Ref<AreaModel> owningAreaModel;
};

}  // namespace game::vending
