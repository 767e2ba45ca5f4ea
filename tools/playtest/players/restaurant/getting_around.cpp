/*
 * Brings the player to where the next move happens: between areas by arrow buttons, and along the
 * kitchen by panning the camera. Every wait goes through Await, which reports a timeout as false,
 * and each caller decides whether that is an error. PanTo chooses fingers or keys by the driver's
 * device and checks the camera after each pan, so a single pan need not be exact.
 */
#include "players/restaurant/getting_around.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "restaurant/areas/cameras/camera_drag_controller.h"
#include "restaurant/areas/curtain_controller.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/kitchen/belt/conveyor_belt.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/stations/tea/tea_cup.h"
#include "scenes/restaurant/floor_plan.h"

namespace playtest {
namespace {

using namespace game;

/// From the middle of the view. Farther out, the area arrows may be in the way.
constexpr float WELL_IN_VIEW = floor_plan::VIEW_HALF_WIDTH - 3;
// How far inside the allowed range a pan aims, so that a small shortfall still ends within it.
constexpr float PAN_MARGIN = 1.5f;
// How far the view may be off the middle when two things are too far apart to be both well in
// view.
constexpr float PAN_TOLERANCE = 0.6f;
constexpr int MOST_PANS = 5;

float ViewX() {
    return Camera::Main()->Position().x;
}

void PanByFingers(Driver& driver, float distance) {
    constexpr float PIXELS_PER_UNIT = 100;
    constexpr float LONGEST_SWIPE = 1600;
    constexpr float BARE_WALL_Y = 40;
    // At a drag speed of 1, a distance of 3 units is a swipe of 300 pixels, from right to left,
    // which moves the view to the right. What exceeds the longest swipe is left to the next pan.
    const float swipe = Clamp(distance * PIXELS_PER_UNIT / CameraDragController::Instance()->kitchenDragSpeed,
                              -LONGEST_SWIPE, LONGEST_SWIPE);
    driver.Drag(Target::Pixel((Screen::WIDTH + swipe) / 2, BARE_WALL_Y),
                Target::Pixel((Screen::WIDTH - swipe) / 2, BARE_WALL_Y), PointerButton::Secondary);
}

void PanByKeys(Driver& driver, float distance) {
    constexpr float SHORTEST_HOLD = 4 * Driver::FRAME;
    // Six units at a speed of 12 take half a second, from which four frames are taken off. Very
    // short ways come to a hold of zero, not less.
    const float seconds = std::abs(distance) / CameraDragController::Instance()->kitchenKeyboardSpeed;
    driver.Hold(distance < 0 ? Key::A : Key::D, std::max(seconds - SHORTEST_HOLD, 0.f));
}

void WaitForViewToRest(Driver& driver) {
    constexpr float AT_REST = 0.02f;
    float before = 0;
    // Each check stores the current position and compares it with the one stored before, so the
    // view rests once two checks in a row nearly agree.
    Await(driver, [&before] { return std::abs(std::exchange(before, ViewX()) - ViewX()) < AT_REST; });
}

}  // namespace

bool Await(Driver& driver, const std::function<bool()>& condition, float seconds) {
    return driver.WaitUntil(condition, seconds);
}

void WaitForCurtain(Driver& driver) {
    const auto isOpen = [] {
        const auto* curtain = CurtainController::Instance();
        // A scene without a curtain counts as open.
        return !curtain || !curtain->IsTransitioning();
    };
    if (!Await(driver, isOpen)) throw PlayError("the curtain stays shut");
}

void GoTo(Driver& driver, SushiAreaType area) {
    while (CurrentSushiArea() != area) {
        const SushiAreaType from = CurrentSushiArea();
        // The order area is the hub: a way between two other areas takes two clicks, the first of
        // them back to it.
        const SushiAreaType next = from == SushiAreaType::Order ? area : SushiAreaType::Order;
        driver.Click(Format("{0}To{1}", from, next));
        if (!Await(driver, [next] { return CurrentSushiArea() == next; })) {
            throw PlayError(Format("the way from {0} to {1} is shut", from, next));
        }
        WaitForCurtain(driver);
    }
}

void PanTo(Driver& driver, const Component& thing) {
    PanTo(driver, thing, thing);
}

void PanTo(Driver& driver, const Component& one, const Component& other) {
    const CameraDragController& camera = *CameraDragController::Instance();
    const auto [left, right] = std::minmax({one.Position().x, other.Position().x});
    const float middle = Clamp((left + right) / 2, camera.kitchenMinX, camera.kitchenMaxX);
    // The range of camera positions that will do. If well in view meant 7 units, things at 0 and 4
    // would allow -3 to 7. Things at 0 and 20 do not fit, which leaves 9.4 to 10.6 around the
    // middle.
    const float leftmostView = std::min(right - WELL_IN_VIEW, middle - PAN_TOLERANCE);
    const float rightmostView = std::max(left + WELL_IN_VIEW, middle + PAN_TOLERANCE);
    // Gives up quietly after the last pan, so a view that cannot get there does not hang the
    // player.
    for (int pans = 0; pans < MOST_PANS && (ViewX() < leftmostView || ViewX() > rightmostView); ++pans) {
        // Goes only as far as needed. In the example with 0 and 4, a view at -5 heads for -1.5,
        // not for the middle at 2.
        const float goal =
            Clamp(ViewX(), std::min(leftmostView + PAN_MARGIN, middle), std::max(rightmostView - PAN_MARGIN, middle));
        (driver.Device() == PointerDevice::Touch ? PanByFingers : PanByKeys)(driver, goal - ViewX());
        WaitForViewToRest(driver);
    }
}

void PutOnBelt(Driver& driver, GameObject& dish) {
    driver.Drag(dish, Target::InWorld(WithY(dish.Position(), 0)));
}

bool IsOnBelt(const GameObject& dish) {
    // The belt can hold empty references, hence the null check. Dishes are the same only if they
    // are the same object.
    const auto isIt = [&dish](const Component* rider) { return rider && &rider->Object() == &dish; };
    const ConveyorBelt& belt = *ConveyorBelt::Instance();
    return std::ranges::any_of(belt.Plates(), isIt) || std::ranges::any_of(belt.Cups(), isIt);
}

}  // namespace playtest
