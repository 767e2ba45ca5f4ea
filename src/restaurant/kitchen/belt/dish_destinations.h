#pragma once

#include <optional>

#include "common/core/prelude.h"

/// Where the belt takes plates and cups. Each question is asked the same way of both.

namespace game {

class DirtyCupStack;
class DirtyDishStack;
class ServingPlate;
class TeaCup;

DirtyDishStack* DirtyStackFor(const ServingPlate& plate);
DirtyCupStack* DirtyStackFor(const TeaCup& cup);
/// Gives a dish to its dirty stack. False when there is no room for it; what is left of its pile then stays on it.
bool TryStack(ServingPlate& plate);
bool TryStack(TeaCup& cup);

/// Where its clean fellows stand, if the scene has such a place.
std::optional<Vec3> HomeOf(const ServingPlate& plate);
std::optional<Vec3> HomeOf(const TeaCup& cup);
/// Counts a washed dish as stock again.
void Restock(const ServingPlate& plate);
void Restock(const TeaCup& cup);

}  // namespace game
