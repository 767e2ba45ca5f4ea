/*
 * Checks how the game moves between its areas: the controller that changes them, the curtain that
 * hides the change, the buttons that lead from one to the next, and the camera, cursor and map
 * visuals around them. The Areas fixture builds the areas and writes the controller's events into
 * one string, so that a single comparison proves both which events came and in what order. The
 * later fixtures are bare PlayTests whose tests spawn just the parts that they need.
 */
#include "scenes/restaurant/frame/areas.h"

#include "common/core/pointer/control_system.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/follow_camera.h"
#include "engine/graphics/frame_animator.h"
#include "engine/graphics/scene_painter.h"
#include "engine/graphics/skeleton/skeleton.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/system_cursor.h"
#include "restaurant/areas/area_navigation_button_ui.h"
#include "restaurant/areas/cameras/aspect_ratio_handler.h"
#include "restaurant/areas/cameras/camera_shake.h"
#include "restaurant/areas/controls/gamepad_controller.h"
#include "restaurant/areas/curtain_controller.h"
#include "restaurant/areas/map/map_tooltips.h"
#include "restaurant/areas/map/skeletal_visuals.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "scenes/common/ui_kit.h"
#include "scenes/restaurant/frame/map_figures.h"
#include "support/play_test.h"
#include "support/window_pixels.h"

namespace game {
namespace {

using enum SushiAreaType;

class Areas : public PlayTest {
protected:
    Areas() {
        Compose([] {
            Stage stage{{}, GameObject::Create("Functional")};
            BuildAreas(stage);
        });
        Step();
        areas = SushiAreaController::Instance();
        areas->OnAreaTransitionStarted.Subscribe([this] { story += "started "; });
        areas->OnAreaChanged.Subscribe([this](SushiAreaType area) { story += Format("{0} ", area); });
        areas->OnAreaTransitionCompleted.Subscribe([this] { story += "completed "; });
    }

