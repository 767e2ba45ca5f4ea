#pragma once

#include "common/core/prelude.h"

namespace game {

/// Keeps its object at its own size in the world, however what it hangs under is scaled or swells: the arrow over a
/// marked target stays the same size over a small cup, a popping coin and a pulsing bell.
class SteadySize : public Component {
private:
    void OnStart() override { Hold(); }
    void OnLateUpdate() override { Hold(); }
    void Hold();
};

}  // namespace game
