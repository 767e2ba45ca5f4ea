#pragma once

#include "common/core/base/singletons.h"

namespace game {

struct ColorDataLibrary {
    Color defaultColor = Color::Hex(0x54142C);
    Color positive = Color::Hex(0x2E7D32);
    Color negative = Color::Hex(0xC62828);
};

/// The text colours of the vending simulation: for plain amounts, gains and losses.
class ColorDatabase : public Singleton<ColorDatabase> {
public:
    ColorDataLibrary Library;
};

}  // namespace game
