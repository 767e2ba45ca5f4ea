#pragma once

#include "common/core/base/area_type.h"
#include "common/core/prelude.h"

namespace game::vending {

class SlotModel;
class VendingMachineModel;
struct AreaBalanceSO;
struct AreaDataSO;

/// One district in the world: its machines, and the places that the camera, buyers and boxes use.
class AreaModel : public Component {
public:
    AreaType areaType = AreaType::None;
    Vec2 areaCamTargetSize;  ///< The lowest and the highest local x of the camera target.
    std::vector<Ref<VendingMachineModel>> allMachines;
    std::vector<Ref<VendingMachineModel>> unlockedMachines;  ///< A machine stays here when its rental ends.
    Ref<GameObject> cameraTarget;
    Ref<GameObject> buyerParent;
    Ref<GameObject> areaStartPoint;
    Ref<GameObject> areaEndPoint;
    Ref<GameObject> boxParent;

    GameObject& CamTarget() const { return *cameraTarget; }
    void OnAreaLoaded() { cameraTarget->SetLocalPosition({}); }
    /// Either end of the street.
    GameObject& GetRandomPoint() const { return Random::Value() < 0.5f ? *areaStartPoint : *areaEndPoint; }

    void AddMachine(VendingMachineModel& machine);
    void RemoveMachine(VendingMachineModel& machine);

    /// The overnight sale: every filled slot gets one roll.
    void SellRandomItems(const AreaDataSO& data);
    void SellItemFromMachine(VendingMachineModel& machine, const AreaDataSO& data);

private:
    void OfferItem(SlotModel& slot, const AreaDataSO& data, const AreaBalanceSO& balance);
};

}  // namespace game::vending
