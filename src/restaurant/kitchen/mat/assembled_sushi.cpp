/*
 * Carries a finished sushi from the mat to its end: it follows the pointer while dragged, then
 * goes into the bin, onto a serving plate or back to where it was picked up. Trashing and plating
 * both pass through LeaveMat, which tells the mat only the first time. StopCarrying ends a drag
 * and takes back the plate hints, and may be called at any moment. Create builds the bare object,
 * and Initialize then gives it its recipe and its mat.
 */
#include "restaurant/kitchen/mat/assembled_sushi.h"

#include "common/core/actions/action_registry.h"
#include "common/core/world/reach.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "restaurant/areas/cursor/cursor_hoverable.h"
#include "restaurant/kitchen/bin/trash_bin.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/mat/server_plate.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/records/sushi_recipe_data.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr int RESTING_ORDER = 15;
constexpr int FLYING_ORDER = 100;
constexpr float FLIGHT_ARC_HEIGHT = 0.5f;
constexpr float FLIGHT_END_SCALE = 0.2f;
constexpr float DEPTH_ON_PLATE = -0.1f;

bool IsTutorialActive() {
    const auto* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsActive();
}

}  // namespace

AssembledSushi& AssembledSushi::Create(const SushiRecipeData& recipe, Vec3 localPosition, GameObject* parent) {
    GameObject& object = GameObject::Create("Sushi", parent, localPosition);
    // The sprite is set before the trigger is added, because the collider takes its size from the
    // picture.
    object.AddComponent<SpriteRenderer>().sprite = recipe.recipeSprite;
    AddTrigger(object);
    object.AddComponent<CursorHoverable>();
    return object.AddComponent<AssembledSushi>();
}

void AssembledSushi::Initialize(const SushiRecipeData* recipe, ServerPlate* serverPlate, bool orderCorrect) {
    recipeData = recipe;
    sourceServerPlate = serverPlate;
    isOrderCorrect = orderCorrect;
    // Without a recipe the mat and the order flag are still recorded, but picture and name stay as
    // they were and the price is 0.
    if (!recipe) return;

    Picture().sprite = recipe->recipeSprite;
    Picture().sortingOrder = RESTING_ORDER;
    Object().SetName("Sushi_" + recipe->recipeName + (orderCorrect ? "" : "_WrongOrder"));
    if (!orderCorrect) Log::Info("[AssembledSushi] {0} - YANLIŞ SIRA ile oluşturuldu!", recipe->recipeName);
}

SpriteRenderer& AssembledSushi::Picture() const {
    return Object().GetOrAddComponent<SpriteRenderer>();
}

int AssembledSushi::Price() const {
    return recipeData ? recipeData->basePrice : 0;
}

void AssembledSushi::StartDrag() {
    if (!isMovable || isDragging) return;
    isDragging = true;
    KitchenManager::EmptyHand();
    // The home pose has to be recorded before the sushi is unparented and moved to the carrying
    // depth. Otherwise a failed drop would send it back to the wrong place.
    home.Record(Object());
    Object().SetParent(nullptr);
    SetPosition(WithZ(Position(), dragZPosition));
    preDragSortingOrder = std::exchange(Picture().sortingOrder, dragSortingOrder);
    // The hints need the recipe's plate tier. A sushi without a recipe can still be dragged, just
    // without them.
    if (!recipeData) return;
    pulse.Begin(recipeData->plateTier);
    if (auto* bin = TrashBin::Instance()) bin->ShowPlateHint(recipeData->plateTier);
}

void AssembledSushi::OnUpdate() {
    if (!isDragging) return;
    FollowPointer(Object(), dragZPosition);
    pulse.Update(plateHintPulseAmount, plateHintPulseSpeed);
    if (Input::Released()) EndDrag();
}

void AssembledSushi::EndDrag() {
    // A release can arrive both as a pointer event and through OnUpdate. Whichever comes second
    // finds the drag over and stops here.
    if (!isDragging) return;
    // Follows the pointer once more, since the distance tests below must use the place of the
    // release and not that of the last update.
    FollowPointer(Object(), dragZPosition);
    StopCarrying();
    Picture().sortingOrder = preDragSortingOrder;
    // The bin is tried first, so it wins where a plate is in reach too.
    if (!TryTrash() && !TryPlaceOnServingPlate()) home.SendHome(Object());
}

void AssembledSushi::StopCarrying() {
    // Clearing the flag in the same step as testing it makes repeated calls harmless. OnDestroy,
    // FlyToTrash and PlaceOnPlate rely on this, as they call it whether or not a drag is running.
    if (!std::exchange(isDragging, false)) return;
    pulse.End();
    if (auto* bin = TrashBin::Instance()) bin->HidePlateHint();
}

