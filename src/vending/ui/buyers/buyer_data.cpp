/*
 * Looks up the picture of a buyer type; a missing entry or an empty sprite falls back to the first
 * entry, and an empty library gives null.
 */
#include "vending/ui/buyers/buyer_data.h"

#include "vending/core/find_by.h"

namespace game::vending {

engine::SpritePtr BuyerDataLibrary::GetBuyerSpriteByType(BuyerType type) const {
    const BuyerDataModel* entry = FindBy(buyerDataModels, &BuyerDataModel::type, type);
    if (entry && entry->sprite) return entry->sprite;
    return buyerDataModels.empty() ? nullptr : buyerDataModels.front().sprite;
}

}  // namespace game::vending
