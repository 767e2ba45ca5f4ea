/*
 * Drives the city's screens by pointer and checks what the player sees against the state of the
 * models behind them. A shared fixture supplies the steps that most stories begin with: open a
 * district, take its first machine, stock it, end the day. The tests then follow money, goods and
 * rentals through nights and relaunches, or measure rectangles on the screen to prove that panels,
 * tips and notices do not cover each other. Models are fetched again after a relaunch, since
 * references taken earlier belong to the previous play. Most clicks need the right screen to be
 * open already, so the order of the steps matters.
 */
#include "common/core/extensions/string_extensions.h"
#include "common/core/floating_text/floating_text_model.h"
#include "common/core/tooltips/tooltip_ui.h"
#include "common/frontend/loading/loading_cover.h"
#include "common/frontend/localization/stored_language.h"
#include "common/frontend/localization/translate.h"
#include "driver/screen_survey.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/cover.h"
#include "engine/graphics/scene_painter.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/text/utf8.h"
#include "engine/text/world_text.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "players/vending/errands.h"
#include "scenes/common/palette.h"
#include "scenes/common/ui_kit.h"
#include "support/window_pixels.h"
#include "vending/core/day_controller.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/districts/hot_items.h"
#include "vending/core/earning_controller.h"
#include "vending/core/economy_controller.h"
#include "vending/core/screens/day_end_panel.h"
#include "vending/core/screens/status_labels.h"
#include "vending/machines/conditions/machine_durability.h"
#include "vending/machines/machine_model.h"
#include "vending/machines/ownership/machine_ownership_model.h"
#include "vending/machines/ownership/machine_unlock_controller.h"
#include "vending/machines/upgrades/machine_upgrade_model.h"
#include "vending/trade/item_controller.h"
#include "vending/trade/item_model.h"
#include "vending/trade/market_price_save.h"
#include "vending/ui/buyers/buyer_model.h"
#include "vending/ui/district_panels.h"
#include "vending/ui/machine_panels/machine_info_controller.h"
#include "vending/ui/machine_panels/machine_info_panel.h"
#include "vending_play.h"

namespace game::vending {
namespace {

// The helpers assume an English game and work on the first machine of SalarymanCentral. They keep
// no state of their own: everything lives in the running play, which Launch() replaces.
class CityTest : public VendingPlay {
protected:
    // The wait lets a panel finish opening or closing before the next click looks for its target.
    // A test that must watch the frames right after a click calls play->Click instead.
    void Click(const Target& target) {
        play->Click(target);
        play->Wait(0.6f);
    }

    // Needs the map on the screen, so a second district takes a click on OpenMap first. The
    // target's name is built from the enum: AreaType::Metro gives "ToMetro".
    void Unlock(AreaType district) {
        Click(Format("To{0}", district));
        Click("Unlock");
    }

    /// Takes the first machine of the first district on that offer, and skips its installation.
    void Acquire(const Target& offer, MachineType make = MachineType::Blue) {
        // In a new game this district is the free one, so the price of the offer is all that
        // leaves the balance: 1000 becomes 965 with Offer1.
        Unlock(AreaType::SalarymanCentral);
        Click("SalarymanCentral_1");
        Click(Format("Makes/{0}", make));
        Click(offer);
        Click("MachineUnlockPanel/Sheet/Confirm");
        // Reports the installation as done straight to the ownership model, in place of playing
        // the mini-game.
        Machine().OwnershipModel().OnMinigameCompleted({});
    }

    // The unit is spawned rather than bought, so stocking leaves the money alone and the tests can
    // count with exact balances. The price is set before the drop.
    void Stock(int slot, float price) {
        ItemModel& item = *ItemController::Instance()->SpawnItem(Goods().id);
        item.SetItemPrice(price);
        Machine().Slots()[slot]->OnDrop(item);
    }

    // The text may appear some frames after the pointer arrives, so it is polled with a limit of 2
    // and not checked at once.
    bool HoverShows(const Target& target, const std::string& text) {
        play->Move(target);
        return play->WaitUntil([&] { return play->Shows(text); }, 2);
    }

