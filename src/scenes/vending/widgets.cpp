/*
 * Holds the shared builders for a titled dialogue and for a price label that changes colour.
 */
#include "scenes/vending/widgets.h"

namespace game::vending {

// The backdrop is added first so that it lies behind the sheet. The close button hangs 22 over the
// corner and reaches 66 into the sheet, which the title's side margin of 110 leaves free.
Dialogue AddDialogue(kit::Node screen, const std::string& title, const std::string& confirmCaption, Vec2 size) {
    kit::AddBackdrop(screen);
    Image& sheet = kit::AddPanel(screen, "Sheet", kit::Center(size, {0, -20}));
    kit::AddLabel(sheet, "Title", title, kit::TopBand(70, 28, 110), kit::TITLE);
    return {sheet, kit::AddButton(sheet, "Confirm", confirmCaption, kit::Bottom({320, 84}, {0, 40})),
            kit::AddIconButton(sheet, "Close", kit::Icon("close"), kit::TopRight({88, 88}, {22, 22}))};
}

MoneyColorIndicator& AddPriceColor(Label& price) {
    auto& indicator = price.Object().AddComponent<MoneyColorIndicator>();
    indicator.priceText = price;
    return indicator;
}

}  // namespace game::vending
