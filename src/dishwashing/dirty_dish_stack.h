#pragma once

#include "core/base/singletons.h"

namespace game {

class ServingPlate;

/// Where dirty plates wait for the wash.
class DirtyDishStack : public Component, public SceneInstance<DirtyDishStack> {
public:
    Template debugDishTemplate;

    bool IsFull() const;
    bool AddDish(ServingPlate* plate);
};

}  // namespace game
