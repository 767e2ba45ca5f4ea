#pragma once

#include "common/core/base/object_model.h"
#include "common/core/prelude.h"
#include "engine/graphics/sprite.h"
#include "vending/logistics/draggable.h"
#include "vending/minigames/money/money_type.h"

namespace game::vending {

class MoneyCollectMiniGame;
class MoneyMagnetCollector;

/// A coin or bill: loose in the money box, held, clinging to the held one, or collected for good.
class MoneyDraggable : public TransformObject, public IDraggable {
public:
    Ref<Body> rb2D;
    Ref<Collider> col2D;
    Ref<SpriteRenderer> spriteRend;
    SpritePtr rotatedSprite;  ///< Lying flat on its pile.
    MoneyType moneyType = MoneyType::Coin1Cent;

    void OnSpawn(int order, MoneyCollectMiniGame& miniGame, MoneyMagnetCollector& collector);

    bool IsCollected() const { return isCollected; }
    /// Takes it out of play, and fixes its drawing order.
    void MarkAsCollected(int order);
    bool IsInPlayerHand() const { return isInPlayerHand; }
    void SetInPlayerHand(bool inHand) { isInPlayerHand = inHand; }

    int SortingOrder() const;
    /// Ignored once it is collected.
    void SetSortingOrder(int order);
    Tween TurnUpright();
    void SetRotatedVisual();

    /// Trails another piece, at an offset in that one's frame.
    void StartFollowing(GameObject& leader, Vec3 localOffset);
    void StopFollowing() { followTarget = nullptr; }
    /// Leaves the hand and lies still, within the view: the top of a tall stack may have been outside it.
    void PutDown();

    bool CanDrag() const override { return *InputLayerManager::CurrentLayer == InputLayer::MiniGame; }
    void OnBeginDrag() override;
    void OnDrag(Vec2 pointer) override;
    void OnEndDrag() override;

private:
    void OnUpdate() override;
    void SetLoose(bool isLoose);
    void SetSortingOrderInMachineBox();

    Ref<MoneyCollectMiniGame> game;
    Ref<MoneyMagnetCollector> magnet;
    Ref<GameObject> followTarget;
    Vec3 followOffset;
    int pickUpOrder = 0;
    bool isCollected = false;
    bool isInPlayerHand = false;
};

struct MoneyPrefabEntry {
    MoneyType moneyType = MoneyType::Coin1Cent;
    Template prefab;  ///< Carries a `MoneyDraggable`.
};

struct MoneyPrefabLibrarySO {
    std::vector<MoneyPrefabEntry> moneyPrefabs;

    /// Null for a type without an entry.
    const Template* GetPrefab(MoneyType type) const;
};

}  // namespace game::vending
