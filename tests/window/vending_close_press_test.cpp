#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "common/frontend/localization/stored_language.h"
#include "driver/driver.h"
#include "driver/eventually.h"
#include "driver/window_pixels.h"
#include "engine/base/temporary_folder.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/search.h"
#include "engine/ui/event_system.h"
#include "players/vending/errands.h"
#include "scenes/vending/vending.h"
#include "vending/core/districts/area_controller.h"
#include "vending/logistics/input_controller.h"
#include "vending/machines/machine_model.h"
#include "vending/machines/ownership/machine_ownership_model.h"
#include "vending/machines/ownership/machine_unlock_controller.h"
#include "vending/minigames/mini_game_controller.h"
#include "vending/ui/machine_panels/machine_info_controller.h"

namespace game::vending {
namespace {

using namespace engine;
using namespace playtest::vending;
using playtest::X11WindowOf;

/// Real time for the X server to bring a press that it was sent: long enough never to matter.
constexpr auto EVENT_GUARD = playtest::LONGEST_WAIT;

MachineBaseModel& StreetMachine(std::size_t index) {
    return *AreaController::Instance()->FindArea(AreaType::SalarymanCentral)->allMachines.at(index);
}

/// The machine that a press at this point of the screen would reach once the window and its shade are gone.
const MachineBaseModel* MachineAt(Vec2 screenPoint) {
    for (const Collider* hit : Physics::OverlapPointAll(Vec2(Camera::Main()->ScreenToWorld(screenPoint)),
                                                        InputController::Instance()->machineLayerMask)) {
        if (const auto* machine = hit->GetComponent<MachineBaseModel>()) return machine;
    }
    return nullptr;
}

/// A point of the control, which a press would reach, with the machine standing behind it.
std::optional<Vec2> PointOnOver(const std::string& control, const MachineBaseModel& machine) {
    constexpr int REACH = 40, PITCH = 4;  ///< Pixels of the screen, around the control's middle.
    const Vec2 middle = playtest::Target(control).Find().value();
    const GameObject& button = *GameObject::Find(control);
    for (int dy = -REACH; dy <= REACH; dy += PITCH) {
        for (int dx = -REACH; dx <= REACH; dx += PITCH) {
            const Vec2 point = middle + Vec2(dx, dy);
            const std::vector<PointerHit> hits = EventSystem::RaycastAll(point);
            if (hits.empty() || !hits.front().object->IsWithin(button)) continue;
            if (MachineAt(point) == &machine) return point;
        }
    }
    return std::nullopt;
}

/// Which of the screens that a machine's click opens cover the street.
std::string Showing() {
    if (MiniGameController::Instance()->IsMiniGameActive()) return "the Collect window";
    if (MachineUnlockController::Instance()->IsPanelOpen()) return "the purchase screen";
    if (MachineInfoController::Instance()->IsPanelOpen()) return "a machine's menu";
    return "the street";
}

/// How a player's press reaches the window: as xdotool sends it, through the X server, in real time.
struct Press {
    const char* name;
    const char* buttons;  ///< xdotool's commands, once the pointer is on the point.
};

const Press PRESSES[] = {
    {"Click", "click 1"},
    {"HeldAMoment", "mousedown 1 sleep 0.3 mouseup 1"},
    // A double click: its second press lands while the closed window still fades out.
    {"Twice", "click --repeat 2 --delay 100 1"},
};

const Vec2 WINDOW_SIZES[] = {{1088, 612}, {1280, 720}};

/// The vending game in a real window, with a machine of the street rented and installed, and takings in it.
class RealWindowPress : public testing::TestWithParam<std::tuple<Press, Vec2>> {
protected:
    void SetUp() override {
        engine.emplace(
            EngineOptions{.title = "Real window", .dataFolder = folder.Path(), .seed = 1, .headless = false});
        Screen::SetWindowSize(std::get<Vec2>(GetParam()));
        play.emplace(*engine);
        StoreLanguage("en");
        StartVending({});
        play->Wait(0.5f);
        Travel(*play, AreaType::SalarymanCentral);
        ClickMachine(*play, StreetMachine(0));
        Choose(*play, "Buy forever");
        Choose(*play, "MachineUnlockPanel/Sheet/Confirm");
        StreetMachine(0).OwnershipModel().OnMinigameCompleted({});
        StreetMachine(0).StorageModel().AddMoney(12.5f);
        play->Wait(0.5f);
    }

    /// Sends the press to the window through the X server, and lets the game run on, in real time, until it has taken
    /// the press and its release, and a moment after.
    void PressLikeAPerson(Vec2 screenPoint, const Press& press) {
        const Vec2 point = Screen::FrameToWindow(screenPoint);
        const std::string command = Format(
            "xdotool mousemove --window {0} {1} {2} sleep 0.2 mousemove --window {0} {3} {4} sleep 0.5 {5} "
            "sleep 0.5 && touch {6}",
            X11WindowOf(Screen::Get().SdlWindow()), RoundToInt(point.x) - 9, RoundToInt(point.y) + 4,
            RoundToInt(point.x), RoundToInt(point.y), press.buttons, sent.string());
        std::thread sender([command] { std::system(command.c_str()); });
        const auto giveUp = std::chrono::steady_clock::now() + EVENT_GUARD;
        while (!std::filesystem::exists(sent) && std::chrono::steady_clock::now() < giveUp) {
            play->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        sender.join();
        ASSERT_TRUE(std::filesystem::exists(sent)) << "xdotool did not finish";
        play->Step(30);
    }

    TemporaryFolder folder;
    std::filesystem::path sent = std::filesystem::path(folder.Path()) / "sent";
    std::optional<Engine> engine;
    std::optional<playtest::Driver> play;
};

TEST_P(RealWindowPress, TheCollectWindowsCloseOverAForRentBoardClosesOnlyTheWindow) {
    // The view a little to the right, so that the third machine stands behind the window's close.
    play->Hold(Key::D, 0.1f);
    ClickMachine(*play, StreetMachine(0));
    Choose(*play, "Collect");
    ASSERT_EQ(Showing(), "the Collect window");
    const std::optional<Vec2> close = PointOnOver("CloseMiniGame", StreetMachine(2));
    ASSERT_TRUE(close) << "The third board stands behind no part of the close";

    PressLikeAPerson(*close, std::get<Press>(GetParam()));
    EXPECT_EQ(Showing(), "the street");
}

std::string CaseName(const testing::TestParamInfo<RealWindowPress::ParamType>& info) {
    const Vec2 size = std::get<Vec2>(info.param);
    return Format("{0}_{1}x{2}", std::get<Press>(info.param).name, RoundToInt(size.x), RoundToInt(size.y));
}

INSTANTIATE_TEST_SUITE_P(, RealWindowPress,
                         testing::Combine(testing::ValuesIn(PRESSES), testing::ValuesIn(WINDOW_SIZES)), CaseName);

}  // namespace
}  // namespace game::vending
