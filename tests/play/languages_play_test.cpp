/*
 * Tours the restaurant and the vending business once per language, and lets a check that runs on
 * the player's frames judge the texts on screen. The tests mostly steer: they open panels, hover
 * and wait so that each screen stays up long enough to be looked at. Faults are gathered in a set
 * and reported together at the end, so one bad text does not stop the tour. The language is stored
 * in the constructor, before a scene is started, and a restart needs LookEveryFewFrames again.
 */
#include <filesystem>
#include <set>

#include "common/core/ledger/event_data_manager.h"
#include "common/frontend/localization/localization_manager.h"
#include "common/frontend/localization/stored_language.h"
#include "common/frontend/localization/translate.h"
#include "engine/storage/files.h"
#include "play/restaurant_play.h"
#include "players/restaurant/cooking.h"
#include "players/restaurant/tutorial_pupil.h"
#include "players/restaurant/washing.h"
#include "players/vending/errands.h"
#include "players/vending/mini_games.h"
#include "players/vending/vendor.h"
#include "restaurant/customers/customer.h"
#include "restaurant/customers/customer_manager.h"
#include "restaurant/customers/orders/customer_order.h"
#include "restaurant/customers/orders/order_request.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/day/seasons/season.h"
#include "restaurant/day/status/new_recipe_popup.h"
#include "restaurant/day/summary/closing_notice.h"
#include "restaurant/dishwashing/dirty_dish_stack.h"
#include "restaurant/dishwashing/tables/table_dirt_zone.h"
#include "restaurant/kitchen/book/recipe_book_ui.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/records/catalogue.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/persistence/sushi_save_manager.h"
#include "restaurant/platform/host/desktop_host.h"
#include "restaurant/tutorial/tutorial_manager.h"
#include "restaurant/tutorial/tutorial_panel.h"
#include "scenes/restaurant/counter/order_displays.h"
#include "scenes/vending/vending.h"
#include "support/other_copy.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/districts/area_model.h"
#include "vending/machines/conditions/machine_cleanliness.h"
#include "vending/machines/conditions/machine_condition_model.h"
#include "vending/machines/conditions/machine_durability.h"
#include "vending/machines/conditions/machine_graffiti.h"
#include "vending/machines/machine_model.h"
#include "vending/minigames/debug_mini_game_initializer.h"
#include "vending/trade/checkout_controller.h"
#include "vending/trade/stat_panel.h"

namespace game {
namespace {

/// Tours a game in one language. Whatever shows on the way must be translated, fit its box and have its glyphs.
class InLanguage : public RestaurantPlay, public testing::WithParamInterface<std::string_view> {
protected:
    // A text that is up for fewer frames than this can be missed, which is why the visits below
    // wait after each step.
    static constexpr int FRAMES_BETWEEN_LOOKS = 10;

    InLanguage() {
        StoreLanguage(GetParam());
        LookEveryFewFrames();
    }

    /// Again after each restart, which brings a new player.
    void LookEveryFewFrames() {
        play->OnFrame.Subscribe([this] {
            // The count belongs to the fixture and goes on across restarts, while the subscription
            // is tied to one player.
            if (++frames % FRAMES_BETWEEN_LOOKS == 0) Look();
        });
    }

    void Begin(const RestaurantOptions& options) {
        StartRestaurant(options);
        play->Wait(0.2f);
    }
    /// With all that the days so far have brought.
    void BeginOnDay(int day, bool inHost = false) {
        Begin({.firstScene = "Game", .tutorialEnabled = false, .withHost = inHost});
        // The game scene is entered directly, without a slot being picked in the menu, so the slot
        // is set here.
        SushiSaveManager::SetActiveSlot(0);
        DayManager::Instance()->SetDay(day);
        ProgressionManager::Instance()->ForceUnlockUpToDay(day);
        EventDataManager::Instance()->SetMoney(12345);
    }

    void Visit(std::initializer_list<const char*> controls, float seconds = 0.4f) {
        for (const char* control : controls) {
            play->Click(control);
            play->Wait(seconds);
        }
    }
    void HoverOverEverything() {
        // The list is taken once, before the first move. The pointer then goes to the places found
        // at that time, even if a tooltip changes the screen, and nothing is pressed.
        for (const playtest::Pressable& thing : playtest::ListPressables()) {
            play->Move(Target::OnScreen(thing.point));
            play->Wait(0.3f);
        }
    }

