/*
 * Shows the price of a district's permit, and runs the strip that switches between districts. The
 * strip starts tucked away with its button at zero height; the pointer's arrival slides it in and
 * then opens the button, and its departure plays the two steps in reverse. isActive changes only
 * when a slide has finished.
 */
#include "vending/ui/district_panels.h"

#include "common/core/extensions/string_extensions.h"
#include "common/frontend/localization/translate.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "vending/core/districts/area_controller.h"
#include "vending/ui/money_color_indicator.h"

namespace game::vending {
namespace {

constexpr float TUCKED_Y = 80;
constexpr Vec2 BUTTON_TUCKED{200, 0};
constexpr Vec2 BUTTON_OUT{200, 65};
constexpr float SLIDE_DURATION = 0.35f;
constexpr float BUTTON_DURATION = 0.15f;

}  // namespace

void AreaUnlockPanel::UpdatePanel(const std::string& areaName, int permitCost) {
    areaNameText->SetText(T(areaName));
    // A cost of zero reads as the translated Free!, and 250 as $250.
    costText->SetText(permitCost == 0 ? T("Free!") : Format("${0}", permitCost));
    moneyColorIndicator->SetRequiredAmount(static_cast<float>(permitCost), false);
}

void AreaPanelElement::OnChanged(int areaIndex) {
    // The index counts positions in filteredAreas, not values of AreaType, since Warehouse has
    // been taken out.
    if (HasIndex(filteredAreas, areaIndex)) AreaController::Instance()->ChangeArea(filteredAreas[areaIndex]);
}

void AreaPanelElement::OnStart() {
    panelParent->SetActive(true);
    filteredAreas = EnumValues<AreaType>();
    std::erase(filteredAreas, AreaType::Warehouse);
    std::vector<std::string> names;
    // The names keep the order of filteredAreas, so an index from prevNextElement fits both.
    for (const AreaType type : filteredAreas) names.push_back(ToSpacedString(type));
    prevNextElement->Initialize(std::move(names), [this](int index) { OnChanged(index); });

    rectTransform->SetAnchoredPosition({0, TUCKED_Y});
    SetActive(buttonText, false);
    sellButton->SetSizeDelta(BUTTON_TUCKED);
}

void AreaPanelElement::OnUiPointerEnter(const PointerEvent& /*event*/) {
    if (isActive) return;
    KillTweens(*rectTransform);
    Sequence(*rectTransform)
        .Append(TweenAnchoredY(*rectTransform, 0, SLIDE_DURATION))
        .Append(TweenSize(*sellButton, BUTTON_OUT, BUTTON_DURATION))
        .SetEase(Ease::OutCubic)
        .OnComplete(this, [this] {
            // The text waits until the button has its full height, half a second after the slide
            // began.
            SetActive(buttonText, true);
            isActive = true;
        });
}

void AreaPanelElement::OnUiPointerExit(const PointerEvent& /*event*/) {
    if (!isActive) return;
    KillTweens(*rectTransform);
    SetActive(buttonText, false);
    Sequence(*rectTransform)
        .Append(TweenSize(*sellButton, BUTTON_TUCKED, BUTTON_DURATION))
        .Append(TweenAnchoredY(*rectTransform, TUCKED_Y, SLIDE_DURATION))
        .SetEase(Ease::InCubic)
        .OnComplete(this, [this] { isActive = false; });
}

}  // namespace game::vending
