#pragma once

namespace game {

/// The ledger's day, or 1 in a scene without a ledger.
int Today();

/// Whether a ledger exists, and its balance in whole yen covers the price.
bool CanAfford(int price);

}  // namespace game
