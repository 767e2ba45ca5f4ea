#pragma once

#include "common/core/prelude.h"

namespace game::vending {

/// The collision layers of the city, by which the pointer finds what it may take.
namespace layers {

// clang-format off
inline Layer Item()          { return LayerNamed("Item"); }
inline Layer ItemOnMachine() { return LayerNamed("ItemOnMachine"); }
inline Layer Box()           { return LayerNamed("Box"); }
inline Layer Truck()         { return LayerNamed("Truck"); }
inline Layer Machine()       { return LayerNamed("Machine"); }
inline Layer MiniGamePiece() { return LayerNamed("MiniGamePiece"); }
/// What those pieces meet: bolts, trays and the walls of the money box.
inline Layer MiniGameFixture() { return LayerNamed("MiniGameFixture"); }
inline Layer Mud()           { return LayerNamed("Mud"); }
/// The edge of a street's pavement, which only loose goods meet.
inline Layer Kerb()          { return LayerNamed("Kerb"); }
// clang-format on

}  // namespace layers

}  // namespace game::vending
