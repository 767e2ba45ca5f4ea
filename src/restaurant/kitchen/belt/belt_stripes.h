#pragma once

#include "restaurant/kitchen/belt/belt_line.h"

namespace game {

/// The slats whose passing shows that the belt moves.
class BeltStripes {
public:
    std::vector<Ref<GameObject>> beltLines;
    float lineSpeed = 2;  ///< At the belt's top speed.
    float lineSpacing = 1.5f;
    bool autoFindLines = true;  ///< With no stripes given, takes whatever has "line" in its name.

    void FindBelow(const GameObject& belt);
    void Spread(const BeltLine& line) const;
    void Advance(const BeltLine& line, float pace, float deltaTime) const;

private:
    void Collect(const GameObject& parent);
    float RearmostProgress(const BeltLine& line, const GameObject& except) const;
};

}  // namespace game