bool AssembledSushi::TryTrash() {
    const auto* bin = TrashBin::Instance();
    // A distance of exactly `trashDistance` is already too far. During the tutorial the bin
    // refuses, and the drop goes on to the plates.
    if (!bin || IsTutorialActive() || PlanarDistance(Position(), bin->Position()) >= trashDistance) return false;
    LeaveMat();
    FeedBin();
    return true;
}

bool AssembledSushi::TryPlaceOnServingPlate() {
    // Depth counts here, unlike for the bin. If the sushi is carried 3 units in front of a plate,
    // a snap distance of 6 leaves about 5.2 units across the screen.
    const auto distance = [this](const ServingPlate& plate) { return Distance(Position(), plate.Position()); };
    auto* target = FindNearestBy<ServingPlate>(distance, [&](const ServingPlate& plate) {
        // Only the tutorial holds the player to plates that accept this sushi. Otherwise any
        // waiting plate in reach is a target.
        const bool tierAllowed = !IsTutorialActive() || plate.CanAcceptSushi(recipeData);
        return IsPlateWaitingForFood(plate) && tierAllowed && distance(plate) <= snapDistance;
    });
    if (!target) return false;
    target->PlaceProduct(Object());
    // If the placing has already gone through PlaceOnPlate, the mat reference is empty by now and
    // this does nothing.
    LeaveMat();
    return true;
}

void AssembledSushi::LeaveMat() {
    // The reference is cleared before the mat is called, so a call that comes back here finds no
    // mat and ends.
    if (ServerPlate* mat = std::exchange(sourceServerPlate, nullptr)) mat->RemoveSushiFromMat(this);
}

void AssembledSushi::FeedBin() {
    // Looked up again because the bin may have gone during the flight. The sushi is destroyed
    // either way.
    if (const auto* bin = TrashBin::Instance()) {
        bin->PlayTrashSound();
        bin->SpawnHearts();
    }
    Object().Destroy();
}

void AssembledSushi::FlyToTrash(float duration) {
    if (IsTutorialActive()) return;
    StopCarrying();
    // Keeps the player from picking the sushi up again while it flies.
    isMovable = false;
    // The mat lets go of the sushi at the start of the flight, not when it lands.
    LeaveMat();
    const auto* bin = TrashBin::Instance();
    StartRoutine(bin ? FlyIntoBin(bin->Position(), duration) : ShrinkAway(duration));
}

Routine AssembledSushi::FlyIntoBin(Vec3 binPosition, float duration) {
    // Position and scale are captured once, since each frame is worked out from the start and not
    // from the frame before.
    const Vec3 start = Position();
    const Vec3 startScale = Object().LocalScale();
    Picture().sortingOrder = FLYING_ORDER;
    co_await Animate(duration, Ease::Linear, [&](float t) {
        // Squaring makes the flight start slowly. At t = 0.5 the sushi has gone a quarter of the
        // way, is lifted by the full 0.5, and has a scale factor of 0.8 and an alpha of 0.75.
        const float way = t * t;
        SetPosition(Lerp(start, binPosition, way) + Vec3(0, FLIGHT_ARC_HEIGHT * std::sin(PI * t), 0));
        Object().SetLocalScale(startScale * Lerp(1, FLIGHT_END_SCALE, way));
        Picture().SetAlpha(1 - way);
    });
    FeedBin();
}

// The end of a sushi in a scene without a bin, so there is no sound and there are no hearts. It
// fades faster than it shrinks: at t = 0.5 the alpha is 0.5 and the scale factor still 0.75.
Routine AssembledSushi::ShrinkAway(float duration) {
    const Vec3 startScale = Object().LocalScale();
    co_await Animate(duration, Ease::Linear, [&](float t) {
        Object().SetLocalScale(startScale * (1 - t * t));
        Picture().SetAlpha(1 - t);
    });
    Object().Destroy();
}

void AssembledSushi::PlaceOnPlate(GameObject& plate, Vec2 offset, float scale) {
    isMovable = false;
    StopCarrying();
    LeaveMat();
    Object().SetParent(&plate);
    // Position and scale are set after the parent, because both are relative to the plate.
    Object().SetLocalPosition({offset, DEPTH_ON_PLATE});
    Object().SetLocalScale(scale);
}

std::vector<ActionMeta> AssembledSushi::GetAvailableActions() const {
    return {{ActionType::TrashIngredient}};
}

void AssembledSushi::RegisterActions() {
    using Actions = ActionRegistry<AssembledSushi>;
    // Each sushi calls this when it starts. The key lets the registration happen only once for the
    // whole class.
    Actions::RegisterOnce("AssembledSushi",
                          [] { Actions::Register(ActionType::TrashIngredient, &AssembledSushi::TrashSushi); });
}

}  // namespace game
