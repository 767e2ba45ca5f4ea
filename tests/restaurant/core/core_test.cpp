/*
 * Checks the speed buttons, the boot component and the recording of plugged controllers. The first
 * two run in a play scene with a bare canvas, the last on the interface fixture. Results are read
 * from global state, such as the time scale, the screen, the target frame rate and the saved
 * preferences.
 */
#include "common/persistence/preferences/save.h"
#include "engine/application.h"
#include "engine/graphics/screen.h"
#include "restaurant/core/game_controllers.h"
#include "restaurant/core/game_speed_manager.h"
#include "restaurant/core/initilize.h"
#include "scenes/common/services.h"
#include "scenes/common/ui_kit.h"
#include "support/interface_test.h"
#include "support/play_test.h"

namespace game {
namespace {

/// The restaurant's boot and speed buttons, on their own.
class RestaurantCore : public PlayTest {
protected:
    Canvas& canvas = kit::AddCanvas("Canvas", 0);
};

TEST_F(RestaurantCore, EachSpeedButtonShowsOnlyItsOwnIndicator) {
    using Speeds = GameSpeedManager;
    auto& speeds = Spawn<Speeds>();
    const std::tuple<void (Speeds::*)(), Ref<GameObject>&, float> buttons[] = {
        {&Speeds::GameSpeedPause, speeds.GameSpeedPauseActive, 0},
        {&Speeds::GameSpeedFaster, speeds.GameSpeedFasterActive, 8},
        {&Speeds::GameSpeedFast, speeds.GameSpeedFastActive, 4},
        {&Speeds::GameSpeedPlay, speeds.GameSpeedPlayActive, 1}};
    // The tuple holds references, so this assignment fills the manager's own fields. It needs a
    // loop of its own, because the indicators must exist before the first press switches them.
    for (const auto& [press, indicator, scale] : buttons) indicator = GameObject::Create("Indicator");
    for (const auto& [press, indicator, scale] : buttons) {
        (speeds.*press)();
        EXPECT_EQ(Time::Scale(), scale);
        // The four indicators share one name, so Find can return the right one after each press
        // only if the other three are inactive.
        EXPECT_EQ(GameObject::Find("Indicator"), indicator.Get());
    }
}

TEST_F(RestaurantCore, ABootWithoutASettingsPanelComplainsAndStillAppliesThem) {
    // Must exist before Compose, or an error logged while the boot component is set up would be
    // missed.
    const LogCapture errors(LogLevel::Error);
    Compose([this] {
        AddPreferencesAndTranslator();
        auto& boot = Spawn<Initilize>();
        boot.ShowFPS = true;
        boot.fpsText = kit::AddValue(canvas, "Fps", "", kit::Center({200, 60}));
    });
    RunFor(1);
    EXPECT_TRUE(errors.Has("Settings为空!"));
    EXPECT_TRUE(Screen::IsFullScreen());
    EXPECT_EQ(Application::TargetFrameRate(), 144);
    EXPECT_TRUE(play->Shows("61")) << "the smoothed rate comes down to 60 from above, and is rounded up";
}

using Controllers = InterfaceTest;

TEST_F(Controllers, PluggingAControllerInOrOutIsRecordedAtTheNextCheck) {
    Spawn<Save>();
    Spawn<GameControllers>();
    Send(device::PadAdded{});
    // The default of -1 comes back, so the event alone has written nothing yet.
    EXPECT_EQ(Save::ReadInt(pref_keys::INPUT_MODE, -1), -1);
    // Long enough to include one check. The stored value is then 1 with a pad and 0 once it is
    // gone.
    RunFor(5.1f);
    EXPECT_EQ(Save::ReadInt(pref_keys::INPUT_MODE, -1), 1);
    Send(device::PadRemoved{});
    RunFor(5.1f);
    EXPECT_EQ(Save::ReadInt(pref_keys::INPUT_MODE, -1), 0);
}

}  // namespace
}  // namespace game
