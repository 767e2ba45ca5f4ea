#pragma once

#include "common/core/base/hoverable.h"
#include "common/core/prelude.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

class CustomTooltipProvider;

/// A button drawn as a world sprite. Press and release must both land on it, with no interface in the way. Its camera
/// needs a `PhysicsRaycaster`.
class SpriteButton : public Component, public IPressHandler, public IHoverHandler {
public:
    Event<> onClick;

    void OnUiPointerDown(const PointerEvent& event) override;
    void OnUiPointerUp(const PointerEvent& event) override;
    void OnUiPointerExit(const PointerEvent&) override { isPointerDownOnThis = false; }

private:
    bool isPointerDownOnThis = false;
};

/// A sprite button that explains itself in the overlay tooltip.
class SpriteActionButton : public SpriteButton, public IHoverable {
public:
    Ref<CustomTooltipProvider> tooltipProvider;

    void OnHoverEnter() override;
    void OnHoverExit() override;
};

}  // namespace game
