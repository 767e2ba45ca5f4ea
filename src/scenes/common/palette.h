#pragma once

#include "engine/base/color.h"

/// The colours that the art is drawn in.
namespace game::palette {

using engine::Color;

inline constexpr Color PLUM = Color::Hex(0x54142C);
inline constexpr Color MUTED = Color::Hex(0x8A6468);  ///< Text of lesser rank.
inline constexpr Color WOOD_DARK = Color::Hex(0xB9733C);
inline constexpr Color WOOD = Color::Hex(0xD79E62);
inline constexpr Color WOOD_LIGHT = Color::Hex(0xE8B77C);
inline constexpr Color PAPER = Color::Hex(0xFFF8EA);
inline constexpr Color PAPER_SHADE = Color::Hex(0xF6E3C2);
inline constexpr Color INDIGO = Color::Hex(0x2F4B77);
inline constexpr Color NORI = Color::Hex(0x2C4638);
inline constexpr Color NIGHT = Color::Hex(0x24101C);  ///< Behind dialogues.

inline constexpr Color GREEN = Color::Hex(0x5BA85A);
inline constexpr Color RED = Color::Hex(0xE2543E);
inline constexpr Color PURPLE = Color::Hex(0x8E63B8);
inline constexpr Color GOLD = Color::Hex(0xF2B632);

inline constexpr Color GOOD = Color::Hex(0x2E7D32);  ///< Text on paper.
inline constexpr Color BAD = Color::Hex(0xC62828);

}  // namespace game::palette
