/*
 * Tries the small interface and world widgets one at a time: fades, hover effects, buttons,
 * selectors, scrolling, fitting and the drawn pointer. The fixture gives each test a camera, a
 * canvas and a pointer parked in a corner; OnPanel and InWorld then place a widget at the middle,
 * in the interface or in the world. Tests move the pointer there, let time run and read the
 * result. Many compare exactly, because an effect must return to its resting value and not just
 * near it.
 */
#include "common/core/base/base_object.h"
#include "common/core/boot/give_up.h"
#include "common/core/extensions/tween_transform_extension.h"
#include "common/core/extensions/ui_extension.h"
#include "common/core/hover/clickable_button.h"
#include "common/core/hover/game_mode_hover.h"
#include "common/core/hover/hover_scale_effect.h"
#include "common/core/hover/hover_sprite_animation.h"
#include "common/core/hover/sprite_button.h"
#include "common/core/pointer/pointer_view_controller.h"
#include "common/core/pointer/react_to_pointer.h"
#include "common/core/widgets/canvas_group_inheritor.h"
#include "common/core/widgets/fitting.h"
#include "common/core/widgets/prev_next_elements.h"
#include "common/core/widgets/progress_bar.h"
#include "common/core/widgets/scrolling.h"
#include "common/core/widgets/ui_raycast_blocker.h"
#include "common/core/widgets/world_space_overlay_ui.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycasters.h"
#include "scenes/common/overlays.h"
#include "scenes/common/ui_kit.h"
#include "support/interface_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// The middle of a 1920 by 1080 screen. The camera looks at the world's origin, so widgets from
// InWorld lie under it too.
constexpr Vec2 MIDDLE{960, 540};
constexpr Vec2 AWAY{10, 10};

class Widgets : public InterfaceTest {
protected:
    // The camera and canvas below are built before this body runs, so the pointer moves in a
    // complete scene.
    Widgets() { MoveTo(AWAY); }

    /// On a panel in the middle of the screen, or at `offset` from there.
    template <class Widget>
    Widget& OnPanel(Vec2 offset = {}) {
        return kit::AddPanel(canvas, "Panel", kit::Center({200, 200}, offset)).Object().AddComponent<Widget>();
    }
    // The trigger gives the widget an area that the pointer can hit.
    template <class Widget>
    static Widget& InWorld() {
        Widget& widget = Spawn<Widget>();
        AddTrigger(widget.Object(), {2, 2});
        return widget;
    }
    // Serves both selector classes, which share the names of these three fields.
    template <class Selector>
    Selector& AddSelector() {
        auto& selector = OnPanel<Selector>();
        selector.leftButton = kit::AddButton(selector, "Left", "<", kit::Left({64, 64}));
        selector.rightButton = kit::AddButton(selector, "Right", ">", kit::Right({64, 64}));
        selector.valueText = kit::AddValue(selector, "Value", "", kit::Stretch());
        return selector;
    }

    Camera& camera = Spawn<Camera>("Camera", {0, 0, -10});
    Canvas& canvas = kit::AddCanvas("Canvas", 0);
};

TEST_F(Widgets, TheLaterOfTwoFadesDecidesWhetherAPanelTakesThePointer) {
    CanvasGroup& group = kit::AddGroup(canvas, "Panel");
    FadeIn(group);
    Step(2);
    // Starts while the fade in is still running and has to win over it.
    FadeOut(group, {}, true);
    RunFor(0.3f);
    EXPECT_TRUE(group.Alpha() == 0 && !group.blocksRaycasts);

    // The fade out starts from the fade in's own completion, so the finishing fade must not switch
    // the panel back on after it.
    FadeIn(group, [&] { FadeOut(group); });
    RunFor(0.5f);
    EXPECT_TRUE(group.Alpha() == 0 && !group.blocksRaycasts);

    FadeOut(group);
    Step(2);
    FadeIn(group);
    // A panel that is fading in does not take the pointer yet; it does once the fade has ended.
    EXPECT_FALSE(group.blocksRaycasts);
    RunFor(0.3f);
    EXPECT_TRUE(group.Alpha() == 1 && group.blocksRaycasts);
}

