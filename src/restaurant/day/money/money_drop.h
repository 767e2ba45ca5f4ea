#pragma once

#include "common/core/prelude.h"
#include "engine/text/text_style.h"

namespace game {

/// The coins that a customer leaves at the seat. They count only once the player has pressed on them.
class MoneyDrop : public Component {
public:
    Color normalColor;
    Color hoverColor{1, 1, 0.7f};
    float hoverScale = 1.15f;
    float spawnDuration = 0.3f;
    float collectDuration = 0.25f;
    float collectFloatY = 1;
    Color floatingTextColor{0.2f, 0.9f, 0.2f};
    TextOutline floatingTextOutline;
    float floatingTextSize = 5;  ///< In world units, like the rise below; both are bounded on the screen.
    float floatingTextDuration = 1.5f;
    float floatingTextFloatY = 1.5f;
    Clip collectSound = nullptr;

    /// Pops the drop into view. Call it once, on the active object.
    void Initialize(int moneyAmount);
    int Amount() const { return amount; }
    bool IsCollectable() const { return state == State::Waiting; }
    void Collect();

    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;

private:
    enum class State { Appearing, Waiting, Collecting };

    void OnCreate() override;
    Routine PopIn();
    Routine FlyOff();
    void ShowFloatingText() const;

    Ref<SpriteRenderer> spriteRenderer;
    Vec3 baseScale{1};
    int amount = 0;
    State state = State::Appearing;
    RoutineHandle motion;
};

}  // namespace game
