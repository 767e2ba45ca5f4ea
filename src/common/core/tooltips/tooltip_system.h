#pragma once

#include "common/core/base/singletons.h"

namespace game {

class ITooltipInteractable;
class ToolTipInfoPopUp;

/// Shows the tooltip of the world object under the pointer. A key or button dismisses it until the pointer has moved
/// on.
class TooltipSystem : public Component, public OnDemandInstance<TooltipSystem> {
public:
    static constexpr const char* OBJECT_NAME = "TooltipSystem_Clone";

    /// While this says so of the object under the pointer, it shows no tooltip: all of them during the day summary, or
    /// those behind a close-up.
    std::function<bool(const ITooltipInteractable& target)> isTargetHidden;
    /// What a tooltip's card is kept off where it can be, on the screen in pixels of the frame: what a lesson points
    /// at with, or the controls beside the object.
    std::function<std::vector<Rect>()> placesToKeepClear;

    /// Fades the tooltip out. Its object shows none again until the pointer has left it.
    void HidePopup();
    ToolTipInfoPopUp* ActivePopup() const { return activePopup; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    ITooltipInteractable* FindTarget() const;

    Ref<ToolTipInfoPopUp> activePopup;
    Ref<ITooltipInteractable> activeTooltipTarget;
};

}  // namespace game
