#pragma once

#include "common/core/prelude.h"

namespace game {

/// A sign that a button or an animation can put away.
class DayAnnouncer : public Component {
public:
    void CloseMe() { Object().SetActive(false); }
};

}  // namespace game
