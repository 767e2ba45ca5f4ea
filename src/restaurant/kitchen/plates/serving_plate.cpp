/*
 * Holds the state of one plate through serving and washing, and keeps its sprite, overlays,
 * collider and sorting orders in step with it. Food arrives through PlaceProduct and leaves
 * through RemoveProduct, or is destroyed by ClearPlate or ConvertToDirtyDish. The wash stations
 * then set the stages one by one, each changing the plate's look, until ResetDishState clears
 * them. A plate can also carry a pile of others, which take their place and drawing order from it.
 */
#include "restaurant/kitchen/plates/serving_plate.h"

#include "common/core/actions/action_registry.h"
#include "common/frontend/audio/sfx_helper.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/day/summary/day_summary_tracker.h"
#include "restaurant/kitchen/belt/conveyor_belt.h"
#include "restaurant/kitchen/ingredients/side_dish_item.h"
#include "restaurant/kitchen/mat/assembled_sushi.h"
#include "restaurant/kitchen/plates/plate_texts.h"
#include "restaurant/kitchen/records/side_dish_data.h"
#include "restaurant/kitchen/records/sushi_recipe_data.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr Color WET_TINT{0.9f, 0.95f, 1, 1};
constexpr float PILE_DEPTH_STEP = -0.01f;

void PointTutorialAtBelt() {
    // Acts only while the tutorial waits for this very step. The names of all plates are passed as
    // one comma-separated string.
    TutorialManager* tutorial = TutorialWaitingFor(TutorialCompletion::PlateAndDeliver);
    ConveyorBelt* belt = ConveyorBelt::Instance();
    if (!tutorial || !belt) return;
    std::vector<std::string> plateNames;
    ForEach<ServingPlate>([&](const ServingPlate& plate) { plateNames.push_back(plate.Name()); });
    tutorial->HighlightObject(&belt->Object(), Join(plateNames, ","));
}

}  // namespace

void ServingPlate::OnCreate() {
    SetInitialPosition(Position());
    spriteRenderer = GetComponent<SpriteRenderer>();
    // Kept before any tint is applied, because highlighting and drying both return to this colour.
    if (spriteRenderer) originalColor = spriteRenderer->GetColor();
    RegisterActions();
    RefreshCollider();
}

// Tells whether the sushi may lie here at all, while IsCorrectTierForSushi asks for the exact
// tier. Sushi that passes the first but not the second is accepted with a warning icon. A null
// recipe fails both.
bool ServingPlate::CanAcceptSushi(const SushiRecipeData* recipe) const {
    return recipe && recipe->CanBePlacedOnTier(plateTier);
}

bool ServingPlate::IsCorrectTierForSushi(const SushiRecipeData* recipe) const {
    return recipe && recipe->IsExactTierMatch(plateTier);
}

bool ServingPlate::CanAcceptSideDish(const SideDishData* sideDish) const {
    return sideDish && sideDish->CanBePlacedOnTier(plateTier);
}

bool ServingPlate::IsCorrectTierForSideDish(const SideDishData* sideDish) const {
    return sideDish && sideDish->IsExactTierMatch(plateTier);
}

void ServingPlate::PlaceProduct(GameObject& newProduct) {
    if (!CanAcceptProduct()) return;
    // Must be set before Arrange, which finds out the kind of food through Sushi() and SideDish(),
    // and both read this field.
    product = newProduct;
    Arrange(newProduct);
    RefreshOverlaySortingOrders();
    PlaySfx(sfxHelper, placeProductSound);
    OnProductPlaced.Raise(&newProduct);

    if (const AssembledSushi* sushi = Sushi()) {
        overlays.ShowWarning(sushi->RecipeData() && !IsCorrectTierForSushi(sushi->RecipeData()));
        PointTutorialAtBelt();
    }
    RefreshCollider();
    SetHighlight(false);
}

