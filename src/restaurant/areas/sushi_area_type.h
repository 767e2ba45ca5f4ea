#pragma once

namespace game {

/// The places the restaurant's camera can show. Those after `Dish` are reached only from the city map.
enum class SushiAreaType {
    None,
    Order,
    Kitchen,
    Dish,
    Grocery,
    ProteinShop,
    BlackMarket,
    Casino,
    ToolShop,
    House,
    Fishing
};

}  // namespace game
