#pragma once

#include "common/core/base/hoverable.h"
#include "common/core/base/singletons.h"
#include "common/core/prelude.h"
#include "vending/logistics/draggable.h"

namespace game::vending {

class MachineBaseModel;

/// Takes the pointer to the things in the world: hovering, carrying, turning with the wheel, and clicks.
class InputController : public Singleton<InputController> {
public:
    LayerMask defaultInputMask;
    LayerMask miniGameInputMask;
    LayerMask machineLayerMask;

    LayerMask CurrentMask() const;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void Hover(const Collider* pointedAt);
    void Drag(const Collider* pointedAt);
    void TurnWithWheel();
    void RightClick(const Collider* pointedAt) const;
    void ClickMachine();
    MachineBaseModel* MachineUnderPointer() const;

    Ref<IHoverable> hovered;
    Ref<MachineBaseModel> clickedMachine;
    float rotationValue = 0;  ///< Degrees. It carries over from one drag to the next.
    float rotateTimer = 0;
};

}  // namespace game::vending