TEST_F(Widgets, APunchOvershootsAndSettles) {
    GameObject& box = GameObject::Create("Box");
    bool done = false;
    PunchScaleAppear(
        box, [&] { done = true; }, 2);
    RunFor(0.15f);
    // At 0.15 seconds the box is about a fifth over its target of 2, and by 0.35 it rests at
    // exactly 2.
    EXPECT_NEAR(box.LocalScale().x, 2.4f, 0.1f);
    RunFor(0.2f);
    EXPECT_TRUE(done && box.LocalScale().x == 2);
}

TEST_F(Widgets, AFullBarPulsesUntilItIsHidden) {
    auto& bar = OnPanel<ProgressBar>();
    bar.canvasGroup = bar.Object().AddComponent<CanvasGroup>();
    bar.fillImage = kit::AddBar(bar, "Bar", kit::Stretch());
    bar.UpdateFillAmount(50);
    EXPECT_TRUE(bar.fillImage->FillAmount() == 0.5f && !IsTweening(bar.Object()));
    // Two updates in a row reach the full mark, the second going past it, and the bar must still
    // pulse to the usual 1.05.
    bar.UpdateFillAmount(100);
    bar.UpdateFillAmount(120);
    RunFor(0.6f);
    EXPECT_NEAR(bar.Object().LocalScale().x, 1.05f, 0.01f);
    bar.Hide();
    RunFor(0.3f);
    // Hiding has to end the pulse and restore the exact scale, or the bar would come back slightly
    // enlarged.
    EXPECT_EQ(bar.Object().LocalScale().x, 1);
}

TEST_F(Widgets, ALockedHoverStaysGrownAndASwitchedOffOneFreezes) {
    auto& effect = InWorld<HoverScaleEffect>();
    // The comma runs a second of time first and then yields the scale.
    const auto settledScale = [&] { return RunFor(1), effect.Object().LocalScale().x; };
    MoveTo(MIDDLE);
    EXPECT_EQ(settledScale(), 1.05f);
    // Setting the hover by hand locks it, so the pointer leaving no longer shrinks the object.
    effect.SetHovered(true);
    MoveTo(AWAY);
    EXPECT_EQ(settledScale(), 1.05f);
    effect.SetEnabled(false);
    EXPECT_EQ(settledScale(), 1.05f);
    // Enabling it again drops the lock, and with the pointer away the object goes back to 1.
    effect.SetEnabled(true);
    EXPECT_EQ(settledScale(), 1);
}

TEST_F(Widgets, InterfaceHoverEffectsPlayAndComeBackExactly) {
    GameObject& panel = OnPanel<GameModeHover>().Object();
    auto& animation = panel.AddComponent<HoverSpriteAnimation>();
    animation.frames = {kit::Icon("play"), kit::Icon("pause"), kit::Icon("star")};
    // Without looping the animation stops on its last frame, which is why frames[2] is expected
    // below.
    animation.loop = false;
    // One expression wires the image into the button and keeps a reference to it for the checks.
    const Image& shade =
        *(panel.AddComponent<ClickableButton>().buttonTextBackground = kit::AddImage(panel, "Shade", nullptr, {}));
    Step();

    MoveTo(MIDDLE);
    RunFor(0.35f);
    EXPECT_NEAR(panel.LocalScale().x, 1.0407f, 0.0001f);
    EXPECT_EQ(panel.GetComponent<Image>()->GetSprite(), animation.frames[2]);
    EXPECT_EQ(shade.GetColor(), colors::BLACK);
    // Scale, frame and shade must all return to their first values, the shade to an alpha of 0.6.
    MoveTo(AWAY);
    RunFor(0.35f);
    EXPECT_EQ(panel.LocalScale().x, 1);
    EXPECT_EQ(panel.GetComponent<Image>()->GetSprite(), animation.frames[0]);
    EXPECT_EQ(shade.Alpha(), 0.6f);
}