    /// Each season's list, page by page.
    void ReadTheBook() {
        RecipeBookUI& book = *RecipeBookUI::Instance();
        book.Open();
        for (const Season season : ALL_SEASONS) {
            book.SetSeasonFilter(season);
            for (int page = 0; page < book.TotalPages(); ++page) {
                // Waits before turning the page, so that the first and the last page of each
                // season are looked at too.
                play->Wait(0.4f);
                book.NextPage();
            }
        }
        book.Close();
    }

    void TearDown() override {
        // Reported before the base class takes the game down. Since faults is a set, the same
        // message found in many looks fails once.
        for (const std::string& fault : faults) ADD_FAILURE() << fault;
        RestaurantPlay::TearDown();
    }

private:
    // Judges each visible text for overflow, missing glyphs, its distance from a sign's edge and
    // English left in place. Texts that the translator itself could not find are added from its
    // own list, if there is a translator at the time.
    void Look() {
        for (const playtest::VisibleText& shown : playtest::ListTexts()) {
            if (shown.overflows) faults.insert(Format("OVERFLOW in {0}: {1}", shown.object->Name(), shown.text));
            if (shown.hasMissingGlyph) faults.insert("NOGLYPH: " + shown.text);
            if (!KeepsClearOfItsSign(shown)) faults.insert("AT THE SIGN'S EDGE: " + shown.text);
            if (IsLeftInEnglish(shown.text) && !IsNamedAsWritten(shown))
                faults.insert(Format("ENGLISH in {0}: {1}", shown.object->Name(), shown.text));
        }
        if (const auto* translator = LocalizationManager::Instance()) {
            for (const std::string& text : translator->UntranslatedList()) faults.insert("UNTRANSLATED: " + text);
        }
    }

    /// The name on a shop's sign leaves paper on both sides of it.
    static bool KeepsClearOfItsSign(const playtest::VisibleText& shown) {
        constexpr float MARGIN = 12;
        const GameObject* sign = shown.object->Parent();
        // Only a text directly under an object named Sign is measured, and only if that sign is on
        // screen; other texts pass. With paper from 100 to 300, the name has to lie between 112
        // and 288.
        const std::optional<Rect> paper = sign && sign->Name() == "Sign" ? playtest::FindOnScreen(*sign) : std::nullopt;
        return !paper || (shown.place.min.x - paper->min.x >= MARGIN && paper->max.x - shown.place.max.x >= MARGIN);
    }

    /// The city's tooltips title machines, upgrades and districts by their own names, in every language; only
    /// goods are translated there. The day's sales name each district, and the cart each kind of goods, as written.
    static bool IsNamedAsWritten(const playtest::VisibleText& shown) {
        // Without an AreaController the city is not in play, so no text in the restaurant is
        // excused, whatever its object is called.
        if (!vending::AreaController::Instance()) return false;
        const GameObject* holder = shown.object->Parent();
        const bool isOwnName = holder && (holder->GetComponent<vending::StatViewElement>() ||
                                          holder->GetComponent<vending::CheckoutItemModel>());
        return shown.object->Name() == "Title" || (shown.object->Name() == "Name" && isOwnName);
    }

    /// An entry of the table, shown as it is although this language has its own words for it.
    bool IsLeftInEnglish(const std::string& text) {
        // English texts are their own translation, so there is nothing to compare.
        if (GetParam() == "en") return false;
        // The table is loaded on the first text that needs it and kept for the rest of the test.
        if (translations.empty()) {
            translations = LocalizationDatabase().LoadTable(GetParam());
            for (const auto& [english, translated] : translations) translatedTexts.insert(translated);
        }
        // The table is searched in lower case, so "SALMON" and "Salmon" reach the same entry.
        const auto entry = translations.find(ToLower(text));
        // An entry with no translation, or one spelled the same in both languages, is no fault.
        // Neither is a text that translates some other entry: if "hint" became "Tip" and "tip"
        // became something else, a shown "Tip" would pass.
        return entry != translations.end() && !entry->second.empty() && entry->second != text &&
               !translatedTexts.contains(text);
    }

