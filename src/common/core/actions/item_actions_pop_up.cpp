/*
 * Shows a pop-up of action buttons for one target, animates it open and destroys it after it has
 * closed. `Create` fills and places it, then `OnUpdate` moves `animTimer` up while it opens and
 * down once `ClosePopup` has set `isDone`. A button press and a dismissal both end in
 * `ClosePopup`.
 */
#include "common/core/actions/item_actions_pop_up.h"

#include "common/core/boot/game_assets.h"
#include "common/core/extensions/ui_helper.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"

namespace game {
namespace {

// Timer units per second: opening to 2 takes about 0.67 s, closing from 1 about 0.33 s.
constexpr float ANIMATION_SPEED = 3;
constexpr float BUTTON_LAG = 0.2f;  ///< Of each button behind the one above, in timer units.
constexpr float OPENING_END = 2;    ///< Leaves the last button time to catch up.

std::string MessageOfCause(const std::exception& failure) {
    try {
        std::rethrow_if_nested(failure);
    } catch (const std::exception& cause) {
        return cause.what();
    }
    return {};
}

}  // namespace

ItemActionsPopUp* ItemActionsPopUp::Create(Vec3 spawnPosition, const std::vector<ActionMeta>& actions,
                                           IRightClickable& target) {
    auto* popUp = GameAssets::Build<ItemActionsPopUp>(&GameAssets::ActionPopUp);
    if (!popUp) return nullptr;
    // Must precede `AddButton`, which looks up the actions of `targetItem`. The buttons in turn
    // must exist before `Place` measures the panel.
    popUp->targetItem = target;
    popUp->Object().SetActive(true);
    for (const ActionMeta& meta : actions) popUp->AddButton(meta);
    popUp->Place(spawnPosition);
    popUp->ShowProgress();
    return popUp;
}

void ItemActionsPopUp::OnEnable() {
    StartRoutine(IgnoreOpeningClick());
}

Routine ItemActionsPopUp::IgnoreOpeningClick() {
    inputLock = true;
    // For these two frames `OnUpdate` ignores dismissals, so the click that opened the pop-up does
    // not close it.
    co_await NextFrame();
    co_await NextFrame();
    inputLock = false;
}

void ItemActionsPopUp::AddButton(const ActionMeta& meta) {
    const ActionType type = meta.actionType;
    // A kind with no action registered for this target gets no button.
    if (!TryGetAction(*targetItem, type)) return;
    GameObject& button = Instantiate(meta.isDefault ? DefaulActionButtonRef : WarningActionButtonRef, popupPanel);
    button.GetComponentInChildren<Text>()->SetText(std::string(PrettyLabel(type)));
    button.GetComponent<Button>()->OnClick.Subscribe(this, [this, type] { Run(type); });
    actionButtons.push_back({type, button});
}

void ItemActionsPopUp::Run(ActionType type) {
    Log::Info("[ItemActionsPopUp] Buton tiklandi: {0} | Target: {1}", type,
              targetItem ? ItemTypeName(*targetItem) : "");
    try {
        if (targetItem) TryGetAction(*targetItem, type)(*targetItem);
    } catch (const std::exception& failure) {
        Log::Error("[ItemActionsPopUp] Action invoke HATA: {0}\n{1}", failure.what(), MessageOfCause(failure));
    }
    // Reached after a failed action too, since the exception is only logged.
    ClosePopup();
}

void ItemActionsPopUp::Place(Vec3 spawnPosition) {
    RebuildLayout(*popupPanel);
    const Vec2 size = RectTransform::Of(*popupPanel).WorldRect().Size();
    const Camera* camera = Camera::Main();
    // Tests the upper right corner: at (3, 4) with size (2, 1) it is (5, 5). If the camera sees
    // it, the position becomes (4, 4.5), otherwise (2, 3.5).
    const bool fitsUpAndRight = !camera || camera->WorldRect().Contains(Vec2(spawnPosition) + size);
    SetPosition(spawnPosition + Vec3(size * (fitsUpAndRight ? 0.5f : -0.5f), 0));
    if (auto* collider = GetComponent<BoxCollider>()) collider->size = size;
}

void ItemActionsPopUp::ClosePopup() {
    // Later calls do nothing; otherwise each would set the timer back to 1 and prolong the
    // closing.
    if (std::exchange(isDone, true)) return;
    animTimer = 1;
}

void ItemActionsPopUp::OnUpdate() {
    if (!inputLock && WasDismissed()) ClosePopup();
    // A middle press replays the opening from the start.
    if (!isDone && Input::Pressed(PointerButton::Middle)) animTimer = 0;

    // Fully open, so there is nothing to animate until `isDone` is set.
    if (!isDone && animTimer >= OPENING_END) return;
    animTimer += (isDone ? -ANIMATION_SPEED : ANIMATION_SPEED) * Time::Delta();
    ShowProgress();
    if (isDone && animTimer <= 0) Object().Destroy();
}

bool ItemActionsPopUp::WasDismissed() const {
    // A press of the default button dismisses only outside the panel; without one, a secondary
    // press dismisses anywhere.
    return Input::Pressed() ? !UIHelper::IsPointerOverUIObject(*popupPanel) : Input::Pressed(PointerButton::Secondary);
}

void ItemActionsPopUp::ShowProgress() {
    Object().SetLocalScale(startAnimCurve.Evaluate(animTimer));
    float lag = 0;
    for (const ActionButton& button : actionButtons) {
        // Added before use, so the first button already trails the panel: at timer 0.5 the first
        // three buttons are at 0.3, 0.1 and 0.
        lag += BUTTON_LAG;
        button.buttonObject->SetLocalScale(startAnimCurve.Evaluate(std::max(0.f, animTimer - lag)));
    }
}

}  // namespace game
