#pragma once

#include "common/core/base/base_draggble.h"
#include "common/core/base/scale_animation.h"
#include "common/core/tooltips/tooltip_interactable.h"

namespace game {

/// A developer's test piece: a draggable that grows in and shrinks away like a pop-up.
class BaseAnimObject : public BaseDraggble, public ScaleAnimation, public ITooltipInteractable {
public:
    /// Makes one at the pointer. Null in a scene without `GameAssets`.
    static BaseAnimObject* CreateTest();

    std::string GetTooltipText() const override { return {}; }
    Vec3 GetTooltipPosition() const override { return Position(); }
    virtual void StartAnim() { StepOpening(Object()); }
    virtual void EndAnim() { StepClosing(Object()); }

private:
    void OnUpdate() override;
};

}  // namespace game
