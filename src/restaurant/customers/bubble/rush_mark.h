#pragma once

#include "common/core/prelude.h"

namespace game {

class Customer;

/// Marks the part of a patience bar within which a rush order earns its bonus.
class RushMark {
public:
    Color rushZoneColor{1, 0.5f, 0, 0.6f};
    Color rushZoneActiveColor{1, 0.3f, 0, 0.8f};
    SpritePtr rushIconSprite;
    Vec2 iconOffset{-0.5f, 0.3f};

    void Build(SpriteRenderer& barBackground);
    void Refresh(const Customer& customer) const;

private:
    Ref<SpriteRenderer> bar;
    Ref<SpriteRenderer> zone;
    Ref<SpriteRenderer> icon;
};

}  // namespace game
