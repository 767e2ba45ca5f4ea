#pragma once

#include <string>

namespace game {

/// An amount of yen as the game writes it wherever a screen sets no form of its own: "¥1200", "-¥40".
std::string FormatYen(int amount);

}  // namespace game
