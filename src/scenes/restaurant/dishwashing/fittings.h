#pragma once

#include "scenes/restaurant/stations/props.h"

namespace game::dish_room {

/// Sorting orders.
inline constexpr int BACKDROP = -20;
inline constexpr int FITTED = 0;  ///< Basins and racks: below their water and their dishes.
inline constexpr int STANDING = 3;
inline constexpr int LETTERING = 4;

inline SpritePtr Picture(const std::string& name) {
    return Art("dishwashing/" + name);
}

/// A child with a picture, a collider of its size and the means to make its sounds.
template <class Behaviour>
Behaviour& AddFitting(GameObject& parent, std::string name, const std::string& picture, Vec2 position, int order) {
    return props::AddUsable<Behaviour>(parent, std::move(name), Picture(picture), position, order);
}

void AddWashLine(GameObject& room);
void AddSupplies(GameObject& room);
void AddDryingView(GameObject& room);

}  // namespace game::dish_room
