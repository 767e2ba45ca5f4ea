/*
 * Checks how rectangles follow their anchors and how rows, columns, grids and size fitters arrange
 * child boxes. Every case builds boxes under one 400 by 200 root, lets a frame or an explicit
 * RebuildLayout apply the layout, and compares sizes and corners with values worked out by hand.
 * The root is centred on the origin at first, so its world rectangle runs from (-200, -100) to
 * (200, 100).
 */
#include "engine/ui/layout.h"

#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class LayoutTest : public EngineTest {
protected:
    static RectTransform& AddBox(GameObject* parent, Vec2 size) {
        RectTransform& box = RectTransform::Of(GameObject::Create("Box", parent));
        box.SetSize(size);
        return box;
    }
    RectTransform& AddBox(Vec2 size) { return AddBox(&root.Object(), size); }
    /// From the root's top left corner to the box's, y down.
    Vec2 CornerOf(const RectTransform& box) const {
        // World y points up, so the vertical distance is taken between the top edges, root minus
        // box, to grow downwards.
        return {box.WorldRect().min.x - root.WorldRect().min.x, root.WorldRect().max.y - box.WorldRect().max.y};
    }

    RectTransform& root = AddBox(nullptr, {400, 200});
};

TEST_F(LayoutTest, AnchoredRectanglesFollowTheirParentAndAgreeWithTheObjectsPosition) {
    RectTransform& badge = AddBox({40, 40});
    badge.SetAnchor(anchor::TOP_RIGHT);
    badge.SetAnchoredPosition({-20, -20});
    RectTransform& sheet = AddBox({});
    sheet.Stretch(10);
    // The anchor is the root's corner at (200, 100), and the offset of -20 on both axes gives
    // (180, 80).
    EXPECT_THAT(badge.Position(), IsNear(Vec3(180, 80, 0)));

    badge.SetPosition({100, 0, 0});
    // Setting the world position rewrites the offset: (100, 0) minus the corner (200, 100) is
    // (-100, -100).
    EXPECT_THAT(badge.AnchoredPosition(), IsNear(Vec2(-100, -100)));

    root.SetSize({600, 100});
    // The root's position stays at the origin, so with this pivot it covers (0, 0) to (600, 100).
    // The badge keeps its offset from the new corner, and the sheet keeps its margin of 10.
    root.SetPivot(anchor::BOTTOM_LEFT);
    EXPECT_THAT(badge.Position(), IsNear(Vec3(500, 0, 0)));
    EXPECT_EQ(sheet.WorldRect(), (Rect{{10, 10}, {590, 90}}));
}

TEST_F(LayoutTest, ANewParentKeepsEitherTheAnchoredOrTheWorldPosition) {
    for (const auto& [kept, expected] :
         {std::pair{Space::Local, Vec3(-190, 90, 0)}, {Space::World, Vec3(10, -10, 0)}}) {
        RectTransform& box = RectTransform::Of(GameObject::CreateInactive("Template"));
        box.SetAnchor(anchor::TOP_LEFT);
        box.SetAnchoredPosition({10, -10});
        box.Object().SetParent(&root.Object(), kept);
        box.Object().SetActive(true);
        EXPECT_THAT(box.Position(), IsNear(expected));
    }
}