void ServingPlate::Arrange(GameObject& newProduct) const {
    const auto put = [&](Vec3 offset, float scale) {
        newProduct.SetParent(&Object());
        // The offset is in world space, so the plate's own scale does not stretch it. The scale is
        // local and must come after the parent is set.
        newProduct.SetPosition(Position() + offset);
        newProduct.SetLocalScale(scale);
    };
    if (AssembledSushi* sushi = Sushi()) {
        put(sushiPosition, sushiScale);
        sushi->isMovable = false;
    } else if (SideDish()) {
        put(sideDishPosition, sideDishScale);
    } else {
        Log::Warning("[ServingPlate] Bilinmeyen ürün tipi: {0}", newProduct.Name());
        // Unknown food lands at the plate's centre at scale 1, and this early return leaves its
        // collider on.
        return put({}, 1);
    }
    engine::SetColliderEnabled(newProduct, false);
}

// Only lets go of the food without destroying it. A call about some other object leaves the
// current food in place.
void ServingPlate::RemoveProduct(GameObject& oldProduct) {
    if (product == &oldProduct) product = nullptr;
    RefreshCollider();
}

AssembledSushi* ServingPlate::Sushi() const {
    return product ? product->GetComponent<AssembledSushi>() : nullptr;
}

SideDishItem* ServingPlate::SideDish() const {
    return product ? product->GetComponent<SideDishItem>() : nullptr;
}

bool ServingPlate::HasSushi(const SushiRecipeData* recipe) const {
    return Sushi() && Sushi()->RecipeData() == recipe;
}

bool ServingPlate::HasSideDish(const SideDishData* sideDish) const {
    return SideDish() && SideDish()->sideDishData == sideDish;
}

// Removes the food for good and returns the plate to clean and unwashed, with no overlays left.
// Listeners are told last, when the state is complete.
void ServingPlate::ClearPlate() {
    ClearFoodVisuals();
    overlays.ShowFoam(false);
    stages = {};
    SetDirty(false);
    OnPlateCleared.Raise();
}

void ServingPlate::ClearFoodVisuals() {
    Destroy(std::exchange(product, nullptr));
    overlays.ShowWarning(false);
}

void ServingPlate::ConvertToDirtyDish() {
    ClearFoodVisuals();
    SetDirty(true);
}

// Changes the smears and the flag together. SetDirtyDish alone leaves the smears as they are.
void ServingPlate::SetDirty(bool dirty) {
    overlays.ShowDirt(dirty);
    SetDirtyDish(dirty);
}

void ServingPlate::SetDirtyDish(bool dirty) {
    isDirtyDish = dirty;
    RefreshCollider();
}

void ServingPlate::SetDraggable(bool draggable) {
    isDraggable = draggable;
    RefreshCollider();
}

// Fades the smears on each call with true, so it should be called once per wash. Passing false
// does not bring the colour back.
void ServingPlate::SetSoaked(bool soaked) {
    stages.soaked = soaked;
    if (soaked) overlays.LoosenDirt();
}

// Swaps the smears for foam. Passing false removes the foam but does not restore the smears.
void ServingPlate::SetScrubbed(bool scrubbed) {
    stages.scrubbed = scrubbed;
    if (scrubbed) overlays.ShowDirt(false);
    overlays.ShowFoam(scrubbed);
}

void ServingPlate::SetRinsed(bool rinsed) {
    stages.rinsed = rinsed;
    if (!rinsed) return;
    overlays.RinseOff();
    Tint(WET_TINT);
}

void ServingPlate::SetDried(bool dried) {
    stages.dried = dried;
    if (!dried) return;
    // Each call with true adds one to the day's count, even if the plate was already dried.
    if (auto* summary = DaySummaryTracker::Instance()) summary->RecordPlateWashed();
    Tint(originalColor);
}

// Resets flags and colour but touches no overlay; ClearPlate is the one that removes those.
void ServingPlate::ResetDishState() {
    stages = {};
    isCleanReturn = false;
    SetDirtyDish(false);
    Tint(originalColor);
}

