/*
 * Holds the tables that tie each named action to its controls and to the interface method that
 * hears it. The constructors hand their table to ActionSet, which builds the map and subscribes
 * the callbacks. In a row, the inner braces define the action and the last item is the callback.
 * The accessors in the header find actions by name, so rows may change order, but a renamed row
 * needs the same change in its accessor.
 */
#include "restaurant/areas/controls/action_sets.h"

#include "restaurant/areas/controls/control_schemes.h"

namespace game {
namespace {

using enum InputAction::Kind;
using namespace control_schemes;

// Gives a name to the optional last field of a definition. Player's Move and Look and UI's Point
// and Click set it; the other rows keep the default.
constexpr bool CHECK_INITIAL_STATE = true;

// One direction control made from eight keys, used by Move in the player map and by Navigate in
// the UI map. With both maps enabled, W therefore drives both actions. The left and right arrows
// also serve SpeedDown and SpeedUp, together with Shift.
InputBinding DirectionKeys() {
    // The lists stand for up, down, left and right in that order, so swapping two would turn the
    // movement around. The scheme is set on the whole group, not on single keys.
    return InputBinding::Directions({"<Keyboard>/w", "<Keyboard>/upArrow"}, {"<Keyboard>/s", "<Keyboard>/downArrow"},
                                    {"<Keyboard>/a", "<Keyboard>/leftArrow"}, {"<Keyboard>/d", "<Keyboard>/rightArrow"})
        .In({KEYBOARD_MOUSE});
}

// Names must match the accessors exactly: "Reverse Rotate" has a space and "ResetRotation" has
// none. A binding written as a bare string, such as Backspace for Demolish or R for ResetRotation,
// is given no scheme here, unlike those that go through In.
std::vector<PlayerActions::Entry> PlayerEntries() {
    using Receiver = IPlayerActions;
    return {
        {{"Move",
          Value,
          {InputBinding("<Gamepad>/leftStick").In({GAMEPAD}), DirectionKeys(),
           InputBinding("<XRController>/{Primary2DAxis}").In({XR}), InputBinding("<Joystick>/stick").In({JOYSTICK})},
          CHECK_INITIAL_STATE},
         &Receiver::OnMove},
        {{"Look",
          Value,
          {InputBinding("<Gamepad>/rightStick").In({GAMEPAD}),
           InputBinding("<Pointer>/delta").In({KEYBOARD_MOUSE, TOUCH}),
           InputBinding("<Joystick>/{Hatswitch}").In({JOYSTICK})},
          CHECK_INITIAL_STATE},
         &Receiver::OnLook},
        {{"Fire",
          Button,
          {InputBinding("<Gamepad>/rightTrigger").In({GAMEPAD}),
           InputBinding("<Mouse>/leftButton").In({KEYBOARD_MOUSE}),
           InputBinding("<Touchscreen>/primaryTouch/tap").In({TOUCH}),
           InputBinding("<Joystick>/trigger").In({JOYSTICK}), InputBinding("<XRController>/{PrimaryAction}").In({XR})}},
         &Receiver::OnFire},
        {{"Demolish",
          Button,
          {InputBinding("<Keyboard>/delete").In({KEYBOARD_MOUSE}), "<Gamepad>/leftStickPress", "<Keyboard>/backspace"}},
         &Receiver::OnDemolish},
        {{"Rotate", Button, {InputBinding("<Keyboard>/e").In({KEYBOARD_MOUSE}), "<Gamepad>/buttonNorth"}},
         &Receiver::OnRotate},
        {{"Reverse Rotate", Button, {InputBinding("<Keyboard>/q").In({KEYBOARD_MOUSE})}}, &Receiver::OnReverseRotate},
        {{"ResetRotation", Button, {"<Keyboard>/r"}}, &Receiver::OnResetRotation},
    };
}

// Several controls serve more than one row, so one press can reach more than one callback. Tab is
// bound to ShowConnections and TabRight, the left shoulder to BuildingPanel and TabLeft, and the
// right shoulder to TunnelPanel and TabRight. The left mouse button is Click here and Fire in the
// player map. The table doesn't rank them, so the receivers have to decide which one applies at
// the moment.
std::vector<UIActions::Entry> UIEntries() {
    using Receiver = IUIActions;
    return {
        {{"Navigate",
          PassThrough,
          {InputBinding::Directions({"<Gamepad>/leftStick/up", "<Gamepad>/rightStick/up"},
                                    {"<Gamepad>/leftStick/down", "<Gamepad>/rightStick/down"},
                                    {"<Gamepad>/leftStick/left", "<Gamepad>/rightStick/left"},
                                    {"<Gamepad>/leftStick/right", "<Gamepad>/rightStick/right"})
               .In({GAMEPAD}),
           InputBinding("<Gamepad>/dpad").In({GAMEPAD}),
           InputBinding::Directions({"<Joystick>/stick/up"}, {"<Joystick>/stick/down"}, {"<Joystick>/stick/left"},
                                    {"<Joystick>/stick/right"})
               .In({JOYSTICK}),
           DirectionKeys()}},
         &Receiver::OnNavigate},
        {{"Submit", Button, {InputBinding("*/{Submit}").In({KEYBOARD_MOUSE, GAMEPAD, TOUCH, JOYSTICK, XR})}},
         &Receiver::OnSubmit},
        {{"Cancel", Button, {InputBinding("*/{Cancel}").In({KEYBOARD_MOUSE, GAMEPAD, TOUCH, JOYSTICK, XR})}},
         &Receiver::OnCancel},
        {{"Point",
          PassThrough,
          {InputBinding("<Mouse>/position").In({KEYBOARD_MOUSE}), InputBinding("<Pen>/position").In({KEYBOARD_MOUSE}),
           InputBinding("<Touchscreen>/touch*/position").In({TOUCH}), "<VirtualMouse>/position"},
          CHECK_INITIAL_STATE},
         &Receiver::OnPoint},
        {{"Click",
          PassThrough,
          {InputBinding("<Mouse>/leftButton").In({KEYBOARD_MOUSE}), InputBinding("<Pen>/tip").In({KEYBOARD_MOUSE}),
           InputBinding("<Touchscreen>/touch*/press").In({TOUCH}), InputBinding("<XRController>/trigger").In({XR}),
           "<VirtualMouse>/leftButton"},
          CHECK_INITIAL_STATE},
         &Receiver::OnClick},
        {{"ScrollWheel", PassThrough, {InputBinding("<Mouse>/scroll").In({KEYBOARD_MOUSE})}}, &Receiver::OnScrollWheel},
        {{"MiddleClick", PassThrough, {InputBinding("<Mouse>/middleButton").In({KEYBOARD_MOUSE})}},
         &Receiver::OnMiddleClick},
        {{"RightClick", PassThrough, {InputBinding("<Mouse>/rightButton").In({KEYBOARD_MOUSE})}},
         &Receiver::OnRightClick},
        {{"TrackedDevicePosition", PassThrough, {InputBinding("<XRController>/devicePosition").In({XR})}},
         &Receiver::OnTrackedDevicePosition},
        {{"TrackedDeviceOrientation", PassThrough, {InputBinding("<XRController>/deviceRotation").In({XR})}},
         &Receiver::OnTrackedDeviceOrientation},
        {{"Start", Button, {"<Keyboard>/space", "<XInputController>/buttonNorth", "<DualShockGamepad>/buttonNorth"}},
         &Receiver::OnStart},
        {{"ShowConnections", Button, {"<Keyboard>/tab"}}, &Receiver::OnShowConnections},
        {{"MainPanel", Button, {"<Keyboard>/p", "<Gamepad>/start"}}, &Receiver::OnMainPanel},
        {{"BuildingPanel", Button, {"<Keyboard>/b", "<Gamepad>/leftShoulder"}}, &Receiver::OnBuildingPanel},
        {{"TunnelPanel", Button, {"<Keyboard>/t", "<Gamepad>/rightShoulder"}}, &Receiver::OnTunnelPanel},
        {{"Test", Button, {InputBinding::WithModifier({"<Keyboard>/leftMeta", "<Keyboard>/shift"}, "<Keyboard>/0")}},
         &Receiver::OnTest},
        {{"SpeedUp", Button, {InputBinding::WithModifier({"<Keyboard>/shift"}, "<Keyboard>/rightArrow")}},
         &Receiver::OnSpeedUp},
        {{"SpeedDown", Button, {InputBinding::WithModifier({"<Keyboard>/shift"}, "<Keyboard>/leftArrow")}},
         &Receiver::OnSpeedDown},
        {{"SpeedZero", Button, {InputBinding::WithModifier({"<Keyboard>/shift"}, "<Keyboard>/0")}},
         &Receiver::OnSpeedZero},
        {{"TabLeft", Button, {"<Gamepad>/leftShoulder"}}, &Receiver::OnTabLeft},
        {{"TabRight", Button, {"<Keyboard>/tab", "<Gamepad>/rightShoulder"}}, &Receiver::OnTabRight},
        {{"Scroll", PassThrough, {"<VirtualMouse>/scroll"}}, &Receiver::OnScroll},
        {{"DemolishMode", Button, {"<Keyboard>/g"}}, &Receiver::OnDemolishMode},
        {{"ResearchPanel", Button, {"<Keyboard>/u"}}, &Receiver::OnResearchPanel},
        {{"SpaceshipPanel", Button, {"<Keyboard>/y"}}, &Receiver::OnSpaceshipPanel},
        {{"HideUI", Button, {"<Keyboard>/h"}}, &Receiver::OnHideUI},
    };
}

// Left and right on the d-pad are also part of the whole d-pad that UI's Navigate listens to.
// Click shares its name with a UI action, so PlayerControls::FindAction needs "Gamepad/Click" to
// reach this one.
std::vector<GamepadActions::Entry> GamepadEntries() {
    using Receiver = IGamepadActions;
    return {
        {{"Click", Button, {"<Gamepad>/buttonSouth"}}, &Receiver::OnClick},
        {{"NavigationLeft", Button, {"<Gamepad>/dpad/left"}}, &Receiver::OnNavigationLeft},
        {{"NavigationRight", Button, {"<Gamepad>/dpad/right"}}, &Receiver::OnNavigationRight},
    };
}

}  // namespace

// The string is the map's name and also the prefix that PlayerControls::FindAction accepts, as in
// "Player/Move".
PlayerActions::PlayerActions() : ActionSet("Player", PlayerEntries()) {}

UIActions::UIActions() : ActionSet("UI", UIEntries()) {}

GamepadActions::GamepadActions() : ActionSet("Gamepad", GamepadEntries()) {}

}  // namespace game
