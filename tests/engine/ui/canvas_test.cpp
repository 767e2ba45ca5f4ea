/*
 * Checks which graphics a screen point hits and in what order, and how canvases, groups, masks and
 * the camera change both hits and drawing. Hit cases ask the EventSystem for everything under a
 * point and compare names, topmost first. Pointer cases press, drag and click, then compare what
 * the triggers reported into one list. Targets sit at the centre of their parent unless given an
 * offset, so they overlap on purpose.
 */
#include "engine/ui/canvas.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/scene_drawing.h"
#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_trigger.h"
#include "engine/ui/rect_mask.h"
#include "support/interface_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 MIDDLE = Screen::SIZE / 2.f;

class WorldPressCounter : public Component {
public:
    int presses = 0;

    void OnPointerDown() override { ++presses; }
};

class CanvasTest : public InterfaceTest {
protected:
    // The raycaster is what lets pointer queries find the graphics of the canvas.
    static Canvas& AddCanvas(Canvas::Mode mode, int order = 0) {
        auto& added = GameObject::Create("Canvas").AddComponent<Canvas>(mode);
        added.sortingOrder = order;
        added.Object().AddComponent<GraphicRaycaster>();
        return added;
    }
    static Image& AddTarget(const Component& parent, std::string name, Vec2 size = Vec2(100), Vec2 position = {}) {
        auto& image = parent.Object().AddChild(std::move(name), {position, 0}).AddComponent<Image>();
        RectTransform::Of(image).SetSize(size);
        image.raycastTarget = true;
        return image;
    }
    static std::vector<std::string> HitsAt(Vec2 point) {
        std::vector<std::string> names;
        for (const PointerHit& hit : EventSystem::RaycastAll(point)) names.push_back(hit.object->Name());
        return names;
    }
    // Draws the whole scene into a temporary list and copies the quads out, since the list ends
    // with this call.
    static std::vector<Quad> DrawnQuads() {
        DrawList list;
        DrawScene(list);
        return {list.Quads().begin(), list.Quads().end()};
    }
    // The line is put together at subscription, so a handler needs only the fixture and not the
    // target when its event fires.
    void Record(const Component& target) {
        auto& trigger = target.Object().AddComponent<PointerTrigger>();
        for (const auto& [event, verb] : {std::pair{&trigger.OnEntered, "enter "},
                                          {&trigger.OnExited, "exit "},
                                          {&trigger.OnPressed, "down "},
                                          {&trigger.OnReleased, "up "},
                                          {&trigger.OnClicked, "click "}}) {
            event->Subscribe([this, line = verb + target.Name()] { heard.push_back(line); });
        }
    }

    Camera& camera = Spawn<Camera>("Camera", {0, 0, -10});
    Canvas& canvas = AddCanvas(Canvas::Mode::Overlay);
    std::vector<std::string> heard;
};

TEST_F(CanvasTest, HitsComeTopmostFirstAcrossSiblingsCanvasesAndNestedSorting) {
    AddTarget(AddCanvas(Canvas::Mode::World, 99), "World");
    AddTarget(AddCanvas(Canvas::Mode::Overlay, 5), "Upper");
    Image& lifted = AddTarget(canvas, "Lifted");
    auto& nested = lifted.Object().AddComponent<Canvas>();
    AddTarget(AddTarget(canvas, "Panel"), "Clear").SetAlpha(0);
    AddTarget(canvas, "Decoration").raycastTarget = false;
    // Order 99 does not lift a world canvas above an overlay. Within one canvas, later siblings
    // cover earlier ones and children cover their parents. Zero alpha alone does not prevent a
    // hit, but a cleared raycastTarget does.
    EXPECT_THAT(HitsAt(MIDDLE), ElementsAre("Upper", "Clear", "Panel", "Lifted", "World"));

    // Until this is set, the nested canvas sorts with its parent. Afterwards its order of 6 beats
    // Upper's 5.
    nested.overrideSorting = true;
    nested.sortingOrder = 6;
    EXPECT_THAT(HitsAt(MIDDLE), ElementsAre("Lifted", "Upper", "Clear", "Panel", "World"));

    // Disabling the outer canvas also takes out the nested one, even though that sorts on its own.
    canvas.SetEnabled(false);
    EXPECT_THAT(HitsAt(MIDDLE), ElementsAre("Upper", "World"));
    EXPECT_EQ(DrawnQuads().size(), 2u);
}

TEST_F(CanvasTest, GroupsMultiplyAlphaAndGateHitsUnlessOneIgnoresItsParents) {
    Image& panel = AddTarget(canvas, "Panel");
    auto& outer = panel.Object().AddComponent<CanvasGroup>();
    auto& inner = AddTarget(panel, "Inner").Object().AddComponent<CanvasGroup>();
    outer.SetAlpha(0.5f);
    inner.SetAlpha(0.5f);
    // The child is drawn after its panel, so the last quad is Inner's. Its alpha is 0.5 * 0.5 =
    // 0.25.
    EXPECT_EQ(DrawnQuads().back()[0].color.a, ToByte(0.25f));

    outer.SetShown(false);
    EXPECT_THAT(DrawnQuads(), IsEmpty());
    EXPECT_THAT(HitsAt(MIDDLE), IsEmpty());

    // The inner group now stands on its own: it is drawn and hit while the panel around it stays
    // hidden.
    inner.SetIgnoreParentGroups(true);
    EXPECT_EQ(DrawnQuads().size(), 1u);
    EXPECT_THAT(HitsAt(MIDDLE), ElementsAre("Inner"));
}

