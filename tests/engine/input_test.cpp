/*
 * Feeds made-up mouse, finger, key and pad events to the engine and checks what Input and the
 * input actions report in the frames that follow. Pushed events wait in InputState until a step
 * runs a frame, so a test sees nothing of them before that step. Buttons and keys stay down from
 * frame to frame until an event or the loss of the pad lets them go. Listen and Heard turn an
 * action's callbacks into a list of words that a test takes and empties.
 */
#include "engine/input/input.h"

#include "engine/input/input_action.h"
#include "engine/input/input_state.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using namespace device;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = InputAction::Kind;
using Phase = FingerChanged::Phase;

class InputTest : public EngineTest {
protected:
    /// One frame in which these happened.
    void Frame(std::initializer_list<device::Event> events) {
        for (const device::Event& event : events) InputState::Get().Push(event);
        Step();
    }

    // Both handlers write to the fixture's one list without naming the action, so listening to two
    // actions in one test would mix them up.
    void Listen(InputAction& action) {
        action.started.Subscribe([this] { heard.push_back("started"); });
        action.canceled.Subscribe([this] { heard.push_back("canceled"); });
    }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

TEST_F(InputTest, APressAndReleaseWithinOneFrameBothHoldForThatFrameOnly) {
    Frame({MouseButtonChanged{PointerButton::Primary, true}, MouseButtonChanged{PointerButton::Primary, false}});
    EXPECT_TRUE(Input::Pressed() && Input::Released() && !Input::Held());
    Step();
    EXPECT_FALSE(Input::Pressed() || Input::Released());
}

TEST_F(InputTest, AutoRepeatTypesButDoesNotPress) {
    Frame({KeyChanged{Key::Backspace, true}});
    // A second down with no up between them is what auto-repeat looks like: it types again, but
    // the key was already held, so it is no press.
    Frame({KeyChanged{Key::Backspace, true}});
    EXPECT_TRUE(Input::Typed(Key::Backspace));
    EXPECT_FALSE(Input::Pressed(Key::Backspace));
}

TEST_F(InputTest, ThePointerArrivesAFrameBeforeAFingerPressesAndStaysAfterItLifts) {
    Frame({FingerChanged{7, Phase::Down, {100, 200}}, FingerChanged{8, Phase::Down, {900, 900}}});
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 200));
    EXPECT_FALSE(Input::Held());

    Step();
    EXPECT_TRUE(Input::Pressed() && Input::Pressed(PointerButton::Secondary));
    EXPECT_EQ(Input::TouchCount(), 2);

    // The first finger drives the pointer and the second acts as the secondary button. The pointer
    // stays at (150, 200), where the first one lifted, and does not jump to the other at (800,
    // 800).
    Frame({FingerChanged{7, Phase::Up, {150, 200}}, FingerChanged{8, Phase::Moved, {800, 800}}});
    EXPECT_TRUE(Input::Released() && Input::Held(PointerButton::Secondary));
    EXPECT_EQ(Input::PointerPosition(), Vec2(150, 200));
}

TEST_F(InputTest, TheDeviceUsedLastDrivesThePointer) {
    const std::pair<std::vector<device::Event>, PointerDevice> cases[] = {
        {{MouseMoved{{10, 10}}}, PointerDevice::Mouse},
        {{FingerChanged{1, Phase::Down, {20, 20}}}, PointerDevice::Touch},
        {{FingerChanged{1, Phase::Up, {20, 20}}}, PointerDevice::Touch},
        {{PadAxisMoved{PadAxis::LeftX, 1}}, PointerDevice::Gamepad},
        {{PadAxisMoved{PadAxis::LeftX, 0}, MouseButtonChanged{PointerButton::Primary, true}}, PointerDevice::Mouse},
        {{PadButtonChanged{PadButton::South, true}}, PointerDevice::Gamepad},
        {{KeyChanged{Key::Space, true}, PadAxisMoved{PadAxis::RightX, 1}}, PointerDevice::Gamepad},
    };
    for (const auto& [events, device] : cases) {
        for (const device::Event& event : events) InputState::Get().Push(event);
        // The cases share one session, each starting from the device the last one left. The second
        // frame is there for fingers, whose press comes a frame after they touch.
        Step(2);
        EXPECT_EQ(Input::ActiveDevice(), device) << EnumName(device);
    }
}

