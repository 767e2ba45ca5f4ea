/*
 * Keeps the lists of riding plates and cups, moves them each frame and ties together the motor,
 * stripes, pointer and hand-offs. The Add methods place a dish and pass it to Board, which lists
 * it and starts its glide down to the line. While it glides it is also in the settling list, and
 * neither moves with the belt nor counts as load. Hand-offs and pointer take dishes off again
 * through Unboard. Each update drops destroyed dishes first, then sets the speed, moves the
 * riders, and only then looks at the pointer.
 */
#include "restaurant/kitchen/belt/conveyor_belt.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/plates/serving_plate_spawner.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/stations/tea/tea_cup.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr float AUDIBLE_SPEED = 0.01f;
constexpr float BARE_ITEM_SIZE = 0.5f;
constexpr int FRONTMOST_SORTING_ORDER = 3;
constexpr int CLEAN_PLATE_SORTING_ORDER = 10;

/// Around all the pictures that an object shows.
Rect GetCompositeBounds(const GameObject& object) {
    std::optional<Rect> all;
    for (const SpriteRenderer* renderer : object.GetComponentsInChildren<SpriteRenderer>()) {
        if (!renderer->sprite) continue;
        const Rect one = renderer->Bounds();
        all = all ? Rect{glm::min(all->min, one.min), glm::max(all->max, one.max)} : one;
    }
    // An object without any picture still takes up a small box around its position, so it can
    // block a place.
    return all.value_or(Rect::Around(Vec2(object.Position()), Vec2(BARE_ITEM_SIZE)));
}

void SpendPlateStock(PlateTier tier) {
    auto* stock = StockManager::Instance();
    // Without a stock manager no stock is spent and no replacement plate is spawned either.
    if (!stock) return;
    stock->UsePlateStock(tier);
    Log::Info("[Belt] Stok kullanıldı: [{0}] | Kalan stok: {1}/{2}", tier, stock->GetPlateStock(tier),
              stock->GetMaxPlateStock(tier));
    if (auto* spawner = ServingPlateSpawner::GetSpawnerByTier(tier)) spawner->SpawnPlate();
}

}  // namespace

void ConveyorBelt::OnCreate() {
    if (!ClaimInstance()) SetEnabled(false);
}

void ConveyorBelt::OnStart() {
    // Worked out once, so moving the belt object later does not move the line. With the default
    // offsets a belt at x 2 runs from -3 to 7. The drop zone and the stripes below depend on it.
    line = {Position() + startOffset, Position() + endOffset};
    if (!dropZone) {
        dropZone = Object().AddChild("DropZone");
        dropZone->SetPosition(line.start);
    }
    if (!audioSource) audioSource = Object().GetOrAddComponent<AudioSource>();
    audioSource->loop = true;
    audioSource->clip = beltMovingSound;
    if (beltRenderer) beltRenderer->SetColor(runningColor);
    stripes.FindBelow(Object());
    stripes.Spread(line);
}

void ConveyorBelt::OnUpdate() {
    RemoveDead(platesOnBelt);
    RemoveDead(cupsOnBelt);
    pointer.TrackDraggedPlates();
    motor.Advance(Time::Delta(), HasLoad());
    if (motor.CurrentSpeed() > 0 && Time::Delta() > 0) {
        Move(platesOnBelt);
        // Comes after the plates have moved, because one sent back to the start changes its place
        // in the order.
        RefreshDrawOrder();
        Move(cupsOnBelt);
        stripes.Advance(line, motor.Pace(), Time::Delta());
    }
    pointer.CheckForDrop();
    pointer.UpdatePickup();
    UpdateLoopSound();
}

bool ConveyorBelt::HasLoad() const {
    // Reads each dish without a null test, so it relies on the destroyed ones having been removed
    // earlier in the update. A belt whose only riders are still dropping gets no load and does not
    // speed up yet.
    const auto hasSettled = [this](const Component* dish) { return !Contains(settling, &dish->Object()); };
    return std::ranges::any_of(platesOnBelt, hasSettled) || std::ranges::any_of(cupsOnBelt, hasSettled);
}

/// From the last put on to the first, so that a dish may leave the list on the way.
template <class Dish>
void ConveyorBelt::Move(std::vector<Ref<Dish>>& riders) {
    // At speed 2 a frame of 0.02 seconds gives a stride of 0.04.
    const Vec3 stride = line.Direction() * (motor.CurrentSpeed() * Time::Delta());
    // A hand-off may erase the entry at i. Going backwards, that shifts only entries already
    // visited, so none is skipped.
    for (int i = Count(riders) - 1; i >= 0; --i) {
        Dish* dish = riders[i];
        if (!dish || Contains(settling, &dish->Object())) continue;
        // Pins the dish to the line's depth, whatever z it had when it came aboard.
        const Vec3 from = WithZ(dish->Position(), line.start.z);
        dish->SetPosition(from + stride);
        handOffs.Check(*dish, {from, from + stride});
    }
}

