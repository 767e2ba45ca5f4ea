/*
 * Builds the table of a day's sales as a scrolling grid of district blocks, each with its own
 * scrolling grid of item rows. The table gets MakeBlock as its prefab and each block gets MakeRow,
 * so blocks and rows are made on demand from these functions. Texts and icons are left empty here,
 * to be filled through the fields that are wired up.
 */
#include "scenes/vending/trade/sales_table.h"

#include "vending/trade/stat_panel.h"

namespace game::vending {

namespace {

// Less the side insets of 24 and 16, 460 is left, which holds two rows of 212 side by side.
constexpr Vec2 BLOCK{500, 372};
constexpr Vec2 ROW{212, 44};

// The root is inactive, so a fresh row stays unseen until it is switched on.
GameObject& MakeRow() {
    GameObject& root = GameObject::CreateInactive("Sales");
    kit::SetPlace(root, kit::Center(ROW));
    auto& row = root.AddComponent<StatElement>();
    row.itemIcon = kit::AddIcon(root, "Icon", nullptr, kit::Left({40, 40}).Pivoted(anchor::CENTER));
    row.infoText = kit::AddValue(root, "Info", "", kit::Inset(48, 0, 0, 0),
                                 {.size = 24, .color = palette::PAPER, .align = TextAlign::Left});
    return root;
}

GameObject& MakeBlock() {
    GameObject& root = GameObject::CreateInactive("District");
    kit::SetPlace(root, kit::Center(BLOCK));
    kit::MakePanel(root, kit::PanelStyle::Indigo);
    auto& block = root.AddComponent<StatViewElement>();
    block.areaNameText = kit::AddValue(root, "Name", "", kit::TopBand(50, 18), {.size = 32, .color = palette::PAPER});
    // The insets of 74 and 72 keep the rows off the name (50 + 18 = 68) and the profit (44 + 26 =
    // 70). That leaves 372 - 146 = 226, or five rows of 44 in sight before scrolling.
    block.contentParent = kit::AddScrollGrid(root, "Rows", kit::Inset(24, 16, 74, 72), ROW, Vec2(0)).content->Object();
    block.statElementPrefab = MakeRow;
    block.totalProfitText = kit::AddValue(root, "Profit", "", kit::BottomBand(44, 26), kit::LIGHT);
    return root;
}

}  // namespace

StatPanel& AddSalesTable(kit::Node parent, const kit::Place& place) {
    auto& table = kit::AddRect(parent, "SalesTable", place).Object().AddComponent<StatPanel>();
    table.contentParent = kit::AddScrollGrid(table, "Districts", kit::Stretch(), BLOCK).content->Object();
    // The grid sits on the content object, so this has to follow the line that sets contentParent.
    table.gridLayout = table.contentParent->GetComponent<GridLayout>();
    table.gridLayout->childAlignment = anchor::TOP;
    table.viewElementPrefab = MakeBlock;
    table.nothingSoldText =
        kit::AddLabel(table, "NothingSold", "Nothing was sold today.", kit::Center({1000, 80}, {0, 120}),
                      {.size = 44, .color = palette::PAPER, .outlined = true});
    return table;
}

}  // namespace game::vending
