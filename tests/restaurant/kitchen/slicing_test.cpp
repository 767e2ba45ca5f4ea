/*
 * Plays the slicing minigame that stands between a filled mat and its sushi, both by mouse strokes
 * and by calls to the roll itself. The fixture lays a nigiri and starts the game, so each test
 * begins with an uncut roll of six pieces and five lines. Cutting all lines yields the sushi;
 * running out of time or closing reports a failure and leaves the ingredients on the mat.
 */
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "kitchen_fixture.h"
#include "restaurant/kitchen/mat/sushi_assembler.h"
#include "restaurant/kitchen/slicing/slice_line.h"
#include "restaurant/kitchen/slicing/sliced_roll.h"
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
        // Subscribes before the game starts, so that no failure can be missed.
        SushiAssembler::Instance()->OnAssemblyFailed.Subscribe([this] { ++failures; });
        SushiAssembler::Instance()->StartMinigame(Learn("Salmon Nigiri"));
        Step();
    }

    static SushiSliceMinigame& Minigame() { return *SushiSliceMinigame::Instance(); }
    // Strokes straight down through the line's centre, from 150 above to 150 below it.
    void Cut(const SliceLine& line) { Drag(CenterOf(line) + Vec2(0, 150), CenterOf(line) - Vec2(0, 150)); }

    int failures = 0;
};

TEST_F(SlicingTest, CuttingEveryLineMakesTheSushi) {
    const std::vector<SliceLine*> lines = FindAll<SliceLine>();
    ASSERT_THAT(lines, SizeIs(5));
    // Starts and ends 100 beyond the outer lines, so the stroke crosses all five sideways and
    // still cuts none.
    Drag(CenterOf(*lines.front()) - Vec2(100, 0), CenterOf(*lines.back()) + Vec2(100, 0));
    EXPECT_THAT(FindAll<SliceLine>(), SizeIs(5)) << "a stroke across misses the outer dashes";

    const GameObject& lastPiece = *GameObject::Find("SushiPiece_5");
    const float startX = lastPiece.Position().x;
    for (const SliceLine* line : lines) {
        Cut(*line);
        RunFor(0.13f);
    }
    // The last piece lies beyond every line, so each of the five cuts pushes it 12 further, 60 in
    // all.
    EXPECT_NEAR(lastPiece.Position().x - startX, 5 * 12, 0.01f);

    RunFor(1.5f);
    EXPECT_THAT(FindAll<AssembledSushi>(), SizeIs(1));
    EXPECT_FALSE(Minigame().minigamePanel->IsActive());
    EXPECT_EQ(failures, 0);
}

TEST_F(SlicingTest, ACutSlidesPiecesOnFromWhereTheyStandAndBouncesTheTwoBesideItFromTheirOwnScale) {
    SlicedRoll& roll = *FindFirst<SlicedRoll>();
    const std::vector<SliceLine*> lines = FindAll<SliceLine>();
    const auto x = [](int piece) {
        return RectTransform::Of(*GameObject::Find(Format("SushiPiece_{0}", piece))).AnchoredPosition().x;
    };
    // Calls the roll directly in its own anchored coordinates, which lets a second cut fall at an
    // exact moment of the first slide.
    const auto cut = [&](int line) {
        const Vec2 middle = RectTransform::Of(*lines.at(line)).AnchoredPosition();
        roll.CheckSliceCollisions(middle + Vec2(0, 100), middle - Vec2(0, 100), 25);
    };
    GameObject& first = *GameObject::Find("SushiPiece_0");
    // A scale other than 1 shows whether the bounce multiplies the piece's own scale or overwrites
    // it.
    first.SetLocalScale(2);
    const float start1 = x(1);

    cut(0);
    RunFor(0.06f);
    const float beforeSecondCut = x(5);
    ASSERT_GT(beforeSecondCut - start1, 0) << "still sliding";
    cut(1);
    float peak = 0;
    // The condition cannot come true, since the peak starts at 0 and never falls. It is there to
    // record the largest scale in each frame of the 0.3 seconds, so RunUntil has to report false.
    EXPECT_FALSE(RunUntil([&] { return (peak = std::max(peak, first.LocalScale().x)) < 0; }, 0.3f));
    // Piece 1 lies before the second line, so it just finishes its first slide of 12.
    EXPECT_NEAR(x(1) - start1, 12, 0.01f);
    EXPECT_NEAR(x(5) - beforeSecondCut, 12, 0.01f) << "the second slide starts from the positions of its moment";
    EXPECT_GT(peak, 2.1f);
    // The bounce may reach 1.08 times the piece's scale, here 2.16, plus a little for rounding.
    EXPECT_LE(peak, 2 * 1.08f + 1e-4f);
    EXPECT_FLOAT_EQ(first.LocalScale().x, 2);
}

TEST_F(SlicingTest, RunningOutOfTimeOrClosingLeavesTheIngredients) {
    // The time limit runs out between 10.2 and 10.7 seconds.
    RunFor(10.2f);
    EXPECT_EQ(failures, 0);
    RunFor(0.5f);
    EXPECT_EQ(failures, 1);

    // Starts again without laying anything, as the failed round left the nigiri on the mat. The
    // final assembly relies on the same after the close.
    SushiAssembler::Instance()->StartMinigame(Learn("Salmon Nigiri"));
    Click(*Minigame().closeButton);
    EXPECT_EQ(failures, 2);
    EXPECT_THAT(Assemble(), SizeIs(1));
}

}  // namespace
}  // namespace game
