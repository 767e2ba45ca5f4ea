#include "restaurant/tutorial/highlights/steady_size.h"

namespace game {

void SteadySize::Hold() {
    const GameObject* parent = Object().Parent();
    if (!parent) return;
    // A flattened parent hides the object whatever its own scale.
    const Vec3 outer = parent->Scale();
    if (outer.x == 0 || outer.y == 0) return;
    const Vec3 steady{1 / outer.x, 1 / outer.y, 1};
    if (Object().LocalScale() != steady) Object().SetLocalScale(steady);
}

}  // namespace game
