/*
 * Listens to the control system for tips and display modes, and late in the frame moves the
 * pointer and shows the tip beside it. The position it stores is what the control system uses to
 * find hovered objects. A tip stays until an empty message replaces it.
 */
#include "common/core/pointer/pointer_view_controller.h"

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

// Measured from the canvas's centre: at 460 the tip is still on the right, at 461 on the left.
constexpr float LAST_X_WITH_TIP_ON_THE_RIGHT = 460;

}  // namespace

void PointerViewController::OnStart() {
    Control->PointerTooltipUpdated.Subscribe(this, [this](const std::string& message) {
        tooltipMessage = message;
        // Backslashes are dropped from the stored copy, so a message made only of them counts as
        // no tip.
        std::erase(tooltipMessage, '\\');
    });
    Control->PointerDisplayModeChanged.Subscribe(this, &PointerViewController::ChangeDisplayMode);
    Control->PointerDisplayModeReset.Subscribe(this, [this] { ChangeDisplayMode(PointerDisplayMode::Normal); });
    ChangeDisplayMode(PointerDisplayMode::Normal);
}

void PointerViewController::ChangeDisplayMode(PointerDisplayMode mode) {
    SetActive(NormalPointerDisplay, mode == PointerDisplayMode::Normal);
    SetActive(LockedPointerDisplay, mode == PointerDisplayMode::Locked);
}

void PointerViewController::OnLateUpdate() {
    RectTransform& rect = RectTransform::Of(*this);
    // Read before the move below, so the side follows the position of the previous frame.
    const bool wasNearRightEdge = rect.AnchoredPosition().x > LAST_X_WITH_TIP_ON_THE_RIGHT;

    // Repeated every frame because a mode change may have shown the locked pointer in the
    // meantime.
    if (Mode == PointerMode::Controller) SetActive(LockedPointerDisplay, false);
    pointerPosition = Mode == PointerMode::Controller ? Screen::FRAME.Center() : Input::PointerPosition();
    // The offset is added after the conversion, so it is in the parent's units and not in screen
    // pixels.
    Object().SetLocalPosition({RectTransform::Of(*Object().Parent()).ScreenToLocal(pointerPosition) + Offset, 0});
    ShowTip(wasNearRightEdge);
}

void PointerViewController::ShowTip(bool onTheLeft) {
    const bool hasTip = !tooltipMessage.empty();
    SetActive(TooltipDisplay, hasTip && !onTheLeft);
    SetActive(TooltipDisplayLeft, hasTip && onTheLeft);
    // Only the side in use gets the text; the hidden one may keep an older message.
    if (hasTip) (onTheLeft ? TooltipTextLeft : TooltipText)->SetText(tooltipMessage);
}

}  // namespace game
