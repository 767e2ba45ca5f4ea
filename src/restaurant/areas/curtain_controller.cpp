/*
 * Fades one full-screen image between clear and opaque. A transition is a single routine that
 * darkens the image, runs the middle action, waits for the view beneath, brightens again and then
 * runs the completion action. The short and long forms differ only in the duration they pass on.
 * RunTransition sets isTransitioning, and Transition and FadeOut drop their request while it is
 * set.
 */
#include "restaurant/areas/curtain_controller.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raycasters.h"
#include "engine/ui/rect_transform.h"

namespace game {

void CurtainController::OnCreate() {
    // An object that fails to claim the instance stops here, before it looks for or makes a
    // canvas.
    if (!ClaimInstance()) return;

    if (!curtainCanvas) curtainCanvas = Object().GetComponentInChildren<Canvas>();
    if (!curtainCanvas) {
        curtainCanvas = Object().AddChild("CurtainCanvas").AddComponent<Canvas>(Canvas::Mode::Overlay);
        curtainCanvas->Object().AddComponent<GraphicRaycaster>();
    }
    curtainCanvas->sortingOrder = canvasSortingOrder;
    // The cover lives on the canvas's object, so this has to follow the search above. WaitForView
    // uses it without a check.
    cover = curtainCanvas->Object().GetOrAddComponent<engine::Cover>();

    if (!curtainImage) curtainImage = Object().GetComponentInChildren<Image>();
    if (!curtainImage) {
        curtainImage = curtainCanvas->Object().AddChild("CurtainImage").AddComponent<Image>();
        RectTransform::Of(*curtainImage).Stretch();
    }
    // Starts clear and lets the pointer through. Just the alpha is replaced, so the tint of
    // curtainColor stays.
    curtainImage->SetColor(curtainColor.WithAlpha(0));
    curtainImage->raycastTarget = false;
    curtainCanvas->Object().SetActive(true);
}

void CurtainController::Transition(float halfDuration, Action onMiddle, Action onComplete) {
    if (!isTransitioning) StartRoutine(RunTransition(halfDuration, std::move(onMiddle), std::move(onComplete)));
}

void CurtainController::TransitionShort(Action onMiddle, Action onComplete) {
    Transition(shortDuration, std::move(onMiddle), std::move(onComplete));
}

void CurtainController::TransitionLong(Action onMiddle, Action onComplete) {
    Transition(longDuration, std::move(onMiddle), std::move(onComplete));
}

void CurtainController::FadeOut(float duration, Action onComplete) {
    if (!isTransitioning) StartRoutine(FadeThen(0, 1, duration, std::move(onComplete)));
}

void CurtainController::FadeIn(float duration, Action onComplete) {
    StartRoutine(FadeThen(1, 0, duration, [this, onComplete] {
        isTransitioning = false;
        if (onComplete) onComplete();
    }));
}

Routine CurtainController::RunTransition(float halfDuration, Action onMiddle, Action onComplete) {
    isTransitioning = curtainImage->raycastTarget = true;
    co_await Fade(0, 1, halfDuration);
    // Runs at full alpha, so whatever jumps here is hidden.
    if (onMiddle) onMiddle();
    co_await WaitForView();
    co_await Fade(1, 0, halfDuration);
    // Cleared before onComplete runs, so that action may start the next transition without being
    // dropped.
    isTransitioning = curtainImage->raycastTarget = false;
    if (onComplete) onComplete();
}

Routine CurtainController::WaitForView() {
    // Taken before the first NextFrame, so that frame counts towards the limit too.
    const float since = Time::RealNow();
    cover->Wait();
    co_await NextFrame();
    while (!cover->IsViewReady() && Time::RealNow() - since < LONGEST_DARK_WAIT) co_await NextFrame();
    cover->StopWaiting();
}

Routine CurtainController::Fade(float from, float to, float duration) {
    // A fade from 1 to 0 has alpha 0.75 at t = 0.25. The color is read at each step, so a change
    // of curtainColor shows during a fade.
    const auto tint = [this, from, to](float t) { curtainImage->SetColor(curtainColor.WithAlpha(Lerp(from, to, t))); };
    co_await Animate(duration, Ease::Smooth, tint, Clock::Real);
    // The last shade stands for a frame before the fade counts as done, unless there was no fade at all.
    if (duration > 0) co_await NextFrame();
}

Routine CurtainController::FadeThen(float from, float to, float duration, Action onComplete) {
    co_await Fade(from, to, duration);
    if (onComplete) onComplete();
}

}  // namespace game
