#include "restaurant/tutorial/highlights/lone_arrow.h"

#include "engine/graphics/sprite_renderer.h"

namespace game {

void LoneArrow::ShowUnlessCrowded() {
    if (!arrow) return;
    bool isCrowded = false;
    bool isEarlier = true;
    ForEach<LoneArrow>([&](const LoneArrow& other) {
        isEarlier = isEarlier && &other != this;
        isCrowded = isCrowded || (isEarlier && Crowds(other));
    });
    SetActive(arrow, !isCrowded);
}

/// Both arrows are the same size and hang at the same height over their markers, so where the markers are as near as
/// an arrow is large, the arrows overlap whichever way they bob.
bool LoneArrow::Crowds(const LoneArrow& earlier) const {
    if (!earlier.arrow || !earlier.arrow->IsActive()) return false;
    const auto* picture = arrow->GetComponent<SpriteRenderer>();
    if (!picture) return false;
    const Vec2 apart = glm::abs(Vec2(earlier.Position() - Position()));
    const Vec2 size = picture->Bounds().Size();
    return apart.x < size.x && apart.y < size.y;
}

}  // namespace game
