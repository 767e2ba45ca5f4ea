/*
 * Gathers matching pieces around the held one in every update, and makes each trail it at a height
 * given by its place in `stackedCoins`. Letting go hands a copy of that list to a routine that
 * puts the pieces down one after another, and clears the members at once. The player can therefore
 * pick up something new while the old stack is still coming down.
 */
#include "vending/minigames/money/money_magnet_collector.h"

#include "common/core/extensions/tween_transform_extension.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "vending/minigames/money/money_draggable.h"

namespace game::vending {
namespace {

constexpr float RELEASE_INTERVAL = 0.075f;
constexpr int RELEASED_ORDER_LIFT = 55;

}  // namespace

void MoneyMagnetCollector::SetCurrentlyHeldCoin(MoneyDraggable* piece) {
    // Passing the piece already held keeps its stack. Null empties the hand, as the game does when
    // it ends.
    if (currentlyHeldCoin != piece) ClearStack();
    currentlyHeldCoin = piece;
    if (!piece) return;
    piece->TurnUpright();
    PlaySoundOf(*piece);
}

void MoneyMagnetCollector::ReleaseStack() {
    if (!currentlyHeldCoin) return;
    for (const auto& piece : stackedCoins) piece->SetSortingOrder(piece->SortingOrder() + RELEASED_ORDER_LIFT);
    // The routine takes its list by value, so this has to come before `ClearStack` empties the
    // member.
    StartRoutine(FreeOneByOne(stackedCoins));
    ClearStack();
}

void MoneyMagnetCollector::OnUpdate() {
    if (!currentlyHeldCoin) return;
    // The circle is centred on the held piece, not on the stack, so a tall stack does not reach
    // any further.
    for (const Collider* near : Physics::OverlapCircleAll(Vec2(currentlyHeldCoin->Position()), detectionRadius)) {
        auto* piece = near->GetComponent<MoneyDraggable>();
        if (piece && CanCling(*piece)) Attach(*piece);
    }
}

bool MoneyMagnetCollector::CanCling(MoneyDraggable& piece) const {
    if (currentlyHeldCoin == &piece || piece.IsCollected() || Contains(stackedCoins, &piece)) return false;
    const MoneyType heldType = currentlyHeldCoin->moneyType;
    // A held $5 bill attracts a $20 bill only with `allowBillTypeStacking`; coins must match
    // exactly.
    return piece.moneyType == heldType || (allowBillTypeStacking && IsBill(heldType) && IsBill(piece.moneyType));
}

void MoneyMagnetCollector::Attach(MoneyDraggable& piece) {
    stackedCoins.emplace_back(piece);
    // Counted after the piece is added, so it starts at 1: the third piece is drawn three orders
    // above the held one and, with the default offset, trails it by 0.3.
    const int height = Count(stackedCoins);
    piece.Object().SetParent(&currentlyHeldCoin->Object());
    piece.TurnUpright();
    piece.SetSortingOrder(currentlyHeldCoin->SortingOrder() + height);
    piece.StartFollowing(currentlyHeldCoin->Object(), stackOffset * static_cast<float>(height));
    piece.SetInPlayerHand(true);
    currentlyHeldCoin->SetInPlayerHand(true);
    PlaySoundOf(piece);
}

void MoneyMagnetCollector::ClearStack() {
    for (const auto& piece : std::exchange(stackedCoins, {})) {
        // A collected piece already belongs to its pile and must not be pulled back into the
        // machine's box.
        if (!piece->IsCollected()) piece->Object().SetParent(machineBoxParent);
        PunchScale(piece->Object());
    }
    currentlyHeldCoin = nullptr;
}

void MoneyMagnetCollector::PlaySoundOf(const MoneyDraggable& piece) {
    (IsCoin(piece.moneyType) ? coinSound : billSound).Play();
}

Routine MoneyMagnetCollector::FreeOneByOne(Pieces pieces) {
    for (; !pieces.empty(); pieces.pop_back()) {
        // The wait precedes every piece, so the fourth one is put down about 0.3 seconds after the
        // release.
        co_await Wait(RELEASE_INTERVAL);
        // The player may have swept it up again while it waited.
        const Ref<MoneyDraggable> piece = pieces.back();
        // Skips a piece that is gone, collected, or back in the hand or the new stack.
        if (!piece || piece->IsCollected() || piece == currentlyHeldCoin || Contains(stackedCoins, piece)) continue;
        piece->PutDown();
    }
}

}  // namespace game::vending
