#pragma once

#include <optional>

namespace game {

class CustomerOrder;
class ServingPlate;

/// Whether a plate serves the order's current sushi request, under the rules of the season. If it does, the answer is
/// the number of mistakes that the winter's charge has to forgive.
std::optional<int> JudgeSushi(const CustomerOrder& order, const ServingPlate& plate);

}  // namespace game
