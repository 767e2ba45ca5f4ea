#pragma once

#include "common/core/base/base_object.h"
#include "common/core/base/scale_animation.h"

namespace game {

/// A pop-up that grows open and shrinks closed. A subclass steps it from its update: `StartAnim`, then `EndAnim`.
class BasePopUp : public BaseObject, public ScaleAnimation {
public:
    bool startAnim = true;  ///< Off: open from the first frame.

    /// Closes from full size, even when the opening had not finished.
    virtual void ClosePopUp() {
        itsDone = true;
        animTimer = 1;
    }
    virtual void StartAnim() { StepOpening(Object()); }
    virtual void EndAnim() { StepClosing(Object()); }

protected:
    void OnCreate() override { animTimer = startAnim ? 0 : 1; }
};

}  // namespace game