    // Goes through the day's closing screens and the map back into the street, so that calls can
    // follow one another. It must start where the EndDay button is shown; after a Launch(), which
    // opens on the map, a district has to be entered first.
    void EndDay() {
        Click("EndDay");
        Click("NextDay");
        Click("ToSalarymanCentral");
    }
};

/// The program opens on the loading page, and builds the city only once a window has shown the page, so that the frame
/// that builds and starts the city stands behind a page already on the screen. The city opens behind the same page,
/// which waits for what the city shows first and then leaves the map to the player. Every frame comes late, as on a
/// busy machine, so that the window holds the page's first frames.
TEST_F(CityTest, TheCityIsBuiltAndStartedBehindALoadingPageOnTheScreen) {
    Restart();
    DrivenClock clock;  // Moves only as the frames below say: only bytes bound what a frame sends.
    RealClock::time_point frameStarted;
    int frame = 0;
    play->OnFrameStart.Subscribe([&] {
        frameStarted = RealClock::now();
        ++frame;
    });
    const WindowPixels framebuffer(960, 540);
    ScenePainter window;
    std::optional<int> pageShownIn;           // The first frame that the window showed the page in.
    std::optional<bool> wasPageShownAtBuild;  // As the frame that built the city ends.
    std::optional<bool> isBuildCovered;
    int builtIn = 0;
    // This subscriber stands before the one that paints, so on the frame of the build pageShownIn
    // still tells only of earlier frames. In the other order, a page first painted on that very
    // frame would count as shown in time.
    play->OnFrame.Subscribe([&] {
        // Once isBuildCovered holds a value the rest is skipped, so the three results describe
        // only the first frame on which the city was the active scene.
        if (Scenes::ActiveName() != "Vending" || isBuildCovered) return;
        wasPageShownAtBuild = pageShownIn.has_value();
        builtIn = frame;
        isBuildCovered = Cover::IsAnyWaiting();
    });
    play->OnFrame.Subscribe([&] {
        // Each frame takes 20 ms on the driven clock, which makes every one of them late.
        clock.Advance(std::chrono::milliseconds(20));
        window.Paint(960, 540, frameStarted);
        // The page's dark, where a window just opened shows black.
        if (!pageShownIn && Scenes::ActiveName() != "Vending" && WindowPixels::At(100, 100) == ToPixel(palette::NIGHT))
            pageShownIn = frame;
    });
    // Stored before the start, because the check below looks for the English "Loading...".
    StoreLanguage("en");
    StartVending({});
    while (!isBuildCovered) play->Step();
    // Has to be fatal: pageShownIn is dereferenced next and is empty if the page never showed.
    // With the page shown in frame 4, a build in frame 6 passes and one in frame 7 fails.
    ASSERT_TRUE(*wasPageShownAtBuild) << "the city was built before the window showed anything";
    // The page stands only for as long as the window takes to show it: not a second more on every start.
    EXPECT_LE(builtIn - *pageShownIn, 2) << "frames between the page shown and the city built";
    EXPECT_TRUE(*isBuildCovered) << "nothing covered the frame that built the city";
    // The wait ends when the text is gone, with twice the cover's own longest wait as the limit.
    EXPECT_TRUE(play->WaitUntil([this] { return !play->Shows("Loading..."); }, 2 * LoadingCover::LONGEST_WAIT));
    play->Wait(0.5f);  // A player reads the map first.
    playtest::vending::Travel(*play, STREET);
    EXPECT_EQ(AreaController::Instance()->CurrentArea(), STREET);
}

/// The night sweeps in from the middle: the street shows at the screen's edges only while the sweep is wide, and no
/// sliver of it lingers there, frame after frame, before the night covers the screen.
TEST_F(CityTest, TheNightCoversTheStreetWithoutLeavingASliverAtTheEdges) {
    constexpr float SLIVER = 12;  ///< Pixels of the frame, on one side.
    Click("ToHouse");
    const RectTransform& night = *FindFirst<DayEndPanel>()->bg;
    // The fixture's Click would let 0.6 pass and miss the whole sweep, so the driver's own click
    // is used and the frames are stepped by hand.
    play->Click("EndDay");
    int sliverFrames = 0;
    float coveredAfter = -1;
    // Stops at the first covered frame. If none comes within 0.6, coveredAfter stays at -1 and the
    // check after the loop fails.
    for (float seconds = 0; seconds < 0.6f && coveredAfter < 0; seconds += playtest::Driver::FRAME) {
        play->Step();
        const Rect shown = night.ScreenRect();
        // The wider of the gaps at the left and right edges. Gaps of 8 and 5 pixels give 8, which
        // counts as a sliver; up to half a pixel counts as covered.
        const float street = std::max(shown.min.x - Screen::FRAME.min.x, Screen::FRAME.max.x - shown.max.x);
        if (street <= 0.5f) coveredAfter = seconds;
        if (street > 0.5f && street < SLIVER) ++sliverFrames;
    }
    EXPECT_GE(coveredAfter, 0) << "the night never covered the screen";
    EXPECT_LE(coveredAfter, 0.4f);
    // A sweep on its way to the edge may pass through a narrow gap once; a second such frame means
    // that it lingers.
    EXPECT_LE(sliverFrames, 1);
}

TEST_F(CityTest, OneDistrictIsFreeAndTheRestMustBeAfforded) {
    // Counts the exact text among all that is visible, since Shows() could not tell one note from
    // two.
    const auto notes = [] {
        return std::ranges::count(playtest::ListTexts(), std::string("Pick one for free"),
                                  &playtest::VisibleText::text);
    };
    EXPECT_EQ(notes(), 2) << "each arrow on the first map says what it is for";
    Unlock(AreaType::KomorebiHomes);
    Click("OpenMap");
    EXPECT_EQ(notes(), 0);
    Click("ToKomorebiHomes");
    EXPECT_EQ(AreaController::Instance()->CurrentArea(), AreaType::KomorebiHomes);
    // The free district leaves the opening 1000 untouched, and with it spent the notes are gone
    // from the map.
    EXPECT_EQ(Money(), 1000);

    // The relaunch must remember that the free choice is used up: the next district costs 400,
    // which leaves 600.
    Launch();
    Unlock(AreaType::SalarymanCentral);
    EXPECT_EQ(Money(), 600);

    Click("OpenMap");
    Unlock(AreaType::Metro);
    EXPECT_TRUE(play->Shows("Not enough money!"));
    // A refused purchase must leave no trace: no model for the district, and the same 600 as
    // before.
    EXPECT_EQ(AreaController::Instance()->GetAreaModelByType(AreaType::Metro), nullptr);
    EXPECT_EQ(Money(), 600);
}

TEST_F(CityTest, SellChanceFollowsPriceAndStorage) {
    const EconomyController& economy = *EconomyController::Instance();
    const AreaDataSO& district = *AreaController::Instance()->GetDataByType(AreaType::Metro);
    // A local item with a base price of 2, so the expected chances do not depend on the game's own
    // goods.
    ItemDataSO item;
    item.basePrice = 2;
    item.quality = QualityType::Good;
    const auto chance = [&](float price, bool wrongStorage) {
        return economy.CalculateSellChance(item, price, district, {}, 0.5f, wrongStorage);
    };
    // At the base price the chance is 0.6, and a tenth below it 0.8. Wrong storage leaves a fifth
    // of that, 0.8 × 0.2 = 0.16, yet at 0.9, under half the base price, the chance is 0.95 even
    // so.
    EXPECT_FLOAT_EQ(chance(2, false), 0.6f);
    EXPECT_FLOAT_EQ(chance(1.8f, false), 0.8f);
    EXPECT_FLOAT_EQ(chance(1.8f, true), 0.16f);
    EXPECT_FLOAT_EQ(chance(0.9f, true), 0.95f);

    // The highest price that a district accepts for goods it does not crave: base price times
    // tolerance. The ceiling itself still sells and 0.01 more does not.
    const float ceiling = 2 * economy.GetBalanceData(AreaType::Metro)->nonPreferredItemTolerance;
    EXPECT_TRUE(economy.CanItemBeSold(item, ceiling, AreaType::Metro));
    EXPECT_FALSE(economy.CanItemBeSold(item, ceiling + 0.01f, AreaType::Metro));
    // Taking on the type of a hot item is the only change, so it alone explains why the refused
    // price is now accepted.
    item.itemType = AreaDynamicHotItemController::Instance()->GetHotPreferredItems(AreaType::Metro).front()->itemType;
    EXPECT_TRUE(economy.CanItemBeSold(item, ceiling + 0.01f, AreaType::Metro));
}

TEST_F(CityTest, ARestartKeepsTheDaysPricesAndSkipsUnknownGoods) {
    const float price = EconomyController::Instance()->GetMarketPrice(Goods());
    // A record for an id that matches no goods. It is saved so that the relaunch has to read past
    // it and still restore the real prices.
    MarketPriceSaveController::Instance()->Data.records.push_back({9999, 777});
    MarketPriceSaveController::Instance()->Save();
    Launch();
    EXPECT_EQ(EconomyController::Instance()->GetMarketPrice(Goods()), price);
}

TEST_F(CityTest, ARentalSellsOvernightAndPaysOutWhenItEnds) {
    Acquire("Offer1");
    EXPECT_EQ(Money(), 965);
    // Priced to part ways: the unit at 1 sells within the nights that follow, while the one at 500
    // finds no buyer and has to come back when the rental ends.
    Stock(0, 1);
    Stock(1, 500);
    for (int night = 0; night < 4; ++night) EndDay();
    Launch();
    EXPECT_EQ(Machine().StorageModel().StoredMoney(), 1);
    ASSERT_EQ(Machine().GetFilledSlots().size(), 1u);
    EXPECT_EQ(Machine().Slots()[1]->GetCurrentItem()->GetPrice(), 500);

    // The relaunch opened on the map, and EndDay() needs the street.
    Click("ToSalarymanCentral");
    EndDay();
    EXPECT_FALSE(Machine().IsUnlocked());
    // The fifth night ends the rental. The 1 in the till joins the 965 to make 966, and the unsold
    // unit returns to the inventory in a box. The second relaunch must neither pay nor hand back
    // again.
    const Holdings handedBack{.money = 966, .inInventory = 1, .inBoxes = 1};
    EXPECT_EQ(CountHoldings(), handedBack);
    Launch();
    EXPECT_FALSE(Machine().IsUnlocked());
    EXPECT_EQ(CountHoldings(), handedBack);
}

TEST_F(CityTest, AnExpiredSpotTakesAnotherMakeAndMustBeInstalledAgain) {
    Acquire("Offer1");
    for (int night = 0; night < 5; ++night) EndDay();
    ItemModel& item = *ItemController::Instance()->SpawnItem(Goods().id);
    // The spot still has its slots after the rental, but they must refuse goods. The unit was
    // spawned only to ask this, and is retired before the spot is let again.
    EXPECT_FALSE(Machine().Slots()[0]->CanAcceptDrop(item, false));
    item.Retire(0);

    Click("SalarymanCentral_1");
    Click("Makes/Purple");
    Click("MachineUnlockPanel/Sheet/Confirm");
    // The relaunch comes before the checks, so the new make, its nine slots and the missing
    // installation must all have been saved.
    Launch();
    EXPECT_EQ(Machine().GetMachineType(), MachineType::Purple);
    EXPECT_EQ(Machine().Slots().size(), 9u);
    EXPECT_TRUE(Machine().NeedsInstallation());
}

TEST_F(CityTest, ARestoredSlotIsWholeAgainOnceItIsEmptied) {
    Acquire("Offer1");
    // A copy, taken while the slot is empty, since the slot itself does not outlive the relaunch.
    const Vec2 emptySize = Machine().Slots()[0]->boxCollider->size;
    Stock(0, 500);
    play->Step(2);
    Launch();
    SlotModel& slot = *Machine().Slots()[0];
    // A filled slot has a collider of half the size. If the restored slot took that half for its
    // full size, emptying it would not bring back emptySize.
    EXPECT_EQ(slot.boxCollider->size, emptySize / 2.f);
    slot.RemoveItem();
    EXPECT_EQ(slot.boxCollider->size, emptySize);
}

TEST_F(CityTest, AutomaticCollectionPaysNewTakingsAndLeavesOldOnesInTheMachine) {
    Acquire("Buy forever", MachineType::Orange);
    // Takings from before the upgrade. They must still be in the machine at the end, apart from
    // what is sold later.
    Machine().StorageModel().AddMoney(7);
    EndDay();
    Click("SalarymanCentral_1");
    Click("Main/Upgrade");
    EXPECT_TRUE(HoverShows("Auto Collect", "Takings go straight to your balance."));
    for (const char* upgrade : {"Auto Collect", "Remote Restock"}) Click(upgrade);
    // The chance and the balance are both worked out before Confirm. The two upgrades cost 150 and
    // 120, and after the relaunch the chance must be 0.15 higher.
    const float chance = Machine().UpgradeModel().SellChance();
    const float balance = Money() - 150 - 120;
    Click("MachineUpgradePanel/Sheet/Confirm");
    Launch();
    EXPECT_FLOAT_EQ(Machine().UpgradeModel().SellChance(), chance + 0.15f);

    Stock(0, 1);
    // Advances the days directly, without the closing screens, so no street has to be open.
    for (int night = 0; night < 4; ++night) DayController::Instance()->AdvanceDay();
    // The unit sold for 1 goes straight to the balance, while the old 7 stay in the machine. A
    // total of 8 on either side would mean that the two were mixed.
    EXPECT_EQ(CountHoldings(), (Holdings{.money = balance + 1, .inMachines = 7}));
}

TEST_F(CityTest, EachDistrictCravesAFewOfItsFavouritesUntilItsDayComes) {
    AreaDynamicHotItemController& hotItems = *AreaDynamicHotItemController::Instance();
    // Asks for the controller anew on each call, because the last call comes after a relaunch and
    // hotItems belongs to the play before it. Districts without favourites are passed over, and
    // the house and the market must never have a renewal day.
    const auto expectRenewalOn = [](int day) {
        for (const AreaModel* area : AreaController::Instance()->areas) {
            const AreaType type = area->areaType;
            if (AreaController::Instance()->GetDataByType(type)->preferredItems.empty()) continue;
            EXPECT_EQ(AreaDynamicHotItemController::Instance()->GetNextUpdateDay(type), day) << EnumName(type);
        }
        for (const AreaType type : {AreaType::House, AreaType::Market}) {
            EXPECT_EQ(AreaDynamicHotItemController::Instance()->GetNextUpdateDay(type), NO_RENEWAL_DAY);
        }
    };
    for (const AreaModel* area : AreaController::Instance()->areas) {
        const std::vector<ItemPreference>& liked =
            AreaController::Instance()->GetDataByType(area->areaType)->preferredItems;
        const HotItemList hot = hotItems.GetHotPreferredItems(area->areaType);
        // Between 3 and 5 favourites are hot, or all of them where there are fewer: 8 liked allow
        // 3 to 5, while 2 liked demand exactly 2.
        const int fewest = std::min(3, Count(liked));
        EXPECT_THAT(Count(hot), testing::AllOf(testing::Ge(fewest), testing::Le(std::min(5, Count(liked)))))
            << EnumName(area->areaType);
        for (const ItemDataSO* item : hot) {
            // Each hot item appears once and comes from the district's own favourites.
            EXPECT_EQ(std::ranges::count(hot, item), 1);
            EXPECT_NE(std::ranges::find(liked, item, &ItemPreference::itemType), liked.end()) << item->name;
        }
    }
    expectRenewalOn(1);

    Unlock(STREET);
    EndDay();
    expectRenewalOn(3);
    // With daily renewal off, one more night moves the date from 3 to 6, and the relaunch must
    // keep it there.
    hotItems.changeEveryDay = false;
    EndDay();
    expectRenewalOn(6);
    Launch();
    expectRenewalOn(6);
}

TEST_F(CityTest, DistrictsAndMakesExplainThemselves) {
    const ItemDataSO& hot = *AreaDynamicHotItemController::Instance()->GetHotPreferredItems(STREET).front();
    EXPECT_TRUE(HoverShows("ToSalarymanCentral", hot.itemName));
    EXPECT_TRUE(play->Shows("Salarymen, Interns"));
    // Means something only after the hover above has succeeded: a tip that never opened would not
    // show this word either.
    EXPECT_FALSE(play->Shows("Default"));
    EXPECT_TRUE(play->Shows("Changes on day 2"));
    Unlock(STREET);
    Click("SalarymanCentral_1");
    EXPECT_TRUE(HoverShows("Makes/Orange", "Auto Money Collect"));
}

TEST_F(CityTest, TheStreetsHintSaysThatSalesWaitInTheMachineForCollect) {
    for (const char* language : {"en", "de", "zh_s"}) {
        SCOPED_TRACE(language);
        // Each round relaunches in its own language, and T() then looks up the wording in that
        // language, so one check serves all three.
        Launch({}, language);
        play->Wait(0.5f);  // A player reads the map first.
        playtest::vending::Travel(*play, STREET);
        const GameObject& hint = *GameObject::Find("MachineSteps/Hint");
        bool namesCollect = false;
        for (const Label* line : hint.GetComponentsInChildren<Label>()) {
            EXPECT_FALSE(line->Overflows()) << line->GetText();
            // One line of the hint has to be this sentence, but every line has to fit its label,
            // so the loop runs to the end.
            namesCollect |= line->GetText() == T("Sales wait in each machine until you click it and press Collect.");
        }
        EXPECT_TRUE(namesCollect);
        EXPECT_TRUE(play->Shows(T("Collect")));
    }
}

TEST_F(CityTest, AMakesTipKeepsEachUpgradeWholeAndLeavesTheMakesAndOffersInSight) {
    Unlock(STREET);
    Click("SalarymanCentral_1");
    const TooltipUI& tip = *TooltipUI::Instance();
    const auto rectOf = [](const std::string& name) { return RectTransform::Of(*GameObject::Find(name)).ScreenRect(); };
    for (const MachineType make : {MachineType::Blue, MachineType::Purple, MachineType::Orange}) {
        SCOPED_TRACE(EnumName(make));
        // Where a person reads the card's name.
        const Rect card = rectOf(Format("Makes/{0}", make));
        play->Move(Target::Pixel(card.Center().x + 30, card.min.y + 40));
        play->Wait(0.3f);
        ASSERT_TRUE(tip.elementTransform->Object().IsActive());
        const Rect shown = tip.elementTransform->ScreenRect();
        // The list includes the card under the pointer: the tip may not cover even the make that
        // it describes.
        for (const char* other : {"Makes/Blue", "Makes/Purple", "Makes/Orange", "Offers/Offer1", "Offers/Offer2",
                                  "Offers/Offer3", "Offers/Offer4"}) {
            EXPECT_FALSE(shown.Overlaps(rectOf(other))) << "The tip covers " << other;
        }
        const TextLayout& body = tip.bodyText->Layout();
        // Decoded to one element per character, because the caret positions are asked for by
        // character and a byte offset would drift after any non-ASCII text.
        const std::u32string plain = DecodeUtf8(body.PlainText());
        const auto* data = MachineUnlockController::Instance()->machineDataLibrary.GetMachineDataByType(make);
        for (const auto* upgrade : data->availableUpgrades) {
            const std::u32string name = DecodeUtf8(ToSpacedString(upgrade->type));
            std::u32string kept = name;
            // A name may be held together by no-break spaces, so both spellings are looked for.
            // One character replaces another, so the length of the name is right for either.
            std::ranges::replace(kept, U' ', U'\u00A0');
            const std::size_t first = plain.find(kept) != std::u32string::npos ? plain.find(kept) : plain.find(name);
            ASSERT_NE(first, std::u32string::npos) << EnumName(upgrade->type);
            const auto lineOf = [&](std::size_t index) { return body.Caret(static_cast<int>(index)).min.y; };
            // Compares the heights of the first and last characters. "Auto Collect" has 12, so if
            // it starts at 20, the carets at 20 and 31 must be on one line.
            EXPECT_EQ(lineOf(first), lineOf(first + name.size() - 1)) << EnumName(upgrade->type) << " is cut in two";
        }
    }
}

TEST_F(CityTest, TheStreetsSignsAndAChoresInstructionFollowTheLanguage) {
    // The language is stored between the restart and the start, so the game has to pick it up from
    // storage.
    Restart();
    StoreLanguage("de");
    StartVending({});
    play->Wait(0.5f);
    Click("ToSalarymanCentral");
    // Reached by object path, which does not change with the language as a caption does.
    Click("AreaUnlockPanel/Sheet/Confirm");
    EXPECT_TRUE(play->Shows("Zu mieten"));
    EXPECT_FALSE(play->Shows("For Rent"));
    Click("SalarymanCentral_1");
    Click("MachineUnlockPanel/Sheet/Confirm");
    EXPECT_TRUE(play->Shows("Aufstellen"));
    Click("SalarymanCentral_1");
    EXPECT_TRUE(play->Shows("Zieh den Schlüssel zur Mutter und folge den Pfeilen."));
}

TEST_F(CityTest, OnlyADeveloperCanSpoilAMachineByHand) {
    Acquire("Offer1");
    play->RightClick("SalarymanCentral_1");
    play->Wait(0.3f);
    EXPECT_FALSE(play->Shows("Add Money"));

    // The same business, now opened with the developer option; the machine acquired above is still
    // there.
    Launch({.developer = true});
    Click("ToSalarymanCentral");
    for (const char* action : {"AddMoney", "Spray", "Soil", "Break"}) {
        play->RightClick("SalarymanCentral_1");
        play->Wait(0.3f);
        Click(Format("DebugMachinePanel/Buttons/{0}", action));
        // Each action must also close the panel, or it would lie in the way of the next right
        // click.
        EXPECT_FALSE(play->Shows("Add Money")) << action;
    }
    EXPECT_GT(Machine().StorageModel().StoredMoney(), 10);
    Click("SalarymanCentral_1");
    // The three acts of damage must each offer their own chore in the machine's menu.
    for (const char* chore : {"Chores/Clean", "Chores/Repair", "Chores/WipeGraffiti"}) {
        EXPECT_TRUE(Target(chore).Find()) << chore;
    }
}

TEST_F(CityTest, AMachinesMenuWithEveryChoreStaysOnScreenAndClearOfTheSteps) {
    Launch({.developer = true});
    Acquire("Offer1");
    for (const char* action : {"AddMoney", "Spray", "Soil", "Break"}) {
        play->RightClick("SalarymanCentral_1");
        play->Wait(0.3f);
        Click(Format("DebugMachinePanel/Buttons/{0}", action));
    }
    Click("SalarymanCentral_1");
    // Makes sure that the menu holds the extra chores before it is measured; a shorter menu would
    // prove little.
    ASSERT_TRUE(Target("Chores/WipeGraffiti").Find());
    const Rect previous = playtest::FindOnScreen(*GameObject::Find("PreviousMachine")).value();
    const Rect next = playtest::FindOnScreen(*GameObject::Find("NextMachine")).value();
    for (const char* part : {"MachineInfoPanel", "MachineInfoPanel/Till"}) {
        const Rect place = RectTransform::Of(*GameObject::Find(part)).ScreenRect();
        // Extending the rectangle by the frame gives back the frame only if nothing of it lies
        // outside.
        EXPECT_EQ(place.Including(Screen::FRAME), Screen::FRAME) << part << " runs off the screen";
        EXPECT_FALSE(place.Overlaps(previous)) << part << " covers <";
        EXPECT_FALSE(place.Overlaps(next)) << part << " covers >";
    }
}

// Builds a district selector from bare parts, with the references that its two components need:
// the chooser gets the arrows and the value label, the selector gets the chooser and the drawer.
// The caption is the text that the test looks for to tell whether the drawer is out.
void AddDistrictSelector() {
    const Image& strip = kit::AddPanel(kit::AddCanvas("Fixture", 60), "Strip", kit::Center({700, 300}));
    auto& chooser = strip.Object().AddComponent<CustomPrevNextElement>();
    chooser.leftButton = kit::AddButton(strip, "StepBack", "<", kit::Left({90, 90}, {20, 0}));
    chooser.rightButton = kit::AddButton(strip, "StepOn", ">", kit::Right({90, 90}, {-20, 0}));
    chooser.valueText = kit::AddValue(strip, "District", "", kit::Center({400, 90}));

    auto& selector = strip.Object().AddComponent<AreaPanelElement>();
    selector.rectTransform = RectTransform::Of(strip);
    selector.prevNextElement = chooser;
    selector.sellButton = kit::AddRect(strip, "Drawer", kit::Bottom({200, 65}));
    selector.buttonText = kit::AddValue(strip, "Caption", "Drawer is out", kit::Bottom({200, 65}));
    selector.panelParent = strip.Object();
}

TEST_F(CityTest, TheDistrictSelectorVisitsOpenDistrictsAndSlidesOutUnderThePointer) {
    Click("ToWarehouse");
    // Parks the pointer in the world, away from where the strip will appear, so that the drawer
    // starts closed.
    play->Move(Target::InWorld(AreaController::Instance()->GetCurrentAreaModel()->Position() + Vec3(0, -8, 0)));
    Compose(AddDistrictSelector);
    play->Wait(0.2f);
    EXPECT_FALSE(play->Shows("Drawer is out"));
    EXPECT_TRUE(HoverShows("Strip", "Drawer is out"));

    Click("StepBack");
    // No district has been unlocked here, so Metro is only named and the current area stays the
    // warehouse. The next step back reaches the market, which is open, and moves there.
    EXPECT_TRUE(play->Shows("Metro"));
    EXPECT_EQ(AreaController::Instance()->CurrentArea(), AreaType::Warehouse);
    Click("StepBack");
    EXPECT_EQ(AreaController::Instance()->CurrentArea(), AreaType::Market);

    play->Move("EndDay");
    play->Wait(0.6f);
    EXPECT_FALSE(play->Shows("Drawer is out"));
}

TEST_F(CityTest, AScreenOpenedUnderTheRestingPointerShowsItsTipsOnceThePointerMoves) {
    Unlock(AreaType::SalarymanCentral);
    Click("SalarymanCentral_1");
    // The case depends on the last click having left the pointer where a card has now opened. If
    // the layout changes, this stops the test before it passes for the wrong reason.
    ASSERT_TRUE(RectTransform::Of(*GameObject::Find("Makes/Orange")).ScreenRect().Contains(Input::PointerPosition()));
    const GameObject& tip = TooltipUI::Instance()->elementTransform->Object();
    EXPECT_FALSE(tip.IsActive());
    play->Move("Makes/Purple");
    play->Wait(0.2f);
    EXPECT_TRUE(tip.IsActive());
}

TEST_F(CityTest, ANoticeStillFadingLiesOverNoMachineCard) {
    Unlock(AreaType::SalarymanCentral);
    // Without a notice still on the screen, the loop below would check nothing.
    ASSERT_TRUE(FindFirst<FloatingTextModel>());
    Click("SalarymanCentral_1");
    for (const FloatingTextModel* notice : FindAll<FloatingTextModel>()) {
        const std::optional<Rect> place = playtest::FindOnScreen(notice->Object());
        for (const MachineType make : {MachineType::Blue, MachineType::Purple, MachineType::Orange}) {
            const Rect card = RectTransform::Of(*GameObject::Find(Format("Makes/{0}", make))).ScreenRect();
            // A notice that has left the screen has no place and so covers nothing.
            EXPECT_FALSE(place && place->Overlaps(card)) << notice->text->GetText() << " over " << EnumName(make);
        }
    }
}

TEST_F(CityTest, AnUnlocksNoticeFadesOverNoneOfTheStreetsMachines) {
    // World bounds have to be turned into screen coordinates before they can be compared with the
    // place of the notice.
    const auto onScreen = [](const Rect& world) {
        const Camera& camera = *Camera::Main();
        return Rect{camera.WorldToScreen(world.min), camera.WorldToScreen(world.max)};
    };
    const auto expectClear = [&](AreaType district, const std::string& notice) {
        SCOPED_TRACE(notice);
        ASSERT_TRUE(play->Shows(notice));
        const FloatingTextModel& text = *FindFirst<FloatingTextModel>();
        const auto& machines = AreaController::Instance()->FindArea(district)->allMachines;
        // Looks up the place on each call, because the notice is checked at two moments of its
        // fading.
        const auto covers = [&](const Rect& what) {
            const std::optional<Rect> place = playtest::FindOnScreen(text.Object());
            return place && place->Overlaps(what);
        };
        // Where it appears it covers no machine's sign, nor the machine under the pointer that earned it.
        EXPECT_FALSE(covers(onScreen(machines.front()->OwnershipModel().lockedVisual->Bounds())));
        for (const VendingMachineModel* machine : machines) {
            const auto* sign = machine->OwnershipModel().lockedVisual->Object().GetComponentInChildren<WorldText>();
            EXPECT_FALSE(covers(onScreen(sign->Bounds()))) << machine->GUID();
        }
        // Once it is faint, it lies over nothing that it could be taken to be part of.
        ASSERT_TRUE(play->WaitUntil([&] { return text.group->Alpha() < 0.6f; }, 3));
        for (const VendingMachineModel* machine : machines) {
            EXPECT_FALSE(covers(onScreen(machine->OwnershipModel().lockedVisual->Bounds()))) << machine->GUID();
        }
        const auto* balance = FindFirst<MoneyUIUpdater>();
        EXPECT_FALSE(covers(RectTransform::Of(*balance).ScreenRect())) << "It fades over the balance";
        // Waits until the notice is gone, so that FindFirst in the next call finds the new one.
        ASSERT_TRUE(play->WaitUntil([&] { return !FindFirst<FloatingTextModel>(); }, 3));
    };
    // The first unlock is free and the second costs 400, which gives the two wordings to be
    // tested.
    Unlock(AreaType::KomorebiHomes);
    expectClear(AreaType::KomorebiHomes, "Free Unlock!");
    Click("OpenMap");
    Unlock(STREET);
    expectClear(STREET, "-$400");
}

TEST_F(CityTest, AMachinesMenuLeavesTheNextMachineInSight) {
    Acquire("Offer1");
    Click("SalarymanCentral_1");
    const Rect menu = RectTransform::Of(*MachineInfoController::Instance()->machineInfoPanel).ScreenRect();
    const VendingMachineModel& next =
        *AreaController::Instance()->FindArea(AreaType::SalarymanCentral)->allMachines.at(1);
    const Rect spot = next.OwnershipModel().lockedVisual->Bounds();
    const Camera& camera = *Camera::Main();
    // The menu must end to the left of the next machine's left edge.
    EXPECT_LT(menu.max.x, camera.WorldToScreen(spot.min).x);
}

TEST_F(CityTest, ARentedMachineIsBoughtAndUpgradedOnce) {
    Acquire("Offer1");
    Click("SalarymanCentral_1");
    Click("Buy to Upgrade");
    Click("MachineUnlockPanel/Sheet/Confirm");
    // Buying costs 150 on top of the rent already paid, 965 - 150 = 815, and must not ask for a
    // second installation.
    EXPECT_EQ(Money(), 965 - 150);
    EXPECT_EQ(Machine().SetupState(), MachineSetupState::SetupCompleted);

    Click("SalarymanCentral_1");
    Click("Main/Upgrade");
    // The second click on Heater takes it back out of the order. Cooler and QR Payment together
    // cost 150, so 665 is left.
    for (const char* upgrade : {"Cooler", "Heater", "QR Payment", "Heater"}) Click(upgrade);
    Click("MachineUpgradePanel/Sheet/Confirm");
    Launch();
    EXPECT_EQ(Money(), 965 - 150 - 150);
    EXPECT_TRUE(Machine().UpgradeModel().HasCooling());
    EXPECT_FALSE(Machine().UpgradeModel().HasHeating());
    EXPECT_FLOAT_EQ(Machine().UpgradeModel().SellChance(), 0.75f);
}

TEST_F(CityTest, AWornOutMachineTakesNoGoodsUntilItIsRepaired) {
    // Bought and not rented, so that after 27 nights only wear can be the reason for refusing
    // goods.
    Acquire("Buy forever");
    for (int night = 0; night < 27; ++night) DayController::Instance()->AdvanceDay();
    Launch();
    ItemModel& item = *ItemController::Instance()->SpawnItem(Goods().id);
    EXPECT_FALSE(Machine().Slots()[0]->CanAcceptDrop(item, false));
    Machine().ConditionModel().GetCondition<MachineDurability>()->Repair(1);
    EXPECT_TRUE(Machine().Slots()[0]->CanAcceptDrop(item, false));
}

TEST_F(CityTest, BuyersComeToARestoredMachineAndGoHomeAtNight) {
    Acquire("Offer1");
    Launch();
    Click("ToSalarymanCentral");
    ASSERT_TRUE(play->WaitUntil([] { return FindFirst<BuyerModel>() != nullptr; }, 9));
    // The Ref tests false once the buyer is gone, which is how the next line sees that the buyer
    // has left.
    const Ref<BuyerModel> first = FindFirst<BuyerModel>();
    EXPECT_TRUE(play->WaitUntil([first] { return !first; }));
    Click("EndDay");
    // As long as the limit within which a buyer had to come by day, so an empty street afterwards
    // tells that none come at night.
    play->Wait(9);
    EXPECT_EQ(FindFirst<BuyerModel>(), nullptr);
}

}  // namespace

}  // namespace game::vending
