/*
 * Checks how the tutorial looks, from the pixels of the outline glow to the markers on scaled or
 * flipped pictures and the typing and buttons of the text panel. The marker tests hang a
 * TutorialHighlight under a picture and measure its glow after a step. The panel tests build the
 * tutorial interface and set the time scale to 0, so whatever they wait for has to run while the
 * game stands still.
 */
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "restaurant/tutorial/highlights/glow_sprites.h"
#include "restaurant/tutorial/highlights/tutorial_highlight.h"
#include "restaurant/tutorial/tutorial_manager.h"
#include "restaurant/tutorial/tutorial_panel.h"
#include "scenes/restaurant/tutorial/tutorial.h"
#include "support/play_test.h"

namespace game {
namespace {

SpritePtr Slab(int width, int height) {
    return MakeSprite(Bitmap(width, height, ToPixel(colors::WHITE)));
}

TEST(OutlineGlow, RingsTheShapeWithinASizeLimit) {
    // The margin is added on both sides: 6 pixels make 20 by 30 into 32 by 42, and 3 in low
    // resolution make it 26 by 36. A large source is first shrunk in proportion: 1000 by 500
    // becomes 640 by 320 plus 14 a side, or 384 by 192 plus 6.
    for (const auto& [source, lowRes, expected] : {std::tuple(Slab(20, 30), false, Vec2(32, 42)),
                                                   {Slab(20, 30), true, {26, 36}},
                                                   {Slab(1000, 500), false, {668, 348}},
                                                   {Slab(1000, 500), true, {396, 204}}}) {
        const SpritePtr glow = CreateOutlineGlowFromSprite(*source, lowRes);
        EXPECT_EQ(glow->PixelSize(), expected);
        EXPECT_EQ(glow->PixelAt({0.5f, 0.5f}).a, 0);
    }
    const SpritePtr glow = CreateOutlineGlowFromSprite(*Slab(20, 30), false);
    // Columns 3 and 28 mirror each other in the width of 32. Both lie in the middle of a 6-pixel
    // margin, where the ring is at about half of 255.
    for (const int x : {3, 28}) EXPECT_NEAR(glow->texture->Pixels().At(x, 20).a, 128, 1);
}

using Marker = EngineTest;

TEST_F(Marker, ItsOutlineFollowsAFlippedOrStretchedPicture) {
    const auto glowAround = [this](const SpriteRenderer& picture) {
        auto& highlight = picture.Object().AddChild("Marker").AddComponent<TutorialHighlight>();
        Step();
        EXPECT_EQ(highlight.glowRenderer->Object().Parent(), &picture.Object()) << "not an outline";
        return highlight.glowRenderer->Bounds();
    };
    GameObject& shelf = GameObject::Create("Shelf");
    // The pivot is in a corner, because a picture with a centred pivot keeps its bounds when
    // flipped and would hide a misplaced glow.
    const SpritePtr footed = MakeSprite(Bitmap(100, 100, ToPixel(colors::WHITE)), 100, Vec2(0));

    SpriteRenderer& flipped = AddSprite(shelf, "Flipped", footed);
    flipped.flipX = flipped.flipY = true;
    EXPECT_THAT(glowAround(flipped).Center(), IsNear(flipped.Bounds().Center()));

    // The outline's margin is 14 pixels of 100 a unit, whatever the stretch, and its corners stay with the picture's.
    for (const bool flip : {false, true}) {
        SpriteRenderer& stretched = AddSprite(shelf, "Stretched", footed, {3, 2});
        // The sprite is 1 unit wide and is drawn 8 wide. A glow that was merely stretched along
        // would have a side margin of 1.12 instead of 0.14.
        stretched.size = Vec2(8, 1);
        stretched.flipX = flip;
        const Rect glow = glowAround(stretched);
        EXPECT_THAT(glow.min, IsNear(stretched.Bounds().min - 0.14f));
        EXPECT_THAT(glow.max, IsNear(stretched.Bounds().max + 0.14f));
    }
}

class Panel : public PlayTest {
protected:
    Panel() {
        Compose([] {
            Stage stage{{}, GameObject::Create("Functional")};
            BuildTutorial(stage);
        });
        tutorial = TutorialManager::Instance();
        panel = tutorial->tutorialPanel;
        Time::SetScale(0);
    }

    Ref<TutorialManager> tutorial;
    Ref<TutorialPanel> panel;
};

TEST_F(Panel, TypesWholeLettersAndTagsEvenInAPause) {
    panel->Show("é<b>寿</b>!", nullptr);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 20; ++frame) {
        // Reading before the step shows that the first letter is there right after Show. The
        // letters take two and three bytes in UTF-8, so typing by bytes would leave broken
        // entries, and a tag typed by itself would add more.
        AddUnique(seen, panel->descriptionText->GetText());
        Step();
    }
    EXPECT_THAT(seen, testing::ElementsAre("é", "é<b>寿", "é<b>寿</b>!"));
}

TEST_F(Panel, AFirstOkCompletesTheTextAndOnlyATaskLeavesTheRereadButton) {
    for (const auto& [stepID, isTask] : {std::pair(9000, false), {90060, true}}) {
        tutorial->FireStepByID(stepID);
        RunFor(0.5f);
        // Half a second does not finish the typing, so this click completes the text and the next
        // one closes it.
        play->Click("TutorialOK");
        EXPECT_TRUE(tutorial->IsBlocking());
        play->Click("TutorialOK");
        EXPECT_FALSE(tutorial->IsBlocking());
        RunFor(1);
        EXPECT_EQ(panel->rereadButton->Object().IsActive(), isTask);
    }
}

TEST_F(Panel, AnArrowKeepsItsSizeOverATargetThatIsScaledOrSwells) {
    tutorial->FireStepByID(90060);
    float x = 0;
    // The marker is a child of the target, so its scale has to undo the target's: 0.4 under a
    // target of 2.5. Where the pair differs it has to follow, from about 3.33 at 0.3 down to 1 at
    // 1.
    for (const auto& [whenMarked, later] : {std::pair(0.8f, 0.8f), {2.5f, 2.5f}, {0.3f, 1}, {1, 1.15f}, {1, 0.5f}}) {
        // Apart, as one arrow is all that shows where the arrows of several targets would overlap.
        GameObject& coins = GameObject::Create("Coins", nullptr, {x += 5, 0, 0});
        GameObject& target = AddSprite(coins, "Picture", Slab(40, 40)).Object();
        target.SetLocalScale(whenMarked);
        tutorial->AddHighlight(&target);
        Step();
        target.SetLocalScale(later);
        Step();
        const GameObject* arrow = target.FindChild("TutorialMarker/Arrow");
        ASSERT_TRUE(arrow);
        EXPECT_THAT(Vec2(arrow->Scale()), IsNear(Vec2(1))) << whenMarked << " to " << later;
    }
}

}  // namespace
}  // namespace game