TEST_F(CanvasTest, MasksClearPixelsAndAZeroScaleTakeNoHits) {
    Image& window = AddTarget(canvas, "Window");
    window.Object().AddComponent<RectMask>();
    Image& picture = AddTarget(window, "Picture", {400, 100});
    // The point lies inside the picture, which reaches 200 to each side, but outside the window,
    // which reaches only 50. The mask therefore rejects the child as well.
    EXPECT_THAT(HitsAt(MIDDLE + Vec2(100, 0)), IsEmpty());

    Bitmap leftHalf(2, 1);
    // Only the left pixel is made opaque. Stretched over 400 units, it covers everything left of
    // the middle.
    leftHalf.At(0, 0) = {255, 255, 255, 255};
    picture.SetSprite(MakeSprite(leftHalf));
    picture.alphaHitThreshold = 0.1f;
    EXPECT_THAT(HitsAt(MIDDLE - Vec2(20, 0)), ElementsAre("Picture", "Window"));
    // The pixel here is below the threshold, so the hit passes through the picture to the window
    // behind it.
    EXPECT_THAT(HitsAt(MIDDLE + Vec2(20, 0)), ElementsAre("Window"));

    window.Object().SetLocalScale(0);
    EXPECT_THAT(HitsAt(MIDDLE), IsEmpty());
}

TEST_F(CanvasTest, ACameraCanvasStaysOnTheScreenWhileAWorldCanvasStaysBehind) {
    const Image& pinned = AddTarget(AddCanvas(Canvas::Mode::Camera), "Pinned", Vec2(100), {300, 0});
    const Image& sign = AddTarget(AddCanvas(Canvas::Mode::World), "Sign", Vec2(1));
    camera.SetPosition({5, 0, -10});
    // The frame lets the camera canvas catch up with the moved camera before positions are read.
    Step();
    EXPECT_THAT(CenterOf(pinned), IsNear(MIDDLE + Vec2(300, 0), 0.01f));
    // The sign stays at the world's origin, 5 units left of the camera, and appears 540 pixels
    // left of the middle, or 108 pixels a unit.
    EXPECT_THAT(CenterOf(sign), IsNear(MIDDLE - Vec2(540, 0), 0.01f));
    EXPECT_THAT(HitsAt(CenterOf(pinned)), ElementsAre("Pinned"));
    EXPECT_THAT(HitsAt(CenterOf(sign)), ElementsAre("Sign"));
}

TEST_F(CanvasTest, APanelAndItsChildrenAreOneToThePointer) {
    const Image& panel = AddTarget(canvas, "Panel", Vec2(400));
    const Image& icon = AddTarget(panel, "Icon", Vec2(50), {100, 0});
    Record(panel);
    Drag(MIDDLE, CenterOf(icon));
    // Moving onto the icon does not leave the panel, because a child counts as part of it. Press
    // and release thus belong to the same panel and make a click.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("enter Panel", "down Panel", "up Panel", "click Panel"));

    Drag(MIDDLE, {10, 10});
    // The pointer was still over the panel, so there is no new "enter". The release is reported to
    // the pressed panel even though it happens outside, but it makes no click.
    EXPECT_THAT(heard, ElementsAre("down Panel", "exit Panel", "up Panel"));
}

TEST_F(CanvasTest, AButtonTakesOnlyPrimaryClicksAndOnlyWhileAllowedTo) {
    auto& button = AddTarget(canvas, "Button").Object().AddComponent<Button>();
    // The group sits on the canvas, above the button, and so governs it from a parent.
    auto& group = canvas.Object().AddComponent<CanvasGroup>();
    int clicks = 0;
    button.OnClick.Subscribe([&] { ++clicks; });

    Click(MIDDLE, PointerButton::Secondary);
    button.SetInteractable(false);
    Click(button);
    button.SetInteractable(true);
    group.interactable = false;
    Click(button);
    EXPECT_EQ(clicks, 0);

    group.interactable = true;
    // This handler destroys the button in the middle of its own click. The frames that follow must
    // cope with its absence, and the click must count once.
    button.OnClick.Subscribe([&] { button.Object().DestroyNow(); });
    InputState::Get().Push(device::MouseButtonChanged{PointerButton::Primary, true});
    Release();
    Step(2);
    EXPECT_EQ(clicks, 1);
}

// The crate listens in two ways, through its own OnPointerDown and through a trigger. A covering
// graphic must silence both. Once it lets the pointer through, both must hear the press, although
// the PhysicsRaycaster now reports the crate's collider as a hit.
TEST_F(CanvasTest, AGraphicShieldsTheWorldButAColliderSeenByTheRaycasterDoesNot) {
    auto& crate = Spawn<WorldPressCounter>("Crate");
    crate.Object().AddComponent<CircleCollider>();
    camera.Object().AddComponent<PhysicsRaycaster>();
    Record(crate);
    Image& cover = AddTarget(canvas, "Cover");
    Click(MIDDLE);
    EXPECT_EQ(crate.presses, 0);
    EXPECT_THAT(heard, IsEmpty());

    cover.raycastTarget = false;
    Click(MIDDLE);
    EXPECT_EQ(crate.presses, 1);
    EXPECT_THAT(heard, ElementsAre("enter Crate", "down Crate", "up Crate", "click Crate"));
}

}  // namespace
}  // namespace engine
