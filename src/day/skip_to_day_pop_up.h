#pragma once

#include "core/base/base_pop_up.h"

namespace game {

/// The developer's pop-up that jumps to a day typed in.
class SkipToDayPopUp : public BasePopUp {
public:
    static SkipToDayPopUp* Create(Vec3 position);
};

}  // namespace game
