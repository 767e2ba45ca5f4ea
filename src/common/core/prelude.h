#pragma once

/// What nearly every game class is written with: objects, handles, events, routines, tweens, numbers and the log.

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/base/format.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/search.h"
#include "engine/time/glide.h"
#include "engine/time/tween.h"

namespace game {
using namespace engine;
}
