/*
 * Tests three small parts on their own, each in a scene that holds little more than the part
 * itself: a sign that follows the camera's rotation, an announcer closed by a button, and a text
 * that has its row laid out again.
 */
#include "engine/graphics/camera.h"
#include "restaurant/day/money/billboard_fx.h"
#include "restaurant/day/panels/day_announcer.h"
#include "restaurant/day/tasks/refresh_needed_text.h"
#include "scenes/common/ui_kit.h"
#include "support/play_test.h"

namespace game {
namespace {

using UnplacedDayParts = PlayTest;

TEST_F(UnplacedDayParts, ABillboardTurnsWithTheCameraAndKeepsItsOwnTilt) {
    GameObject& camera = Spawn<Camera>("Camera", {0, 0, -10}).Object();
    GameObject& sign = Spawn<BillboardFX>().Object();
    sign.SetRotation(10);
    // The sign has to start while the camera is still at 0. Its own 10 degrees are then added to
    // the camera's 30, which gives 40.
    Step();
    camera.SetRotation(30);
    Step(3);
    EXPECT_NEAR(sign.Rotation(), 40, 0.01f);
}

TEST_F(UnplacedDayParts, AButtonPutsTheDayAnnouncerAway) {
    const Image& sign = kit::AddPanel(kit::AddCanvas("Canvas", 0), "Sign", kit::Center({600, 400}));
    auto& announcer = sign.Object().AddComponent<DayAnnouncer>();
    kit::AddButton(sign, "Ok", "OK", kit::Center({280, 76})).OnClick.Subscribe(&announcer, &DayAnnouncer::CloseMe);
    play->Click("Ok");
    EXPECT_FALSE(sign.Object().IsActive());
}

TEST_F(UnplacedDayParts, ARefreshedTextHasItsRowLaidOutAnew) {
    RowLayout& row = kit::AddRow(kit::AddCanvas("Canvas", 0), "Row", kit::Center({600, 80}));
    const Label& text = kit::AddValue(row, "Text", "Pay", kit::Center({100, 60}));
    auto& refresher = text.Object().AddComponent<RefreshNeededText>();
    Step(2);
    const float restingX = text.Position().x;

    // Changing the padding alone moves nothing, even after two steps; the text shifts only once
    // RepeatStart has asked for a new layout.
    row.padding.left += 100;
    Step(2);
    EXPECT_EQ(text.Position().x, restingX);
    refresher.RepeatStart();
    Step(2);
    EXPECT_GT(text.Position().x, restingX);
}

}  // namespace
}  // namespace game
