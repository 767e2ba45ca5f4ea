/*
 * Carries one laid ingredient from its placement on the mat to its removal. It leaves by one of
 * three ways: a flight home with a refund on landing, an instant refund, or a drag to the bin. The
 * mat holds the slot data, so each way out also tells the mat to clear slotIndex. isReturning is
 * set once and never reset, since the object is destroyed at the end of either refund.
 */
#include "restaurant/kitchen/mat/placed_ingredient.h"

#include "common/core/world/carry.h"
#include "common/core/world/reach.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "restaurant/kitchen/bin/trash_bin.h"
#include "restaurant/kitchen/ingredients/ingredient_station.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/mat/server_plate.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/stations/grill/grill.h"

namespace game {
namespace {

constexpr int TOPPING_ORDER = 15;
constexpr int INSIDE_OUT_ORDER = 5;

}  // namespace

// Place the object before this call: its local position is recorded here as the spot to which a
// drag that misses the bin returns. With no mat among its parents, the ingredient takes the
// kitchen's mat.
void PlacedIngredient::Initialize(const IngredientData& data, int slot, bool useInsideOutScale) {
    ingredientData = &data;
    slotIndex = slot;
    parentPlate = Object().GetComponentInParent<ServerPlate>();
    if (!parentPlate) parentPlate = KitchenManager::Mat();
    originalLocalPosition = Object().LocalPosition();
    Object().SetName(Format("Slot_{0}_{1}", slot, data.ingredientName));

    const bool insideOut = useInsideOutScale && data.ingredientType == IngredientType::Base;
    Object().SetLocalScale({insideOut ? data.insideOutScale : data.placedScale, 1});
    auto& renderer = Object().GetOrAddComponent<SpriteRenderer>();
    renderer.sprite = data.ingredientSprite;
    if (data.IsMainIngredient() || data.ingredientType == IngredientType::Sauce) renderer.sortingOrder = TOPPING_ORDER;
    if (insideOut) {
        renderer.sortingOrder = INSIDE_OUT_ORDER;
        Log::Info("[PlacedIngredient] {0} Inside-Out scale: {1}, SortingOrder: 5", data.ingredientName,
                  data.insideOutScale);
    }

    auto& collider = Object().GetOrAddComponent<BoxCollider>();
    collider.isTrigger = true;
    collider.size = data.colliderSize;
    collider.offset = {};
}

// The test of ingredientData comes first because Initialize adds the renderer read at the end. A
// hidden ingredient cannot be handled either.
bool PlacedIngredient::CanBeHandled() const {
    return ingredientData && !isReturning && !isDragging && GetComponent<SpriteRenderer>()->IsEnabled();
}

void PlacedIngredient::OnPointerDown() {
    if (!CanBeHandled()) return;
    // Goes through the mat, which refuses while locked and notes the press so that it lays nothing
    // new.
    parentPlate ? parentPlate->SendHome(*this) : StartReturnToStation();
}

void PlacedIngredient::StartReturnToStation() {
    if (ingredientData && !isReturning) StartRoutine(FlyHome());
}

// A grill product prefers a grill with room, then the nearest one even if full. Other ingredients
// look for the station that holds the same data record. With no home found the ingredient stays
// where it is and only shrinks.
Vec3 PlacedIngredient::HomePosition() const {
    const Component* home = nullptr;
    if (isGrillProduct) {
        home = FindFirstWhere<Grill>(&Grill::HasEmptySlot);
        if (!home) home = FindNearest<Grill>(Position(), [](const Grill&) { return true; });
    } else {
        home = FindFirstWhere<IngredientStation>(
            [this](const IngredientStation& station) { return station.ingredientData == ingredientData; });
    }
    return home ? home->Position() : Position();
}

Routine PlacedIngredient::FlyHome() {
    isReturning = true;
    isDragging = false;
    // Without its collider the ingredient takes no further press in flight.
    GetComponent<Collider>()->SetEnabled(false);
    Object().SetParent(nullptr);
    if (parentPlate) {
        // The slot is freed before the flight, so it can be filled again at once.
        // RemoveIngredientAtSlot would not do here, as it destroys the object that is about to
        // fly.
        parentPlate->ClearSlotDataOnly(slotIndex);
        parentPlate->PlaySound(parentPlate->clearSound);
    }
    // With returnShrink at 0.5 the ingredient lands at half its present scale.
    const GlideStyle shrinking{.scale = Object().LocalScale() * (1 - returnShrink)};
    co_await Glide(Object(), HomePosition(), returnDuration, shrinking);

    if (!TryReturnToGrill()) TryReturnToStock();
    Log::Info("[PlacedIngredient] Returned to station: {0}", ingredientData->ingredientName);
    Object().Destroy();
}

bool PlacedIngredient::TryReturnToGrill() const {
    if (!isGrillProduct) return false;
    // The search does the work itself: its test offers the meat to a grill and succeeds when that
    // grill takes it. If none does, the callers fall back to stock.
    if (!FindFirstWhere<Grill>([this](Grill& grill) { return grill.TryReturnGrilledMeat(ingredientData); })) {
        return false;
    }
    Log::Info("[PlacedIngredient] Returned to grill: {0}", ingredientData->ingredientName);
    return true;
}

bool PlacedIngredient::TryReturnToStock() const {
    auto* stock = StockManager::Instance();
    if (stock) stock->AddStock(ingredientData, 1);
    return stock != nullptr;
}

void PlacedIngredient::RemoveAndRefundStock() {
    // Tests and sets the flag in one step, so a second call, or one made during the flight home,
    // gives no second refund.
    if (!ingredientData || std::exchange(isReturning, true)) return;
    if (!TryReturnToGrill() && TryReturnToStock()) {
        Log::Info("[PlacedIngredient] Stock refunded: {0}", ingredientData->ingredientName);
    }
    if (parentPlate) parentPlate->PlaySound(parentPlate->clearSound);
    Log::Info("[PlacedIngredient] Removed: {0} (Slot {1})", ingredientData->ingredientName, slotIndex);
    LeaveMat();
}

void PlacedIngredient::StartDrag() {
    if (!CanBeHandled() || (parentPlate && parentPlate->IsLocked())) return;
    isDragging = true;
    // Keeps the grabbed point under the pointer: an ingredient at x 2.3 grabbed at x 2.0 is
    // carried with an offset of 0.3.
    dragOffset = Vec2(Position()) - Input::PointerWorld();
    FollowPointer(Object(), CARRY_DEPTH, dragOffset);
    Log::Info("[PlacedIngredient] Dragging started: {0} (Slot {1})", ingredientData->ingredientName, slotIndex);
}

void PlacedIngredient::OnUpdate() {
    if (!isDragging) return;
    FollowPointer(Object(), CARRY_DEPTH, dragOffset);
    if (Input::Released()) StopDrag();
}

void PlacedIngredient::OnTriggerEnter(Collider& other) {
    if (auto* bin = other.GetComponent<TrashBin>()) touchedBin = bin;
}

void PlacedIngredient::OnTriggerExit(Collider& other) {
    if (other.GetComponent<TrashBin>()) touchedBin = nullptr;
}

void PlacedIngredient::StopDrag() {
    isDragging = false;
    // A bin counts only while the ingredient still touches it at release. No stock is returned on
    // this path.
    if (touchedBin && parentPlate) {
        touchedBin->OnNoriTrashed();
        Log::Info("[PlacedIngredient] Trashed: {0} (Slot {1})", ingredientData->ingredientName, slotIndex);
        LeaveMat();
    } else {
        Object().SetLocalPosition(originalLocalPosition);
        Log::Info("[PlacedIngredient] Reset position: {0}", ingredientData->ingredientName);
    }
}

// Destroys the object itself too, because the mat does nothing for a slot index outside the grid
// and there may be no mat.
void PlacedIngredient::LeaveMat() {
    if (parentPlate) parentPlate->RemoveIngredientAtSlot(slotIndex);
    Object().Destroy();
}

}  // namespace game
