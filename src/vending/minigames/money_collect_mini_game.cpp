/*
 * Spawns pieces for the target amount, sends each dropped one through a mouth onto its pile, and
 * finishes with the last drop. `Setup` has to run before `StartGame`, which spawns from
 * `targetAmount`. The drop areas report pieces to `OnMoneyDropped`, which books the value and
 * freezes the order at once, while the flight and the displayed sum follow as tweens. Pieces and
 * front panels share one range of drawing orders, and the panels are moved within it so that
 * pieces vanish behind them.
 */
#include "vending/minigames/money_collect_mini_game.h"

#include "common/core/extensions/color_database.h"
#include "common/core/extensions/tween_transform_extension.h"
#include "common/core/floating_text/floating_text_spawner.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/text/world_text.h"
#include "vending/core/earning_controller.h"
#include "vending/machines/machine_controller.h"
#include "vending/machines/machine_model.h"
#include "vending/minigames/mini_game_controller.h"
#include "vending/minigames/money/money_collect_coin_stack_manager.h"
#include "vending/minigames/money/money_drop_area.h"
#include "vending/minigames/money/money_generator.h"
#include "vending/minigames/money/money_magnet_collector.h"

namespace game::vending {
namespace {

constexpr Vec2 SPAWN_REACH{5, 4};
constexpr float SPAWN_DEPTH_STEP = 0.1f;
constexpr float MAX_SPAWN_ANGLE = 180;

constexpr float COIN_Y_OFFSET = 0.2f;
constexpr float BILL_Y_OFFSET = 0.125f;
constexpr float JUMP_DELAY = 0.225f;
constexpr float JUMP_POWER = 1.4f;
constexpr float JUMP_DURATION = 0.25f;
constexpr float FALL_DURATION = 0.35f;
constexpr Vec3 INTO_THE_MOUTH{0, -1, 0};
constexpr Vec3 ABOVE_THE_PILE{0, 5, 0};

constexpr float COUNT_UP_DURATION = 0.25f;

std::string Dollars(float amount) {
    return Format("${0:F2}", amount);
}

}  // namespace

// `machine` may be null, in which case the game is played as usual but nothing is paid out.
void MoneyCollectMiniGame::Setup(float amount, MachineBaseModel* machine) {
    targetAmount = amount;
    targetMachine = machine;
    ResetAmounts();
}

void MoneyCollectMiniGame::StartGame() {
    MiniGameBase::StartGame();
    // The walls are solid while the pieces settle; the first pick-up turns them into triggers, so
    // pieces can leave the box.
    ToggleMachineBoxColliders(false);
    // Goes back to the base before `SpawnPieces` draws an order for each piece.
    highestOrder = BASE_ORDER;
    ClearMoney();
    ResetAmounts();
    SpawnPieces();
    SetFrontOrder(BASE_ORDER + 1);
}

void MoneyCollectMiniGame::EndGame() {
    // Done before the pieces are destroyed: it sends clinging ones back to the magnet's box and
    // ends its search around the held one.
    moneyMagnetCollector->SetCurrentlyHeldCoin(nullptr);
    MiniGameBase::EndGame();
    countUp.Kill();
    ClearMoney();
}

void MoneyCollectMiniGame::SetCurrentMoneyDraggable(MoneyDraggable& piece) {
    currentMoneyDraggable = piece;
    SetCurrentMoneyDraggableOrderLayer();
}

void MoneyCollectMiniGame::OnCreate() {
    coinDropArea->OnMoneyDropped.Subscribe(this, &MoneyCollectMiniGame::OnMoneyDropped);
    billDropArea->OnMoneyDropped.Subscribe(this, &MoneyCollectMiniGame::OnMoneyDropped);
}

void MoneyCollectMiniGame::ClearMoney() {
    machineStorageMoneyParent->DestroyChildren();
    billStackParent->DestroyChildren();
    moneyCollectCoinStackManager->DestroyCoins();
}

void MoneyCollectMiniGame::SpawnPieces() {
    const std::vector<MoneyType> pieces = MoneyGeneratorController::Instance()->GenerateMoneyList(targetAmount);
    piecesLeft = Count(pieces);
    float depth = 0;
    for (const MoneyType type : pieces) {
        const Template* prefab = moneyPrefabLibrary.GetPrefab(type);
        if (!prefab) {
            Log::Warning("No prefab found for {0}!", type);
            continue;
        }
        const Vec3 offset{Random::Range(-SPAWN_REACH.x, SPAWN_REACH.x), Random::Range(-SPAWN_REACH.y, SPAWN_REACH.y),
                          depth};
        GameObject& piece =
            Instantiate(*prefab, machineStorageMoneyParent->Position() + offset, machineStorageMoneyParent);
        piece.SetRotation(Random::Range(0.f, MAX_SPAWN_ANGLE));
        piece.GetComponent<MoneyDraggable>()->OnSpawn(GetNextOrder(), *this, *moneyMagnetCollector);
        // The first piece lies at depth 0, the next at -0.1, then -0.2, so no two overlap at the
        // same depth.
        depth -= SPAWN_DEPTH_STEP;
    }
}

void MoneyCollectMiniGame::ToggleMachineBoxColliders(bool isTrigger) {
    for (const Ref<Collider>& wall : machineBoxColliders) wall->isTrigger = isTrigger;
}

void MoneyCollectMiniGame::SetCurrentMoneyDraggableOrderLayer() {
    // Two more, to clear the front of the collecting box.
    if (currentMoneyDraggable) currentMoneyDraggable->SetSortingOrder(GetNextOrder() + 2);
    ToggleMachineBoxColliders(true);
}

void MoneyCollectMiniGame::OnMoneyDropped(MoneyDraggable& piece) {
    SetCurrentMoneyDraggableOrderLayer();
    piece.MarkAsCollected(GetNextOrder());
    // Heard as the box takes it; the piece is out of sight in the mouth well before it reaches its pile.
    (IsCoin(piece.moneyType) ? coinLandSound : billLandSound).Play();
    // Booked at the drop; the text only catches up when the piece has sunk into the mouth.
    collectedAmount += MoneyValueLibrary::GetValueInDollars(piece.moneyType);
    SendToPile(piece);
    // Counts drops, not landings, so the game completes while the last piece is still in flight.
    // That flight takes about 1.3 seconds, well within the controller's `END_DELAY` of 3.
    if (--piecesLeft == 0) OnMiniGameCompleted();
}

void MoneyCollectMiniGame::SendToPile(MoneyDraggable& piece) {
    const bool isCoin = IsCoin(piece.moneyType);
    const Vec3 mouth = (isCoin ? coinDropArea : billDropArea)->MoneyJumpPosition();
    // `GetStackParent` gives null for a type without a stack, so every kind of coin that can be
    // spawned needs one.
    GameObject& pile = isCoin ? *moneyCollectCoinStackManager->GetStackParent(piece.moneyType) : *billStackParent;
    // Measured before the piece joins the pile, so it does not count itself: with three coins
    // there, the next rests at 0.6. Pieces still in flight do count, as they are parented at once,
    // so two quick drops do not end in the same place.
    const float height = static_cast<float>(pile.Children().size()) * (isCoin ? COIN_Y_OFFSET : BILL_Y_OFFSET);
    const Vec3 restingPlace = pile.Position() + Vec3(0, height, 0);
    GameObject& object = piece.Object();
    object.SetParent(&pile);

    const Sequence way(piece);
    way.AppendInterval(JUMP_DELAY).Append(TweenJump(object, mouth, JUMP_POWER, 1, JUMP_DURATION));
    // A bill straightens during the jump; a coin keeps its angle until it has sunk into the mouth.
    if (!isCoin) way.Join(TweenRotation(object, 0, JUMP_DURATION));
    // The panels come forward only when the piece has reached the mouth, so that it jumps in front
    // of them and sinks behind.
    way.AppendCallback([this] { SetFrontOrder(GetNextOrder() + 1); })
        .Append(TweenPosition(object, mouth + INTO_THE_MOUTH, FALL_DURATION))
        .AppendCallback([this] { UpdateAmountUI(); })
        .Append(piece.TurnUpright())
        .OnComplete(this, [this, &piece, restingPlace] { FallOnto(piece, restingPlace); });
}

void MoneyCollectMiniGame::FallOnto(MoneyDraggable& piece, Vec3 restingPlace) {
    piece.SetRotatedVisual();
    // Moves the hidden piece from the mouth to 5 units above its resting place, from where it
    // falls onto the pile.
    piece.SetPosition(restingPlace + ABOVE_THE_PILE);
    // Puts the lower panels just in front of this piece: for a piece of order 40 they get 41 and
    // 42, and the amount text 43. The top panel stays as it is.
    SetLowerFrontOrder(piece.SortingOrder() + 1);
    TweenPosition(piece.Object(), restingPlace, FALL_DURATION).OnComplete(this, [this, &piece] {
        PunchScale(piece.Object());
        if (IsCoin(piece.moneyType)) coinStackSound.Play();
    });
}

void MoneyCollectMiniGame::SetFrontOrder(int topOrder) {
    frontPanel_Top->sortingOrder = topOrder;
    // With a top order of 20, the coin stack panel gets 18, the bottom panel 19 and the amount
    // text 20.
    SetLowerFrontOrder(topOrder - 2);
}

void MoneyCollectMiniGame::SetLowerFrontOrder(int coinStackOrder) {
    frontPanel_CoinStack->sortingOrder = coinStackOrder;
    frontPanel_Bottom->sortingOrder = coinStackOrder + 1;
    playerBoxMoneyAmountText->sortingOrder = coinStackOrder + 2;
}

void MoneyCollectMiniGame::ResetAmounts() {
    countUp.Kill();
    collectedAmount = 0;
    ShowCollected(0);
    storageMoneyAmountText->SetText(Dollars(targetAmount));
}

void MoneyCollectMiniGame::UpdateAmountUI() {
    // The old tween must stop first, or both would write the text. The new one starts from the
    // displayed amount, so quick drops count on without a jump.
    countUp.Kill();
    countUp = TweenValue(
        *this, [this] { return displayedCollectedAmount; }, [this](float amount) { ShowCollected(amount); },
        collectedAmount, COUNT_UP_DURATION);
}

void MoneyCollectMiniGame::ShowCollected(float amount) {
    displayedCollectedAmount = amount;
    playerBoxMoneyAmountText->SetText(Dollars(amount));
}

void MoneyCollectMiniGame::PayOut() {
    MachineStorageModel& storage = targetMachine->StorageModel();
    // Pays what the machine holds, not `collectedAmount`, since the pieces may add up to less than
    // the stored sum. It is read before the storage is cleared.
    const float takings = storage.StoredMoney();
    EarningController::Instance()->IncreaseMoney(takings);
    // The balance is on file now; unless the empty box is too, quitting before the game ends would pay twice.
    storage.ClearStoredMoney();
    MachineController::Instance()->SaveAllMachineStates();

    // Rounded for the floating text only: takings of 12.346 show as 12.35, while the balance grows
    // by the unrounded sum.
    const float inWholeCents = static_cast<float>(RoundToInt(takings * 100)) / 100;
    FloatingTextSpawner::Instance()->SpawnText(Format("${0}", inWholeCents),
                                               ColorDatabase::Instance()->Library.positive, nullptr, false,
                                               playerBoxMoneyAmountText->Position());
}

void MoneyCollectMiniGame::OnMiniGameCompleted() {
    Log::Info("[MiniGame] MoneyCollect Mini Game Completed!");
    // The payout comes before the completion, so receivers of the result find the machine's box
    // already emptied.
    if (targetMachine) PayOut();
    MiniGameController::Instance()->CompleteCurrentMiniGame();
}

}  // namespace game::vending