void ConveyorBelt::RefreshDrawOrder() {
    // Sorts a copy, so that the list itself stays in boarding order. The copy is cleared of dead
    // plates because this also runs from Board and after a move, not just after the clean-up in
    // OnUpdate.
    std::vector<Ref<ServingPlate>> frontFirst = platesOnBelt;
    RemoveDead(frontFirst);
    std::ranges::sort(frontFirst, std::greater(),
                      [this](const auto& plate) { return line.Progress(plate->Position()); });
    // The plate farthest along gets 3, and each one behind it adds another PILE_SORTING_STEP.
    int order = FRONTMOST_SORTING_ORDER;
    for (ServingPlate* plate : frontFirst) {
        if (plate->SortingOrder() != order) plate->SetSortingOrder(order);
        order += ServingPlate::PILE_SORTING_STEP;
    }
}

bool ConveyorBelt::HasPlatesWithProducts() const {
    return std::ranges::any_of(
        platesOnBelt, [](const ServingPlate* plate) { return plate && plate->HasProducts() && !plate->IsDirtyDish(); });
}

bool ConveyorBelt::HasDirtyCups() const {
    return std::ranges::any_of(cupsOnBelt,
                               [](const TeaCup* cup) { return cup && cup->IsDirtyDish() && !cup->isCleanReturn; });
}

bool ConveyorBelt::IsOverlappingBeltItem(Vec3 targetPosition, const GameObject& incoming) const {
    const Rect bounds = GetCompositeBounds(incoming);
    // Carries the whole outline over to the target, since the pictures need not be centred on the
    // object's position.
    const Vec2 shift(targetPosition - incoming.Position());
    // The padding is added to the full size, so 0.05 widens the box by 0.025 on each side.
    const Rect wanted = Rect::Around(bounds.Center() + shift, bounds.Size() + overlapPadding);
    const auto isInTheWay = [&](const Component* dish) {
        if (!dish || &dish->Object() == &incoming) return false;
        // One that is still dropping counts where it will land.
        const Rect taken = GetCompositeBounds(dish->Object());
        const Vec2 drop(0, line.start.y - dish->Position().y);
        return wanted.Overlaps({taken.min + drop, taken.max + drop});
    };
    return std::ranges::any_of(platesOnBelt, isInTheWay) || std::ranges::any_of(cupsOnBelt, isInTheWay);
}

bool ConveyorBelt::AddPlateToBelt(ServingPlate& plate, bool keepPosition) {
    if (Contains(platesOnBelt, &plate)) return false;
    const float x = keepPosition ? plate.Position().x : line.start.x;
    if (!plate.isCleanReturn && IsOverlappingBeltItem(line.At(x), plate.Object())) {
        Log::Info("[Belt] Overlap engellendi: {0} belt'e eklenemedi (cakisma var)", plate.Name());
        return false;
    }

    const bool isFood = plate.HasProducts() && !plate.IsDirtyDish();
    plate.cameFromConveyorBelt = true;
    if (isFood) SpendPlateStock(plate.plateTier);
    // Sets x and z at once but keeps the plate's own height, so that the glide started by Board
    // shows it dropping onto the line.
    plate.SetPosition(WithY(line.At(x), plate.Position().y));
    Board(plate, x);
    motor.StartTimingSystem();
    PlaySound(plateDropSound);
    OnPlateDropped.Raise(&plate);
    if (isFood) ReportToTutorial(TutorialCompletion::PlateAndDeliver);
    if (plate.IsDirtyDish()) ReportToTutorial(TutorialCompletion::PlaceDirtyOnConveyor);
    reservations.TryReserveTicket(plate);
    return true;
}

bool ConveyorBelt::TryAddAtDropZone(ServingPlate& plate) {
    // The room is tested at the zone here and again at the line's start in AddPlateToBelt, as a
    // zone set by hand may lie elsewhere.
    return dropZone && Distance(plate.Position(), dropZone->Position()) <= dropZoneRadius &&
           !IsOverlappingBeltItem(dropZone->Position(), plate.Object()) && AddPlateToBelt(plate, false);
}

bool ConveyorBelt::AddCupToBelt(TeaCup& cup) {
    if (Contains(cupsOnBelt, &cup)) return false;
    const Vec3 target = line.At(cup.Position().x);
    if (!cup.isCleanReturn && IsOverlappingBeltItem(target, cup.Object())) {
        Log::Info("[Belt] Cup overlap engellendi: {0} belt'e eklenemedi", cup.Name());
        return false;
    }

    // A dirty cup keeps its height and drops onto the line. Any other is put straight on it, so
    // LerpDropToBelt finds it in place and it never has to settle.
    cup.SetPosition(cup.IsDirtyDish() ? WithY(target, cup.Position().y) : target);
    Board(cup, target.x);
    motor.StartTimingSystem();
    PlaySound(plateDropSound);
    if (cup.IsDirtyDish()) ReportToTutorial(TutorialCompletion::PlaceDirtyOnConveyor);
    return true;
}