    Ref<SushiAreaController> areas;
    std::string story;
};

TEST_F(Areas, TheCameraJumpsBehindTheClosedCurtainEvenInAPause) {
    Time::SetScale(0);
    const auto atMidpoint = [this] {
        story += Format("dark={0} ", CurtainController::Instance()->curtainImage->Alpha());
    };
    areas->ChangeAreaWithCallback(Dish, atMidpoint, true, true);
    // Comes while the change to Dish is under way and is dropped, so Kitchen never enters the
    // story.
    areas->ChangeArea(Kitchen);
    // Half a second in, the curtain is still closing and the area unchanged; 0.2 seconds later the
    // camera has jumped. Game time stands still here, so the transition must not depend on scaled
    // time.
    RunFor(0.5f);
    EXPECT_EQ(areas->CurrentArea(), Order);

    RunFor(0.2f);
    EXPECT_THAT(Camera::Main()->Position(), IsNear(Vec3(30, -5, -10)));
    RunFor(0.6f);
    EXPECT_EQ(story, "started dark=1 Dish completed ");
    EXPECT_EQ(areas->virtualCamera->damping, Vec2(0.1f));
}

TEST_F(Areas, EachHalfOfTheCurtainHoldsItsLastShadeForAFrameBeforeItsEnd) {
    constexpr float FRAME_OF_A_64TH = 1.f / 64;  // Adds up to a quarter of a second without rounding.
    // Gives the request below a frame time of 1/64, since the fade takes its first step in the
    // frame of the request.
    engine->Step(FRAME_OF_A_64TH);
    int frames = 0;
    int middle = 0;
    int end = 0;
    CurtainController& curtain = *CurtainController::Instance();
    curtain.shortDuration = 0.25f;
    curtain.TransitionShort([&] { middle = frames; }, [&] { end = frames; });
    while (end == 0 && frames < 100) {
        ++frames;
        engine->Step(FRAME_OF_A_64TH);
    }
    // The request's frame and fifteen more step the fade; the next ends it. Then the frame between, and the same again.
    EXPECT_EQ(middle, 16);
    EXPECT_EQ(end, 16 + 1 + 16);
    EXPECT_EQ(curtain.curtainImage->Alpha(), 0);
}

/// A view that opens behind the curtain with more textures than a window's frame sends would show without some of them
/// as the curtain lifts. The curtain stays at full dark until the window's frames have all of them on the graphics
/// card.
TEST_F(Areas, TheCurtainStaysDarkUntilTheViewBehindItIsOnTheCard) {
    const DrivenClock clock;  // Stands still, so that only their bytes keep the textures from the card.
    GameObject& view = GameObject::Create("View");
    // Takes the camera's x and y but z 0, so that the row of parts from -3.5 to 3.5 is centred in
    // the picture.
    view.SetPosition(Camera::Main()->Position() * Vec3(1, 1, 0));
    std::vector<TexturePtr> textures;
    for (int i = 0; i < 8; ++i) {
        textures.push_back(std::make_shared<Texture>(PaintBitmap(1024, 1024, [i](int x, int y) {
            return Color{(x ^ y) % 256 / 255.f, i / 8.f, 0.5f, 1};
        })));
        AddSprite(view, "Part", MakeSprite(textures.back(), 1024), {i - 3.5f, 0});
    }
    view.SetActive(false);
    const WindowPixels framebuffer;
    ScenePainter window;
    CurtainController& curtain = *CurtainController::Instance();
    bool isOpening = false;
    bool isDone = false;
    curtain.TransitionShort([&] { view.SetActive(true); }, [&] { isDone = true; });
    for (int frame = 0; frame < 120 && !isDone; ++frame) {
        Step();
        // The shade is below 1 while the curtain closes too, so the view has to be active before
        // it counts as opening. The exchange stands last and is reached only then, which limits
        // the check to the first frame of the lift.
        if (view.IsActiveSelf() && curtain.curtainImage->Alpha() < 1 && !std::exchange(isOpening, true)) {
            EXPECT_TRUE(window.Textures().HoldsAll(textures)) << "as the curtain begins to lift, in frame " << frame;
        }
        // Painted after the check, which can therefore count only on what earlier frames have
        // sent.
        window.Paint(192, 108);
    }
    EXPECT_TRUE(isOpening);
    EXPECT_TRUE(isDone);
    EXPECT_EQ(window.IncompleteFrames(), 0);
}

/// A window that paints no frame, as one minimised, never tells the curtain that the view behind it is on the card: the
/// curtain lifts after a second of dark all the same.
TEST_F(Areas, TheCurtainStaysDarkForASecondAtTheMost) {
    constexpr float FRAME_OF_A_64TH = 1.f / 64;
    const WindowPixels framebuffer;
    // The window exists but never paints. Without a window, as in the test of the two halves, the
    // dark lasts a single frame; with one, the curtain waits for it.
    const ScenePainter window;
    engine->Step(FRAME_OF_A_64TH);
    int frames = 0;
    int middle = 0;
    int lifts = 0;
    CurtainController& curtain = *CurtainController::Instance();
    curtain.TransitionShort([&] { middle = frames; });
    while (lifts == 0 && frames < 300) {
        ++frames;
        engine->Step(FRAME_OF_A_64TH);
        if (middle > 0 && curtain.curtainImage->Alpha() < 1) lifts = frames;
    }
    // The usual short half takes a quarter of a second, 16 frames, so the lift shows in frame 16 +
    // 64 = 80.
    EXPECT_EQ(middle, 16);
    EXPECT_EQ(lifts - middle, 64) << "a second of 64 frames, the last of which steps the fade";
}

TEST_F(Areas, RefusedChangesLeaveNoTrace) {
    const LogCapture log;
    areas->ChangeArea(None);
    areas->ChangeArea(Casino);
    EXPECT_TRUE(log.Has("SushiAreaController: Casino icin data bulunamadi!"));

    // A curtain already in motion, even for something other than a change of area, blocks both the
    // call and the button. The two seconds give a change accepted by mistake the time to enter the
    // story.
    CurtainController::Instance()->TransitionLong({});
    areas->ChangeArea(Dish);
    play->Click("OrderToKitchen");
    RunFor(2);
    EXPECT_EQ(story, "");
}

TEST_F(Areas, StepsStopAtTheEndsAndInTown) {
    for (const auto step :
         {SushiAreaController::MoveLeft, SushiAreaController::MoveLeft, SushiAreaController::MoveRight}) {
        step();
        // Lets each change finish, as one asked for during another is dropped.
        RunFor(1);
    }
    areas->ChangeArea(Grocery, false);
    areas->GoRight();
    // From Order, the first step left reaches Kitchen, the second finds nothing beyond it, and the
    // step right returns to Order. The change to Grocery skips the transition: it is done within
    // the call and announces no start. GoRight adds nothing there.
    EXPECT_EQ(story, "started Kitchen completed started Order completed Grocery completed ");
}

TEST_F(Areas, OnlyAVisibleButtonPulsesAndOnlyWhileItShows) {
    const auto button = [](const char* name) { return GameObject::Find(name)->GetComponent<AreaNavigationButtonUI>(); };
    // The player stands in Order, so the button that leads there from Kitchen is not showing.
    AreaNavigationButtonUI::PulseButtonForArea(Order);
    EXPECT_FALSE(button("KitchenToOrder")->IsPulsing());

    AreaNavigationButtonUI::PulseButtonForArea(Dish);
    // As the pause menu does.
    GameObject* canvas = GameObject::Find("GameCanvas");
    for (const bool isActive : {false, true}) canvas->SetActive(isActive);
    RunFor(0.18f);
    EXPECT_GT(button("OrderToDish")->Object().LocalScale().x, 1.2f);

    play->Tap(Key::Q);
    RunFor(3);
    EXPECT_FALSE(button("OrderToDish")->IsPulsing());
    EXPECT_NEAR(button("OrderToDish")->Object().LocalScale().x, 1, 0.011f);
}

TEST_F(Areas, AShakeDiesDownInGameTime) {
    auto& shaker = Camera::Main()->Object().AddComponent<CameraShake>();
    shaker.StartRoutine(shaker.Shake(2, 1));
    RunFor(0.5f);
    // Half of the strength of 2 is left half way through the shake's one second; at 1.1 seconds it
    // is exactly 0.
    EXPECT_NEAR(areas->virtualCamera->amplitudeGain, 1, 0.05f);
    RunFor(0.6f);
    EXPECT_EQ(areas->virtualCamera->amplitudeGain, 0);
}

TEST_F(Areas, AWorldCursorShowsOnlyInsideThePicture) {
    auto& handler = Spawn<AspectRatioHandler>();
    handler.targetAspect = 4.f / 3;
    handler.cursorSprite = GameObject::Create("Cursor");
    // A 4:3 picture fills 0.75 of a 16:9 frame's width and leaves 0.125 at each side, 240 of 1920
    // pixels, so x = 200 is in the bar. The point at height 50 is within the picture's width but
    // too near the edge, where the cursor is hidden as well.
    for (const auto& [point, shows] : {std::pair(Vec2(960, 540), true), {{200, 540}, false}, {{960, 50}, false}}) {
        play->Move(Target::OnScreen(point));
        EXPECT_EQ(handler.cursorSprite->IsActive(), shows) << point.x << ',' << point.y;
    }
    EXPECT_THAT(Camera::Main()->viewport.min, IsNear(Vec2(0.125f, 0)));
    EXPECT_THAT(AspectRatioHandler::FitViewport(1.6f, 16.f / 9).min, IsNear(Vec2(0, 0.05f)));
}

using AspectRatio = PlayTest;

TEST_F(AspectRatio, ThePlayableAreaFollowsTheWindowWhileThePictureKeepsItsShape) {
    const struct {
        Vec2 window;
        Rect safeArea;
    } windows[] = {
        {{1920, 1200}, {{0, 0.05f}, {1, 0.95f}}},
        {{2520, 1080}, {{300.f / 2520, 0}, {2220.f / 2520, 1}}},
        {{2560, 1080}, {{0.125f, 0}, {0.875f, 1}}},
        {{1280, 720}, {{0, 0}, {1, 1}}},
    };
    // Each playable area is the largest 16:9 part of its window: of 2520 x 1080 it is 1920 wide,
    // with 300 left at either side. The last window stays in use for the cursor's check below, so
    // 1280 x 720 has to remain the last entry.
    for (const auto& [window, safeArea] : windows) {
        options.windowWidth = static_cast<int>(window.x);
        options.windowHeight = static_cast<int>(window.y);
        Restart();
        Spawn<Camera>("Camera");
        auto& handler = Spawn<AspectRatioHandler>();
        handler.cursorSprite = GameObject::Create("Cursor");
        Step();
        EXPECT_THAT(handler.SafeArea().min, IsNear(safeArea.min)) << window.x << 'x' << window.y;
        EXPECT_THAT(handler.SafeArea().max, IsNear(safeArea.max)) << window.x << 'x' << window.y;
        EXPECT_THAT(Camera::Main()->viewport.Size(), IsNear(Vec2(1))) << "the frame is already letterboxed";
    }

    // 60 pixels of the 1280 x 720 window are 90 of the frame.
    for (const auto& [height, shows] : {std::pair(85.f, false), {95.f, true}}) {
        // A height of 85 is about 57 pixels of the window, inside the strip of 60 that hides the
        // cursor; 95 is about 63 and just beyond it.
        play->Move(Target::OnScreen({960, height}));
        EXPECT_EQ(FindFirst<AspectRatioHandler>()->cursorSprite->IsActive(), shows) << height;
    }
}

// The arguments are where the player is, where the move leads, and the target. Kitchen, Order and
// Dish lie in a row, so going from Kitchen to Order cuts the way to Dish from two steps to one.
// Staying put brings nobody closer, and a move from Grocery, outside the row, is refused although
// Order is next to Dish.
TEST(TutorialLock, AllowsOnlyMovesThatEndCloser) {
    EXPECT_TRUE(SushiAreaController::IsCloserToTarget(Kitchen, Order, Dish));
    EXPECT_FALSE(SushiAreaController::IsCloserToTarget(Kitchen, Kitchen, Dish));
    EXPECT_FALSE(SushiAreaController::IsCloserToTarget(Order, Dish, Kitchen));
    EXPECT_FALSE(SushiAreaController::IsCloserToTarget(Grocery, Order, Dish));
}

using GamepadBridge = PlayTest;

TEST_F(GamepadBridge, TheSouthButtonClicksTheHubAndLocksTheCursorAgain) {
    Restart(PointerDevice::Gamepad);
    auto& bridge = Spawn<GamepadController>();
    bridge.Control = GameObject::CreateInactive("Hub").AddComponent<ControlSystem>();
    int clicks = 0;
    bridge.Control->PrimaryMouseClicked.Subscribe([&clicks] { ++clicks; });
    Step();
    // Checks that the bridge has locked the cursor and unlocks it in the same step, so that the
    // last expectation can hold only if the click locks it again.
    EXPECT_TRUE(std::exchange(SystemCursor::Current().locked, false));

    play->Click(Target::Pixel(960, 540));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(SystemCursor::Current().locked);
}

using MapVisuals = PlayTest;

TEST_F(MapVisuals, TooltipsFitTheirTextAndKeepToTheScreen) {
    Compose([] {
        Canvas& canvas = kit::AddCanvas("Canvas", 0);
        auto& titled = kit::AddRect(canvas, "Titled", kit::Sized(10, 10)).Object().AddComponent<MapUITooltip>();
        titled.titleText = kit::AddValue(titled, "Title", "", kit::Stretch());
        titled.messageText = kit::AddValue(titled, "Message", "", kit::Stretch());
        auto& plain = kit::AddRect(canvas, "Plain", kit::Sized(10, 10)).Object().AddComponent<MapTooltip>();
        plain.tooltipText = kit::AddValue(plain, "Text", "", kit::Sized(10, 10));
    });
    MapUITooltip& titled = *MapUITooltip::Instance();
    titled.Show("", "");
    EXPECT_FALSE(titled.Object().IsActive());

    titled.Show("Home", "");
    MapTooltip::Instance()->Show("Closed");
    play->Move(Target::OnScreen({1900, 500}), 0.3f);
    EXPECT_THAT(titled.tooltipRect->Size(), IsNear(Vec2(200, 32 + titled.titleText->PreferredSize().y)));
    // The pointer is at 1900 on a screen 1920 wide. The titled tooltip ends 30 pixels to the left
    // of it, where there is room, while the plain one stays centred on it in x and 30 away in y.
    EXPECT_NEAR(titled.tooltipRect->ScreenRect().max.x, 1870, 0.1f);
    EXPECT_THAT(MapTooltip::Instance()->tooltipRect->ScreenRect().Center(), IsNear(Vec2(1900, 530), 0.1f));
    EXPECT_TRUE(play->Shows("Closed"));
}

TEST_F(MapVisuals, FiguresStartIdlingAndReturnToItAfterAHover) {
    auto& building = Spawn<Skeleton>("Building");
    building.SetData(BuildingFigure({.art = "house"}));
    auto& hover = building.Object().AddComponent<SkeletalMapButtonHover>();
    auto& boat = Spawn<Skeleton>("Boat");
    boat.SetData(BoatFigure());
    auto& background = boat.Object().AddComponent<SkeletalAreaBackground>();
    auto& flag = Spawn<FrameAnimator>("Flag");
    flag.states["wave"].frames = {Art("map/noren")};
    flag.Object().AddComponent<MapAnimationController>().AnimationName = "wave";
    Step();
    EXPECT_EQ(flag.CurrentState(), "wave");
    EXPECT_EQ(boat.Current(0)->animation, "idle");

    background.Stop();
    hover.TriggerHover();
    // The hover plays once: it is still on after 0.3 seconds, and by 0.6 idle has taken its place.
    RunFor(0.3f);
    EXPECT_EQ(building.Current(0)->animation, "hover");
    RunFor(0.3f);
    EXPECT_EQ(building.Current(0)->animation, "idle");
    // Stop leaves the track empty, not paused on idle, and nothing has filled it again in the 0.6
    // seconds since.
    EXPECT_EQ(boat.Current(0), nullptr);
}

}  // namespace
}  // namespace game
