#include "engine/ui/button.h"
#include "kitchen_fixture.h"
#include "restaurant/kitchen/mat/sushi_assembler.h"
#include "restaurant/kitchen/slicing/slice_line.h"
#include "restaurant/kitchen/slicing/sushi_slice_minigame.h"
#include "scenes/restaurant/kitchen/slicing_panel.h"

namespace game {
namespace {

using testing::SizeIs;

class SlicingTest : public KitchenFixture {
protected:
    SlicingTest() {
        Compose(BuildSlicingPanel);
        LayNigiri();
        SushiAssembler::Instance()->OnAssemblyFailed.Subscribe([this] { ++failures; });
        SushiAssembler::Instance()->StartMinigame(Learn("Salmon Nigiri"));
        Step();
    }

    static SushiSliceMinigame& Minigame() { return *SushiSliceMinigame::Instance(); }
    void Cut(const SliceLine& line) { Drag(CenterOf(line) + Vec2(0, 150), CenterOf(line) - Vec2(0, 150)); }

    int failures = 0;
};

TEST_F(SlicingTest, CuttingEveryLineMakesTheSushi) {
    const std::vector<SliceLine*> lines = FindAll<SliceLine>();
    ASSERT_THAT(lines, SizeIs(5));
    Drag(CenterOf(*lines.front()) - Vec2(100, 0), CenterOf(*lines.back()) + Vec2(100, 0));
    EXPECT_THAT(FindAll<SliceLine>(), SizeIs(5)) << "a stroke across misses the outer dashes";

    const GameObject& lastPiece = *GameObject::Find("SushiPiece_5");
    const float startX = lastPiece.Position().x;
    for (const SliceLine* line : lines) Cut(*line);
    RunFor(0.2f);
    EXPECT_NEAR(lastPiece.Position().x - startX, 5 * 12, 0.01f);

    RunFor(1.5f);
    EXPECT_THAT(FindAll<AssembledSushi>(), SizeIs(1));
    EXPECT_FALSE(Minigame().minigamePanel->IsActive());
    EXPECT_EQ(failures, 0);
}

TEST_F(SlicingTest, RunningOutOfTimeOrClosingLeavesTheIngredients) {
    RunFor(10.2f);
    EXPECT_EQ(failures, 0);
    RunFor(0.5f);
    EXPECT_EQ(failures, 1);

    SushiAssembler::Instance()->StartMinigame(Learn("Salmon Nigiri"));
    Click(*Minigame().closeButton);
    EXPECT_EQ(failures, 2);
    EXPECT_THAT(Assemble(), SizeIs(1));
}

}  // namespace
}  // namespace game
