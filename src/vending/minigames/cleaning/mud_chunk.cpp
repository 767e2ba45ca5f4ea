/*
 * Gives a blob its look and plays its removal, after which the blob destroys itself.
 */
#include "vending/minigames/cleaning/mud_chunk.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"

namespace game::vending {
namespace {

constexpr float SMALLEST = 0.8f;
constexpr float LARGEST = 1.2f;
constexpr float SWELL = 1.3f;
constexpr float SWELL_DURATION = 0.2f;
constexpr float SHRINK_DURATION = 0.6f;

}  // namespace

void MudChunk::Initialize(bool randomSize) {
    spriteRenderer->sprite = Random::Pick(sprites);
    // Width and height are drawn separately, so blobs also vary in shape.
    if (randomSize) spriteRenderer->size = Vec2{Random::Range(SMALLEST, LARGEST), Random::Range(SMALLEST, LARGEST)};
}

void MudChunk::Clean() {
    // The collider doubles as the mark of a cleaned blob, so a second call cannot start another
    // sequence.
    if (!col->IsEnabled()) return;
    col->SetEnabled(false);
    // The blob swells to 1.3 times its scale in 0.2 seconds, then shrinks and fades together for
    // 0.6, and is destroyed after 0.8 in all.
    Sequence(*this)
        .Append(TweenScale(Object(), Object().LocalScale() * SWELL, SWELL_DURATION))
        .Append(TweenScale(Object(), 0, SHRINK_DURATION).SetEase(Ease::InBack))
        .Join(TweenFade(*spriteRenderer, 0, SHRINK_DURATION))
        .OnComplete(this, [this] { Object().Destroy(); });
}

}  // namespace game::vending
