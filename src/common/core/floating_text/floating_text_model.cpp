/*
 * Places a message, styles it and hands it to a tween sequence that ends by destroying the object.
 * A second, independent timer destroys it as well, so removal does not depend on the sequence. The
 * object is used up by one play.
 */
#include "common/core/floating_text/floating_text_model.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"

namespace game {
namespace {

constexpr float HOLD_TIME = 0.5f;
// In the units of the parent's local space, as it is added to a local position.
constexpr float RISE = 40;
constexpr float FAILSAFE_MARGIN = 1;

}  // namespace

// With a duration of 2 the sequence ends after 2.5 seconds and the failsafe fires after 3, so the
// failsafe comes second as long as its margin exceeds the hold.
void FloatingTextModel::Play(const std::string& message, Color color, Vec2 localPosition, float offsetY,
                             float duration) {
    const float startY = localPosition.y + offsetY;
    Object().SetLocalPosition({localPosition.x, startY, 0});
    Object().SetLocalScale(1);
    text->SetText(message);
    text->SetColor(color.WithAlpha(1));

    // The text must go even if somebody kills its tween.
    Object().DestroyAfter(duration + FAILSAFE_MARGIN);
    Sequence(*this)
        .AppendInterval(HOLD_TIME)
        .Append(TweenLocalY(Object(), startY + RISE, duration).SetEase(Ease::OutCubic))
        .Join(group ? TweenFade(*group, 0, duration) : TweenFade(*text, 0, duration))
        .OnComplete(this, [this] { Object().Destroy(); });
}

}  // namespace game