TEST_F(InputTest, AGamepadSteersThePointerStandsInForKeysAndLetsGoWhenUnplugged) {
    // The 0.05 on the left stick must not move the pointer, since y is later compared exactly. Q
    // is held twice, by the keyboard and by the left shoulder button.
    Frame({PadAdded{}, PadAxisMoved{PadAxis::LeftX, 1}, PadAxisMoved{PadAxis::LeftY, 0.05f},
           PadAxisMoved{PadAxis::RightX, -1}, PadButtonChanged{PadButton::South, true}, KeyChanged{Key::Q, true},
           PadButtonChanged{PadButton::LeftShoulder, true}});
    RunFor(2);
    EXPECT_EQ(Input::PointerPosition(), Vec2(1920, 540));
    EXPECT_EQ(Input::Axis(InputAxis::Horizontal), -1);
    EXPECT_TRUE(Input::Held());

    Frame({PadRemoved{}});
    EXPECT_TRUE(Input::Released() && Input::Released(Key::A));
    EXPECT_TRUE(Input::Held(Key::Q)) << "the real key is still down";
    EXPECT_EQ(Input::GamepadCount(), 0);
}

TEST_F(InputTest, PadControlsStandInForThePointersSecondButtonAndKeys) {
    const std::pair<device::Event, std::function<bool()>> cases[] = {
        {PadButtonChanged{PadButton::West, true}, [] { return Input::Pressed(PointerButton::Secondary); }},
        {PadButtonChanged{PadButton::East, true}, [] { return Input::Pressed(Key::Escape); }},
        {PadButtonChanged{PadButton::LeftShoulder, true}, [] { return Input::Pressed(Key::Q); }},
        {PadButtonChanged{PadButton::RightShoulder, true}, [] { return Input::Pressed(Key::E); }},
        {PadAxisMoved{PadAxis::RightX, -1}, [] { return Input::Pressed(Key::A); }},
        {PadAxisMoved{PadAxis::RightX, 1}, [] { return Input::Pressed(Key::D); }},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Nothing is let go between cases, so each needs a control or direction not yet in use.
        // The last two swing one stick from -1 to 1, which presses D.
        Frame({cases[i].first});
        EXPECT_TRUE(cases[i].second()) << "case " << i;
    }
}

TEST_F(InputTest, SouthEitherClicksOrSubmits) {
    // South is released in the same frame so that the next one is a fresh press. Once the D-pad
    // has been used, that press submits instead of clicking.
    Frame({PadButtonChanged{PadButton::South, true}, PadButtonChanged{PadButton::South, false}});
    EXPECT_TRUE(Input::Pressed() && !Input::SubmitPressed());
    Frame({PadButtonChanged{PadButton::DpadDown, true}, PadButtonChanged{PadButton::South, true}});
    EXPECT_TRUE(!Input::Pressed() && Input::SubmitPressed());
}

TEST_F(InputTest, AButtonActionHearsATapWithinAFrameAndIsCancelledWithItsMap) {
    InputActionMap map("Map", {{"Jump", Kind::Button, {"<XRController>/trigger", "<Keyboard>/space"}}});
    Listen(map["Jump"]);
    map.Enable();

    Frame({KeyChanged{Key::Space, true}, KeyChanged{Key::Space, false}});
    EXPECT_THAT(Heard(), ElementsAre("started", "canceled"));
    Frame({KeyChanged{Key::Space, true}});
    Step(3);
    EXPECT_THAT(Heard(), ElementsAre("started"));
    // Disabling cancels at once, with no frame in between.
    map.Disable();
    EXPECT_THAT(Heard(), ElementsAre("canceled"));
}

TEST_F(InputTest, AMapEnabledByAPressDoesNotGetThatPress) {
    InputActionMap game("Game", {{"Pause", Kind::Button, {"*/{Cancel}"}}});
    InputActionMap menu("Menu", {{"Resume", Kind::Button, {"*/{Cancel}"}}});
    // The menu is enabled while Escape's press is still being handed out. Resume must hear neither
    // that press nor its release, but does hear the next one.
    game["Pause"].started.Subscribe([&menu] { menu.Enable(); });
    Listen(menu["Resume"]);
    game.Enable();

    Frame({KeyChanged{Key::Escape, true}});
    Frame({KeyChanged{Key::Escape, false}});
    EXPECT_THAT(Heard(), IsEmpty());
    Frame({PadButtonChanged{PadButton::East, true}});
    EXPECT_THAT(Heard(), ElementsAre("started"));
}

TEST_F(InputTest, AValueActionWithTheInitialCheckTakesKeysThatAreAlreadyHeld) {
    const auto wasd = InputBinding::Directions({"<Keyboard>/w"}, {"<Keyboard>/s"}, {"<Keyboard>/a"}, {"<Keyboard>/d"});
    InputActionMap map("Map", {{"Checked", Kind::Value, {wasd}, true}, {"Unchecked", Kind::Value, {wasd}}});
    Frame({KeyChanged{Key::W, true}, KeyChanged{Key::A, true}});
    map.Enable();
    Step();
    // W gives (0, 1) and A gives (-1, 0); their sum (-1, 1) is scaled to length 1, so each part
    // becomes 0.7071 in size.
    EXPECT_THAT(map["Checked"].Value(), IsNear(Vec2(-0.7071f, 0.7071f)));
    EXPECT_EQ(map["Unchecked"].Value(), Vec2());
}

}  // namespace
}  // namespace engine
