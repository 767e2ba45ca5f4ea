#pragma once

#include "vending/minigames/hand_tool.h"

namespace game::vending {

/// The wrench. Its jaws open along its up axis.
class WrenchDraggable : public HandTool {
public:
    void OnEndDrag() override { LetGo(false); }

    /// Slides onto the bolt, which turns with it from then on.
    void LockToBolt(GameObject& bolt);
    /// Pulls back from the tightened bolt.
    void OnComplete();
};

}  // namespace game::vending
