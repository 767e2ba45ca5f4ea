/*
 * Keeps a column of idle plates that matches the stock of one tier, with the last entry of
 * `stackedPlates` as the one free to move. Each frame the top plate is tested against its slot;
 * once it has left, it drops out of the list and the plate below is unlocked. A stock change, or a
 * loaded plate found inside the column, triggers a rebuild that discards idle plates, creates new
 * ones and puts those in use on top. Positions and sorting orders follow from the index in the
 * list, and the lock from not being last, so code that adds plates has to renew them.
 */
#include "restaurant/kitchen/plates/serving_plate_spawner.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/kitchen/plates/plate_texts.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/stock/stock_manager.h"

namespace game {
namespace {

/// How far beyond the stack's height a rebuild tidies up.
constexpr float SWEEP_MARGIN = 2;

/// Switched off at once, so that nothing picks it during the rest of the frame.
void Discard(ServingPlate& plate) {
    plate.Object().SetActive(false);
    plate.Object().Destroy();
}

}  // namespace

ServingPlateSpawner* ServingPlateSpawner::GetSpawnerByTier(PlateTier tier) {
    return FindFirstWhere<ServingPlateSpawner>([tier](const auto& spawner) { return spawner.spawnTier == tier; });
}

bool ServingPlateSpawner::IsPlateIdle(const ServingPlate* plate) {
    return plate && !plate->HasProducts() && !plate->IsDragging() && !plate->IsDirtyDish();
}

void ServingPlateSpawner::OnStart() {
    if (auto* placeholder = GetComponent<SpriteRenderer>()) placeholder->SetEnabled(false);
    SetColliderEnabled(Object(), false);
    if (auto* stock = StockManager::Instance()) {
        stock->OnPlateStockChanged.Subscribe(this, &ServingPlateSpawner::OnPlateStockChanged);
    }
    RebuildStack();
}

void ServingPlateSpawner::OnUpdate() {
    // Goes first, because the height of the column and the test for membership below both read the
    // list that this may shorten.
    ReleaseTopPlate();
    if (HasBuriedPlate()) RebuildStack();
}

/// A loaded plate that had left this stack and is back in its old place after a refused drop.
bool ServingPlateSpawner::WasSentBack(const ServingPlate& plate) const {
    return plate.plateTier == spawnTier && plate.HasProducts() && plate.IsDraggable() && !plate.IsDragging() &&
           Approximately(plate.Position().x, GetStackPosition(0).x) && !Contains(stackedPlates, &plate);
}

/// The stack may have grown past a plate's old place while the player was carrying it.
bool ServingPlateSpawner::HasBuriedPlate() const {
    // The band starts half a step below the first slot. With a spacing of 0.25 and three plates it
    // runs from 0.125 below the base to 0.625 above it, which covers the slots at 0, 0.25 and 0.5
    // but not the next free one at 0.75.
    const float bottom = GetStackPosition(0).y - stackSpacing / 2;
    const float top = bottom + stackSpacing * static_cast<float>(PlateCount());
    return FindFirstWhere<ServingPlate>([&](const ServingPlate& plate) {
        return WasSentBack(plate) && plate.Position().y > bottom && plate.Position().y < top;
    });
}

void ServingPlateSpawner::OnPlateStockChanged(PlateTier tier, int /*newStock*/) {
    if (tier == spawnTier) RebuildStack();
}

bool ServingPlateSpawner::HasStock() const {
    const auto* stock = StockManager::Instance();
    return stock && stock->HasPlateStock(spawnTier);
}

bool ServingPlateSpawner::IsSoldOut() const {
    // Without a stock manager this is false although `HasStock` is false too, so loose plates can
    // still be spawned then.
    return StockManager::Instance() && !HasStock();
}

Vec3 ServingPlateSpawner::GetStackPosition(int index) const {
    return (spawnPoint ? spawnPoint->Position() : Position()) + Vec3(0, stackSpacing * static_cast<float>(index), 0);
}

ServingPlate* ServingPlateSpawner::TopPlate() const {
    return stackedPlates.empty() ? nullptr : stackedPlates.back().Get();
}

void ServingPlateSpawner::RebuildStack() {
    const auto* stockManager = StockManager::Instance();
    const int stock = stockManager ? stockManager->GetPlateStock(spawnTier) : 0;
    // A plate that has been carried off must leave the list first, or it would be discarded as one
    // of the stack's idle plates.
    ReleaseTopPlate();
    const std::vector<Ref<ServingPlate>> kept = ClearIdlePlates(stock);
    // Plates in use count towards the stock: with 5 in stock and 1 kept, 4 are created and the
    // kept one lands at index 4. If more are kept than the stock calls for, none is created and
    // none removed.
    while (PlateCount() + Count(kept) < stock) {
        ServingPlate* plate = CreateStackPlate();
        // Without a usable template the count would never grow and the loop would not end.
        if (!plate) break;
        stackedPlates.push_back(plate);
    }
    stackedPlates.insert(stackedPlates.end(), kept.begin(), kept.end());
    RepositionPlates();
    UpdateLocks();
}

/// Empties the stack and its surroundings, and returns the plates that are in use. A loaded plate that a refused drop
/// has sent back is one of those, or the new plates would bury it.
std::vector<Ref<ServingPlate>> ServingPlateSpawner::ClearIdlePlates(int stock) {
    std::vector<Ref<ServingPlate>> kept;
    for (ServingPlate* plate : std::exchange(stackedPlates, {})) {
        if (IsPlateIdle(plate)) {
            Discard(*plate);
        } else if (plate) {
            kept.insert(kept.begin(), plate);
        }
    }

    const Vec3 base = GetStackPosition(0);
    // With a spacing of 0.25 and a stock of 4 the sweep reaches 3 units from the base.
    const float reach = stackSpacing * static_cast<float>(stock) + SWEEP_MARGIN;
    for (ServingPlate* plate : FindAll<ServingPlate>()) {
        if (plate->plateTier != spawnTier || plate->cameFromConveyorBelt) continue;
        if (PlanarDistance(plate->Position(), base) >= reach) continue;
        if (IsPlateIdle(plate)) {
            Discard(*plate);
        } else if (WasSentBack(*plate)) {
            // The list is empty by now, so a loaded plate kept by the first loop can pass
            // `WasSentBack` as well and must not be added twice.
            AddUnique(kept, plate);
        }
    }
    return kept;
}

ServingPlate* ServingPlateSpawner::CreateStackPlate() const {
    if (!servingPlateTemplate) return nullptr;
    GameObject& object = Instantiate(servingPlateTemplate, GetStackPosition(0));
    object.SetName(Format("ServingPlate_{0}", spawnTier));
    auto* plate = object.GetComponent<ServingPlate>();
    if (!plate) {
        object.Destroy();
        return nullptr;
    }
    plate->ClearPlate();
    plate->cameFromConveyorBelt = false;
    plate->plateTier = spawnTier;
    return plate;
}

void ServingPlateSpawner::RepositionPlates() {
    for (int i = 0; i < PlateCount(); ++i) {
        stackedPlates[i]->SetPosition(GetStackPosition(i));
        stackedPlates[i]->SetSortingOrder(stackBaseSortingOrder + i);
    }
}

void ServingPlateSpawner::UpdateLocks() {
    RemoveDead(stackedPlates);
    for (ServingPlate* plate : stackedPlates) {
        plate->isStackLocked = plate != TopPlate();
        plate->SetDraggable(!plate->isStackLocked);
    }
}

void ServingPlateSpawner::ReleaseTopPlate() {
    if (stackedPlates.empty()) return;
    if (ServingPlate* top = TopPlate()) {
        const bool isInPlace = PlanarDistance(top->Position(), GetStackPosition(PlateCount() - 1)) <= leaveDistance;
        if (isInPlace && !top->cameFromConveyorBelt) return;
        // A plate in the hand keeps the order it has; one lying elsewhere gets that of a loose
        // plate.
        if (!top->IsDragging()) top->SetSortingOrder(defaultPlateSortingOrder);
    }
    stackedPlates.pop_back();
    UpdateLocks();
}

void ServingPlateSpawner::TakeBack(ServingPlate& plate) {
    if (Contains(stackedPlates, &plate) || !Approximately(plate.Position().x, GetStackPosition(0).x)) return;
    const auto* stock = StockManager::Instance();
    // With 5 in stock, a plate returning to a stack of 4 is pushed at index 4, while one returning
    // to a stack of 5 leads to a rebuild, which decides whether it is kept.
    if (stock && PlateCount() >= stock->GetPlateStock(spawnTier)) return RebuildStack();
    stackedPlates.push_back(plate);
    // Drops dead entries, which `RepositionPlates` would dereference.
    UpdateLocks();
    RepositionPlates();
}

void ServingPlateSpawner::SpawnPlate() {
    IsSoldOut() ? PlaySfx(GetComponent<AudioSource>(), noStockSound) : RebuildStack();
}

void ServingPlateSpawner::SpawnPlateAt(Vec3 position) const {
    if (!IsSoldOut() && servingPlateTemplate) Instantiate(servingPlateTemplate, position).SetName("ServingPlate");
}

std::string ServingPlateSpawner::GetTooltipText() const {
    return DescribePlateStack(spawnTier);
}

}  // namespace game
