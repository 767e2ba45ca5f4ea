/*
 * Drives the things that pop up over the game as a player would, with pointer and keys: world
 * tooltips, the overlay tooltip, the list of actions and floating texts. The fixture sets up a
 * camera and the tooltip and action systems, and parks the pointer away from the pots; the Pot
 * class gives those systems a target with a hint and actions. Tests hold pop-ups by Ref, which
 * turns false when the object is destroyed, so closing can be checked after the time an animation
 * needs.
 */
#include "scenes/common/pop_ups.h"

#include "common/core/actions/item_actions_pop_up.h"
#include "common/core/floating_text/floating_text_animation.h"
#include "common/core/floating_text/floating_text_model.h"
#include "common/core/floating_text/floating_text_spawner.h"
#include "common/core/ledger/event_data_manager.h"
#include "common/core/tooltips/tool_tip_info_pop_up.h"
#include "common/core/tooltips/tooltip_interactable.h"
#include "common/core/tooltips/tooltip_system.h"
#include "common/core/tooltips/tooltip_trigger.h"
#include "common/core/tooltips/tooltip_ui.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/text/world_text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "restaurant/core/global_action_manager.h"
#include "scenes/common/overlays.h"
#include "scenes/common/ui_kit.h"
#include "support/interface_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// A target for both systems: its hint can change while shown, and `cleared` records which handler
// ran.
class Pot : public Component, public ITooltipInteractable, public IRightClickable {
public:
    std::string hint = "A pot";
    int cleared = 0;

    std::string GetTooltipText() const override { return hint; }
    Vec3 GetTooltipPosition() const override { return Position(); }
    // WashDish has no handler registered below, so it must not appear in the opened list.
    std::vector<ActionMeta> GetAvailableActions() const override {
        return {{ActionType::ClearPlate}, {ActionType::WashDish}, {ActionType::TrashIngredient, true}};
    }
    // Runs for each pot that AddPot makes, but RegisterOnce lets the block through a single time
    // for its name.
    void RegisterActions() override {
        ActionRegistry<Pot>::RegisterOnce("Pot", [] {
            ActionRegistry<Pot>::Register(ActionType::ClearPlate, [](Pot& pot) { ++pot.cleared; });
            // The second handler for the same action must be ignored: a choice leaves `cleared` at
            // 1, where this one would make it -1.
            ActionRegistry<Pot>::Register(ActionType::ClearPlate, [](Pot& pot) { pot.cleared = -1; });
            // Throws on purpose, to show that a failing action is logged and still closes the
            // list.
            ActionRegistry<Pot>::Register(ActionType::TrashIngredient, [](Pot&) { throw std::runtime_error("stuck"); });
        });
    }
};

class PopUps : public InterfaceTest {
protected:
    PopUps() {
        Spawn<Camera>("Camera", {0, 0, -10}).orthographicSize = 8;
        AddGameAssets();
        TooltipSystem::Instance();
        GlobalActionManager::Instance();
        // Starting away from the pots makes a later MoveTo onto one count as entering it.
        MoveTo(OnScreen(NOWHERE));
    }

    // No pot in these tests covers this point.
    static constexpr Vec2 NOWHERE{-8, -6};

    static Vec2 OnScreen(Vec2 world) { return Camera::Main()->WorldToScreen(world); }
    static Pot& AddPot(Vec2 position) {
        Pot& pot = Spawn<Pot>("Pot", {position, 0});
        AddTrigger(pot.Object(), {2, 2});
        pot.RegisterActions();
        return pot;
    }
    // No pop-up and an empty text both read as "", so a test that must tell them apart looks for
    // the pop-up itself.
    static std::string ShownTooltip() {
        const ToolTipInfoPopUp* popUp = TooltipSystem::Instance()->ActivePopup();
        return popUp ? popUp->text->GetText() : "";
    }

