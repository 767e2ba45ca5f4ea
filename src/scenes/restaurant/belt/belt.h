#pragma once

namespace game {

/// The conveyor belt, from its hood in the kitchen past the seats to the washing area.
void BuildBelt();

}  // namespace game
