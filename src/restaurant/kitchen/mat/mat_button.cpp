/*
 * Keeps `lit` and `pressed` as separate states, from which Repaint derives picture and colour.
 * WasClicked answers for the current frame only, so it has to be polled each frame, while
 * ShowPress can be awaited to let the press be seen first.
 */
#include "restaurant/kitchen/mat/mat_button.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/event_system.h"

namespace game {

void MatButton::OnCreate() {
    // Remembered before a press can swap the sprite, so that Repaint can restore it.
    if (const auto* renderer = GetComponent<SpriteRenderer>()) normalSprite = renderer->sprite;
}

void MatButton::SetLit(bool isLit) {
    lit = isLit;
    Repaint();
    if (auto* collider = GetComponent<Collider>(); collider && hidesColliderWhenDark) collider->SetEnabled(lit);
}

bool MatButton::WasClicked() const {
    if (!lit || !Input::Pressed() || EventSystem::IsPointerOverUI()) return false;
    const auto* collider = GetComponent<Collider>();
    return collider && collider->Contains(Input::PointerWorld());
}

Routine MatButton::ShowPress() {
    if (!pressedSprite) co_return;
    const Ref<MatButton> self = this;
    pressed = true;
    Repaint();
    co_await Wait(pressDuration);
    // The button may be destroyed during the wait, so its members are touched only if the
    // reference still holds.
    if (!self) co_return;
    pressed = false;
    Repaint();
}

void MatButton::Repaint() {
    auto* renderer = GetComponent<SpriteRenderer>();
    if (!renderer) return;
    renderer->sprite = pressed ? pressedSprite : normalSprite;
    // A press keeps the active colour even if the button goes dark meanwhile.
    renderer->SetColor(lit || pressed ? activeColor : inactiveColor);
}

}  // namespace game
