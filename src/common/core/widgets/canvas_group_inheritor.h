#pragma once

#include "common/core/prelude.h"

namespace game {

/// Copies the chosen settings of the nearest canvas group above onto the group on its own object, every frame.
class CanvasGroupInheritor : public Component {
public:
    bool inheritAlpha = false;
    bool inheritInteractable = false;
    bool inheritBlocksRaycasts = false;

private:
    void OnUpdate() override;
};

}  // namespace game
