#pragma once

#include "common/core/base/singletons.h"
#include "engine/graphics/cover.h"

namespace game {

/// The full-screen curtain that hides camera jumps. It runs on real time and swallows the pointer while it moves. At
/// full dark it waits until what the view beneath draws is on the graphics card, for a second at the most, so that the
/// view shows whole as the curtain opens.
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
    /// Seconds of real time that the curtain stays dark at the most, waiting for the view beneath.
    static constexpr float LONGEST_DARK_WAIT = 1;

    void OnCreate() override;

    Routine RunTransition(float halfDuration, Action onMiddle, Action onComplete);
    Routine Fade(float from, float to, float duration);
    Routine FadeThen(float from, float to, float duration, Action onComplete);
    /// From the frame in which the view beneath changed.
    Routine WaitForView();

    Ref<engine::Cover> cover;
    bool isTransitioning = false;
};

}  // namespace game
