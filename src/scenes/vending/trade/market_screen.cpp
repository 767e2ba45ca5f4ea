/*
 * Builds the market sheet, with a grid of offers on the left and the cart on the right. Two
 * controllers drive it: the market controller gets the screen, the grid and a factory for offers,
 * and the checkout controller gets the cart's list, total, button and a factory for lines. Offers
 * and lines are made inactive, and their buttons call the model on the same object. The grid and
 * the cart are cut from the same sheet constants, so a change to one of those moves both.
 */
#include "scenes/vending/trade/market_screen.h"

#include "scenes/vending/widgets.h"
#include "vending/trade/checkout_controller.h"
#include "vending/trade/market_controller.h"
#include "vending/trade/market_price_save.h"
#include "vending/ui/money_color_indicator.h"

namespace game::vending {

namespace {

constexpr Vec2 SHEET{1840, 920};
// Three columns with gaps of 14 take 3 * 346 + 28 = 1066 of the 1072 that the grid has, and six
// rows take 754 of 760. A slightly larger offer would no longer fit.
constexpr Vec2 OFFER{346, 114};
constexpr float CART_WIDTH = 660;
constexpr float MARGIN = 44;
constexpr float HEADER = 116;
constexpr Vec2 ROUND_BUTTON{64, 64};
constexpr kit::Font NAME{.size = 25, .align = TextAlign::Left};

// The click reaches the offer's model through the button on the same object, while the pictures
// and texts hang on the button's face.
GameObject& MakeOffer() {
    GameObject& root = GameObject::CreateInactive("Offer");
    kit::SetPlace(root, kit::Center(OFFER));
    Button& button = kit::MakeButton(root, kit::ButtonStyle::Secondary);
    const CanvasGroup& face = *button.face;
    auto& offer = root.AddComponent<ShopItemModel>();
    offer.iconImage = kit::AddIcon(face, "Icon", nullptr, kit::Left({80, 80}, {10, 0}).Pivoted(anchor::CENTER));
    // On the picture's corner, as on the boxes, which leaves the name the whole width of the row.
    offer.storageIcon = kit::AddIcon(face, "Storage", nullptr, kit::TopLeft({36, 36}, {2, -4}));
    offer.itemName = kit::AddValue(face, "Name", "", kit::Left({208, 36}, {98, 20}), NAME);
    offer.priceText =
        kit::AddValue(face, "Price", "", kit::Left({130, 40}, {98, -18}), {.size = 30, .align = TextAlign::Left});
    // Works on the price text, so that must be set first.
    offer.moneyColorIndicator = AddPriceColor(*offer.priceText);
    const Image& box = kit::AddImage(face, "Owned", Art("vending/stores/box"), kit::Right({62, 46}, {-6, -20}));
    offer.stockCountText = kit::AddValue(box, "Count", "", kit::Inset(4, 6, 8, 2), kit::SMALL);
    button.OnClick.Subscribe(&offer, &ShopItemModel::OnClick);
    return root;
}

CustomPrevNextElementWithStart& AddStepper(GameObject& line) {
    // The width is exactly 64 + 48 + 64: the two round buttons with the count between them. A
    // wider count would run under the buttons.
    const RectTransform& row = kit::AddRect(line, "Quantity", kit::Right({176, 64}, {-168, 2}));
    auto& stepper = row.Object().AddComponent<CustomPrevNextElementWithStart>();
    stepper.leftButton = kit::AddIconButton(row, "Less", kit::Icon("minus"), kit::Left(ROUND_BUTTON));
    stepper.valueText = kit::AddValue(row, "Count", "", kit::Center({48, 48}));
    stepper.rightButton = kit::AddIconButton(row, "More", kit::Icon("plus"), kit::Right(ROUND_BUTTON));
    return stepper;
}

// The controls are placed from the right edge: the bin covers 12 to 76, "+10" covers 80 to 164 and
// the stepper 168 to 344. Widening one means moving those to its left.
GameObject& MakeCartLine() {
    GameObject& root = GameObject::CreateInactive("CartLine");
    kit::SetPlace(root, kit::Sized(CART_WIDTH, 96));
    kit::MakePanel(root, kit::PanelStyle::Card);
    auto& line = root.AddComponent<CheckoutItemModel>();
    line.canvasGroup = root.AddComponent<CanvasGroup>();
    line.layoutElement = root.AddComponent<LayoutElement>();
    line.icon = kit::AddIcon(root, "Icon", nullptr, kit::Left({56, 64}, {16, 2}));
    line.itemName =
        kit::AddValue(root, "Name", "", kit::Left({176, 32}, {82, 20}), {.size = 22, .align = TextAlign::Left});
    line.priceText = kit::AddValue(root, "Price", "", kit::Left({176, 36}, {82, -14}), kit::BODY_LEFT);
    line.prevNextElement = AddStepper(root);
    kit::AddValueButton(root, "AddTen", "+10", kit::Right({84, 64}, {-80, 2}), kit::ButtonStyle::Gold)
        .OnClick.Subscribe(&line, &CheckoutItemModel::OnAdd10Pressed);
    kit::AddIconButton(root, "Remove", kit::Icon("trash"), kit::Right(ROUND_BUTTON, {-12, 2}))
        .OnClick.Subscribe(&line, &CheckoutItemModel::OnRemove);
    return root;
}

void BuildCart(const City& city, const Image& sheet) {
    // The left inset is what remains after the cart and the right margin: 1840 - 660 - 44 = 1136.
    // The grid ends at 1116, which leaves a gap of 20.
    const RectTransform& side =
        kit::AddRect(sheet, "Cart", kit::Inset(SHEET.x - CART_WIDTH - MARGIN, MARGIN, HEADER, MARGIN));
    // The 104 at the foot is kept free for the total and the checkout button, both 88 high, with
    // 16 to spare.
    const Image& well = kit::AddPanel(side, "Well", kit::Inset(0, 0, 0, 104), kit::PanelStyle::Well);
    kit::AddIcon(well, "Watermark", kit::Icon("cart"), kit::Center({220, 220})).SetAlpha(0.12f);

    auto& cart = city.AddController<CheckoutController>("CheckoutController");
    cart.scrollRect = kit::AddScrollList(well, "Lines", kit::Stretch(12), 6);
    // Lines must go into the list's content, not into the list itself, or they would not scroll.
    cart.checkoutItemParent = cart.scrollRect->content->Object();
    cart.checkoutItemPrefab = MakeCartLine;
    cart.totalPriceText =
        kit::AddValue(side, "Total", "", kit::BottomLeft({370, 88}, {10, 0}), {.size = 38, .align = TextAlign::Left});
    // No click handler is attached here, unlike the close button of the sheet; the controller is
    // handed the button instead.
    cart.checkoutButton = kit::AddButton(side, "Checkout", "Checkout", kit::BottomRight({260, 88}));
}

}  // namespace

void BuildMarketScreen(const City& city) {
    city.AddSaveTable<MarketPriceSaveController>();
    // Added before the screen because the close button subscribes to it.
    auto& market = city.AddController<MarketController>("MarketController");
    auto& screen = AddScreen<MarketPanel>(city.dialogueCanvas, "MarketPanel");
    kit::AddBackdrop(screen);
    const Image& sheet = kit::AddPanel(screen, "Sheet", kit::Bottom(SHEET, {0, 14}), kit::PanelStyle::Wood);
    kit::AddLabel(sheet, "Title", "Today's Prices", kit::TopLeft({520, 72}, {MARGIN + 8, -36}),
                  {.size = 48, .align = TextAlign::Left});
    kit::AddLabel(sheet, "Hint", "Click goods to put them in the cart.", kit::TopLeft({580, 60}, {520, -46}),
                  {.size = 24, .color = palette::MUTED, .align = TextAlign::Right});
    kit::AddLabel(sheet, "CartTitle", "Cart", kit::TopRight({CART_WIDTH, 72}, {-MARGIN, -36}), kit::HEADING);
    kit::AddIconButton(sheet, "CloseMarket", kit::Icon("close"), kit::TopRight({76, 76}, {-36, -34}))
        .OnClick.Subscribe(&market, &MarketController::Hide);

    market.marketPanel = screen;
    market.shopItemPrefab = MakeOffer;
    // The right inset is the cart's width, its margin and a gap of 20, so offers stay clear of the
    // cart.
    market.itemListParent =
        kit::AddGrid(sheet, "Offers", kit::Inset(MARGIN, CART_WIDTH + MARGIN + 20, HEADER, MARGIN), OFFER, Vec2(14), 3)
            .Object();
    BuildCart(city, sheet);
}

}  // namespace game::vending
