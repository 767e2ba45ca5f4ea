#pragma once

#include "common/core/prelude.h"

namespace game {

class WorldBar;

/// The bar above the pan, which turns from yellow to green to red.
class FryingProgressBar : public Component {
public:
    SpritePtr backgroundSprite;
    SpritePtr fillSprite;
    SpritePtr indicatorSprite;
    Vec3 offset{0, 1.2f, 0};
    float barScale = 1;
    float yellowZoneEnd = 0.4f;
    float greenZoneEnd = 0.7f;
    Color backgroundColor;
    Color yellowColor{1, 0.8f, 0.2f, 1};
    Color greenColor{0.3f, 0.9f, 0.4f, 1};
    Color redColor{0.9f, 0.25f, 0.25f, 1};
    Color indicatorColor;
    int sortingOrder = 100;
    bool showIndicator = true;

    void Show();
    void Hide();
    bool IsVisible() const;
    float Progress() const;
    void SetProgress(float progress);
    void SetZones(float yellowEnd, float greenEnd);
    Color GetColorForProgress(float progress) const;

private:
    void OnCreate() override;

    Ref<WorldBar> bar;
};

}  // namespace game
