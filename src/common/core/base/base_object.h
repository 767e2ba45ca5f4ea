#pragma once

#include "common/core/prelude.h"

namespace game {

/// A world object that answers the pointer through the pointer hooks of `Component`.
class BaseObject : public Component {};

}  // namespace game
