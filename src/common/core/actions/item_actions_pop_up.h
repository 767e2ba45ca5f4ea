#pragma once

#include "common/core/actions/action_registry.h"
#include "common/core/base/base_object.h"

namespace game {

struct ActionButton {
    ActionType actionType;
    Ref<GameObject> buttonObject;
};

/// A column of buttons at the pointer, one for each action an object offers. Choosing one, or clicking elsewhere,
/// closes it.
class ItemActionsPopUp : public BaseObject {
public:
    Ref<GameObject> popupPanel;
    Template DefaulActionButtonRef;
    Template WarningActionButtonRef;
    Curve startAnimCurve = Curve::EaseInOut(0, 0, 1, 1);

    /// Actions that the target's type has not registered get no button. Null in a scene without `GameAssets`.
    static ItemActionsPopUp* Create(Vec3 spawnPosition, const std::vector<ActionMeta>& actions,
                                    IRightClickable& target);

    void ClosePopup();
    bool IsDone() const { return isDone; }
    const std::vector<ActionButton>& ActionButtons() const { return actionButtons; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    Routine IgnoreOpeningClick();
    void AddButton(const ActionMeta& meta);
    void Run(ActionType type);
    void Place(Vec3 spawnPosition);
    bool WasDismissed() const;
    void ShowProgress();

    Ref<IRightClickable> targetItem;
    std::vector<ActionButton> actionButtons;
    bool isDone = false;
    bool inputLock = true;
    float animTimer = 0;
};

}  // namespace game