void ServingPlate::AddToPile(ServingPlate& plate, float heightStep) {
    AddUnique(stackedChildren, &plate);
    plate.Object().SetParent(&Object());
    // The size already includes the new plate, so the first one sits one step up. With a height
    // step of 0.1, the third lies at y 0.3 and z -0.03.
    plate.Object().SetLocalPosition(Vec3(0, heightStep, PILE_DEPTH_STEP) * static_cast<float>(stackedChildren.size()));
    plate.Object().SetLocalScale(1);
    plate.SetDraggable(false);
    // Comes after SetDraggable, which decides the collider anew and could undo this. Piled plates
    // must not catch the pointer.
    plate.SetColliderEnabled(false);
    RefreshStackSortingOrders();
}

// Hands out the plate that was added first, or null when the pile is empty. Destroyed plates are
// dropped beforehand, so the front one is alive. The rest keep their places and orders.
ServingPlate* ServingPlate::TakeFromPile() {
    RemoveDead(stackedChildren);
    if (stackedChildren.empty()) return nullptr;
    ServingPlate* plate = stackedChildren.front();
    stackedChildren.erase(stackedChildren.begin());
    plate->Object().SetParent(nullptr);
    plate->Object().SetLocalScale(1);
    plate->SetDraggable(true);
    return plate;
}

int ServingPlate::SortingOrder() const {
    return spriteRenderer ? spriteRenderer->sortingOrder : 0;
}

void ServingPlate::SetSortingOrder(int order) {
    if (spriteRenderer) spriteRenderer->sortingOrder = order;
    RefreshStackSortingOrders();
}

void ServingPlate::RefreshOverlaySortingOrders() {
    overlays.SortAbove(SortingOrder());
    // Food shares its order with dirt and foam, one above the plate, which leaves the warning icon
    // on top at two above.
    if (auto* food = product ? product->GetComponent<SpriteRenderer>() : nullptr) {
        food->sortingOrder = SortingOrder() + 1;
    }
}

void ServingPlate::RefreshStackSortingOrders() {
    RefreshOverlaySortingOrders();
    int order = SortingOrder();
    // Each piled plate sits one step above the last and passes its order on to its own pile. The
    // step has to exceed 2, or a warning icon would reach the order of the next plate. A dead
    // entry still uses up its step.
    for (ServingPlate* piled : stackedChildren) {
        order += PILE_SORTING_STEP;
        if (piled) piled->SetSortingOrder(order);
    }
}

void ServingPlate::SetHighlight(bool on) {
    Tint(on ? highlightColor : originalColor);
}

void ServingPlate::Tint(Color color) {
    if (spriteRenderer) spriteRenderer->SetColor(color);
}

void ServingPlate::SetColliderEnabled(bool isEnabled) {
    engine::SetColliderEnabled(Object(), isEnabled);
}

void ServingPlate::CancelAllActiveDrags() {
    ForEach<ServingPlate>([](ServingPlate& plate) { plate.CancelDragIfActive(); });
}

std::string ServingPlate::GetTooltipText() const {
    return DescribePlate(*this);
}

// In the kitchen, gold and green plates show their text to the side: a gold plate at (3, 1) puts
// it at (5, 1), a green one there at (-4, 1.5). Otherwise it goes 1.5 above the plate.
Vec3 ServingPlate::GetTooltipPosition() const {
    const auto* areas = SushiAreaController::Instance();
    const bool isInKitchen = areas && areas->CurrentArea() == SushiAreaType::Kitchen;
    if (isInKitchen && plateTier == PlateTier::Gold) return Position() + Vec3(2, 0, 0);
    if (isInKitchen && plateTier == PlateTier::Green) return Position() + Vec3(-7, 0.5f, 0);
    return Position() + Vec3(0, 1.5f, 0);
}

std::vector<ActionMeta> ServingPlate::GetAvailableActions() const {
    // The warning icon stays pickable on the belt and at the counter, where an emptied plate would be lost for good.
    if (!HasProducts() || !isDraggable) return {};
    return {{ActionType::ClearPlate}};
}

// Runs for each plate created, but the shared key lets the action be registered only once for the
// whole type.
void ServingPlate::RegisterActions() {
    ActionRegistry<ServingPlate>::RegisterOnce("ServingPlate", [] {
        ActionRegistry<ServingPlate>::Register(ActionType::ClearPlate, &ServingPlate::ClearPlate);
    });
}

}  // namespace game
