#include "common/frontend/loading/loading_mark.h"

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

void LoadingMark::Show() {
    constexpr float SWELL = 0.35f;
    constexpr float LIFT = 8;  ///< Canvas units.
    constexpr float FAINTEST = 0.4f;
    const double waves = Time::PreciseNow(Clock::Real) / WAVE;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        Image* dot = dots[i];
        if (!dot) continue;
        // Each dot a share of a wave behind the one before, so that one of them is always on its way up.
        const double along = waves - static_cast<double>(i) / static_cast<double>(dots.size());
        const auto crest = static_cast<float>((std::sin(2 * PI * along) + 1) / 2);
        dot->Object().SetLocalScale(Vec3(Vec2(1 + SWELL * crest), 1));
        dot->SetAlpha(Lerp(FAINTEST, 1.f, crest));
        auto* place = dot->GetComponent<RectTransform>();
        if (!place) continue;
        Vec2 at = place->AnchoredPosition();
        at.y = LIFT * crest;
        place->SetAnchoredPosition(at);
    }
}

}  // namespace game
