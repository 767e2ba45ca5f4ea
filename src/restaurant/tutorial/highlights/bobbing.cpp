/*
 * Works out the height afresh from the clock, so objects with the same stroke bob in step.
 */
#include "restaurant/tutorial/highlights/bobbing.h"

#include <cmath>

#include "restaurant/core/pause_manager.h"

namespace game {

void Bobbing::Place() {
    if (stroke <= 0) return;
    const double strokes = PauseManager::RealNowUnpaused() / stroke;
    // Up on even strokes and down on odd ones.
    const auto along = static_cast<float>(strokes - 2 * std::floor(strokes / 2));
    // With a stroke of 0.5, 0.75 s makes along 1.5, folded to 0.5: halfway down.
    const float height = Lerp(low, high, Eased(Ease::InOutSine, along <= 1 ? along : 2 - along));
    Vec3 place = Object().LocalPosition();
    if (place.y == height) return;
    place.y = height;
    Object().SetLocalPosition(place);
}

}  // namespace game
