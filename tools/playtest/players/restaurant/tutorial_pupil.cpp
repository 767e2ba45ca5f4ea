/*
 * Plays the tutorial through by the shortest way: it presses OK on a text that blocks, does the
 * action a lesson waits for, or follows a pulsing arrow, one of these per call. What to do is read
 * from the tutorial manager each time, and an action that is not finished is simply taken up again
 * by the next call. Going to a given step repeats such moves until its text is up.
 */
#include "players/restaurant/tutorial_pupil.h"

#include "players/restaurant/cooking.h"
#include "players/restaurant/evening.h"
#include "players/restaurant/extras.h"
#include "players/restaurant/getting_around.h"
#include "players/restaurant/seats.h"
#include "restaurant/areas/area_navigation_button_ui.h"
#include "restaurant/areas/cameras/camera_drag_controller.h"
#include "restaurant/areas/curtain_controller.h"
#include "restaurant/customers/customer.h"
#include "restaurant/dishwashing/dirty_dish_stack.h"
#include "restaurant/kitchen/mat/assembled_sushi.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/records/catalogue.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace playtest {
namespace {

using namespace game;

constexpr float A_MOMENT = 0.25f;

/// To the other edge, and lets go there, as a player does who sees the next lesson come up.
void LookAround(Driver& driver) {
    constexpr int MOST_TURNS = 20;
    const CameraDragController& camera = *CameraDragController::Instance();
    // Fixed before the first turn, since testing the edge anew would reverse the camera as soon as
    // it left the left edge. From anywhere but the left edge it goes left, so the next call,
    // starting there, goes right.
    const bool toTheRight = camera.IsAtLeftEdge();
    const auto hasArrived = [&] {
        return (toTheRight ? camera.IsAtRightEdge() : camera.IsAtLeftEdge()) ||
               TutorialManager::Instance()->ActiveCompletionType() != TutorialCompletion::CameraExplore;
    };
    // At most 20 holds of a quarter second, so five seconds of turning, even if the edge is never
    // reached.
    for (int turn = 0; turn < MOST_TURNS && !hasArrived(); ++turn) driver.Hold(toTheRight ? Key::D : Key::A, A_MOMENT);
}

void MakeSalmonNigiri(Driver& driver) {
    MakeSushi(driver, *Catalogue::Shipped().FindRecipe("Salmon Nigiri"));
}

// Looks for the furthest stage first: a filled plate goes to the belt, else loose sushi goes onto
// a plate, else new sushi is made. Each call does one stage, so the lesson takes several calls.
void PlateAndSend(Driver& driver) {
    const auto isReady = [](const ServingPlate& plate) { return plate.HasProducts() && plate.Position().y < -2; };
    if (ServingPlate* plate = FindFirstWhere<ServingPlate>(isReady)) {
        PanTo(driver, *plate);
        return PutOnBelt(driver, plate->Object());
    }

    // Sushi that already sits on a plate is left out, or it would be taken off again to be plated
    // anew.
    auto* sushi = FindFirstWhere<AssembledSushi>(
        [](const AssembledSushi& made) { return !made.Object().GetComponentInParent<ServingPlate>(); });
    if (!sushi) return MakeSalmonNigiri(driver);
    PutOnPlate(driver, *sushi, PlateTier::Green);
}

// Unlike a shift's counter work, this does not stop at the first success: one call takes money and
// one dirty dish. Further dishes wait for the next call.
void ClearTheSeat(Driver& driver) {
    CollectMoney(driver);
    SendDirtyDishAway(driver);
}

void Act(Driver& driver, TutorialCompletion action) {
    using enum TutorialCompletion;
    switch (action) {
        case RingBell: return driver.Click("Bell");
        case ServeTea:
        case ServeSoySauce:
        case ServeWasabi:
            // Without a guest nothing happens, and the lesson, still waiting, brings the next call
            // back here.
            if (Customer* guest = FindFirst<Customer>()) WorkOnExtra(driver, *guest);
            return;
        case CameraExplore: return LookAround(driver);
        case AssembleSushi: return MakeSalmonNigiri(driver);
        case PlateAndDeliver: return PlateAndSend(driver);
        case PlaceDirtyOnConveyor: return ClearTheSeat(driver);
        case StartNewDay: WipeStain(driver); return;
        case StartDishwashing:
            return driver.Click(DirtyDishStack::Instance()->HasDishes() ? "DirtyDishStack" : "DirtyCupStack");
        default: return;
    }
}

}  // namespace

bool FollowTutorial(Driver& driver) {
    const TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->tutorialEnabled) return false;

    // A moving curtain still counts as a move, so the caller gets true after a short wait and does
    // not take the tutorial for stuck.
    if (CurtainController::Instance()->IsTransitioning()) {
        // Nothing can be pressed.
    } else if (tutorial->IsBlocking()) {
        driver.Wait(0.5f);
        driver.Click("TutorialOK");
    } else if (tutorial->IsWaitingForAction() && !IsEvening()) {
        Act(driver, *tutorial->ActiveCompletionType());
    } else if (auto* arrow = FindFirstWhere<AreaNavigationButtonUI>(
                   [](auto& way) { return way.IsPulsing() && way.IsVisible(); })) {
        driver.Click(*arrow);
    } else {
        return false;
    }
    driver.Wait(A_MOMENT);
    return true;
}

void FollowTutorialTo(Driver& driver, int stepID) {
    constexpr int MOST_MOVES = 400;
    constexpr float TYPING_TIME = 4;
    if (!TutorialManager::Instance()) throw PlayError("there is no tutorial outside the game: start with --scene Game");
    const TutorialManager& tutorial = *TutorialManager::Instance();
    const auto isShown = [&] { return tutorial.IsBlocking() && tutorial.ActiveStep()->stepID == stepID; };
    // The step is looked for before each move, as FollowTutorial would press OK on the very text
    // that is to stay up.
    for (int move = 0; move < MOST_MOVES && !isShown(); ++move) {
        // Idle moves count too, so a tutorial that offers nothing to do fails after 400 of them,
        // or 200 seconds of waiting.
        if (!FollowTutorial(driver)) driver.Wait(0.5f);
    }
    if (!isShown()) throw PlayError(Format("the tutorial did not come to step {0}", stepID));
    driver.Wait(TYPING_TIME);
}

}  // namespace playtest