TEST_F(Widgets, ASpriteButtonClicksOnlyWhenThePointerStaysOnItUncovered) {
    camera.Object().AddComponent<PhysicsRaycaster>();
    int clicks = 0;
    InWorld<SpriteButton>().onClick.Subscribe([&] { ++clicks; });
    Click(MIDDLE);
    EXPECT_EQ(clicks, 1);

    // Leaving between press and release cancels the click, even though the pointer is back in time
    // for the release.
    Press();
    MoveTo(AWAY);
    MoveTo(MIDDLE);
    Release();
    Press();
    // Covering the button during the press cancels the click too, so the count stays at 1.
    kit::AddBackdrop(canvas);
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, GivingUpTakesAFullSecondsHold) {
    auto& control = OnPanel<GiveUp>();
    control.GiveUpSlider = kit::AddSlider(canvas, "Progress", kit::Top({300, 64}));
    int givenUp = 0;
    control.onPressedOverSeconds.Subscribe([&] { ++givenUp; });
    MoveTo(MIDDLE);
    // The first hold is too short and the second long enough. The check at the top of the second
    // round shows that 0.8 seconds did not count.
    for (const float held : {0.8f, 1.1f}) {
        EXPECT_EQ(givenUp, 0);
        Press();
        RunFor(held);
        Release();
        EXPECT_EQ(Time::Scale(), 0);
    }
    EXPECT_EQ(givenUp, 1);
}

TEST_F(Widgets, SelectorsWrapOrStopAtTheirEndsAndReportOnlyChanges) {
    std::vector<int> reports;
    auto& list = AddSelector<CustomPrevNextElement>();
    list.Initialize({"A", "B", "C"}, [&](int index) { reports.push_back(index); });
    // One step left from the first entry wraps to the last, index 2; one step right wraps back to
    // 0.
    list.leftButton->Click();
    EXPECT_EQ(list.valueText->GetText(), "C");
    list.rightButton->Click();
    // Loading a choice changes it without a report, so no 1 appears in the list below.
    list.Load(1);

    auto& number = AddSelector<CustomPrevNextElementWithStart>();
    number.Initialize(
        98, [&](int value) { reports.push_back(value); }, 0, 99);
    // The first click goes from 98 to 99 and is reported; the second is stopped at the upper end
    // and is not.
    number.rightButton->Click();
    number.rightButton->Click();
    // Below the range, -4 becomes 0, which is a change and so the last report.
    number.SetValue(-4);
    EXPECT_THAT(reports, ElementsAre(2, 0, 99, 0));
}

TEST_F(Widgets, AListFollowsTheSelectionUnlessItHasNothingToScroll) {
    ScrollView& view = kit::AddScrollList(canvas, "List", kit::Center({400, 600}));
    view.Object().AddComponent<AutoScrollRect>().scrollRect = view;
    const auto addAndSelect = [&](int count) -> const RectTransform& {
        for (int row = 0; row < count; ++row) kit::AddRect(*view.content, "Row", kit::Sized(400, 100));
        // Lets the layout place the new rows before the last one is selected.
        Step();
        GameObject& last = *view.content->Object().Children().back();
        EventSystem::SetSelected(&last);
        Step(2);
        return RectTransform::Of(last);
    };
    // Two rows of 100 fit in the height of 600, so the list must not move. The next call adds 20
    // more, making 22, and the last one has to be scrolled into view.
    EXPECT_TRUE(view.viewport->ContainsScreenPoint(CenterOf(addAndSelect(2))));
    EXPECT_TRUE(view.viewport->ContainsScreenPoint(CenterOf(addAndSelect(20))));

    view.Object().AddComponent<ScrollToTop>();
    Step(2);
    // A vertical position of 1 is the top of the list.
    EXPECT_NEAR(view.VerticalPosition(), 1, 0.001f);
}

TEST_F(Widgets, ACustomScrollViewMovesOneStepHoweverFarTheWheelTurns) {
    auto& view = OnPanel<ScrollRectCustom>();
    view.viewport = kit::AddRect(view, "Viewport");
    view.content = kit::AddRect(*view.viewport, "Content", kit::Top({200, 1000}));
    MoveTo(MIDDLE);
    // A fifth of a notch and five notches each count as one step, so the content moves by twice
    // the sensitivity.
    for (const float notches : {-0.2f, -5.f}) Send(device::WheelTurned{{0, notches}});
    EXPECT_NEAR(view.content->AnchoredPosition().y, 2 * view.scrollSensitivity, 0.01f);
}

