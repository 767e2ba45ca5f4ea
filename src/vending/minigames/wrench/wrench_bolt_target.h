#pragma once

#include "common/core/base/object_model.h"
#include "common/core/prelude.h"

namespace game::vending {

class WrenchTightener;

/// The bolt that holds a machine down. It takes the wrench at a touch, and changes colour as it tightens.
class WrenchBoltTarget : public TransformObject {
public:
    Ref<WrenchTightener> wrenchTightener;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<GameObject> mainPanel;
    Vec3 initialPosition;
    Color initialColor;
    Color targetColor;

    void Initialize() override;
    void UpdateColorByProgress(float progress);
    /// Leaves the wrench and pulses.
    void OnComplete();

    void OnTriggerEnter(Collider& other) override;

private:
    Tween pulse;
};

}  // namespace game::vending
