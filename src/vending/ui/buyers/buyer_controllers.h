#pragma once

#include "vending/ui/buyers/buyer_model.h"

namespace game::vending {

class VendingMachineModel;

/// One of the jobs of a buyer.
class BuyerBaseController : public Component {
public:
    virtual void Initialize(BuyerModel& owner) { buyer = owner; }

protected:
    Ref<BuyerModel> buyer;
};

enum class BuyerState { Idle, WalkingToMachine, Waiting, Interacting, Leaving };

class BuyerStateController : public BuyerBaseController {
public:
    Ref<WorldText> stateText;  ///< For developers.

    void Initialize(BuyerModel& owner) override;
    BuyerState State() const { return currentState; }
    void SetState(BuyerState newState);

private:
    void OnUpdate() override;
    void WalkTo(const GameObject& point);
    Routine StandThen(BuyerState next, float seconds);

    BuyerState currentState = BuyerState::Idle;
};

/// Rocks the buyer's one picture from foot to foot, or lets it breathe.
class BuyerAnimationController : public BuyerBaseController {
public:
    Ref<GameObject> figure;

    void PlayWalk() { isWalking = true; }
    void PlayIdle() { isWalking = false; }
    void PlayBuy() { PlayIdle(); }

private:
    void OnUpdate() override;

    float age = 0;
    bool isWalking = false;
};

class BuyerDestinationController : public BuyerBaseController {
public:
    float moveSpeed = 2;

    VendingMachineModel* GetTargetMachine() const { return targetMachine; }
    void SetTargetMachine(VendingMachineModel& machine);
    void MoveTo(Vec3 destination);
    bool HasReachedTarget() const;

private:
    void OnUpdate() override;

    Ref<VendingMachineModel> targetMachine;
    Vec3 target;
    bool isMoving = false;
};

class BuyerVisualController : public BuyerBaseController {
public:
    BuyerDataLibrary library;
    Ref<SpriteRenderer> spriteRenderer;

    void Initialize(BuyerModel& owner) override;
    /// The pictures look to the right.
    void FaceTowards(Vec3 point);
};

/// The bubble in which a buyer tells whether the machine had anything that the district likes.
class BuyerFeedbackController : public BuyerBaseController {
public:
    Ref<GameObject> goodIcon;
    Ref<GameObject> badIcon;
    Ref<GameObject> feedbackIconRoot;
    Ref<GameObject> animatedRoot;

    void ShowFeedback();
    void HideIcons();

private:
    void OnCreate() override { HideIcons(); }
    void HideWithAnimation();

    Tween floatTween;
};

}  // namespace game::vending
