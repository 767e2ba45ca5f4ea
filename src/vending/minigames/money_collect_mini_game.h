#pragma once

#include "vending/minigames/mini_game_base.h"
#include "vending/minigames/money/money_draggable.h"
#include "vending/minigames/sound_cue.h"

namespace game::vending {

class MachineBaseModel;
class MoneyCollectCoinStackManager;
class MoneyDropArea;

/// Empties a machine's money box by hand. Its takings reach the balance once every piece is in the collecting box.
class MoneyCollectMiniGame : public MiniGameBase {
public:
    /// Pieces are drawn above this order.
    static constexpr int BASE_ORDER = 17;

    Ref<MoneyCollectCoinStackManager> moneyCollectCoinStackManager;
    Ref<MoneyMagnetCollector> moneyMagnetCollector;
    Ref<SpriteRenderer> frontPanel_Top;  ///< Pieces fall behind these three.
    Ref<SpriteRenderer> frontPanel_Bottom;
    Ref<SpriteRenderer> frontPanel_CoinStack;
    Ref<WorldText> storageMoneyAmountText;
    Ref<WorldText> playerBoxMoneyAmountText;
    std::vector<Ref<Collider>> machineBoxColliders;
    Ref<GameObject> machineStorageMoneyParent;
    MoneyPrefabLibrarySO moneyPrefabLibrary;
    Ref<MoneyDropArea> coinDropArea;
    Ref<MoneyDropArea> billDropArea;
    Ref<GameObject> billStackParent;
    SoundCue coinLandSound;  ///< As the collecting box takes a piece.
    SoundCue billLandSound;
    SoundCue coinStackSound;  ///< As a coin settles on its pile.

    MiniGameType Type() const override { return MiniGameType::MoneyCollect; }
    using MiniGameBase::Setup;
    /// Without a machine nothing is paid.
    void Setup(float amount, MachineBaseModel* machine);
    void StartGame() override;
    void EndGame() override;

    /// A drawing order above all that were handed out before.
    int GetNextOrder() { return ++highestOrder; }
    void SetCurrentMoneyDraggable(MoneyDraggable& piece);

private:
    void OnCreate() override;
    void ClearMoney();
    void SpawnPieces();
    void ToggleMachineBoxColliders(bool isTrigger);
    void SetCurrentMoneyDraggableOrderLayer();

    void OnMoneyDropped(MoneyDraggable& piece);
    void SendToPile(MoneyDraggable& piece);
    void FallOnto(MoneyDraggable& piece, Vec3 restingPlace);
    void SetFrontOrder(int topOrder);
    void SetLowerFrontOrder(int coinStackOrder);

    void ResetAmounts();
    void UpdateAmountUI();
    void ShowCollected(float amount);
    void PayOut();
    void OnMiniGameCompleted();

    Ref<MachineBaseModel> targetMachine;
    Ref<MoneyDraggable> currentMoneyDraggable;
    float targetAmount = 0;
    float collectedAmount = 0;
    float displayedCollectedAmount = 0;
    int piecesLeft = 0;
    int highestOrder = BASE_ORDER;
    Tween countUp;
};

}  // namespace game::vending
