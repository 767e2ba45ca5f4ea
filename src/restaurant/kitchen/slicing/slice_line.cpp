/*
 * Tracks which dashes of a cutting line the knife has touched and raises OnCompleted with the last
 * one. CollectDashes must run once the dash images exist, since collisions are tested only against
 * its list. A line without dashes never completes.
 */
#include "restaurant/kitchen/slicing/slice_line.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

constexpr float DASH_FADE_DURATION = 0.08f;

}  // namespace

bool LineIntersectsCircle(Vec2 lineStart, Vec2 lineEnd, Vec2 circleCenter, float radius) {
    const Vec2 way = lineEnd - lineStart;
    const float lengthSquared = glm::dot(way, way);
    // A knife that did not move has length 0, and the test avoids dividing by it.
    const float nearest = lengthSquared > 0 ? glm::dot(circleCenter - lineStart, way) / lengthSquared : 0;
    return Distance(Lerp(lineStart, lineEnd, nearest), circleCenter) <= radius;
}

void SliceLine::CollectDashes() {
    dashes.clear();
    for (const GameObject* child : Object().Children()) {
        if (auto* image = child->GetComponent<Image>()) dashes.push_back({image, image->GetColor()});
    }
}

void SliceLine::CheckKnifeCollision(Vec2 fromPos, Vec2 toPos, float radius) {
    for (Dash& dash : dashes) {
        if (dash.sliced) continue;
        const RectTransform& rect = RectTransform::Of(*dash.image);
        // A dash is positioned relative to its line, so adding the line's position brings it into
        // the space of the knife's path.
        const Vec2 center = RectTransform::Of(*this).AnchoredPosition() + rect.AnchoredPosition();
        // Each dash is treated as a disc: one of 4 by 20 with a radius of 10 is reached from 20
        // away.
        const float reach = std::max(rect.Width(), rect.Height()) / 2 + radius;
        if (LineIntersectsCircle(fromPos, toPos, center, reach)) SliceDash(dash);
    }
}

void SliceLine::SliceDash(Dash& dash) {
    dash.sliced = true;
    TweenFade(*dash.image, 0, DASH_FADE_DURATION).SetEase(Ease::Linear);
    isCompleted = std::ranges::all_of(dashes, &Dash::sliced);
    if (isCompleted) OnCompleted.Raise();
}

void SliceLine::ResetLine() {
    isCompleted = false;
    Object().SetActive(true);
    for (Dash& dash : dashes) {
        // A fade still running would overwrite the restored colour.
        KillTweens(*dash.image);
        dash.image->SetColor(dash.originalColor);
        dash.sliced = false;
    }
}

}  // namespace game
