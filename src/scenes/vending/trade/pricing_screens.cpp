/*
 * Builds the two panels used to set a unit's sale price, a small item menu and a keypad, on the
 * street canvas and hands each to its controller. Both start hidden, as AddScreen makes them.
 * Digits, dot, clear and confirm go to the keypad panel itself, while its close button goes to the
 * pricing controller.
 */
#include "scenes/vending/trade/pricing_screens.h"

#include "scenes/vending/widgets.h"
#include "vending/trade/numpad_panel.h"
#include "vending/trade/pricing_controller.h"
#include "vending/ui/item_info.h"

namespace game::vending {

namespace {

// Three keys and two gaps of 10 make 3 * 92 + 20 = 296 across, and four rows make 4 * 72 + 30 =
// 318 down. The grid in AddKeypad is given exactly that size, so a change here has to be carried
// over there.
constexpr Vec2 KEY{92, 72};
/// Far enough aside that the keypad and the item's menu leave the goods of the item's machine in sight, whichever
/// shelf and column the item stands in.
constexpr float BESIDE_THE_MACHINE = 8.5f;

/// A key never takes the selection from the field, or Enter would press it once more.
Event<>& AddKey(const GridLayout& keys, const std::string& name, const std::string& caption,
                kit::ButtonStyle style = kit::ButtonStyle::Secondary) {
    Button& key = kit::AddValueButton(keys, name, caption, kit::Center(KEY), style);
    key.navigable = false;
    return key.OnClick;
}

NumpadPanel& AddKeypad(const Canvas& canvas) {
    auto& pad = AddScreen<NumpadPanel>(canvas, "Keypad", kit::Center({360, 600}));
    pad.baseOffset = {BESIDE_THE_MACHINE, -1.8f, 0};
    kit::MakePanel(pad);
    kit::AddLabel(pad, "Title", "Sale Price", kit::TopLeft({230, 56}, {32, -22}),
                  {.size = 32, .align = TextAlign::Left});
    // The controller is looked up at the click, so the button can be built without being handed
    // one.
    kit::AddIconButton(pad, "CancelPrice", kit::Icon("close"), kit::TopRight({64, 64}, {-22, -16}))
        .OnClick.Subscribe([] { PricingController::Instance()->CancelPricing(); });
    pad.priceInput = kit::AddTextField(pad, "Price", kit::Top({296, 68}, {0, -86}));
    pad.priceInput->content = TextField::Content::Decimal;
    pad.priceInput->characterLimit = 8;  // A price of up to 99999.99.

    const GridLayout& keys = kit::AddGrid(pad, "Keys", kit::Top({296, 318}, {0, -166}), KEY, Vec2(10), 3);
    // The order is that of the keys on the pad, three to a row: 7 8 9, 4 5 6, 1 2 3, then 0, which
    // the dot and C follow to fill the twelfth place.
    for (const char digit : std::string_view("7894561230")) {
        const std::string number(1, digit);
        // The lambda keeps its own copy of the digit, since the loop's string is gone by the time
        // a key is pressed.
        AddKey(keys, "Key" + number, number).Subscribe(&pad, [&pad, number] { pad.OnNumberPressed(number); });
    }
    AddKey(keys, "KeyDot", ".").Subscribe(&pad, &NumpadPanel::OnDotPressed);
    AddKey(keys, "KeyClear", "C", kit::ButtonStyle::Danger).Subscribe(&pad, &NumpadPanel::OnClearPressed);
    kit::AddButton(pad, "ConfirmPrice", "Confirm", kit::Bottom({296, 76}, {0, 28}))
        .OnClick.Subscribe(&pad, &NumpadPanel::OnConfirmPressed);
    return pad;
}

ItemInfoPanel& AddItemMenu(const Canvas& canvas) {
    auto& menu = AddScreen<ItemInfoPanel>(canvas, "ItemMenu", kit::Center({310, 116}));
    menu.baseOffset = {BESIDE_THE_MACHINE, 0.8f, 0};
    kit::MakePanel(menu, kit::PanelStyle::Card);
    menu.adjustPriceButton = kit::AddButton(menu, "AdjustPrice", "Adjust Price", kit::Center({270, 76}, {0, 2}));
    return menu;
}

}  // namespace

void BuildPricingScreens(const City& city) {
    city.AddSaveTable<PricingSaveController>();
    city.AddController<ItemInfoController>("ItemInfoController").itemInfoPanel = AddItemMenu(city.streetCanvas);
    auto& pricing = city.AddController<PricingController>("PricingController");
    pricing.numpadPanel = AddKeypad(city.streetCanvas);
    // The delayed loaders stand last in the initialiser's list, so pricing is set up after the
    // saved tables and the machine controller.
    city.delayedLoaders.initalizeElement.emplace_back(pricing);
}

}  // namespace game::vending
