#pragma once

#include "common/core/base/singletons.h"
#include "engine/text/text_style.h"

namespace game {

/// Shows a sinking "-¥" text where money was spent. The caller has already taken the money.
class SpendMoneyText : public Component, public StaticInstance<SpendMoneyText> {
public:
    Color textColor{0.95f, 0.25f, 0.25f};
    TextOutline outline;
    float fontSize = 5;  ///< Tenths of a world unit.
    int sortingOrder = 200;
    float duration = 1.5f;
    float floatDistance = 1.2f;  ///< World units.

    /// Does nothing in a scene without this component.
    static void Spawn(int amount, Vec3 worldPosition);

private:
    void OnCreate() override { ReplaceInstance(); }
};

}  // namespace game
