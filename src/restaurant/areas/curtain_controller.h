#pragma once

#include "common/core/base/singletons.h"

namespace game {

/// The full-screen curtain that hides camera jumps. It runs on real time and swallows the pointer while it moves.
class CurtainController : public Component, public StaticInstance<CurtainController> {
public:
    Ref<Canvas> curtainCanvas;  ///< Found or made when not set, like the image.
    Ref<Image> curtainImage;
    float shortDuration = 0.25f;  ///< Seconds of real time, for each half of a transition.
    float longDuration = 0.6f;    ///< Seconds of real time.
    Color curtainColor = colors::BLACK;
    int canvasSortingOrder = 9999;

    bool IsTransitioning() const { return isTransitioning; }

    /// Closes, runs `onMiddle`, and opens again. During another transition it is dropped, and neither action runs.
    void Transition(float halfDuration, Action onMiddle, Action onComplete = {});
    void TransitionShort(Action onMiddle, Action onComplete = {});
    void TransitionLong(Action onMiddle, Action onComplete = {});

    /// Darkens the screen and leaves it so.
    void FadeOut(float duration, Action onComplete = {});
    void FadeIn(float duration, Action onComplete = {});

private:
    void OnCreate() override;

    Routine RunTransition(float halfDuration, Action onMiddle, Action onComplete);
    Routine Fade(float from, float to, float duration);
    Routine FadeThen(float from, float to, float duration, Action onComplete);

    bool isTransitioning = false;
};

}  // namespace game
