/*
 * Builds the screens and menus for machines and joins each panel to the controller that runs it.
 * The upgrade screen has to come first, because its controller loads the upgrade library from
 * which the machine library of the purchase screen is made. Those two screens are dialogues on the
 * dialogue canvas, whose Confirm and Close buttons call their controllers directly. The machine
 * menu and the developer's menu belong to the street canvas and are placed by an offset. Texts
 * mostly start empty here and are left for the panels to fill.
 */
#include "scenes/vending/machines/machine_screens.h"

#include "scenes/vending/widgets.h"
#include "vending/machines/ownership/machine_unlock_controller.h"
#include "vending/machines/upgrades/machine_upgrade_controller.h"
#include "vending/ui/machine_panels/debug_machine_info.h"
#include "vending/ui/machine_panels/machine_info_controller.h"
#include "vending/ui/machine_panels/machine_info_panel.h"
#include "vending/ui/machine_panels/machine_unlock_panel.h"
#include "vending/ui/machine_panels/machine_upgrade_panel.h"
#include "vending/ui/machine_panels/rent_info_button_model.h"
#include "vending/ui/tooltips/city_tooltips.h"

namespace game::vending {
namespace {

using kit::ButtonStyle;

// Three of these with gaps of 24 take 768 of the 780 that the purchase screen gives its row. A
// fourth make would need narrower tiles or a wider sheet.
constexpr Vec2 MAKE_TILE{240, 400};
constexpr Vec2 OFFER_TILE{440, 88};
constexpr Vec2 UPGRADE_TILE{216, 230};
constexpr Vec2 MENU_BUTTON{320, 68};
constexpr float MENU_GAP = 8;
// The distance from the top of one button to the top of the next, 68 + 8 = 76.
constexpr float MENU_ROW = MENU_BUTTON.y + MENU_GAP;
constexpr float MENU_MARGIN = 10;  ///< Above and below the stack, also when the panel has its height without chores.
constexpr float MENU_WIDTH = 368;
/// Over the foot of its own machine, below the lowest shelf of every make, where the goods stay in sight: the
/// machines of a street stand too close together for a panel beside one. It grows down over the pavement.
constexpr Vec3 MENU_OFFSET{0, -2.2f, 0};
/// Along the foot of the screen the street's steps between machines stay clear of a menu and its till: a menu with
/// chores rises over the machine as far as it must.
constexpr Rect MENU_ROOM{{0, 112}, Screen::SIZE};

// The frame is 16 larger than the tile in both directions, so it shows 8 around each side when it
// is centred on the tile.
Image& AddOutline(kit::Node parent, Vec2 tileSize) {
    return kit::AddImage(parent, "Outline", Art("vending/screens/outline"), kit::Center(tileSize + 16.f),
                         palette::GREEN);
}

Button& AddTile(kit::Node parent, std::string name, Vec2 size) {
    return kit::MakeButton(kit::AddRect(parent, std::move(name), kit::Center(size)), ButtonStyle::Secondary);
}

// The object is named after the enum value, while the player reads the spaced form of the same
// name. The model keeps the make, so that a click on the button can be traced back to it.
MachineTypeButtonModel& AddMakeTile(const RowLayout& row, const MachineTypeDataSO& make) {
    Button& button = AddTile(row, std::string(EnumName(make.type)), MAKE_TILE);
    kit::AddIcon(*button.face, "Picture", make.previewSprite, kit::Inset(16, 16, 20, 60));
    kit::AddLabel(*button.face, "Name", ToSpacedString(make.type), kit::BottomBand(44, 12));
    auto& model = button.Object().AddComponent<MachineTypeButtonModel>();
    model.button = button;
    model.machineType = make.type;
    model.tooltipProvider = AddTooltip<MachineTooltipProvider>(button);
    return model;
}

// The number goes into the object's name and nowhere else. The tile is not tied to an offer or a
// make, and its days, price and discount start blank.
RentInfoButtonModel& AddOfferTile(const ColumnLayout& column, std::size_t number) {
    Button& button = AddTile(column, Format("Offer{0}", number), OFFER_TILE);
    auto& model = button.Object().AddComponent<RentInfoButtonModel>();
    model.button = button;
    // The days take what the price leaves, so that "Rent - 20 days" stays on one line in every language.
    model.dayText = kit::AddValue(*button.face, "Days", "", kit::Inset(26, 130, 0, 0), kit::BODY_LEFT);
    model.discountedPriceText = kit::AddValue(*button.face, "Price", "", kit::Inset(292, 44, 0, 0), kit::BODY_RIGHT);
    // Takes the finished text, so it has to follow the line that creates the price.
    model.moneyColorIndicator = AddPriceColor(*model.discountedPriceText);
    const kit::Place corner = kit::Right({92, 92}, {56, 10}).Pivoted(anchor::CENTER);
    // Hung on the button and not on its face, with the pivot in the badge's centre, so that the
    // badge can stick out over the tile's edge.
    Image& badge = kit::AddIcon(button, "Discount", Art("vending/screens/badge"), corner);
    model.discountBadgePanel = badge.Object();
    model.discountPercentageText =
        kit::AddValue(badge, "Percent", "", kit::Stretch(6), {.size = 22, .color = palette::PAPER});
    return model;
}

// The controller gets its library before the tiles are made, because the make tiles and the number
// of offer tiles are both read from it.
void BuildPurchaseScreen(const City& city, const MachineUpgradeDataLibrary& upgrades) {
    auto& controller = city.AddController<MachineUnlockController>("MachineUnlockController");
    controller.machineDataLibrary = MachineDataLibrarySO::Load(upgrades);
    auto& panel = AddScreen<MachineUnlockPanel>(city.dialogueCanvas, "MachineUnlockPanel");
    controller.machineUnlockPanel = panel;
    const auto [sheet, confirm, close] = AddDialogue(panel, "Choose a Machine", "Confirm", {1420, 820});
    confirm.OnClick.Subscribe(&controller, &MachineUnlockController::OnConfirm);
    close.OnClick.Subscribe(&controller, &MachineUnlockController::OnClose);

    const RowLayout& makes = kit::AddRow(sheet, "Makes", kit::TopLeft({780, 400}, {50, -130}), 24);
    std::size_t mostOffers = 0;
    for (const MachineTypeDataSO& make : controller.machineDataLibrary.machines) {
        panel.machineTypeButtons.emplace_back(AddMakeTile(makes, make));
        // The offer tiles are shared by the makes, so there must be enough for the make with the
        // most. With makes of 2, 4 and 3 offers, four tiles are built, and a make with fewer
        // leaves some without an offer.
        mostOffers = std::max(mostOffers, make.Offers().size());
    }
    const ColumnLayout& offers = kit::AddColumn(sheet, "Offers", kit::TopRight({440, 400}, {-90, -130}));
    for (std::size_t number = 1; number <= mostOffers; ++number) {
        panel.rentButtons.emplace_back(AddOfferTile(offers, number));
    }
    // One outline serves the make tiles and another the offers, as one of each can be chosen at a
    // time. Each is sized for its own kind of tile.
    panel.machineTypeSelectedOutline = AddOutline(sheet, MAKE_TILE).Object();
    panel.rentAmountSelectedOutline = AddOutline(sheet, OFFER_TILE).Object();

    const Image& bill = kit::AddPanel(sheet, "Bill", kit::BottomBand(104, 150, 56), kit::PanelStyle::Well);
    panel.setupCostTitle =
        kit::AddLabel(bill, "SetupTitle", "Setup Cost:", kit::Left({270, 70}, {20, 0}), kit::BODY_RIGHT);
    panel.setupCostText = kit::AddValue(bill, "Setup", "", kit::Left({360, 70}, {306, 0}), kit::BODY_LEFT);
    panel.totalCostText = kit::AddValue(bill, "Total", "", kit::Right({520, 70}, {-20, 0}), {.size = 42});
    // The setup cost and the total are coloured separately, each through an indicator bound to its
    // own text.
    panel.setupCostIndicator = AddPriceColor(*panel.setupCostText);
    panel.totalCostIndicator = AddPriceColor(*panel.totalCostText);
}

// Serves as a prefab: the panel receives the function itself, and each call builds a fresh tile.
// The root is inactive, so that the tile can be filled in before it shows, and it must be
// activated afterwards.
GameObject& MakeUpgradeTile() {
    GameObject& root = GameObject::CreateInactive("Upgrade");
    Button& button = kit::MakeButton(kit::SetPlace(root, kit::Center(UPGRADE_TILE)), ButtonStyle::Secondary);
    auto& model = root.AddComponent<UpgradeButtonModel>();
    model.clickButton = button;
    model.icon = kit::AddIcon(root, "Icon", nullptr, kit::Top({116, 116}, {0, -16}));
    model.nameText = kit::AddValue(root, "Name", "", kit::BottomBand(36, 60, 10), kit::SMALL);
    model.costText = kit::AddValue(root, "Cost", "", kit::BottomBand(38, 22));
    model.costIndicator = AddPriceColor(*model.costText);
    // Each upgrade tile has an outline of its own, unlike the purchase screen, where one outline
    // is shared by the tiles.
    model.selectionOutline = AddOutline(root, UPGRADE_TILE);
    model.tooltipProvider = AddTooltip<UpgradeTooltipProvider>(root);
    return root;
}

// Returns the row inside the well, which is the parent for the tiles. The title stands at the
// given top and the well begins 42 below it: a shelf at 96 has its well from 138 to 408, so the
// next can start at 424. A tile's 230 and a margin of 20 above and below fill the well's 270
// exactly.
GameObject& AddUpgradeShelf(const Image& sheet, const std::string& title, float top) {
    kit::AddLabel(sheet, title + "Title", title, kit::TopBand(40, top, 64), kit::BODY_LEFT);
    const Image& well = kit::AddPanel(sheet, title, kit::TopBand(270, top + 42, 50), kit::PanelStyle::Well);
    return kit::AddRow(well, "Tiles", kit::Stretch(20), 22, anchor::LEFT).Object();
}

// Returns the controller so that the purchase screen can use the upgrade library loaded here.
MachineUpgradeController& BuildUpgradeScreen(const City& city) {
    city.AddSaveTable<MachineUpgradeSaveController>();
    auto& controller = city.AddController<MachineUpgradeController>("MachineUpgradeController");
    controller.machineUpgradeLibrary = MachineUpgradeDataLibrary::Load();
    // Enters the controller in the city's list of delayed loaders; its data and panel are set in
    // this function.
    city.delayedLoaders.initalizeElement.emplace_back(controller);

    auto& panel = AddScreen<MachineUpgradePanel>(city.dialogueCanvas, "MachineUpgradePanel");
    controller.machineUpgradePanel = panel;
    const auto [sheet, confirm, close] = AddDialogue(panel, "Upgrades", "Buy", {1310, 890});
    confirm.OnClick.Subscribe(&controller, &MachineUpgradeController::OnConfirm);
    close.OnClick.Subscribe(&controller, &MachineUpgradeController::OnClose);
    panel.upgradeButtonPrefab = MakeUpgradeTile;
    panel.availableUpgrades = AddUpgradeShelf(sheet, "Available", 96);
    panel.ownedUpgrades = AddUpgradeShelf(sheet, "Installed", 424);
    panel.totalCostText =
        kit::AddValue(sheet, "Total", "", kit::Bottom({240, 84}, {-310, 42}), {.size = 46, .align = TextAlign::Right});
    panel.totalCostIndicator = AddPriceColor(*panel.totalCostText);
    return controller;
}

// The pivot is at the top, so a change of height moves the lower edge and leaves the upper one in
// place. Menu must be a screen with a baseOffset and a room.
template <class Menu>
Menu& AddMenu(const City& city, std::string name, float height) {
    auto& menu =
        AddScreen<Menu>(city.streetCanvas, std::move(name), kit::Center({MENU_WIDTH, height}).Pivoted(anchor::TOP));
    menu.baseOffset = MENU_OFFSET;
    menu.room = MENU_ROOM;
    kit::MakePanel(menu);
    return menu;
}

Button& AddMenuButton(const ColumnLayout& column, const std::string& caption, ButtonStyle style) {
    // The object's name is the caption without its spaces, so "Wipe Graffiti" becomes
    // WipeGraffiti. Two buttons with the same caption in one column would share a name.
    return kit::AddButton(column, ReplaceAll(caption, " ", ""), caption, kit::Center(MENU_BUTTON), style);
}

void BuildMachineMenu(const City& city) {
    // The height of 0 is a placeholder for the panel, which is given the row height and paddings
    // to work out its own. Two rows come to 10 + 2 * 76 + 2 = 164, the same as 10 + 68 + 8 + 68 +
    // 10; three chores add 228.
    auto& panel = AddMenu<MachineInfoPanel>(city, "MachineInfoPanel", 0);
    panel.bgPanel = RectTransform::Of(panel);
    panel.buttonHeight = MENU_ROW;
    panel.topPadding = MENU_MARGIN;
    panel.bottomPadding = MENU_MARGIN - MENU_GAP;  // The last row brings its gap along.

    // Two rows high for three buttons, so the layout counts on at most two of them showing at
    // once. The chores below start right after these two rows.
    const ColumnLayout& main = kit::AddColumn(panel, "Main", kit::TopBand(2 * MENU_ROW, panel.topPadding), MENU_GAP);
    panel.buttonMainParent = main.Object();
    panel.collectButton = AddMenuButton(main, "Collect", ButtonStyle::Gold);
    panel.upgradeButton = AddMenuButton(main, "Upgrade", ButtonStyle::Primary);
    Button& buy = AddMenuButton(main, "Buy to Upgrade", ButtonStyle::Secondary);
    panel.buyToUpgradeButton = buy.Object().AddComponent<BuyToUpgradeButton>();
    panel.buyToUpgradeButton->button = buy;
    // Under the stack, with the chores or without, clear of the shelves above.
    Image& till = kit::AddPanel(panel, "Till", kit::Bottom({260, 76}, {0, -74}), kit::PanelStyle::Indigo);
    panel.collectAmountText = kit::AddValue(till, "Amount", "", kit::Inset(12, 12, 4, 10), {.size = 36});

    const ColumnLayout& chores =
        kit::AddColumn(panel, "Chores", kit::TopBand(3 * MENU_ROW, panel.topPadding + 2 * MENU_ROW), MENU_GAP);
    panel.buttonMiniGameParent = chores.Object();
    panel.cleanButton = AddMenuButton(chores, "Clean", ButtonStyle::Danger);
    panel.repairButton = AddMenuButton(chores, "Repair", ButtonStyle::Danger);
    panel.wipeButton = AddMenuButton(chores, "Wipe Graffiti", ButtonStyle::Danger);
    // The chores report to the panel. The other buttons are handed over without a handler.
    panel.cleanButton->OnClick.Subscribe(&panel, &MachineInfoPanel::OnClick_Clean);
    panel.repairButton->OnClick.Subscribe(&panel, &MachineInfoPanel::OnClick_Repair);
    panel.wipeButton->OnClick.Subscribe(&panel, &MachineInfoPanel::OnClick_Wipe);
    city.AddController<MachineInfoController>("MachineInfoController").machineInfoPanel = panel;
}

void BuildDebugMenu(const City& city) {
    // Four buttons of 68 need 272, and the margins of 20 leave 280 of the panel's 320. That is why
    // the column has no gap.
    auto& panel = AddMenu<Debug_MachineInfoPanel>(city, "DebugMachinePanel", 4 * MENU_BUTTON.y + 48);
    const ColumnLayout& column = kit::AddColumn(panel, "Buttons", kit::Stretch(20), 0);
    panel.moneyCollectButton = AddMenuButton(column, "Add Money", ButtonStyle::Secondary);
    panel.graffitiButton = AddMenuButton(column, "Spray", ButtonStyle::Secondary);
    panel.lowerCleanlinessButton = AddMenuButton(column, "Soil", ButtonStyle::Secondary);
    panel.breakDurabilityButton = AddMenuButton(column, "Break", ButtonStyle::Secondary);
    city.AddController<Debug_MachineInfoController>("DebugMachineController").debugPanel = panel;
}

}  // namespace

void BuildMachineScreens(const City& city) {
    // The inner call runs first and creates the upgrade controller, whose library is then passed
    // on.
    BuildPurchaseScreen(city, BuildUpgradeScreen(city).machineUpgradeLibrary);
    BuildMachineMenu(city);
    if (city.options.developer) BuildDebugMenu(city);
}

}  // namespace game::vending
