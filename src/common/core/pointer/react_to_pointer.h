#pragma once

#include "common/core/prelude.h"

namespace game {

class ControlSystem;

/// Lets its object answer the drawn pointer: with a tip after a moment's hovering, and with a selection on a click.
class ReactToPointer : public Component {
public:
    /// While this canvas exists and is switched off, as in a pause, nothing is selected.
    static inline Ref<GameObject> gameCanvas;

    Ref<ControlSystem> Control;  ///< The scene's, unless set.
    std::string TooltipMessage;
    std::string AdditionalTooltipMessage;  ///< Follows a localized message, untranslated.
    bool shouldLocalize = false;
    bool Disabled = false;
    bool IsUIElement = false;  ///< A control takes its own clicks, and is never selected here.
    bool Left = false;
    float HoverDelay = 0;

    Event<> OnPointerEntered;
    Event<> OnPointerExited;
    Event<> OnPointerSelected;

    bool HasFocus() const { return focused; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Enter();
    void Leave();
    void Select();

    float hoverDelayTimer = 0;
    bool focused = false;
    bool focusTriggered = false;
};

}  // namespace game