    // Shift must be down during the click, since a plain secondary click opens nothing. It is
    // released at once so that later clicks are ordinary ones, and the run lets the opening
    // finish. The Ref is empty if nothing opened.
    Ref<ItemActionsPopUp> OpenActionsAt(Vec2 world) {
        Send(device::KeyChanged{Key::LeftShift, true});
        Click(OnScreen(world), PointerButton::Secondary);
        Send(device::KeyChanged{Key::LeftShift, false});
        RunFor(0.8f);
        return FindFirst<ItemActionsPopUp>();
    }
    static std::vector<std::string> Captions(const ItemActionsPopUp& popUp) {
        std::vector<std::string> captions;
        for (const Label* label : popUp.Object().GetComponentsInChildren<Label>()) captions.push_back(label->GetText());
        return captions;
    }
    // The chosen action closes the list, so `popUp` may be destroyed during the run and must not
    // be used after it. A wrong index throws from at().
    void Choose(const ItemActionsPopUp& popUp, int index) {
        Click(RectTransform::Of(*popUp.ActionButtons().at(index).buttonObject));
        RunFor(0.4f);
    }
};

TEST_F(PopUps, ATooltipFollowsItsObjectsTextAndStaysDismissedUntilThePointerLeaves) {
    Pot& pot = AddPot({0, 0});
    // Steam lies nearer to the camera, at z -1, but has no tooltip, so it must not hide the one of
    // the pot behind it.
    AddTrigger(GameObject::Create("Steam", nullptr, {0, 0, -1}), {2, 2});
    MoveTo(OnScreen({0, 0}));
    EXPECT_EQ(ShownTooltip(), "A pot");
    // The pointer stays still; the open tooltip has to pick up the new text by itself.
    pot.hint = "Boiling";
    RunFor(0.3f);
    EXPECT_EQ(ShownTooltip(), "Boiling");

    Tap(Key::Space);
    RunFor(0.3f);
    EXPECT_FALSE(FindFirst<ToolTipInfoPopUp>());
    // Leaving the pot ends the dismissal, so coming back shows the tooltip again.
    MoveTo(OnScreen(NOWHERE));
    MoveTo(OnScreen({0, 0}));
    EXPECT_EQ(ShownTooltip(), "Boiling");

    TooltipSystem::Instance()->isTargetHidden = [](const ITooltipInteractable&) { return true; };
    Step();
    EXPECT_EQ(ShownTooltip(), "");
    // The predicate is cleared first, so that the backdrop alone accounts for the tooltip being
    // hidden.
    TooltipSystem::Instance()->isTargetHidden = {};
    kit::AddBackdrop(kit::AddCanvas("Menu", 0));
    Step(2);
    EXPECT_EQ(ShownTooltip(), "");
}

TEST_F(PopUps, ATooltipTurnsAwayFromTheScreensEdges) {
    for (const Vec2& corner : {Vec2(0, 0), Vec2(13, 7)}) {
        AddPot(corner);
        MoveTo(OnScreen(corner));
        const Rect card = TooltipSystem::Instance()->ActivePopup()->backgroundRect->ScreenRect();
        // At the centre the card grows up and to the right from the point, so its min corner lies
        // there. Near the top right it grows the other way and its max corner does.
        EXPECT_THAT(corner.x == 0 ? card.min : card.max, IsNear(OnScreen(corner), 0.1f));
    }
}

TEST_F(PopUps, TheOverlayTooltipWrapsAndKeepsItsMargin) {
    Compose([] {
        AddOverlayTooltip();
        const Image& panel = kit::AddPanel(kit::AddCanvas("Menu", 0), "Corner", kit::TopRight({100, 100}));
        auto& provider = panel.Object().AddComponent<CustomTooltipProvider>();
        provider.tooltip = "A rather long explanation that cannot possibly fit on one line of the panel";
        panel.Object().AddComponent<TooltipTrigger>().tooltipProvider = provider;
    });
    const RectTransform& panel = *TooltipUI::Instance()->elementTransform;
    // This point lies in the 100 by 100 panel at the top right of a 1920 by 1080 screen.
    MoveTo({1900, 1060});
    ASSERT_TRUE(panel.Object().IsActive());
    // With no room above the corner's element, the tip stands below it.
    EXPECT_NEAR(panel.ScreenRect().max.x, 1840, 0.1f);
    // The element's lower edge is at 1080 - 100 = 980, and the tip's top stands yOffset below
    // that.
    EXPECT_NEAR(panel.ScreenRect().max.y, 1080 - 100 - TooltipUI::Instance()->yOffset, 0.1f);
    // The limit on the width shows that the long text was wrapped and did not stretch the tip.
    EXPECT_LE(panel.Width(), 544);
    EXPECT_FALSE(TooltipUI::Instance()->titleText->Overflows());
    MoveTo({500, 500});
    EXPECT_FALSE(panel.Object().IsActive());
}

