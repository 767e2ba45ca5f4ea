#pragma once

#include "common/core/prelude.h"

namespace game {

class PointerViewController;

enum class PointerDisplayMode { Normal, Locked };

/// The hub of the drawn pointer. It keeps track of what lies under the pointer, turns releases into clicks, and carries
/// tips and looks from the things that react to the pointer that shows them.
class ControlSystem : public Component {
public:
    Ref<GraphicRaycaster> Raycaster;  ///< Of the canvas that can be hovered; a menu swaps in its own while it shows.
    Ref<PointerViewController> Pointer;

    Event<const std::string&> PointerTooltipUpdated;  ///< Empty for no tip.
    Event<bool> PointerTooltipUpdatedLeft;
    Event<PointerDisplayMode> PointerDisplayModeChanged;
    Event<> PointerDisplayModeReset;
    Event<> PrimaryMouseClicked;
    Event<> SecondaryMouseClicked;            ///< Not after a press that dragged the pointer.
    Event<GameObject&> ObjectPrimaryClicked;  ///< A world object, clicked with either button.

    GameObject* PrimaryHoveredObject() const { return hoveredObject; }
    GameObject* PrimaryHoveredUiObject() const {
        return hoveredUiObjects.empty() ? nullptr : hoveredUiObjects.front().Get();
    }
    /// Any interface object under the pointer counts; a world object only where there is none.
    bool IsHovered(const GameObject& object) const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void FindHoveredObjects();
    void ReportClickedObject();

    Ref<GameObject> hoveredObject;
    std::vector<Ref<GameObject>> hoveredUiObjects;
    float totalRotationAmount = 0;  ///< Pointer movement since the secondary button went down.
};

}  // namespace game
