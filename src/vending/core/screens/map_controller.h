#pragma once

#include "common/core/base/area_type.h"
#include "common/core/base/singletons.h"
#include "common/core/prelude.h"

namespace game::vending {

class MapPanel;

/// The city map, on which every day begins. Only entering a district closes it.
class MapController : public Singleton<MapController> {
public:
    Ref<MapPanel> mapPanel;
    Event<> OnMapOpened;
    Event<> OnMapClosed;

    bool IsActive() const { return isActive; }
    void OnShow();
    void OnHide();

    /// Points at the districts of which one can be had for free, until one is taken.
    void SetFirstSelectableAreas(AreaType firstArea, AreaType secondArea);
    void OnFirstAreaSelected();

private:
    /// Names the streets that the map leads to, to be read ahead while it is open.
    void NameStreetsAhead();

    bool isActive = false;
};

}  // namespace game::vending
