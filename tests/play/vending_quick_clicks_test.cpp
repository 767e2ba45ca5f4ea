#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "players/vending/errands.h"
#include "vending/core/districts/area_controller.h"
#include "vending/logistics/input_controller.h"
#include "vending/machines/machine_model.h"
#include "vending/machines/ownership/machine_ownership_model.h"
#include "vending/machines/ownership/machine_unlock_controller.h"
#include "vending/machines/upgrades/machine_upgrade_controller.h"
#include "vending/minigames/mini_game_controller.h"
#include "vending/ui/machine_panels/machine_info_controller.h"
#include "vending_play.h"

namespace game::vending {
namespace {

using namespace playtest::vending;

/// A screen over the street, how the player brings it up, and the button of it that a quick click takes.
struct Covering {
    const char* name;
    void (*open)(playtest::Driver& play);
    const char* button;
    const char* leaves;  ///< What shows once the button has done its work.
};

/// Counted from the left of the street.
MachineBaseModel& StreetMachine(std::size_t index) {
    return *AreaController::Instance()->FindArea(AreaType::SalarymanCentral)->allMachines.at(index);
}

/// The rented machine, as if its crate had been opened with the wrench.
void Install(playtest::Driver& play) {
    StreetMachine(0).OwnershipModel().OnMinigameCompleted({});
    play.Wait(0.5f);
}

/// Which of the screens that a machine's click opens cover the street.
std::string Showing() {
    std::vector<std::string> shown;
    if (MiniGameController::Instance()->IsMiniGameActive()) shown.emplace_back("a mini-game");
    if (MachineInfoController::Instance()->IsPanelOpen()) shown.emplace_back("a machine's menu");
    if (MachineUnlockController::Instance()->IsPanelOpen()) shown.emplace_back("the purchase screen");
    if (MachineUpgradeController::Instance()->IsPanelOpen()) shown.emplace_back("the upgrades");
    return shown.empty() ? "the street" : Join(shown, " and ");
}

/// The machine that a press at this point of the screen would reach if nothing covered it.
const MachineBaseModel* MachineAt(Vec2 screenPoint) {
    const Vec2 point(Camera::Main()->ScreenToWorld(screenPoint));
    const Collider* hit = Physics::OverlapPoint(point, InputController::Instance()->machineLayerMask);
    return hit ? hit->GetComponent<MachineBaseModel>() : nullptr;
}

const Covering COVERINGS[] = {
    {"TheMiniGamesClose", [](auto& play) { ClickMachine(play, StreetMachine(0)); }, "CloseMiniGame", "the street"},
    {"ThePurchaseScreensClose",
     [](auto& play) {
         // The view a little to the right, so that the third machine stands behind the screen's close.
         play.Hold(Key::D, 0.1f);
         ClickMachine(play, StreetMachine(1));
     },
     "MachineUnlockPanel/Sheet/Close", "the street"},
    {"AMenusButton",
     [](auto& play) {
         Install(play);
         ClickMachine(play, StreetMachine(0));
     },
     "Main/Upgrade", "the upgrades"},
};

/// A fast click, whose press and release land in one frame, on a screen over a street whose first machine has just
/// been bought and is still in its crate.
class QuickClicks : public VendingPlay, public testing::WithParamInterface<std::tuple<Covering, PointerDevice>> {
protected:
    void SetUp() override {
        Launch({}, "en", std::get<PointerDevice>(GetParam()));
        Travel(*play, STREET);
        ClickMachine(*play, Machine());
        Choose(*play, "Buy forever");
        Choose(*play, "MachineUnlockPanel/Sheet/Confirm");
    }
};

TEST_P(QuickClicks, TakeOnlyTheButtonAndNothingBehindIt) {
    const Covering& covering = std::get<Covering>(GetParam());
    covering.open(*play);
    play->WaitFor(covering.button);
    play->QuickClick(covering.button);
    const Vec2 pressed = Input::PointerPosition();
    play->Wait(0.6f);
    EXPECT_EQ(Showing(), covering.leaves);
    // Otherwise the case would prove nothing.
    EXPECT_NE(MachineAt(pressed), nullptr) << "No machine stands behind " << covering.button;
}

std::string CaseName(const testing::TestParamInfo<QuickClicks::ParamType>& info) {
    return Format("{0}_{1}", std::get<Covering>(info.param).name, std::get<PointerDevice>(info.param));
}

INSTANTIATE_TEST_SUITE_P(, QuickClicks, testing::Combine(testing::ValuesIn(COVERINGS), EveryDevice()), CaseName);

}  // namespace
}  // namespace game::vending