// Goes straight to Board, without the room test, the stock, the tickets or the start of the timing
// cycle. The plate is set on the line beforehand, so it has no drop to wait for.
void ConveyorBelt::AddCleanPlate(ServingPlate& plate) {
    plate.isCleanReturn = true;
    plate.SetPosition(line.At(plate.Position().x));
    Board(plate, plate.Position().x);
    plate.SetSortingOrder(CLEAN_PLATE_SORTING_ORDER);
    plate.SetColliderEnabled(false);
}

void ConveyorBelt::AddCleanCup(TeaCup& cup) {
    cup.isCleanReturn = true;
    cup.SetDraggable(false);
    cup.SetPosition(line.At(cup.Position().x));
    cup.ResetSortingOrders();
    Board(cup, cup.Position().x);
}

void ConveyorBelt::Board(ServingPlate& plate, float x) {
    // A dish may come back after being carried or after a failed flight; adding it uniquely keeps
    // it from being listed, and so moved, twice.
    AddUnique(platesOnBelt, &plate);
    plate.cameFromConveyorBelt = true;
    plate.SetDraggable(false);
    plate.ResetDraggingState();
    // Drops the record of its last drag, which could otherwise put the plate on the belt a second
    // time.
    pointer.Forget(plate);
    RefreshDrawOrder();
    StartRoutine(LerpDropToBelt(plate.Object(), x));
}

void ConveyorBelt::Board(TeaCup& cup, float x) {
    AddUnique(cupsOnBelt, &cup);
    SetColliderEnabled(cup.Object(), false);
    StartRoutine(LerpDropToBelt(cup.Object(), x));
}

Routine ConveyorBelt::LerpDropToBelt(Ref<GameObject> item, float x) {
    if (dropLerpDuration <= 0 || item->Position() == line.At(x)) co_return item->SetPosition(line.At(x));
    // While listed here the item is left alone by Move and cannot be lifted by the pointer, so the
    // glide is the only thing that moves it.
    settling.push_back(item);
    co_await Glide(item, line.At(x), dropLerpDuration);
    std::erase(settling, item);
}

void ConveyorBelt::RemovePlateFromBelt(ServingPlate& plate, const Customer* taker) {
    // The reservation is released only if the plate was really riding, so a second removal does
    // nothing.
    if (std::erase(platesOnBelt, &plate) > 0) reservations.ReleaseReservation(plate, taker);
}

void ConveyorBelt::Unboard(TeaCup& cup) {
    std::erase(cupsOnBelt, &cup);
}

bool ConveyorBelt::TryGrabPlateFromBelt(Vec3 grabPosition) {
    // With the timing system off, each Advance sets the motor to running, so plates can be grabbed
    // only on a belt that has rest phases.
    if (IsRunning()) return false;
    // Searches from the last plate put on, so among several in reach the latest to board is taken,
    // not the nearest.
    for (int i = PlateCount() - 1; i >= 0; --i) {
        ServingPlate* plate = platesOnBelt[i];
        if (!plate || !plate->HasProducts() || PlanarDistance(plate->Position(), grabPosition) > acceptRadius) continue;
        platesOnBelt.erase(platesOnBelt.begin() + i);
        plate->cameFromConveyorBelt = false;
        plate->SetDraggable(true);
        plate->SetSortingOrder(plate->restSortingOrder);
        return true;
    }
    return false;
}

void ConveyorBelt::ResetBelt() {
    const auto destroy = [](const Component* dish) {
        if (dish) dish->Object().Destroy();
    };
    // The list is emptied before its dishes are destroyed, so anything that looks at the belt
    // meanwhile finds none of them riding.
    std::ranges::for_each(std::exchange(platesOnBelt, {}), destroy);
    std::ranges::for_each(std::exchange(cupsOnBelt, {}), destroy);
    // Puts the speed at zero and holds the cycle until the next dish is added.
    motor.Reset();
    stripes.Spread(line);
}

void ConveyorBelt::UpdateLoopSound() {
    // Returns before isSoundPlaying is touched, so after the pause the loop carries on from the
    // state it had.
    if (PauseManager::IsGamePaused()) return audioSource->Pause();
    audioSource->Resume();
    const bool isAudible = beltMovingSound && motor.CurrentSpeed() > AUDIBLE_SPEED;
    // The loop grows louder as the belt speeds up: at half pace, with a multiplier of 1 and a
    // soundVolume of 0.5, it plays at 0.25.
    if (isAudible) audioSource->volume = SFXHelper::GetVolumeMultiplierStatic() * motor.Pace() * soundVolume;
    // Acts only when audibility changes; calling Play on every frame would keep starting the clip
    // over.
    if (std::exchange(isSoundPlaying, isAudible) != isAudible) isAudible ? audioSource->Play() : audioSource->Stop();
}

void ConveyorBelt::PlaySound(Clip clip) const {
    sfxHelper ? PlaySfx(sfxHelper, clip) : PlaySfx(audioSource, clip, soundVolume);
}

}  // namespace game
