#pragma once

#include "driver/driver.h"
#include "restaurant/areas/sushi_area_type.h"

namespace playtest {

/// Gives the game a few seconds to do something that it may also refuse.
bool Await(Driver& driver, const std::function<bool()>& condition, float seconds = 3);
void WaitForCurtain(Driver& driver);

/// Between the three working areas, by the arrow buttons.
void GoTo(Driver& driver, game::SushiAreaType area);

/// Pans the kitchen, if need be, until the thing is well in view, or both things are.
void PanTo(Driver& driver, const engine::Component& thing);
void PanTo(Driver& driver, const engine::Component& one, const engine::Component& other);

/// Straight up or down from where the dish stands.
void PutOnBelt(Driver& driver, GameObject& dish);
bool IsOnBelt(const GameObject& dish);

}  // namespace playtest
