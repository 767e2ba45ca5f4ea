#pragma once

#include "common/core/prelude.h"

namespace game {

/// Bobs its object up and down, between two heights over what it hangs under, as the arrow over a marked target does.
/// It bobs on real time, whatever the game's speed, and stands in a pause with the rest of the room.
class Bobbing : public Component {
public:
    float low = 0;        ///< The local height where it turns to rise.
    float high = 0;       ///< And where it turns to sink.
    float stroke = 0.5f;  ///< Seconds of real time from one end to the other.

private:
    void OnStart() override { Place(); }
    void OnUpdate() override { Place(); }
    void Place();
};

}  // namespace game
