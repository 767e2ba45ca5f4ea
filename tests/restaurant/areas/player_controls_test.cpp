/*
 * Feeds key chords and pad taps to the player controls and checks which UI actions start and how
 * often a gamepad receiver is called. Input is queued with Push and handled when Step runs. The
 * fixture notes the name of a UI action as it starts, and StartedBy hands that list over and
 * empties it, so one chord leaves nothing behind for the next.
 */
#include "restaurant/areas/controls/player_controls.h"

#include "engine/input/input_state.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlayerControlsTest : public EngineTest {
protected:
    PlayerControlsTest() {
        for (InputAction& action : controls.UI().Get().Actions()) {
            action.started.Subscribe([this, &action] { started.push_back(action.Name()); });
        }
        controls.Enable();
    }

    std::vector<std::string> StartedBy(std::initializer_list<Key> chord) {
        for (const bool down : {true, false}) {
            // The whole chord goes down before one Step and comes up before the next, so its keys
            // are held together.
            for (const Key key : chord) InputState::Get().Push(device::KeyChanged{key, down});
            Step();
        }
        return std::exchange(started, {});
    }

    void TapSouth() {
        for (const bool down : {true, false}) InputState::Get().Push(device::PadButtonChanged{PadButton::South, down});
        Step();
    }

    PlayerControls controls;
    std::vector<std::string> started;
};

class ClickCounter : public Component, public IGamepadActions {
public:
    void OnClick(const InputAction::CallbackContext&) override { ++phasesHeard; }
    void OnNavigationLeft(const InputAction::CallbackContext&) override {}
    void OnNavigationRight(const InputAction::CallbackContext&) override {}

    int phasesHeard = 0;
};

TEST_F(PlayerControlsTest, ChordsStartEveryActionTheyMatch) {
    // Disabling a separate instance must leave the fixture's own controls enabled, or the chords
    // below would start nothing.
    PlayerControls().Disable();
    EXPECT_THAT(StartedBy({Key::Digit0}), IsEmpty());
    EXPECT_THAT(StartedBy({Key::RightShift, Key::Digit0}), ElementsAre("Test", "SpeedZero"));
    EXPECT_THAT(StartedBy({Key::LeftMeta, Key::Digit0}), ElementsAre("Test"));
    EXPECT_THAT(StartedBy({Key::Tab}), ElementsAre("ShowConnections", "TabRight"));

    // Under this mask Tab, which has just started two actions, starts none.
    controls.SetBindingMask(PlayerControls::KeyboardMouseScheme().name);
    EXPECT_THAT(StartedBy({Key::Tab, Key::Enter}), ElementsAre("Submit"));
}

TEST_F(PlayerControlsTest, AReceiverAddedTwiceHearsEachPhaseOnce) {
    auto& counter = Spawn<ClickCounter>();
    controls.Gamepad().AddCallbacks(&counter);
    controls.Gamepad().AddCallbacks(&counter);
    TapSouth();
    controls.Gamepad().RemoveCallbacks(&counter);
    TapSouth();
    // The first tap gives three calls. A double registration would make six, and a receiver still
    // registered after one removal would hear the second tap too.
    EXPECT_EQ(counter.phasesHeard, 3);
}

}  // namespace
}  // namespace game
