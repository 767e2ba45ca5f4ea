/*
 * Sets up the passers-by who buy from the machines. BuildBuyers gathers one picture for each buyer
 * type and gives the spawner MakeBuyer as its prefab, with that library already bound. A buyer is
 * a root with a model that refers to its controllers, which sit on the same object, and with
 * children for the shadow, the figure and the feedback bubble.
 */
#include "scenes/vending/city/buyers.h"

#include "engine/graphics/sprite_renderer.h"
#include "scenes/vending/city_plan.h"
#include "scenes/vending/widgets.h"
#include "vending/ui/buyers/buyer_controllers.h"
#include "vending/ui/buyers/buyer_spawn_controller.h"

namespace game::vending {
namespace {

constexpr float WALKING_SPEED = 3.2f;
constexpr Vec3 BUBBLE{0, 5.4f, 0};

// The outer object holds the place above the head and the inner one is what gets animated, so the
// animation can start from zero.
BuyerFeedbackController& AddFeedback(GameObject& buyer) {
    auto& feedback = buyer.AddComponent<BuyerFeedbackController>();
    feedback.feedbackIconRoot = buyer.AddChild("Feedback", BUBBLE);
    GameObject& bubble = feedback.feedbackIconRoot->AddChild("Bubble");
    feedback.animatedRoot = bubble;
    feedback.goodIcon = AddSprite(bubble, "Good", Art("vending/buyers/pleased"), {}, plan::BUYER_ORDER).Object();
    feedback.badIcon = AddSprite(bubble, "Bad", Art("vending/buyers/let_down"), {}, plan::BUYER_ORDER).Object();
    return feedback;
}

// The figure starts without a picture; the visual controller is given both the library and the
// renderer.
GameObject& MakeBuyer(const BuyerDataLibrary& library) {
    GameObject& root = GameObject::CreateInactive("Buyer");
    AddSprite(root, "Shadow", Art("vending/buyers/shadow"), {}, plan::BUYER_ORDER - 1);
    SpriteRenderer& figure = AddSprite(root, "Figure", nullptr, {}, plan::BUYER_ORDER);

    auto& buyer = root.AddComponent<BuyerModel>();
    buyer.stateController = root.AddComponent<BuyerStateController>();
    buyer.animationController = root.AddComponent<BuyerAnimationController>();
    buyer.animationController->figure = figure.Object();
    buyer.destinationController = root.AddComponent<BuyerDestinationController>();
    buyer.destinationController->moveSpeed = WALKING_SPEED;
    buyer.visualController = root.AddComponent<BuyerVisualController>();
    buyer.visualController->library = library;
    buyer.visualController->spriteRenderer = figure;
    buyer.feedbackController = AddFeedback(root);
    return root;
}

}  // namespace

void BuildBuyers(const City& city) {
    BuyerDataLibrary library;
    for (const BuyerType type : EnumValues<BuyerType>()) {
        library.buyerDataModels.push_back({type, Art(ArtName("buyers", type))});
    }
    auto& spawner = city.AddController<BuyerSpawnController>("BuyerSpawnController");
    // The library is moved into the callable, since the local one is gone when this function
    // returns and buyers are made later.
    spawner.buyerPrefab = std::bind_front(MakeBuyer, std::move(library));
    spawner.startSpawnRoutine = true;
}

}  // namespace game::vending
