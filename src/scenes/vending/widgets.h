#pragma once

#include "common/core/extensions/string_extensions.h"
#include "common/core/tooltips/tooltip_provider.h"
#include "common/core/tooltips/tooltip_trigger.h"
#include "common/core/widgets/screen_element.h"
#include "engine/ui/canvas_group.h"
#include "scenes/common/ui_kit.h"
#include "vending/ui/money_color_indicator.h"

namespace game::vending {

/// A screen element that starts hidden.
template <class Screen>
Screen& AddScreen(kit::Node parent, std::string name, const kit::Place& place = kit::Stretch()) {
    CanvasGroup& group = kit::AddGroup(parent, std::move(name), place);
    group.SetShown(false);
    auto& screen = group.Object().AddComponent<Screen>();
    screen.canvasGroup = group;
    return screen;
}

/// A titled sheet over a darkened screen, with the buttons that end it.
struct Dialogue {
    Image& sheet;
    Button& confirm;
    Button& close;
};
Dialogue AddDialogue(kit::Node screen, const std::string& title, const std::string& confirmCaption, Vec2 size);

/// Colours a price by whether the balance covers it.
MoneyColorIndicator& AddPriceColor(Label& price);

/// Gives an interface element a tooltip of that kind.
template <class Provider>
Provider& AddTooltip(kit::Node element) {
    auto& provider = element->AddComponent<Provider>();
    element->AddComponent<TooltipTrigger>().tooltipProvider = provider;
    return provider;
}

/// The name of the picture for an enum value: `OtakuAlley` in "map" is "vending/map/otaku_alley".
template <class Enum>
std::string ArtName(std::string_view folder, Enum value) {
    return Format("vending/{0}/{1}", folder, ToLower(ReplaceAll(ToSpacedString(value), " ", "_")));
}

}  // namespace game::vending
