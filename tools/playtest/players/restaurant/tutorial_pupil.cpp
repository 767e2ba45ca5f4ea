#include "players/restaurant/tutorial_pupil.h"

#include "areas/area_navigation_button_ui.h"
#include "areas/cameras/camera_drag_controller.h"
#include "areas/curtain_controller.h"
#include "areas/sushi_area_controller.h"
#include "customers/customer.h"
#include "day/money/money_drop.h"
#include "dishwashing/dirty_dish_stack.h"
#include "dishwashing/tables/table_dirt.h"
#include "kitchen/kitchen_manager.h"
#include "kitchen/mat/assembled_sushi.h"
#include "kitchen/mat/server_plate.h"
#include "kitchen/plates/serving_plate.h"
#include "kitchen/plates/serving_plate_spawner.h"
#include "kitchen/records/catalogue.h"
#include "players/restaurant/extras.h"
#include "tutorial/highlights/tutorial_targets.h"
#include "tutorial/tutorial_manager.h"

namespace playtest {
namespace {

using namespace game;

constexpr float A_MOMENT = 0.25f;
constexpr int RICE_SLOT = 4;
constexpr int SALMON_SLOT = 1;

void PutOnBelt(Driver& driver, GameObject& dish) {
    driver.Drag(dish, Target::InWorld(WithY(dish.Position(), 0)));
}

void LookAround(Driver& driver) {
    const CameraDragController& camera = *CameraDragController::Instance();
    driver.Hold(camera.IsAtLeftEdge() ? Key::D : Key::A, 2.5f);
}

/// Until the rice is on the screen, and with it the mat and the plates.
void PanToTheMat(Driver& driver) {
    constexpr float MIDDLE = -39.5f;
    const auto offset = [] { return SushiAreaController::Instance()->CameraTarget()->Position().x - MIDDLE; };
    for (int tries = 0; std::abs(offset()) > 1.2f && tries < 8; ++tries) {
        driver.Hold(offset() > 0 ? Key::A : Key::D,
                    std::abs(offset()) / CameraDragController::Instance()->kitchenKeyboardSpeed - 0.07f);
        driver.Wait(0.4f);
    }
}

void MakeSalmonNigiri(Driver& driver) {
    ServerPlate& mat = *KitchenManager::Mat();
    if (!mat.GetIngredientDataList().empty()) driver.Click("Clean Button");
    for (const auto& [name, slot] : {std::pair("Rice", RICE_SLOT), std::pair("Salmon", SALMON_SLOT)}) {
        if (KitchenManager::InHand() != Catalogue::Shipped().FindIngredient(name))
            driver.Click(Format("{0} Station", name));
        driver.Click(Target::InWorld(mat.Grid().SlotPosition(slot)));
    }
    driver.Click("Sushi Assembler Button");
    driver.Wait(1);
}

void PlateAndSend(Driver& driver) {
    const auto isReady = [](const ServingPlate& plate) {
        return plate.HasProducts() && Target(plate).Find() && plate.Position().y < -2;
    };
    if (ServingPlate* plate = FindFirstWhere<ServingPlate>(isReady)) return PutOnBelt(driver, plate->Object());

    auto* sushi = FindFirstWhere<AssembledSushi>(
        [](const AssembledSushi& made) { return !made.Object().GetComponentInParent<ServingPlate>(); });
    if (!sushi) return MakeSalmonNigiri(driver);
    driver.Drag(*sushi, *ServingPlateSpawner::GetSpawnerByTier(PlateTier::Green)->TopPlate());
}

void ClearTheSeat(Driver& driver) {
    if (const auto* money = FindFirst<MoneyDrop>(); money && Target(*money).Find()) driver.Click(*money);
    const auto dishes = tutorial_targets::DirtyItemsAtSeats();
    if (!dishes.empty()) PutOnBelt(driver, *dishes.front());
    driver.Wait(0.5f);
}

void WipeTheSeat(Driver& driver) {
    const auto* stain = FindFirst<TableDirt>();
    if (!stain) return;
    const Vec2 middle(stain->Position());
    driver.Press("TableCloth");
    for (const float side : {2.5f, -2.5f, 2.5f, -2.5f}) driver.Move(Target::InWorld(middle + Vec2(side, 0)), A_MOMENT);
    driver.Release();
}

void Act(Driver& driver, TutorialCompletion action) {
    using enum TutorialCompletion;
    switch (action) {
        case RingBell: return driver.Click("Bell");
        case ServeTea:
        case ServeSoySauce:
        case ServeWasabi:
            if (Customer* guest = FindFirst<Customer>()) WorkOnExtra(driver, *guest);
            return;
        case CameraExplore: return LookAround(driver);
        case AssembleSushi: return PanToTheMat(driver), MakeSalmonNigiri(driver);
        case PlateAndDeliver: return PanToTheMat(driver), PlateAndSend(driver);
        case PlaceDirtyOnConveyor: return ClearTheSeat(driver);
        case StartNewDay: return WipeTheSeat(driver);
        case StartDishwashing:
            return driver.Click(DirtyDishStack::Instance()->HasDishes() ? "DirtyDishStack" : "DirtyCupStack");
        default: return;
    }
}

}  // namespace

bool FollowTutorial(Driver& driver) {
    const TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->tutorialEnabled) return false;

    if (CurtainController::Instance()->IsTransitioning()) {
        // Nothing can be pressed.
    } else if (tutorial->IsBlocking()) {
        driver.Wait(0.5f);
        driver.Click("TutorialOK");
    } else if (tutorial->IsWaitingForAction()) {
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

}  // namespace playtest