TEST_F(PopUps, AnOverlayTooltipOfATitleAloneHoldsItInTheMiddle) {
    Compose([] {
        AddOverlayTooltip();
        const Image& panel = kit::AddPanel(kit::AddCanvas("Menu", 0), "Corner", kit::Center({100, 100}));
        auto& provider = panel.Object().AddComponent<CustomTooltipProvider>();
        provider.tooltip = "Close for today";
        panel.Object().AddComponent<TooltipTrigger>().tooltipProvider = provider;
    });
    MoveTo({960, 540});
    const TooltipUI& tooltip = *TooltipUI::Instance();
    ASSERT_TRUE(tooltip.elementTransform->Object().IsActive());
    const std::optional<Rect> title = tooltip.titleText->ScreenRect();
    ASSERT_TRUE(title);
    // With no body text the title must sit at the panel's middle height, give or take 4 pixels.
    EXPECT_NEAR(title->Center().y, tooltip.elementTransform->ScreenRect().Center().y, 4);
}

TEST_F(PopUps, AnObjectsRegisteredActionsRunOnItAndEvenAFailingOneCloses) {
    const Pot& pot = AddPot({0, 0});
    // Without Shift the same click must open nothing.
    Click(OnScreen({0, 0}), PointerButton::Secondary);
    EXPECT_FALSE(FindFirst<ItemActionsPopUp>());

    Ref<ItemActionsPopUp> popUp = OpenActionsAt({0, 0});
    ASSERT_TRUE(popUp);
    EXPECT_THAT(Captions(*popUp), ElementsAre("Clear Plate", "Trash"));
    // The panel's lower left corner stands at the clicked point.
    EXPECT_THAT(RectTransform::Of(*popUp->popupPanel).WorldRect().min, IsNear(Vec2(0, 0), 0.01f));
    Choose(*popUp, 0);
    // One means that the first handler registered for the action ran, and ran once.
    EXPECT_EQ(pot.cleared, 1);
    EXPECT_FALSE(popUp);

    const LogCapture log;
    popUp = OpenActionsAt({0, 0});
    Choose(*popUp, 1);
    // The messages are compared with the exact text that is logged, so they have to change
    // together.
    EXPECT_TRUE(log.Has("Buton tiklandi: TrashIngredient | Target: Pot"));
    EXPECT_TRUE(log.Has("Action invoke HATA: stuck"));
    EXPECT_FALSE(popUp);
}

TEST_F(PopUps, TheDevelopersListOpensOnNothingAndAMiddleClickDoesNotKeepItFromClosing) {
    const auto& ledger = Spawn<EventDataManager>();
    // No pot lies here, so the list offers general commands in place of an object's actions. So
    // close to the corner it opens down and to the left, with its max corner at the point.
    Ref<ItemActionsPopUp> popUp = OpenActionsAt({13, 7});
    EXPECT_THAT(Captions(*popUp),
                ElementsAre("Add Money +100", "Spawn Dirty Dish", "Spawn Dirty Cup", "End Day", "Skip to Day"));
    EXPECT_THAT(RectTransform::Of(*popUp->popupPanel).WorldRect().max, IsNear(Vec2(13, 7), 0.01f));
    Choose(*popUp, 0);
    EXPECT_EQ(ledger.GetDailyMoney(), 100);

    popUp = OpenActionsAt({0, 0});
    // The click elsewhere starts the closing; the middle press falls while the list is still
    // shrinking and must neither stop that nor cut it short.
    Click(OnScreen(NOWHERE));
    Press(PointerButton::Middle);
    EXPECT_TRUE(popUp) << "it shrinks away as before";
    EXPECT_GT(popUp->Object().LocalScale().x, 0.f);
    RunFor(0.4f);
    EXPECT_FALSE(popUp);
}

