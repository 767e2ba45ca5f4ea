#pragma once

#include "common/core/prelude.h"

namespace game {

/// Keeps the main camera's picture at one shape, between black bars, and shows a cursor in the world only inside it.
/// The screen is already a 16:9 frame in any window, so the camera's own bars are for another `targetAspect`.
class AspectRatioHandler : public Component {
public:
    float targetAspect = 1.7777778f;
    Ref<GameObject> cursorSprite;

    /// The share of a screen of the given shape that the picture takes.
    static Rect FitViewport(float screenAspect, float pictureAspect);
    /// Where the picture lies in the window, as shares of its width and height from the bottom left.
    const Rect& SafeArea() const { return safeArea; }

private:
    void OnStart() override { AdjustCamera(); }
    void OnLateUpdate() override;

    void AdjustCamera();
    void RestrictCursorToPlayableArea();

    Rect safeArea;
};

}  // namespace game