TEST_F(Widgets, PlacedHelpersActOnTheirOwn) {
    CanvasGroup& outer = kit::AddGroup(canvas, "Outer");
    CanvasGroup& inner = kit::AddGroup(outer, "Inner");
    inner.Object().AddComponent<CanvasGroupInheritor>().inheritAlpha = true;
    // Alpha alone is inherited: the inner group turns invisible but stays interactable.
    outer.SetShown(false);
    SpriteRenderer& sky = AddSprite(GameObject::Create("Backdrop"), "Sky", WhiteSprite());
    sky.Object().AddComponent<ScreenFitting>();
    const Canvas& sign = kit::AddWorldCanvas(Spawn<WorldSpaceOverlayUI>(), "Sign", {}, {}, 0);
    OnPanel<UIRaycastBlocker>();
    MoveTo(MIDDLE);

    EXPECT_TRUE(inner.Alpha() == 0 && inner.interactable);
    EXPECT_NEAR(sky.Bounds().Width(), camera.WorldRect().Width(), 0.02f);
    EXPECT_GT(sign.sortingLayer, sky.sortingLayer);
    // With the pointer on the blocking panel the camera takes events from no layer; leaving it
    // gives all layers back.
    EXPECT_EQ(camera.eventMask, LayerMask());
    MoveTo(AWAY);
    EXPECT_EQ(camera.eventMask, LayerMask::All());
}

TEST_F(Widgets, AReactorShowsItsTipAfterItsDelayOnTheSideWithRoom) {
    const PointerViewController& pointer = *AddDrawnPointer(canvas).control.Pointer;
    auto& reactor = OnPanel<ReactToPointer>({460, 0});
    // The text holds a real backslash, which the shown tip must leave out.
    reactor.TooltipMessage = "Vi\\sit";
    reactor.HoverDelay = 0.5f;
    std::string heard;
    reactor.OnPointerEntered.Subscribe([&heard] { heard += "enter "; });
    reactor.OnPointerSelected.Subscribe([&heard] { heard += "select "; });
    reactor.OnPointerExited.Subscribe([&heard] { heard += "exit"; });

    MoveTo(MIDDLE + Vec2(460, 0));
    RunFor(0.45f);
    // Even the entering is announced only after the delay, so nothing is heard at 0.45 of 0.5
    // seconds.
    EXPECT_EQ(heard, "");
    RunFor(0.15f);
    EXPECT_TRUE(pointer.TooltipDisplay->IsActive());
    EXPECT_EQ(pointer.TooltipText->GetText(), "Visit");
    // One pixel further right the tip no longer has room on its usual side and changes to the left
    // one.
    Click(MIDDLE + Vec2(461, 0));
    EXPECT_TRUE(pointer.TooltipDisplayLeft->IsActive() && !pointer.TooltipDisplay->IsActive());

    MoveTo(AWAY);
    Step(3);
    EXPECT_EQ(heard, "enter select exit");
    EXPECT_FALSE(pointer.TooltipDisplayLeft->IsActive() || pointer.TooltipDisplay->IsActive());
    // The handlers hold `heard` by reference, so the reactor goes while that string still exists.
    reactor.Object().DestroyNow();
}

TEST_F(Widgets, ASecondaryPressThatDragsIsNoClick) {
    int clicked = 0;
    AddDrawnPointer(canvas).control.ObjectPrimaryClicked.Subscribe([&] { ++clicked; });
    InWorld<BaseObject>();
    MoveTo(MIDDLE);
    Step(2);
    Press(PointerButton::Secondary);
    // Moving 20 pixels with the button down makes it a drag.
    MoveTo(MIDDLE + Vec2(20, 0));
    Release(PointerButton::Secondary);
    EXPECT_EQ(clicked, 0);
    // A click at the same place counts, so the object is still under the pointer there and the
    // drag alone made the difference.
    Click(MIDDLE + Vec2(20, 0), PointerButton::Secondary);
    EXPECT_EQ(clicked, 1);
}

}  // namespace

}  // namespace game
