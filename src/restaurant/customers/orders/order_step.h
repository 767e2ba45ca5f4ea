#pragma once

namespace game {

struct SideDishData;
struct TeaHerbData;

enum class OrderStepType { SoySauce, Wasabi, Drink, SideDish, Sushi };

/// One of the extras that a customer wants before its sushi.
struct OrderStep {
    OrderStepType stepType = OrderStepType::Sushi;
    const TeaHerbData* drinkData = nullptr;
    const SideDishData* sideDishData = nullptr;
};

}  // namespace game
