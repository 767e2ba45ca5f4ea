/*
 * Watches whether the truck has left the camera's view, and offers a button at the screen's edge
 * that brings it back. The detector calls Show or Hide in each update, and both act only on a
 * change of state, so the animation is not restarted every frame.
 */
#include "vending/logistics/truck_button.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/notices.h"
#include "vending/core/screens/map_controller.h"
#include "vending/logistics/truck.h"
#include "vending/minigames/mini_game_controller.h"
#include "vending/trade/market_controller.h"

namespace game::vending {

namespace {

constexpr Vec2 LEFT_STOP{0.1f, 0.2f};  ///< In the viewport.
constexpr Vec2 RIGHT_STOP{0.9f, 0.2f};
constexpr float RECALL_DURATION = 0.5f;

}  // namespace

void TruckButtonUI::Show() {
    if (std::exchange(isVisible, true)) return;
    SetActive();
    // This also drops a Hide in progress, whose completion would switch the button off again.
    currentTween.Kill();
    Object().SetLocalScale(0);
    currentTween = TweenScale(Object(), 1, duration).SetEase(easeIn);
}

void TruckButtonUI::Hide() {
    if (!std::exchange(isVisible, false)) return;
    currentTween.Kill();
    currentTween = TweenScale(Object(), 0, duration).SetEase(easeOut).OnComplete(this, [this] { SetDeactive(); });
}

bool TruckOutOfViewDetector::ShouldShowTruckButton() {
    return AreaController::Instance()->IsInStreet() && !MapController::Instance()->IsActive() &&
           !MarketController::Instance()->IsPanelActive() && !MiniGameController::Instance()->IsMiniGameActive();
}

void TruckOutOfViewDetector::OnTruckButtonClicked() {
    const AreaController& areas = *AreaController::Instance();
    const AreaDataSO* data = areas.GetDataByType(areas.CurrentArea());
    // A district that mirrors the truck gets the stop on the right; without district data the left
    // one is used.
    const Vec3 stop = Camera::Main()->ViewportToWorld(data && data->flipHorizontally ? RIGHT_STOP : LEFT_STOP);
    // Repeated clicks would otherwise leave several tweens moving the truck.
    KillTweens(truck->Object());
    TweenPosition(truck->Object(), WithZ(stop, 0), RECALL_DURATION).SetEase(Ease::OutCubic);
    PlayCitySound("vending/truck_horn");
}

void TruckOutOfViewDetector::OnUpdate() {
    const Vec2 point = Camera::Main()->WorldToViewport(truck->Position());
    const Vec2 onEdge{Clamp01(point.x), Clamp01(point.y)};
    // Clamping changes the point only if it lies outside the view, so equality means that the
    // truck's position is in sight.
    if (point == onEdge || !ShouldShowTruckButton()) {
        truckButtonUI->Hide();
        return;
    }
    // For a truck at (1.4, 0.3) the edge point is (1, 0.3) and the sign is (-1, 0), which puts the
    // button uiOffset.x inside the right edge.
    truckButtonUI->SetPosition({onEdge * Screen::SIZE + glm::sign(onEdge - point) * uiOffset, 0});
    truckButtonUI->Show();
}

}  // namespace game::vending
