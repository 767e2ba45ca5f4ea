#pragma once

#include "common/core/base/object_model.h"
#include "common/core/base/singletons.h"

namespace game {

/// The one `T` of its scene. `Instance()` looks it up on first use and never creates it.
template <class T>
class Singleton : public ObjectModel, public SceneInstance<T> {};

}  // namespace game