    std::set<std::string> faults;
    int frames = 0;
    LocalizationDatabase::Table translations;
    std::set<std::string> translatedTexts;
};
// Runs the tests once for each language code and uses the code as the name of the run.
INSTANTIATE_TEST_SUITE_P(, InLanguage, testing::ValuesIn(language::LangIntToCode),
                         [](const auto& language) { return std::string(language.param); });

TEST_P(InLanguage, TheMenus) {
    Begin({.tutorialEnabled = false});
    Visit({"Credits", "Back", "Settings", "Sound", "Controls", "Moving", "General", "ResolutionDropdown"});
    // Escape closes the open list and the settings with it, so the next visit starts from the main
    // menu again.
    play->Tap(Key::Escape);
    Visit({"Settings", "General", "Language"});
    play->Tap(Key::Escape);
    Visit({"Settings"});
    // The control page is opened for one pad after another, since each device has pictures of its
    // own.
    for (const char* pad : {"Xbox", "PlayStation", "Steam Deck"}) Visit({"Controls", "InputDevice", pad, "Moving"});
    Visit({"Back", "New Game", "Slot1", "Normal", "Cancel"});
    // Blocked so that the first Save and Quit fails and its message is seen. Once the block is
    // removed, the second one succeeds, which gives Continue and the taken slot something to show.
    // The last answer is No, so no game is started over it.
    BlockTheFirstSlot();
    Visit({"Save and Quit"});
    errors.Clear();
    std::filesystem::remove_all(DataPath("SaveSlot_0.json"));
    Visit({"Save and Quit", "Continue", "Back", "New Game", "Slot1", "No"});
}

TEST_P(InLanguage, TheScreenOfASecondCopy) {
    // The fixture's own game is taken down before the other copy takes the folder, and only then
    // started again beside it. The player goes first, ahead of the engine.
    play.reset();
    engine.reset();
    const OtherCopy first(DataFolder());
    Restart();
    // Restart brought a new player, which has no subscription yet.
    LookEveryFewFrames();
    Begin({});
    play->Wait(1);
    play->Expect(
        T("The game is already running on this save folder. Close the other copy first, then start this one "
          "again."));
}

TEST_P(InLanguage, TheTutorial) {
    Begin({});
    StartNewGame();
    const auto isOver = [] { return TutorialManager::Instance()->IsStepCompleted(90130); };
    // At most 200 moves, so a lesson that cannot be finished fails the test instead of hanging it.
    // When there is nothing to do yet, half a second passes before the next try.
    for (int moves = 0; moves < 200 && !isOver(); ++moves) {
        if (!playtest::FollowTutorial(*play)) play->Wait(0.5f);
    }
    EXPECT_TRUE(isOver());
}

TEST_P(InLanguage, TheLessonsAfterTheFirstDayFitThePanelToo) {
    Begin({});
    StartNewGame();
    const TutorialManager& tutorial = *TutorialManager::Instance();
    // Each shipped step is put straight into the panel, without playing up to it. Its brackets are
    // filled in after the translation, as they stand in the translated text.
    for (const TutorialStepData& step : TutorialStepData::Shipped()) {
        tutorial.tutorialPanel->Show(tutorial.FormatBracketsPublic(T(step.description)), step.characterSprite);
        // Brings up the whole text at once; otherwise its fit would be judged on the part typed so
        // far.
        tutorial.tutorialPanel->CompleteTypewriter();
        play->Wait(0.6f);
    }
}

TEST_P(InLanguage, TheRoomsTheirTooltipsAndTheBook) {
    BeginOnDay(40);
    for (const SushiAreaType area : {SushiAreaType::Order, SushiAreaType::Dish, SushiAreaType::Kitchen}) {
        GoTo(area);
        HoverOverEverything();
    }
    // The kitchen is the last room entered, so these keys move its view to either side and bring
    // up what was out of sight.
    for (const Key key : {Key::A, Key::D}) {
        play->Hold(key, 3);
        HoverOverEverything();
    }
    ReadTheBook();
}

TEST_P(InLanguage, EverySeasonsRule) {
    BeginOnDay(1);
    // Seasons last ten days: day 2 lies in the first, and 11, 21 and 31 open the other three.
    for (const int day : {2, 11, 21, 31}) {
        DayManager::Instance()->SetDay(day);
        play->Wait(1);
        HoverOverEverything();
    }
    ReadTheBook();
}

TEST_P(InLanguage, TheEvening) {
    BeginOnDay(11);
    DayManager::Instance()->SetDay(12);
    // The day runs a thousand times as fast, so that it is over within the four seconds of
    // waiting.
    DayManager::Instance()->SetDayTimerMultiplier(1000);
    play->Wait(4);
    Visit({"OK", "OpenMapButton", "DailyTasks"}, 1.5f);
    HoverOverEverything();
    Visit({"SushiBar", "Pay", "SushiBar", "Paper/Close", "Grocery"}, 1.5f);
    HoverOverEverything();
    Visit({"OpenMapButton"}, 1.5f);
    // Drags the map 700 pixels to the left before the tool shop is clicked.
    play->Drag(Target::Pixel(1500, 950), Target::Pixel(800, 950));
    play->Wait(1);
    Visit({"ToolShop"}, 1.5f);
    HoverOverEverything();
}

TEST_P(InLanguage, EveryStepOfTheWashingUpAndItsShortcuts) {
    BeginOnDay(40, true);
    GoTo(SushiAreaType::Dish);
    DirtyDishStack::Instance()->DebugSpawnDishes(2);
    // Hovers after each chore, so the tooltips are seen at each stage of the washing. Twelve
    // rounds bound the loop, and the count of zero afterwards shows that both dishes went all the
    // way.
    for (int chores = 0; chores < 12 && playtest::CountDishesToWash() > 0; ++chores) {
        if (!playtest::DoWashingChore(*play)) play->Wait(1);
        HoverOverEverything();
    }
    EXPECT_EQ(playtest::CountDishesToWash(), 0);
}

TEST_P(InLanguage, TheKitchenAtWork) {
    BeginOnDay(40);
    GoTo(SushiAreaType::Kitchen);
    playtest::PutRiceOn(*play);
    play->Hold(Key::A, 3);
    Visit({"Salmon Station", "MeatPosition"});
    HoverOverEverything();
    Visit({"GrillButton"});
    HoverOverEverything();
    playtest::FryOnPlate(*play, *ProgressionManager::Instance()->allSideDishes.front(), PlateTier::Green);
    const SushiRecipeData& recipe = *Catalogue::Shipped().Recipes().front();
    // Deliberately a plate of the wrong tier, so that its warning is seen: a gold recipe goes on
    // green, and one of another tier goes on gold.
    playtest::MakeOnPlate(*play, recipe, recipe.plateTier == PlateTier::Gold ? PlateTier::Green : PlateTier::Gold);
    HoverOverEverything();
}

TEST_P(InLanguage, TheGuestsWishesWhenTheStockHasRunOut) {
    BeginOnDay(40);
    const Catalogue& menu = Catalogue::Shipped();
    // One wish of each kind: for an ingredient, for a tier, and against a recipe, an ingredient
    // and a tier at once.
    const std::vector<OrderRequest> wishes{
        OrderRequest::CreateByIngredient(menu.FindIngredient("Salmon")),
        OrderRequest::CreateByTier(PlateTier::Gold),
        OrderRequest::CreateNegative({menu.Recipes().front()}, {menu.FindIngredient("Tuna")}, {PlateTier::Red}),
    };
    CustomerManager& seating = *CustomerManager::Instance();
    for (const OrderRequest& wish : wishes) {
        seating.SpawnCustomer();
        // The guest just spawned is the last of the active ones. It is set up again in its own
        // seat, with MakeOrderBubble, before it is given the chosen order.
        Customer& guest = *seating.ActiveCustomers().back();
        guest.Initialize(*guest.Data(), guest.SeatIndex(), guest.TargetPosition(), {}, {}, MakeOrderBubble);
        guest.SetNewSystemOrder(CustomerOrder(wish));
    }
    play->Wait(5);
    // The captions are checked while there is still stock; it is emptied only afterwards.
    for (const char* caption : {"Anything with", "Any sushi of this tier", "Anything but"}) {
        EXPECT_TRUE(play->Shows(T(caption))) << caption;
    }

    StockManager& stock = *StockManager::Instance();
    StockManager::IngredientCounts none;
    // Each ingredient gets an explicit zero, so the table loaded below names them all.
    for (const IngredientData* ingredient : menu.Ingredients()) none.Set(ingredient->ingredientID, 0);
    stock.LoadStockData(none);
    // Herbs are emptied by adding the negative of what is there: a stock of 5 gets -5.
    for (const TeaHerbData* herb : menu.Herbs()) stock.AddHerbStock(herb, -stock.GetHerbStock(herb));
    for (const PlateTier tier : ALL_PLATE_TIERS) stock.SetPlateStock(tier, 0);
    stock.SetCupStock(0);
    for (const SushiAreaType area : {SushiAreaType::Order, SushiAreaType::Dish, SushiAreaType::Kitchen}) {
        GoTo(area);
        HoverOverEverything();
    }
}

TEST_P(InLanguage, TheClosingNoticesAndEachNewRecipe) {
    BeginOnDay(1);
    const NewRecipePopup& popup = *FindFirst<NewRecipePopup>();
    for (const DayProgressionData* plan : ProgressionManager::Instance()->dayConfigs) {
        // The game already stands on day 1. Each later plan moves it on by one day, so the plans
        // are taken to be in order of their days.
        if (plan->dayNumber == 1) continue;
        DayManager::Instance()->StartNewDay();
        for (const SushiRecipeData* recipe : plan->unlockRecipes) {
            // The recipes of a day are announced one after another, so each popup must appear and
            // be clicked away before the next is awaited. A day without new recipes passes
            // straight on.
            ASSERT_TRUE(play->WaitUntil([&popup] { return popup.IsShowing(); }, 1)) << recipe->recipeName;
            play->Wait(1.3f);
            play->Click(Target::Pixel(960, 980));
            ASSERT_TRUE(play->WaitUntil([&popup] { return !popup.IsShowing(); }, 1)) << recipe->recipeName;
        }
    }

    // Sets up three reasons for the closing notice before the day ends: a guest, a dirty plate and
    // a stained table. They are then removed one by one, and the notice must stay up for what is
    // left.
    CustomerManager::Instance()->SpawnCustomer();
    FindFirst<ServingPlate>()->SetDirtyDish(true);
    TableDirtZone::GetZoneBySeat(0)->SpawnDirt();
    DayManager::Instance()->SetDayTimerMultiplier(1000);
    play->WaitFor(T("Ended"), 2);
    const ClosingNotice& notice = *FindFirst<ClosingNotice>();
    GoTo(SushiAreaType::Dish);
    play->Wait(1);
    EXPECT_TRUE(notice.IsShowing()) << "for the customers";
    // With the guests gone, the dirty plate and the stain still keep the notice up.
    CustomerManager::Instance()->ForceEndAllCustomers();
    GoTo(SushiAreaType::Order);
    play->Wait(1);
    EXPECT_TRUE(notice.IsShowing()) << "for the dishes";
    // The plate counts as done once it is dried, which leaves only the stain.
    FindFirst<ServingPlate>()->SetDried(true);
    GoTo(SushiAreaType::Dish);
    play->Wait(1);
    EXPECT_TRUE(notice.IsShowing()) << "for the stains";
}

TEST_P(InLanguage, TheHostsRemindersAdvertsAndRewards) {
    Begin({.tutorialEnabled = false, .withHost = true, .hostCommands = "EyePanel true"});
    // The panel may take long to come up by itself, hence the wait of up to 200 seconds. The
    // change of orientation is then a direct answer to a command and gets one second.
    play->WaitFor("Landscape", 200);
    play->Wait(0.5f);
    DesktopHost::SendCommands("SetOrientation 1");
    play->WaitFor("Portrait", 1);
    Visit({"CloseEyePanel"});
    StartNewGame();
    DayManager::Instance()->SetDay(2);
    ProgressionManager::Instance()->ForceUnlockUpToDay(2);
    HoverOverEverything();
    Visit({"RewardMoney", "Skip"});
}

TEST_P(InLanguage, TwoDaysOfTheVendingBusiness) {
    vending::StartVending({});
    play->Wait(0.5f);
    HoverOverEverything();
    // The day's play is left to PlayDay; the looks go on by themselves on the player's frames.
    for (int day = 0; day < 2; ++day) playtest::vending::PlayDay(*play);
}

TEST_P(InLanguage, TheVendingMachinesTheirPanelsAndChores) {
    using namespace playtest::vending;
    using vending::AreaController;
    vending::StartVending({.developer = true});
    play->Wait(0.5f);
    // Goes to the warehouse and back first, so that the way between the districts is seen before
    // the machines.
    Travel(*play, AreaType::Warehouse);
    Travel(*play, AreaType::SalarymanCentral);
    const vending::VendingMachineModel& machine =
        *AreaController::Instance()->FindArea(AreaType::SalarymanCentral)->allMachines.front();
    // Getting a machine takes two clicks on it: the first leads to the offers and the
    // confirmation, the second to the bolt game, which must end before the machine can be used
    // further.
    ClickMachine(*play, machine);
    HoverOverEverything();
    Choose(*play, "Offer4");
    Choose(*play, "MachineUnlockPanel/Sheet/Confirm");
    ClickMachine(*play, machine);
    TightenBolt(*play);
    AwaitMiniGameEnd(*play);

    ClickMachine(*play, machine);
    Choose(*play, "Main/Upgrade");
    HoverOverEverything();
    // Upgrades are picked by their translated captions, unlike the other controls here, which go
    // by object names.
    for (const char* upgrade : {"Cooler", "QR Payment"}) Choose(*play, T(upgrade));
    Choose(*play, "MachineUpgradePanel/Sheet/Confirm");
    ClickMachine(*play, machine);
    Choose(*play, "Main/Upgrade");
    Choose(*play, "MachineUpgradePanel/Sheet/Close");

    // Takes a second machine through another offer, so that its panel has the button that leads
    // from renting to buying. Fewer than two machines in the district would make at() throw.
    const vending::VendingMachineModel& rented =
        *AreaController::Instance()->FindArea(AreaType::SalarymanCentral)->allMachines.at(1);
    ClickMachine(*play, rented);
    Choose(*play, "Makes/Orange");
    Choose(*play, "Offer1");
    Choose(*play, "MachineUnlockPanel/Sheet/Confirm");
    ClickMachine(*play, rented);
    TightenBolt(*play);
    AwaitMiniGameEnd(*play);
    ClickMachine(*play, rented);
    Choose(*play, "Main/BuytoUpgrade");
    Choose(*play, "MachineUnlockPanel/Sheet/Close");

    // Makes the machine dirty, painted on and broken at once, so that all three chores are on
    // offer.
    const vending::MachineConditionModel& conditions = machine.ConditionModel();
    conditions.GetCondition<MachineCleanliness>()->SetCurrentCleanliness(0.1f);
    conditions.GetCondition<MachineGraffiti>()->ApplyRandomGraffiti();
    conditions.GetCondition<MachineDurability>()->DecreaseToBroken();
    for (const char* chore : {"Chores/Clean", "Chores/WipeGraffiti", "Chores/Repair"}) {
        // Each chore is opened and closed without being done, so the machine has to be clicked
        // again for the next one.
        ClickMachine(*play, machine);
        Choose(*play, std::string("MachineInfoPanel/") + chore);
        Choose(*play, "CloseMiniGame");
    }
    play->RightClick(Target::InWorld(Vec2(machine.Position()) + Vec2(0, -4)));
    // Money is added first, so that there is something in the machine to collect.
    Choose(*play, "DebugMachinePanel/Buttons/AddMoney");
    Collect(*play, machine);
    Spawn<vending::Debug_MiniGameInitializer>().StartScrewDriverMiniGame();
    play->Wait(1);
    Choose(*play, "CloseMiniGame");
    Travel(*play, AreaType::Metro);
    // The offer to unlock the district is only looked at and closed, and the day is ended back in
    // the first one.
    Choose(*play, "AreaUnlockPanel/Sheet/Close");
    Choose(*play, "ToSalarymanCentral");
    EndDay(*play);
}

}  // namespace
}  // namespace game
