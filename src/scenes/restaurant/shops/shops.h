#pragma once

namespace game {

/// The grocery, with a place on its shelves for everything in the catalogue that can be bought.
void BuildGrocery();

void BuildToolShop();

}  // namespace game
