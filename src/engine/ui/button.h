/*
 * Turns the activation inherited from its base into a subscribable event.
 */
#pragma once

#include "engine/ui/selectable.h"

namespace engine {

class Button : public Clickable {
public:
    Event<> OnClick;

private:
    void Activate() override { OnClick.Raise(); }
};

}  // namespace engine
