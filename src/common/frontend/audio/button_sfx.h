#pragma once

#include "common/core/prelude.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

/// Gives an interface button its hover and press sounds.
class ButtonSFX : public Component, public IHoverHandler, public IPressHandler {
private:
    void OnUiPointerEnter(const PointerEvent& event) override;
    void OnUiPointerDown(const PointerEvent& event) override;
};

}  // namespace game
