/*
 * Plays the end of a working day in a scene that the fixture builds by hand: the clock of the
 * DayManager closes the shop, the end-of-day panel appears, and its buttons lead to the list shop
 * or on to the next day. The results are read back from the GameManager's state, the ledger's
 * money and the progression's unlocks, as well as from the text on screen. Tests that click the
 * panel call ForceEndDay first. The timer and the bills are tested in the same scene, with their
 * own components added.
 */
#include "restaurant/day/day_manager.h"

#include "common/core/boot/game_assets.h"
#include "engine/graphics/camera.h"
#include "restaurant/core/game_manager.h"
#include "restaurant/day/bills/bill_manager.h"
#include "restaurant/day/day_test.h"
#include "restaurant/day/panels/day_end_map_panel.h"
#include "restaurant/day/panels/skip_to_day_pop_up.h"
#include "restaurant/day/shops/shop_item_ui.h"
#include "restaurant/day/shops/shop_panel.h"
#include "restaurant/day/status/timer_display.h"
#include "scenes/common/ui_kit.h"
#include "scenes/restaurant/day/templates.h"

namespace game {
namespace {

using testing::ElementsAre;

/// A day without a summary or a city map, which ends in the simple panel with its list shop.
class DayManagerTest : public DayTest {
protected:
    DayManagerTest() {
        Open([this] {
            Spawn<Camera>("Camera", {0, 0, -10}).orthographicSize = 8;
            Spawn<GameAssets>().SkipToDayPopUp = MakeSkipToDayPopUp;
            game = Spawn<GameManager>("GameManager");
            day = game->Object().AddComponent<DayManager>();
            AddEndOfDayPanel();
        });
    }

    // The tests click these objects by name, so NextDay and OpenShop must keep their names. The
    // list's object carries the ShopPanel and is also what the end-of-day panel holds as its
    // shopPanel.
    static void AddEndOfDayPanel() {
        const Canvas& canvas = kit::AddCanvas("Canvas", 0);
        const Image& sheet = kit::AddPanel(canvas, "EndOfDay", kit::Left({600, 420}, {200, 0}));
        auto& panel = sheet.Object().AddComponent<DayEndMapPanel>();
        panel.dayText = kit::AddValue(sheet, "Day", "", kit::TopBand(70, 30), kit::HEADING);
        panel.moneyText = kit::AddValue(sheet, "Money", "", kit::TopBand(60, 100));
        panel.sushiBarButton = kit::AddButton(sheet, "NextDay", "Sushi Bar", kit::Bottom({320, 76}, {0, 140}));
        panel.shopButton = kit::AddButton(sheet, "OpenShop", "Grocery", kit::Bottom({320, 76}, {0, 50}));

        const Image& list = kit::AddPanel(canvas, "Shop", kit::Right({640, 900}, {-200, 0}));
        panel.shopPanel = list.Object();
        auto& shop = list.Object().AddComponent<ShopPanel>();
        shop.moneyText = kit::AddValue(list, "Balance", "", kit::TopBand(60, 24));
        shop.contentContainer = kit::AddScrollList(list, "Rows", kit::Inset(30, 30, 90, 40)).content->Object();
    }

    bool HasEnded() const { return game->CurrentState() == GameState::DayEnd; }

    // Types into the pop-up and confirms with Enter. The waits leave time for it to open and
    // close, and the reference turns false once it is gone, which is expected for refused input as
    // well.
    void SkipTo(const std::string& typed) {
        const Ref popUp(SkipToDayPopUp::Create({}));
        play->Wait(0.6f);
        play->Type(typed);
        play->Tap(Key::Enter);
        play->Wait(0.5f);
        EXPECT_FALSE(popUp);
    }