TEST_F(PopUps, FloatingTextsRiseAndFadeInTheirOwnKindOfTime) {
    const Ref<Label> notice = kit::AddValue(kit::AddCanvas("Status", 0), "Notice", "Washed", kit::Center({200, 50}));
    const Ref<WorldText> coins = AddWorldText(GameObject::Create("Till"), "Coins", "+5");
    // With game time stopped, the interface notice must go on moving and the coins in the world
    // must stand still.
    Time::SetScale(0);
    Step();
    notice->Object().AddComponent<DemoFloatingTextUI>().Initialize(1, 50, colors::RED);
    coins->Object().AddComponent<FloatingTextAnimation>().Initialize(1, 2, colors::RED);

    RunFor(0.8f - FRAME);
    // The rise slows towards its end: at 0.8 of its time it has covered 1 - 0.2² = 0.96 of 50,
    // which is 48.
    EXPECT_NEAR(RectTransform::Of(*notice).AnchoredPosition().y, 48, 0.01f);
    EXPECT_NEAR(notice->Alpha(), 0.5f, 0.01f);
    RunFor(0.3f);
    EXPECT_FALSE(notice);
    EXPECT_EQ(coins->Position().y, 0);

    Time::SetScale(1);
    RunFor(0.5f);
    // Half the time gives 1 - 0.5² = 0.75 of the height of 2, so 1.5.
    EXPECT_NEAR(coins->Position().y, 1.5f, 0.01f);
}

TEST_F(PopUps, ASpawnedTextWaitsThenRisesAndGoesEvenIfItsTweenIsKilled) {
    FloatingTextSpawner& spawner = AddFloatingTexts();
    MoveTo({300, 400});
    // A world position is passed too, yet the text is expected above the pointer at (300, 400).
    spawner.SpawnText("Sold", colors::GREEN, nullptr, true, Vec3(5, 5, 0));
    spawner.SpawnText("Stuck", colors::GREEN);
    const Ref<FloatingTextModel> sold = FindAll<FloatingTextModel>().at(0);
    const Ref<FloatingTextModel> stuck = FindAll<FloatingTextModel>().at(1);
    // Without tweens this text cannot be removed by the end of its own animation, so something
    // else has to do it.
    KillTweens(*stuck);

    RunFor(0.45f);
    // Still waiting, the text stands 20 above the pointer; by 2.4 seconds it has risen to 60 above
    // it.
    EXPECT_THAT(CenterOf(*sold), IsNear(Vec2(300, 420), 0.1f));
    RunFor(1.95f);
    EXPECT_THAT(CenterOf(*sold), IsNear(Vec2(300, 460), 0.1f));
    RunFor(0.2f);
    // At 2.6 seconds the animated text is gone and the stuck one remains; half a second later that
    // is gone as well.
    EXPECT_TRUE(!sold && stuck);
    RunFor(0.5f);
    EXPECT_FALSE(stuck);
}

TEST_F(PopUps, ANoticeOnItsCardFadesAwayWithoutTakingThePointer) {
    FloatingTextSpawner& spawner = AddFloatingTexts();
    int presses = 0;
    Button& under = kit::AddButton(kit::AddCanvas("Canvas", 0), "Under", "Under", kit::Center({600, 200}));
    under.OnClick.Subscribe([&presses] { ++presses; });
    MoveTo({960, 540});
    spawner.SpawnText("Free Unlock!", colors::GREEN, nullptr, true, {}, 0);
    const FloatingTextModel& notice = *FindFirst<FloatingTextModel>();
    Step();
    // Proves that the notice really covers the point; otherwise the press reaching the button
    // would show nothing.
    EXPECT_TRUE(RectTransform::Of(*notice.text).ScreenRect().Contains({960, 540}));

    Click({960, 540});
    EXPECT_EQ(presses, 1);
    RunFor(1.5f);
    // The notice is held by plain reference, so this check must come while it is still fading and
    // not yet destroyed.
    EXPECT_LT(notice.group->Alpha(), 0.5f);
}

}  // namespace

}  // namespace game
