/*
 * Plays the restaurant through real input to check how the player moves between the bar's areas,
 * the city map and the shops. Each AreasPlay test starts from a fresh launch and is repeated for
 * every pointer device. Most later steps depend on the day being over, since the map button is
 * absent while it runs, and on the curtain having finished, since it blocks presses. Two helpers
 * compare rectangles on the screen and return a text that is empty when a button covers nothing of
 * use.
 */
#include "common/core/ledger/event_data_manager.h"
#include "common/frontend/localization/stored_language.h"
#include "driver/screen_survey.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_handlers.h"
#include "play/restaurant_play.h"
#include "restaurant/areas/cameras/camera_drag_controller.h"
#include "restaurant/areas/cursor/cursor_manager.h"
#include "restaurant/areas/curtain_controller.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/customers/bubble/order_bubble.h"
#include "restaurant/day/bills/bill_manager.h"
#include "restaurant/day/bills/bill_panel.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/persistence/sushi_save_manager.h"

namespace game {
namespace {

using enum SushiAreaType;

class AreasPlay : public RestaurantPlay, public testing::WithParamInterface<PointerDevice> {
protected:
    AreasPlay() { Launch(GetParam()); }

    // Needs the map button on screen, so the day must have ended. The assertion leaves only this
    // helper; a calling test runs on after a failure.
    void OpenMap() {
        play->Click("OpenMapButton");
        WaitForCurtain();
        ASSERT_TRUE(IsCityMapOpen());
    }
    // Forces the end of the day, gives the summary time to appear, confirms it and goes on to the
    // map. Tests that need the areas after closing time repeat the first steps without the last.
    void CloseTheDay() {
        DayManager::Instance()->ForceEndDay();
        play->Wait(3);
        play->Click("OK");
        play->Wait(1);
        OpenMap();
    }
    void Visit(const char* destination) {
        play->Click(destination);
        WaitForCurtain();
    }
};

TEST_P(AreasPlay, ButtonsAndKeysLeadThroughTheThreeAreasAndOnlyTheKitchenPans) {
    GoTo(Dish);
    play->Hold(Key::A, 0.5f);
    // Half a second of the key that pans the kitchen leaves the camera where it stands for the
    // washing area.
    EXPECT_EQ(Camera::Main()->Position().x, 30);
    // From Dish, the first Q leads to Order and the second to Kitchen; a press during the curtain
    // would be lost, hence the wait in between.
    for (const SushiAreaType next : {Order, Kitchen}) {
        play->Tap(Key::Q);
        WaitForCurtain();
        EXPECT_EQ(CurrentSushiArea(), next);
    }

    // Remembers the world point under the pointer. After a drag of 300 pixels to the left, that
    // same point must appear at x 1200, give or take 5, so the view has followed the hand.
    const Vec3 grabbed = Camera::Main()->ScreenToWorld({1500, 60});
    play->Drag(Target::OnScreen({1500, 60}), Target::OnScreen({1200, 60}), PointerButton::Secondary);
    play->Wait(1);
    EXPECT_NEAR(Camera::Main()->WorldToScreen(grabbed).x, 1200, 5);

    play->Hold(Key::A, 2.5f);
    EXPECT_TRUE(CameraDragController::Instance()->IsAtLeftEdge());
    play->Hold(Key::D, 2.5f);
    EXPECT_TRUE(CameraDragController::Instance()->IsAtRightEdge());
}

TEST_P(AreasPlay, TheCursorShowsHoverDragAndTheIngredientInHand) {
    const CursorManager& cursor = *CursorManager::Instance();
    play->Press("SoySauceBottle");
    EXPECT_EQ(cursor.CurrentState(), CursorState::Drag);
    play->Release();
    EXPECT_EQ(cursor.CurrentState(), CursorState::Hover);

    GoTo(Kitchen);
    EXPECT_EQ(cursor.CurrentState(), CursorState::Normal);
    play->Click("Salmon Station");
    EXPECT_EQ(cursor.CurrentState(), CursorState::Ingredient);
    // The badge is read before the ingredient is put down and again after it, so the test does not
    // depend on the opening stock.
    const Text& badge = *GameObject::Find("StockBadge/StockText")->GetComponent<Text>();
    const int stock = ParseInt(badge.GetText()).value();
    play->Click(Target::InWorld(Vec2(-41.5f, -7)));
    EXPECT_EQ(ParseInt(badge.GetText()), stock - 1);
}

TEST_P(AreasPlay, TheMapPansAndLeadsToBothShopsAndBack) {
    EXPECT_FALSE(Target("OpenMapButton").Find());
    CloseTheDay();
    EXPECT_TRUE(play->Shows("Spring 1"));

    const float money = EventDataManager::Instance()->GetTotalMoney();
    // The drag starts on a shop's button. The map still being open afterwards shows that it
    // counted as a pan, not as a click on Grocery.
    play->Drag("Grocery", Target::Pixel(700, 500));
    play->Wait(1.5f);
    EXPECT_TRUE(IsCityMapOpen());
    EXPECT_NEAR(SushiBarMapPanel::Instance()->uiCamera->Position().x, 5, 0.01f);

    Visit("ToolShop");
    EXPECT_EQ(CurrentSushiArea(), ToolShop);
    OpenMap();
    Visit("Grocery");
    EXPECT_EQ(CurrentSushiArea(), Grocery);
    play->Tap(Key::Escape);
    WaitForCurtain();
    ASSERT_TRUE(IsCityMapOpen());

    // The shelves now lie behind the map.
    for (float x = 200; x < 1800; x += 100) play->Click(Target::Pixel(x, 270));
    // An unchanged balance shows that none of the clicks across the map bought anything from the
    // shelves behind it.
    EXPECT_EQ(EventDataManager::Instance()->GetTotalMoney(), money);
}

TEST_P(AreasPlay, TheBarOpensOnlyWithTheBillPaidAndTomorrowsNeedsUnlocked) {
    auto& progression = *ProgressionManager::Instance();
    // Finds the first day whose successor is locked: if days 2 and 3 can start but 4 cannot, it
    // stops at 3. The visits below then meet both obstacles, first the bill and, once that is
    // paid, the missing ingredients.
    int day = 1;
    while (progression.CanStartDay(day + 1)) ++day;
    SushiSaveManager::SetActiveSlot(0);
    DayManager::Instance()->SetDay(day);
    CloseTheDay();

    Visit("SushiBar");
    play->Wait(1);
    play->Expect("You must pay your bill");
    play->Click(*BillPanel::Instance()->payButton);
    play->Wait(2);
    Visit("SushiBar");
    play->Wait(1);
    play->Expect("To start the next day you need to unlock");
    EXPECT_EQ(EventDataManager::Instance()->GetCurrentDay(), day);

    for (const IngredientData* missing : progression.GetNextDayMissingIngredients())
        progression.UnlockIngredient(missing);
    // Subscribed only now, so the earlier, refused visits leave no trace in it.
    std::string story;
    SushiBarMapPanel::Instance()->OnMapClosed.Subscribe([&story] { story += "closed "; });
    DayManager::Instance()->OnDayStarted.Subscribe(
        [&story] { story += Format("paid={0} ", BillManager::Instance()->IsBillPaid()); });
    SushiBarMapPanel::Instance()->OnNewDayStarted.Subscribe([&story] { story += "started "; });
    SushiAreaController::Instance()->OnAreaChanged.Subscribe([&story](SushiAreaType area) { story += EnumName(area); });
    play->Click(*BillPanel::Instance()->closeButton);
    play->Wait(1);
    Visit("SushiBar");
    // Fixes the order of events: the map closes, the day starts with the bill already marked
    // unpaid again, the map reports the new day, and only then does the area change.
    EXPECT_EQ(story, "closed paid=False started Order");
    EXPECT_EQ(EventDataManager::Instance()->GetCurrentDay(), day + 1);
}

/// The map is opened behind the curtain, which would turn the opening away and leave no way out of the day. A
/// pointer's press cannot get through the running curtain; the button is worked here as the engine lets code do it.
TEST_P(AreasPlay, TheMapButtonWorkedWhileTheCurtainRunsKeepsTheWayIntoTown) {
    DayManager::Instance()->ForceEndDay();
    play->Wait(3);
    play->Click("OK");
    play->Wait(1);
    play->Tap(Key::Q);
    // Without a running curtain the test would prove nothing, so it stops here.
    ASSERT_TRUE(CurtainController::Instance()->IsTransitioning());
    // Calls the button directly, past the pointer that the curtain blocks. The ordinary OpenMap at
    // the end then shows that the button is still there and works.
    GameObject::Find("OpenMapButton")->GetComponent<Button>()->Click();
    WaitForCurtain();
    OpenMap();
}

/// What a press could reach under the open-map button: the objects that take presses and share some of its place.
std::string UsedUnderTheMapButton() {
    const GameObject& button = *GameObject::Find("OpenMapButton");
    // Takes for granted that the button is on screen; the check that calls this asserts it
    // beforehand.
    const Rect place = *playtest::FindOnScreen(button);
    std::string found;
    ForEach<Component>([&](const Component& component) {
        const bool takesPresses = dynamic_cast<const Collider*>(&component) ||
                                  dynamic_cast<const IClickHandler*>(&component) ||
                                  dynamic_cast<const IPressHandler*>(&component);
        // The button's own parts overlap it by nature and are left out, as is whatever is
        // disabled.
        if (!takesPresses || !component.IsEnabled() || component.Object().IsWithin(button)) return;
        const std::optional<Rect> other = playtest::FindOnScreen(component.Object());
        // An object with two matching components is listed twice, which does no harm, as the
        // caller only asks whether the text is empty.
        if (other && other->Overlaps(place)) found += component.Object().Path() + " ";
    });
    return found;
}

TEST_P(AreasPlay, TheOpenMapButtonCoversNothingThatThePlayerUses) {
    const auto check = [](const char* where) {
        ASSERT_TRUE(Target("OpenMapButton").Find()) << where;
        EXPECT_EQ(UsedUnderTheMapButton(), "") << where;
    };
    DayManager::Instance()->ForceEndDay();
    play->Wait(3);
    play->Click("OK");
    play->Wait(1);
    check("Order");
    GoTo(Dish);
    check("Dish");
    GoTo(Order);
    GoTo(Kitchen);
    check("Kitchen");
    // Panning moves the kitchen under a button that stays put, so the check is repeated at either
    // end.
    play->Hold(Key::A, 2.5f);
    check("Kitchen, panned left");
    play->Hold(Key::D, 5);
    check("Kitchen, panned right");

    OpenMap();
    Visit("Grocery");
    check("Grocery");
    OpenMap();
    play->Drag(Target::Pixel(1500, 950), Target::Pixel(800, 950));
    play->Wait(1);
    Visit("ToolShop");
    check("ToolShop");
}

/// What the parts of a button in the top bar hide of the guests' orders and, in the washing area, of the towels.
std::string HiddenByButton(const char* name) {
    std::string hidden;
    // Goes part by part, so that words reaching beyond the button's face count too. Each overlap
    // adds its own words, so the text may repeat them.
    for (const Rect& part : PartsOnScreen(*GameObject::Find(name))) {
        for (const OrderBubble* bubble : FindAll<OrderBubble>()) {
            const std::vector<Rect> order = PartsOnScreen(bubble->Object());
            if (std::ranges::any_of(order, [&part](const Rect& piece) { return piece.Overlaps(part); }))
                hidden += "an order ";
        }
        const bool atTheSink = SushiAreaController::Instance()->CurrentArea() == Dish;
        if (atTheSink && part.Overlaps(TowelLineOnScreen())) hidden += "the towels ";
    }
    return hidden;
}

/// The button that closes the bar early says what it does, and neither it nor its words cover the first guest's order
/// or the towels on the line.
TEST_P(AreasPlay, TheButtonThatClosesEarlyHidesNoOrderAndNoTowel) {
    play->Click("Bell");
    // Without a bubble on screen there would be no order to hide, and the check would pass for
    // nothing.
    ASSERT_TRUE(play->WaitUntil([] { return !FindAll<OrderBubble>().empty(); }, 5));
    play->Wait(2);
    EXPECT_EQ(HiddenByButton("OverBusiness"), "") << "at the counter";
    GoTo(Dish);
    EXPECT_EQ(HiddenByButton("OverBusiness"), "") << "at the sink";
}

TEST_P(AreasPlay, TheButtonToTheMapAfterTheDayHidesNoTowel) {
    DayManager::Instance()->ForceEndDay();
    play->Wait(3);
    play->Click("OK");
    play->Wait(1);
    GoTo(Dish);
    ASSERT_TRUE(Target("OpenMapButton").Find());
    EXPECT_EQ(HiddenByButton("OpenMapButton"), "");
}

// The empty prefix leaves test names of suite, test and device alone.
INSTANTIATE_TEST_SUITE_P(, AreasPlay, EveryDevice(), DeviceName);

using MapInChinese = RestaurantPlay;

/// A place's tooltip is in the player's language, like its name plate.
TEST_F(MapInChinese, APlacesTooltipIsInThePlayersLanguage) {
    Restart(PointerDevice::Mouse);
    StoreLanguage("zh_s");
    // The language is stored between Restart and this call, so that it is in place before the
    // scene starts.
    StartRestaurant({.firstScene = "Game", .tutorialEnabled = false});
    play->Wait(0.1f);
    SushiBarMapPanel::Open();
    WaitForCurtain();
    // Only hovers; a click would leave for the house instead of showing its tooltip.
    play->Move("House");
    play->Wait(0.5f);
    EXPECT_TRUE(play->Shows("支付今天的账单。"));
    EXPECT_FALSE(play->Shows("Pay today's bill."));
}

}  // namespace
}  // namespace game
