/*
 * Declares, for each action map, an interface with a method per action and a set class with an
 * accessor per action. A component that wants all the events of a map implements the interface and
 * is added with AddCallbacks; one that wants a single action takes it from the accessor and
 * subscribes to a phase itself. The tables in the source file join the two, so a new action needs
 * a row there as well as a method and an accessor here.
 */
#pragma once

#include "restaurant/areas/controls/action_set.h"

namespace game {

// Every method is pure virtual, so a receiver implements them all, if only with empty bodies. Each
// is called for started, performed and canceled alike: an action that goes through all three calls
// its method three times.
class IPlayerActions {
public:
    virtual void OnMove(const InputAction::CallbackContext& context) = 0;
    virtual void OnLook(const InputAction::CallbackContext& context) = 0;
    virtual void OnFire(const InputAction::CallbackContext& context) = 0;
    virtual void OnDemolish(const InputAction::CallbackContext& context) = 0;
    virtual void OnRotate(const InputAction::CallbackContext& context) = 0;
    virtual void OnReverseRotate(const InputAction::CallbackContext& context) = 0;
    virtual void OnResetRotation(const InputAction::CallbackContext& context) = 0;

protected:
    // Protected and not virtual, so outside code can't delete a receiver through this interface.
    ~IPlayerActions() = default;
};

/// Moving, looking and building.
class PlayerActions : public ActionSet<IPlayerActions> {
public:
    PlayerActions();

    // Each accessor searches the map by name on every call, so the text must match the row in
    // PlayerEntries exactly.
    InputAction& Move() { return Get()["Move"]; }
    InputAction& Look() { return Get()["Look"]; }
    InputAction& Fire() { return Get()["Fire"]; }
    InputAction& Demolish() { return Get()["Demolish"]; }
    InputAction& Rotate() { return Get()["Rotate"]; }
    // The action's name has a space, though the method's has none.
    InputAction& ReverseRotate() { return Get()["Reverse Rotate"]; }
    InputAction& ResetRotation() { return Get()["ResetRotation"]; }
};

class IUIActions {
public:
    virtual void OnNavigate(const InputAction::CallbackContext& context) = 0;
    virtual void OnSubmit(const InputAction::CallbackContext& context) = 0;
    virtual void OnCancel(const InputAction::CallbackContext& context) = 0;
    virtual void OnPoint(const InputAction::CallbackContext& context) = 0;
    // Has the same signature as IGamepadActions::OnClick. A class that implements both interfaces
    // overrides both with one function, which then hears both actions.
    virtual void OnClick(const InputAction::CallbackContext& context) = 0;
    virtual void OnScrollWheel(const InputAction::CallbackContext& context) = 0;
    virtual void OnMiddleClick(const InputAction::CallbackContext& context) = 0;
    virtual void OnRightClick(const InputAction::CallbackContext& context) = 0;
    virtual void OnTrackedDevicePosition(const InputAction::CallbackContext& context) = 0;
    virtual void OnTrackedDeviceOrientation(const InputAction::CallbackContext& context) = 0;
    // Takes a context, so in a component it is an overload beside the plain OnStart(), not an
    // override of it.
    virtual void OnStart(const InputAction::CallbackContext& context) = 0;
    virtual void OnShowConnections(const InputAction::CallbackContext& context) = 0;
    virtual void OnMainPanel(const InputAction::CallbackContext& context) = 0;
    virtual void OnBuildingPanel(const InputAction::CallbackContext& context) = 0;
    virtual void OnTunnelPanel(const InputAction::CallbackContext& context) = 0;
    virtual void OnTest(const InputAction::CallbackContext& context) = 0;
    virtual void OnSpeedUp(const InputAction::CallbackContext& context) = 0;
    virtual void OnSpeedDown(const InputAction::CallbackContext& context) = 0;
    virtual void OnSpeedZero(const InputAction::CallbackContext& context) = 0;
    virtual void OnTabLeft(const InputAction::CallbackContext& context) = 0;
    virtual void OnTabRight(const InputAction::CallbackContext& context) = 0;
    virtual void OnScroll(const InputAction::CallbackContext& context) = 0;
    virtual void OnDemolishMode(const InputAction::CallbackContext& context) = 0;
    virtual void OnResearchPanel(const InputAction::CallbackContext& context) = 0;
    virtual void OnSpaceshipPanel(const InputAction::CallbackContext& context) = 0;
    virtual void OnHideUI(const InputAction::CallbackContext& context) = 0;

protected:
    ~IUIActions() = default;
};

/// Menus, panels and the speed keys.
class UIActions : public ActionSet<IUIActions> {
public:
    UIActions();

    InputAction& Navigate() { return Get()["Navigate"]; }
    InputAction& Submit() { return Get()["Submit"]; }
    InputAction& Cancel() { return Get()["Cancel"]; }
    InputAction& Point() { return Get()["Point"]; }
    // Raised by mouse, pen, touch, XR trigger or virtual mouse; the pad's south button raises the
    // Click of GamepadActions instead.
    InputAction& Click() { return Get()["Click"]; }
    InputAction& ScrollWheel() { return Get()["ScrollWheel"]; }
    InputAction& MiddleClick() { return Get()["MiddleClick"]; }
    InputAction& RightClick() { return Get()["RightClick"]; }
    InputAction& TrackedDevicePosition() { return Get()["TrackedDevicePosition"]; }
    InputAction& TrackedDeviceOrientation() { return Get()["TrackedDeviceOrientation"]; }
    InputAction& Start() { return Get()["Start"]; }
    InputAction& ShowConnections() { return Get()["ShowConnections"]; }
    InputAction& MainPanel() { return Get()["MainPanel"]; }
    InputAction& BuildingPanel() { return Get()["BuildingPanel"]; }
    InputAction& TunnelPanel() { return Get()["TunnelPanel"]; }
    InputAction& Test() { return Get()["Test"]; }
    InputAction& SpeedUp() { return Get()["SpeedUp"]; }
    InputAction& SpeedDown() { return Get()["SpeedDown"]; }
    InputAction& SpeedZero() { return Get()["SpeedZero"]; }
    InputAction& TabLeft() { return Get()["TabLeft"]; }
    InputAction& TabRight() { return Get()["TabRight"]; }
    // Bound to the virtual mouse only; the wheel of a real mouse raises ScrollWheel.
    InputAction& Scroll() { return Get()["Scroll"]; }
    // Bound to G. Delete and Backspace raise Player's Demolish, which is a separate action.
    InputAction& DemolishMode() { return Get()["DemolishMode"]; }
    InputAction& ResearchPanel() { return Get()["ResearchPanel"]; }
    InputAction& SpaceshipPanel() { return Get()["SpaceshipPanel"]; }
    InputAction& HideUI() { return Get()["HideUI"]; }
};

// Has a map of its own, so these actions can be enabled while the UI map stays off, as
// GamepadController does with its copy of the controls.
class IGamepadActions {
public:
    virtual void OnClick(const InputAction::CallbackContext& context) = 0;
    virtual void OnNavigationLeft(const InputAction::CallbackContext& context) = 0;
    virtual void OnNavigationRight(const InputAction::CallbackContext& context) = 0;

protected:
    ~IGamepadActions() = default;
};

/// The gamepad as a pointer.
class GamepadActions : public ActionSet<IGamepadActions> {
public:
    GamepadActions();

    InputAction& Click() { return Get()["Click"]; }
    InputAction& NavigationLeft() { return Get()["NavigationLeft"]; }
    InputAction& NavigationRight() { return Get()["NavigationRight"]; }
};

}  // namespace game
