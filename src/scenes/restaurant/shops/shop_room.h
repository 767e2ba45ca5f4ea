#pragma once

#include "common/core/prelude.h"

/// What the two shops are furnished with.
namespace game {

class ShelfItem;

namespace shop {

inline constexpr int BACKDROP_ORDER = -20;
inline constexpr int KEEPER_ORDER = -18;
inline constexpr int COUNTER_ORDER = -16;
inline constexpr int ON_COUNTER_ORDER = -14;
inline constexpr int GOODS_ORDER = 0;
inline constexpr int SIGN_ORDER = 2;

/// A pixel of a shop's backdrop, counted from its top left, as a position in the room.
Vec2 At(float x, float y);

/// The shopkeeper breathes behind the counter, with both paws on it. `counterTop` is the middle of its back edge.
void AddKeeper(GameObject& room, const std::string& art, Vec2 counterTop);

/// A paper sign with a name that follows the language. Position and size are world units.
GameObject& AddSign(GameObject& parent, const std::string& text, Vec2 position, Vec2 size, float fontSize);

/// Gives a shelf item its collider and its sounds.
void MakeClickable(ShelfItem& item, Vec2 colliderSize = {});

}  // namespace shop
}  // namespace game
