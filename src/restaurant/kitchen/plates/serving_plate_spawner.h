#pragma once

#include "common/core/tooltips/tooltip_interactable.h"
#include "restaurant/kitchen/records/plate_tier.h"

namespace game {

class ServingPlate;

/// The stack of clean plates of one tier, with a plate for each in stock. Only the top one takes food.
class ServingPlateSpawner : public Component, public ITooltipInteractable {
public:
    PlateTier spawnTier = PlateTier::Green;
    Template servingPlateTemplate;
    Ref<GameObject> spawnPoint;  ///< The bottom of the stack; the spawner itself when unset.
    float stackSpacing = 0.25f;
    int stackBaseSortingOrder = 10;
    int defaultPlateSortingOrder = 3;
    float leaveDistance = 1;  ///< The top plate is no longer the stack's once it is this far from its place.
    Clip noStockSound = nullptr;

    static std::vector<ServingPlateSpawner*> AllSpawners() { return FindAll<ServingPlateSpawner>(); }
    static ServingPlateSpawner* Instance() { return FindFirst<ServingPlateSpawner>(); }
    static ServingPlateSpawner* GetSpawnerByTier(PlateTier tier);
    /// Clean, empty and not in the player's hand.
    static bool IsPlateIdle(const ServingPlate* plate);

    bool HasStock() const;
    Vec3 GetStackPosition(int index) const;
    int PlateCount() const { return Count(stackedPlates); }
    ServingPlate* TopPlate() const;

    /// Replaces the idle plates by as many as the stock calls for.
    void RebuildStack();
    /// Puts a plate that was lifted off and has come back on top again, or it would hide the one that takes food.
    void TakeBack(ServingPlate& plate);
    /// Rebuilds, or sounds that there is no stock.
    void SpawnPlate();
    /// A loose plate that does not join the stack.
    void SpawnPlateAt(Vec3 position) const;

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override { return Position() + Vec3(0, 1.2f, 0); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPlateStockChanged(PlateTier tier, int newStock);
    bool IsSoldOut() const;
    void ReleaseTopPlate();
    bool WasSentBack(const ServingPlate& plate) const;
    bool HasBuriedPlate() const;
    std::vector<Ref<ServingPlate>> ClearIdlePlates(int stock);
    ServingPlate* CreateStackPlate() const;
    void RepositionPlates();
    void UpdateLocks();

    std::vector<Ref<ServingPlate>> stackedPlates;  ///< Bottom first.
};

}  // namespace game
