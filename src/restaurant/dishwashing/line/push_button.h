#pragma once

#include "common/core/prelude.h"

namespace game {

/// A button on a basin or a tank. It acts as soon as its collider is pressed.
class PushButton : public Component {
public:
    Event<> OnPressed;

    void OnPointerDown() override { OnPressed.Raise(); }
};

}  // namespace game
