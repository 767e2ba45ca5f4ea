#pragma once

#include "core/base/singletons.h"

namespace game {

/// The strategy camera's target, which also hides the in-game interface.
class RTSCameraTargetController : public Component, public StaticInstance<RTSCameraTargetController> {
public:
    Ref<CanvasGroup> GameCanvasGroup;

    void HideUI();
    void ShowUI();
};

}  // namespace game
