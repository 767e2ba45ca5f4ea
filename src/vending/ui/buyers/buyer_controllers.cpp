/*
 * Walks a buyer to a machine, lets it stand there a while and sends it off with a bubble that
 * shows its opinion. The state controller leads: SetState starts the walk, pose or timer of a
 * state, and the next state comes from OnUpdate on arrival or from StandThen when the time is up.
 * The other controllers move, animate and turn the figure and know nothing of the states. The
 * target machine must be set before the state controller's Initialize, because that starts the
 * walk at once.
 */
#include "vending/ui/buyers/buyer_controllers.h"

#include "common/core/extensions/tween_transform_extension.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "vending/core/districts/area_controller.h"
#include "vending/machines/machine_model.h"
#include "vending/machines/slot_model.h"
#include "vending/trade/item_model.h"

namespace game::vending {
namespace {

constexpr float MIN_WAIT = 0.5f;
constexpr float MAX_WAIT = 1.2f;
constexpr float INTERACT_TIME = 1.5f;
constexpr float ARRIVAL_DISTANCE = 0.05f;

constexpr float STEPS_PER_SECOND = 3.2f;
constexpr float STEP_HEIGHT = 0.2f;
constexpr float STEP_ROCK = 5;  ///< Degrees.
constexpr float BREATH_RATE = 4;
constexpr float BREATH_DEPTH = 0.015f;

constexpr float BUBBLE_RISE = 0.15f;
constexpr float BUBBLE_RISE_TIME = 0.6f;
constexpr float BUBBLE_LIFETIME = 1.8f;

}  // namespace

void BuyerStateController::Initialize(BuyerModel& owner) {
    BuyerBaseController::Initialize(owner);
    SetState(BuyerState::WalkingToMachine);
}

void BuyerStateController::SetState(BuyerState newState) {
    currentState = newState;
    if (stateText) stateText->SetText(std::string(EnumName(newState)));
    switch (newState) {
        case BuyerState::Idle: buyer->animationController->PlayIdle(); break;
        case BuyerState::WalkingToMachine:
            WalkTo(buyer->destinationController->GetTargetMachine()->GetEntryPoint());
            break;
        case BuyerState::Waiting:
            buyer->animationController->PlayIdle();
            // With the 1.5 seconds of Interacting, a buyer stands at the machine for 2 to 2.7
            // seconds.
            StartRoutine(StandThen(BuyerState::Interacting, Random::Range(MIN_WAIT, MAX_WAIT)));
            break;
        case BuyerState::Interacting:
            buyer->animationController->PlayBuy();
            StartRoutine(StandThen(BuyerState::Leaving, INTERACT_TIME));
            break;
        case BuyerState::Leaving:
            // The new target has to be in place before the next OnUpdate, which would otherwise
            // still find the buyer at the machine and end its visit.
            WalkTo(buyer->OwningArea().GetRandomPoint());
            buyer->feedbackController->ShowFeedback();
            break;
    }
}

void BuyerStateController::OnUpdate() {
    // HasReachedTarget stays true while the buyer stands at the machine, so the state checks below
    // are what keep Waiting and Interacting from being cut short.
    if (!buyer || !buyer->destinationController->HasReachedTarget()) return;
    if (currentState == BuyerState::WalkingToMachine) {
        SetState(BuyerState::Waiting);
    } else if (currentState == BuyerState::Leaving) {
        buyer->TriggerExit();
    }
}

void BuyerStateController::WalkTo(const GameObject& point) {
    buyer->animationController->PlayWalk();
    buyer->visualController->FaceTowards(point.Position());
    buyer->destinationController->MoveTo(point.Position());
}

Routine BuyerStateController::StandThen(BuyerState next, float seconds) {
    co_await Wait(seconds);
    SetState(next);
}

void BuyerAnimationController::OnUpdate() {
    age += Time::Delta();
    // A step is half a sine wave, so the figure comes down 3.2 times a second. The height takes
    // the absolute value and the rotation keeps the sign, which lifts the figure on each step but
    // leans it to alternate sides.
    const float swing = isWalking ? std::sin(age * STEPS_PER_SECOND * PI) : 0;
    figure->SetLocalPosition({0, std::abs(swing) * STEP_HEIGHT, 0});
    figure->SetLocalRotation(swing * STEP_ROCK);
    figure->SetLocalScale({1, 1 + std::sin(age * BREATH_RATE) * BREATH_DEPTH, 1});
}

void BuyerDestinationController::SetTargetMachine(VendingMachineModel& machine) {
    targetMachine = machine;
}

void BuyerDestinationController::MoveTo(Vec3 destination) {
    target = destination;
    isMoving = true;
}

bool BuyerDestinationController::HasReachedTarget() const {
    return Distance(Position(), target) < ARRIVAL_DISTANCE;
}

void BuyerDestinationController::OnUpdate() {
    if (!isMoving) return;
    SetPosition(MoveTowards(Position(), target, moveSpeed * Time::Delta()));
    isMoving = !HasReachedTarget();
}

void BuyerVisualController::Initialize(BuyerModel& owner) {
    BuyerBaseController::Initialize(owner);
    spriteRenderer->sprite = library.GetBuyerSpriteByType(owner.Type());
}

void BuyerVisualController::FaceTowards(Vec3 point) {
    spriteRenderer->flipX = point.x < Position().x;
}

void BuyerFeedbackController::ShowFeedback() {
    const VendingMachineModel* machine = buyer ? buyer->destinationController->GetTargetMachine() : nullptr;
    if (!machine) return;
    const AreaDataSO* district = AreaController::Instance()->GetDataByType(buyer->OwningArea().areaType);
    if (!district) return;
    // One preferred item is enough; a machine with no filled slots gets the bad icon.
    const bool isPleased = std::ranges::any_of(machine->GetFilledSlots(), [district](const SlotModel* slot) {
        return district->Prefers(slot->GetCurrentItem()->ItemData().id);
    });

    HideIcons();
    feedbackIconRoot->SetActive(true);
    (isPleased ? goodIcon : badIcon)->SetActive(true);
    PunchScaleAppear(*animatedRoot);
    floatTween = TweenLocalY(*animatedRoot, BUBBLE_RISE, BUBBLE_RISE_TIME)
                     .SetEase(Ease::InOutSine)
                     .SetLoops(LOOP_FOREVER, LoopType::Yoyo);
    CallAfter(BUBBLE_LIFETIME, [this] { HideWithAnimation(); });
}

void BuyerFeedbackController::HideIcons() {
    // The float loops forever, so it has to be killed before the position is reset.
    floatTween.Kill();
    feedbackIconRoot->SetActive(false);
    goodIcon->SetActive(false);
    badIcon->SetActive(false);
    animatedRoot->SetLocalScale(0);
    animatedRoot->SetLocalPosition({});
}

void BuyerFeedbackController::HideWithAnimation() {
    floatTween.Kill();
    // The icons are cleared only after the shrinking ends, or the bubble would vanish before it
    // could be seen to shrink.
    PunchScaleDisappear(*animatedRoot, [this] { HideIcons(); });
}

}  // namespace game::vending
