/*
 * Polls the pointer every frame and keeps at most one current card for the world object under it.
 * A new target gets a new card, the same target gets its text refreshed, and no target retires the
 * card.
 */
#include "common/core/tooltips/tooltip_system.h"

#include "common/core/tooltips/tool_tip_info_pop_up.h"
#include "common/core/tooltips/tooltip_interactable.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/event_system.h"

namespace game {
namespace {

bool IsPlayerBusy() {
    return Input::AnyPressed() || Input::Held(PointerButton::Primary) || Input::Held(PointerButton::Secondary) ||
           Input::Held(PointerButton::Middle);
}

}  // namespace

void TooltipSystem::OnCreate() {
    std::ignore = ClaimPersistentInstance();
}

void TooltipSystem::OnUpdate() {
    // Leaves activeTooltipTarget set, so the same object does not count as new once the input ends
    // and gets no second card.
    if (IsPlayerBusy()) return HidePopup();

    ITooltipInteractable* target = FindTarget();
    const std::string text = target ? target->GetTooltipText() : std::string();
    if (text.empty()) {
        HidePopup();
        activeTooltipTarget = nullptr;
    } else if (activeTooltipTarget != target) {
        // Retires the previous card before activePopup is overwritten, as HidePopup reaches only
        // the card stored there.
        HidePopup();
        activeTooltipTarget = target;
        const std::vector<Rect> keepClear = placesToKeepClear ? placesToKeepClear() : std::vector<Rect>();
        activePopup = ToolTipInfoPopUp::Create(nullptr, target->GetTooltipPosition(), text, keepClear);
    } else if (activePopup) {
        activePopup->UpdateText(text);
    }
}

ITooltipInteractable* TooltipSystem::FindTarget() const {
    // Interface elements take precedence over world objects behind them.
    if (EventSystem::IsPointerOverUI()) return nullptr;
    ITooltipInteractable* target = Physics::FindAt<ITooltipInteractable>(Input::PointerWorld());
    return target && isTargetHidden && isTargetHidden(*target) ? nullptr : target;
}

void TooltipSystem::HidePopup() {
    if (activePopup) activePopup->SetDone(true);
    activePopup = nullptr;
}

}  // namespace game