    Ref<GameManager> game;
    Ref<DayManager> day;
};

TEST_F(DayManagerTest, TheClockRunsOnGameTimeAndExtraTimeReopensTheShopOnlyWhenAsked) {
    // With the multiplier equal to the day's length, one second of game time uses up the whole
    // day, so 1.1 seconds are enough to pass closing time.
    day->SetDayTimerMultiplier(day->DayDuration());
    // At scale 0 two seconds pass without moving the clock; otherwise the day would already be
    // over here.
    Time::SetScale(0);
    RunFor(2);
    EXPECT_TRUE(day->IsBellEnabled());
    Time::SetScale(1);
    RunFor(1.1f);
    EXPECT_TRUE(day->IsClosingTime());
    EXPECT_TRUE(HasEnded());

    day->AddTime(120, true);
    EXPECT_TRUE(day->IsBellEnabled());
    EXPECT_TRUE(game->IsPlaying());

    day->ForceEndDay();
    // Without the request to reopen, the 120 seconds still go on the timer and closing time is
    // lifted, but the bell stays off.
    day->AddTime(120, false);
    EXPECT_EQ(day->GetDayTimer(), 120);
    EXPECT_FALSE(day->IsClosingTime());
    EXPECT_FALSE(day->IsBellEnabled());
}

TEST_F(DayManagerTest, TheSimplePanelStartsTheNextDayInTheAgreedOrder) {
    std::vector<std::string> heard;
    ledger->OnDayChanged.Subscribe([&] { heard.push_back("day changed"); });
    ledger->OnDayEnded.Subscribe([&] { heard.push_back("day ended"); });
    progression->OnRecipeUnlocked.Subscribe([&] { heard.push_back("recipe"); });
    day->OnDayStarted.Subscribe([&] { heard.push_back("day started"); });

    // The panel cuts the fraction off instead of rounding: 1234.7 must read $1234, not $1235.
    ledger->SetMoney(1234.7f);
    day->ForceEndDay();
    // The panel has to work while time stands still, and starting the next day must set the scale
    // back to 1.
    Time::SetScale(0);
    play->Step();
    EXPECT_TRUE(play->Shows("Gün 1 Tamamlandı!"));
    EXPECT_TRUE(play->Shows("$1234"));

    play->Click("NextDay");
    // The order is a contract with the listeners: the day number has changed before the end of the
    // day is announced, and the new recipe is unlocked before the day starts.
    EXPECT_THAT(heard, ElementsAre("day changed", "day ended", "recipe", "day started"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(game->IsPlaying());
    // The tolerance of 1 allows for time that has already run off the new day's timer.
    EXPECT_NEAR(day->GetDayTimer(), progression->GetDayConfig(2)->dayDuration, 1);
    EXPECT_FALSE(play->Shows("Tamamlandı"));
}

TEST_F(DayManagerTest, TheListShopSellsWhatIsDueAndExplainsTheRest) {
    const IngredientData *cucumber = Ingredient("Cucumber"), *tuna = Ingredient("Tuna");
    day->SetDay(tuna->requiredDay);
    // Leaves the player exactly 80 short of the tuna, the amount that the row must name.
    ledger->SetMoney(tuna->unlockCost - 80);
    day->ForceEndDay();
    play->Click("OpenShop");
    EXPECT_TRUE(play->Shows("Yetersiz para ($80 eksik)"));
    // Goods that are not due yet are listed too, with the day on which they open.
    EXPECT_TRUE(play->Shows("Gün 5'de açılır"));

    // The tuna is tried first and must take no money, so that the cucumber can still be paid for.
    // A bought item then disappears from the list.
    play->Click("ShopItem_Tuna/BuyButton");
    play->Click("ShopItem_Cucumber/BuyButton");
    EXPECT_FALSE(progression->IsIngredientUnlocked(tuna));
    EXPECT_TRUE(progression->IsIngredientUnlocked(cucumber));
    EXPECT_FALSE(play->Shows("Cucumber"));

    // Unlocking everything up to day 40 leaves nothing to sell. The open list is refreshed by hand
    // before its empty message is looked for.
    progression->ForceUnlockUpToDay(40);
    FindFirst<ShopPanel>()->RefreshShop();
    play->Step();
    EXPECT_TRUE(play->Shows("Şu an satın alınabilir malzeme yok."));
}

TEST_F(DayManagerTest, TheListShopFillsTheDesignersOwnRows) {
    // The shop has not been opened yet, so the search has to include inactive objects. The
    // template must be set before the click that opens the list.
    FindFirst<ShopPanel>(Include::Inactive)->shopItemTemplate = []() -> GameObject& {
        GameObject& root = GameObject::CreateInactive("Row");
        RectTransform::Of(root).SetSize({400, 60});
        auto& row = root.AddComponent<ShopItemUI>();
        row.descriptionText = kit::AddValue(root, "Description", "", kit::Stretch());
        // Only the description and the lock are set, so filling the row must cope with the other
        // fields left empty.
        row.lockOverlay = root.AddChild("Lock");
        return root;
    };
    const IngredientData* cucumber = Ingredient("Cucumber");
    day->SetDay(cucumber->requiredDay);
    day->ForceEndDay();
    play->Click("OpenShop");

    // The template names its root Row; finding ShopItem_Cucumber therefore also shows that the
    // shop renames the rows it fills.
    const auto rowOf = [](const std::string& name) {
        return FindFirstWhere<ShopItemUI>([&](const ShopItemUI& row) { return row.Name() == "ShopItem_" + name; });
    };
    EXPECT_EQ(rowOf("Cucumber")->descriptionText->GetText(), cucumber->shopDescription);
    EXPECT_FALSE(rowOf("Cucumber")->lockOverlay->IsActive());
    EXPECT_TRUE(rowOf("Sea Bream")->lockOverlay->IsActive());
}

TEST_F(DayManagerTest, SkippingTakesOnlyADayThatHasASuccessor) {
    // 2147483647 is the largest 32-bit integer and so has no following day, while 99999999999 does
    // not fit into one at all. The others are no number or lie before day 1.
    for (const char* typed : {"abc", "0", "-3", "2147483647", "99999999999"}) {
        const LogCapture log;
        SkipTo(typed);
        EXPECT_TRUE(log.Has("Gecersiz gun numarasi")) << typed;
        EXPECT_EQ(day->CurrentDay(), 1) << typed;
    }
    SkipTo("5");
    EXPECT_EQ(day->CurrentDay(), 5);
    // The skip also brings the recipe unlocks along and leaves day 5 already ended.
    EXPECT_TRUE(progression->IsRecipeUnlocked(Recipe("Sea Bream Nigiri")));
    EXPECT_TRUE(HasEnded());
}

TEST_F(DayManagerTest, ATimerWithoutATooltipBuildsOneThatClosesWithTheShop) {
    Image& face = kit::AddPanel(kit::AddCanvas("Status", 1), "Timer", kit::Top({200, 76}));
    // Only the text of the timer is set. The tooltip that appears under the resting pointer is one
    // the timer has made itself.
    face.Object().AddComponent<TimerDisplay>().dayTimerTextMesh = kit::AddValue(face, "Value", "", kit::Stretch());
    play->Move(face);
    play->Wait(0.4f);
    EXPECT_TRUE(play->Shows("09:59"));
    EXPECT_TRUE(play->Shows("9 minutes 59 seconds remaining"));

    day->ForceEndDay();
    play->Wait(0.4f);
    EXPECT_TRUE(play->Shows("Ended"));
    EXPECT_FALSE(play->Shows("remaining"));
}

TEST_F(DayManagerTest, TheBillIsTakenOnceAndOnlyInFull) {
    auto& bills = Spawn<BillManager>();
    // Day 1 costs 100, so 99.9 is refused. Day 7 lies past the end of the list and repeats the
    // last bill: 700 - 300 leaves 400, and the second call succeeds without taking money again.
    bills.dailyBills = {100, 200, 300};
    ledger->SetMoney(99.9f);
    EXPECT_FALSE(bills.TryPayBill());

    ledger->SetDay(7);
    ledger->SetMoney(700);
    EXPECT_TRUE(bills.TryPayBill());
    EXPECT_TRUE(bills.TryPayBill());
    EXPECT_EQ(ledger->GetTotalMoney(), 400);

    bills.ResetForNewDay();
    // Without the repeat nothing is due on day 7, so paying succeeds and the balance stays at 400.
    bills.repeatLastBill = false;
    EXPECT_FALSE(bills.IsBillPaid());
    EXPECT_TRUE(bills.TryPayBill());
    EXPECT_EQ(ledger->GetTotalMoney(), 400);
}

}  // namespace
}  // namespace game
