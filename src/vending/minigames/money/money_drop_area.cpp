/*
 * Picks out, from whatever touches the tray, the accepted pieces that are neither held nor
 * collected, and reports them.
 */
#include "vending/minigames/money/money_drop_area.h"

#include "common/core/extensions/tags_and_layers.h"
#include "engine/physics/collider.h"
#include "vending/minigames/money/money_draggable.h"

namespace game::vending {

void MoneyDropArea::OnTriggerStay(Collider& other) {
    if (other.Object().Tag() != TagsAndLayers::CollectableMoney || other.Object().IsBeingDestroyed()) return;
    auto* piece = other.GetComponent<MoneyDraggable>();
    // A piece refused while in hand is reported on a later call, once it is put down; marking it
    // as collected stops further reports.
    if (!piece || piece->IsCollected() || piece->IsInPlayerHand()) return;
    if (Contains(acceptedMoneyTypes, piece->moneyType)) OnMoneyDropped.Raise(*piece);
}

}  // namespace game::vending
