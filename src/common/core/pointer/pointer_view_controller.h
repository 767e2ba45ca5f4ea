#pragma once

#include "common/core/pointer/control_system.h"

namespace game {

enum class PointerMode { Mouse, Controller };

/// The drawn pointer, with the current tip on whichever side has room. It is anchored at its canvas's centre.
class PointerViewController : public Component {
public:
    static constexpr int EXECUTION_ORDER = 32000;  ///< After everything that may move or change it.

    PointerMode Mode = PointerMode::Mouse;  ///< `Controller` keeps it at the centre of the screen.
    Ref<ControlSystem> Control;
    Ref<GameObject> NormalPointerDisplay;
    Ref<GameObject> LockedPointerDisplay;
    Ref<GameObject> TooltipDisplay;
    Ref<GameObject> TooltipDisplayLeft;
    Ref<Text> TooltipText;
    Ref<Text> TooltipTextLeft;
    Vec2 Offset;

    PointerViewController() { SetExecutionOrder(EXECUTION_ORDER); }

    Vec2 ScreenPosition() const { return pointerPosition; }
    void ChangeDisplayMode(PointerDisplayMode mode);

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void ShowTip(bool onTheLeft);

    std::string tooltipMessage;
    Vec2 pointerPosition;
};

/// Keeps its object at an offset from the drawn pointer, on an overlay canvas.
class Tooltip : public Component {
public:
    Ref<PointerViewController> Pointer;
    Vec2 Offset;

private:
    void OnLateUpdate() override { SetPosition({Pointer->ScreenPosition() + Offset, 0}); }
};

}  // namespace game
