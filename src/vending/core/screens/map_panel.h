/*
 * Declares the city map's panel and its district buttons: the panel finds a button by its areaType
 * and hangs an arrow on its anchor.
 */
#pragma once

#include "common/core/base/area_type.h"
#include "common/core/prelude.h"
#include "common/core/widgets/screen_element.h"
#include "engine/ui/pointer_handlers.h"

namespace game::vending {

class AreaArrowIndicator;

/// A district's landmark on the city map.
class MapAreaButtonModel : public UIElement, public IHoverHandler {
public:
    AreaType areaType = AreaType::None;
    Ref<RectTransform> arrowAnchor;
    Vec2 arrowSpawnOffset;
    // Shown while AreaController has no model for areaType.
    Ref<GameObject> lockBadge;

private:
    void OnStart() override;
    void OnUiPointerEnter(const PointerEvent& event) override;
    void OnUiPointerExit(const PointerEvent& event) override;
    void RefreshLock();
};

class MapPanel : public ScreenElement {
public:
    Ref<AreaArrowIndicator> arrow1;
    Ref<AreaArrowIndicator> arrow2;
    std::vector<Ref<MapAreaButtonModel>> mapButtons;

    void SetFirstSelectableAreas(AreaType firstArea, AreaType secondArea);
    void OnFirstAreaSelected();

private:
    // The arrows now lent to buttons. Whether it is empty decides if the next match gets arrow1 or
    // arrow2.
    std::vector<Ref<AreaArrowIndicator>> activeArrows;
};

}  // namespace game::vending
