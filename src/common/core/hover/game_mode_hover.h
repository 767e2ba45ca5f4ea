#pragma once

#include "common/core/prelude.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

/// Grows an interface element in a few quick steps, with the sound of its audio source, when the pointer comes.
class GameModeHover : public Component, public IHoverHandler {
private:
    void OnStart() override { startScale = Object().LocalScale(); }
    void OnUiPointerEnter(const PointerEvent&) override;
    void OnUiPointerExit(const PointerEvent&) override { RestartRoutine(hover, UnHover()); }
    Routine Hover();
    Routine UnHover();
    Routine StepScale(float change);

    Vec3 startScale{1};
    RoutineHandle hover;
};

}  // namespace game
