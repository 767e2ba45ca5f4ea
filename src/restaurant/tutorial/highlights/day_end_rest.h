#pragma once

#include "common/core/prelude.h"

namespace game {

/// Put on a marker: over a place in the restaurant it points at work still to do, and once the day is over there is
/// none. From then until the next day it shows neither its arrow nor its glow, though the tutorial keeps it until its
/// next step. Markers over the interface, such as those on the city map, stay in sight.
class DayEndRest : public Component {
private:
    void OnUpdate() override;
};

}  // namespace game
