#pragma once

#include "common/core/prelude.h"

/// The drink and side stations, each on a root object of its own.

namespace game {

/// On the counter: the tea corner, soy sauce and wasabi.
void AddTeaCorner();
void AddSoySauceStation();
void AddWasabiStation();

/// In the kitchen. The grill and the pan show themselves once they are bought.
void AddRiceStation();
void AddGrill();
void AddFryingStation();

inline void BuildStations() {
    AddTeaCorner();
    AddSoySauceStation();
    AddWasabiStation();
    AddRiceStation();
    AddGrill();
    AddFryingStation();
}

GameObject& MakeTeaCup();
GameObject& MakeGrindingPopUp();

}  // namespace game
