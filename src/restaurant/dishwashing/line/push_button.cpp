#include "restaurant/dishwashing/line/push_button.h"

#include "engine/graphics/sprite_renderer.h"

namespace game {

void PushButton::OnPointerDown() {
    auto* picture = GetComponent<SpriteRenderer>();
    // A second press before the picture is restored must not save the pressed picture as the
    // resting one.
    if (picture && pressedSprite && !restingSprite) restingSprite = std::exchange(picture->sprite, pressedSprite);
    pressedAt = Time::RealNow();
    isHeld = true;
    OnPressed.Raise();
}

void PushButton::OnUpdate() {
    // Released after 0.05 s, the button still looks pressed until 0.2 s have passed.
    if (!restingSprite || isHeld || Time::RealNow() < pressedAt + shortestPress) return;
    if (auto* picture = GetComponent<SpriteRenderer>()) picture->sprite = std::exchange(restingSprite, nullptr);
}

}  // namespace game
