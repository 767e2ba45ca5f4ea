#pragma once

#include "common/core/base/area_type.h"
#include "common/core/prelude.h"
#include "common/core/widgets/prev_next_elements.h"
#include "common/core/widgets/screen_element.h"
#include "engine/ui/pointer_handlers.h"

namespace game::vending {

class MoneyColorIndicator;

/// The name of a locked district and the price of its permit.
class AreaUnlockPanel : public ScreenElement {
public:
    Ref<Label> areaNameText;
    Ref<Label> costText;
    Ref<MoneyColorIndicator> moneyColorIndicator;

    void UpdatePanel(const std::string& areaName, int permitCost);
};

/// A strip that steps through the districts, and slides a button out while the pointer is on it. The city has its map
/// instead.
class AreaPanelElement : public Component, public IHoverHandler {
public:
    Ref<RectTransform> rectTransform;
    Ref<CustomPrevNextElement> prevNextElement;
    Ref<RectTransform> sellButton;
    Ref<Label> buttonText;
    Ref<GameObject> panelParent;

    void OnChanged(int areaIndex);

private:
    void OnStart() override;
    void OnUiPointerEnter(const PointerEvent& event) override;
    void OnUiPointerExit(const PointerEvent& event) override;

    std::vector<AreaType> filteredAreas;
    bool isActive = false;
};

}  // namespace game::vending
