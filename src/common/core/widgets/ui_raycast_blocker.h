#pragma once

#include "common/core/base/singletons.h"

namespace game {

/// Keeps every pointer callback, hovering too, from the world while the pointer is on the interface.
class UIRaycastBlocker : public Component, public StaticInstance<UIRaycastBlocker> {
private:
    void OnCreate() override { std::ignore = ClaimInstance(); }
    void OnStart() override;
    void OnUpdate() override;

    Ref<Camera> mainCam;
    LayerMask defaultEventMask;
};

}  // namespace game