TEST_F(LayoutTest, ARowSharesSpareRoomByWeightAndShrinksTowardsTheMinimum) {
    auto& row = root.Object().AddComponent<RowLayout>();
    row.controlChildWidth = true;
    row.spacing = 20;
    row.padding = Padding::All(10);
    const auto add = [&](float min, float preferred, float flexible) -> RectTransform& {
        // The width of 1 is a placeholder that the row must overwrite, because it controls child
        // widths.
        RectTransform& box = AddBox({1, 50});
        auto& element = box.Object().AddComponent<LayoutElement>();
        element.minSize.x = min;
        element.preferredSize.x = preferred;
        element.flexibleSize.x = flexible;
        return box;
    };
    RectTransform& fixed = add(100, 100, 0);
    RectTransform& springy = add(20, 120, 1);

    Step();
    EXPECT_EQ(fixed.Width(), 100);
    // Padding and spacing leave 400 - 20 - 20 = 360. The preferred widths take 220, and the spare
    // 140 goes wholly to the only box with a flexible weight: 120 + 140 = 260.
    EXPECT_EQ(springy.Width(), 260);
    EXPECT_THAT(CornerOf(springy), IsNear(Vec2(130, 10)));

    root.SetWidth(210);
    Step();
    // Now 170 is left, halfway between the minimum sum of 120 and the preferred sum of 220. The
    // springy box gets 20 + 0.5 * 100 = 70, while the fixed one has nothing to give.
    EXPECT_FLOAT_EQ(springy.Width(), 70);
}

TEST_F(LayoutTest, AFittedColumnFollowsItsMembersButLeavesThemAloneWhileNothingChanges) {
    root.Object().AddComponent<ColumnLayout>().spacing = 10;
    root.Object().AddComponent<SizeFitter>();
    RectTransform& first = AddBox({100, 30});
    RectTransform& second = AddBox({100, 50});
    AddBox({100, 500}).Object().AddComponent<LayoutElement>().ignoreLayout = true;
    RebuildLayout(root.Object());
    // 30 + 10 + 50 = 90. The 500 high box is left out because it ignores the layout.
    EXPECT_EQ(root.Height(), 90);

    // A manual shift must survive frames in which nothing relevant changes. The column puts the
    // box back only when a member's deactivation triggers a new layout.
    second.SetAnchoredPosition(second.AnchoredPosition() + Vec2(-40, 0));
    Step(2);
    EXPECT_THAT(CornerOf(second), IsNear(Vec2(-40, 40)));

    first.Object().SetActive(false);
    Step();
    // An inactive member takes up neither height nor spacing, so this is 50 and not 60.
    EXPECT_EQ(root.Height(), 50);
    EXPECT_THAT(CornerOf(second), IsNear(Vec2(0, 0)));

    second.Object().Destroy();
    Step(2);
    EXPECT_EQ(root.Height(), 0);
}

TEST_F(LayoutTest, TextWrapsToTheColumnsWidthBeforeItsHeightIsTakenEvenWhileInactive) {
    root.Object().SetActive(false);
    auto& column = root.Object().AddComponent<ColumnLayout>();
    column.controlChildWidth = column.controlChildHeight = true;
    root.Object().AddComponent<SizeFitter>();
    auto& label = AddBox({2000, 1}).Object().AddComponent<Label>();
    label.SetText("The rice is ready and the kettle has just begun to sing");

    RebuildLayout(root.Object());
    // The label starts 2000 wide, and the column must narrow it before asking for its height. A
    // height measured at the old width would be too small for the wrapped lines.
    EXPECT_GT(label.Layout().LineCount(), 1);
    EXPECT_FALSE(label.Overflows());

    const float wrappedHeight = root.Height();
    root.Object().SetActive(true);
    Step();
    // The new text alone must trigger the next layout, as no rebuild is requested here.
    label.SetText("Tea");
    Step();
    EXPECT_LT(root.Height(), wrappedHeight);
}

TEST_F(LayoutTest, AGridFillsItsRowsWithAsManyCellsAsFit) {
    auto& grid = root.Object().AddComponent<GridLayout>();
    grid.cellSize = {120, 40};
    grid.spacing = {20, 10};
    for (int i = 0; i < 4; ++i) AddBox({1, 1});
    RectTransform& fifth = AddBox({1, 1});
    Step();
    // Three cells fit exactly: 3 * 120 + 2 * 20 = 400. The fifth box is therefore second in the
    // second row, at 120 + 20 = 140 across and 40 + 10 = 50 down.
    EXPECT_THAT(CornerOf(fifth), IsNear(Vec2(140, 50)));
    EXPECT_EQ(PreferredHeight(root.Object()), 90);
}

}  // namespace
}  // namespace engine
