#pragma once

#include "common/core/prelude.h"

namespace game {

/// Keeps a world object turned with the main camera.
class BillboardFX : public Component {
private:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<Camera> mainCamera;
    float originalRotation = 0;
};

}  // namespace game
