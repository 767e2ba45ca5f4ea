/*
 * Plays through the kitchen appliances as a player would, with clicks, drags and waiting, and
 * checks their states, the stock and the money. The fixture builds the stations and a bin, and the
 * tests reach them through the scene's single instances. Food passes from the stock or the
 * player's hand onto an appliance, changes with time and leaves by being served or thrown away.
 * What a step costs is taken only when the appliance accepts the food, so many tests try a refused
 * move beside an accepted one.
 */
#include "common/frontend/localization/language.h"
#include "common/frontend/localization/translate.h"
#include "common/persistence/preferences/save.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "restaurant/kitchen/bin/trash_bin.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/stations/frying/fried_item.h"
#include "restaurant/stations/frying/fryable_ingredient_station.h"
#include "restaurant/stations/frying/frying_pan.h"
#include "restaurant/stations/grill/grill.h"
#include "restaurant/stations/grill/grill_button.h"
#include "restaurant/stations/grill/grilled_meat.h"
#include "restaurant/stations/rice/rice_cooker.h"
#include "restaurant/stations/rice/rice_sack.h"
#include "restaurant/stations/station_test.h"
#include "restaurant/stations/tea/tea_kettle.h"
#include "scenes/common/services.h"
#include "scenes/restaurant/kitchen/bin.h"

namespace game {
namespace {

using FryingState = FryingPan::FryingState;

class Appliances : public StationTest {
protected:
    // The bin is not part of the stations, but the frying tests need it as a place to drop food.
    Appliances() {
        Build([] {
            BuildStations();
            AddBin(GameObject::Create("Room"), {-33, -11});
        });
    }

    void LayOnGrill(const IngredientData* ingredient, int slot) {
        // Clears the hand first, so that a refused ingredient from an earlier call is not laid by
        // mistake.
        KitchenManager::EmptyHand();
        The<KitchenManager>().SelectIngredient(ingredient, true);
        Click(OnScreen(The<Grill>().slots[slot].meatPosition->Position()));
    }
    /// Its box stays shut until the pan's ingredients are unlocked, so the test gives it one that is always there.
    FryableIngredientStation& OpenBox() {
        // Works on a copy, because the shared record is const. Stock is then counted for
        // `&fryable`, not for `gyoza`.
        fryable = *gyoza;
        fryable.unlockedByDefault = true;
        auto& box = *FindFirst<FryableIngredientStation>();
        // The box keeps a pointer to this fixture's member, and its unlock state has to be
        // refreshed once the ingredient has changed.
        box.ingredientData = &fryable;
        box.RefreshUnlockStatus();
        return box;
    }

    const IngredientData* salmon = Ingredient("Salmon");
    const IngredientData* gyoza = Ingredient("Gyoza");
    const IngredientData* rice = Ingredient("Rice");
    const IngredientData* rawRice = Ingredient("Raw Rice");
    IngredientData fryable;
};

TEST_F(Appliances, AGrilledPieceIsGoodForOnePlacementAndCanComeBack) {
    Grill& grill = The<Grill>();
    auto& kitchen = The<KitchenManager>();
    SetStock(salmon, 5);
    LayOnGrill(salmon, 1);
    EXPECT_EQ(grill.GetSlotState(1), GrillState::HasMeat);
    // The piece is paid for when it is laid on the grill, and the hand is empty afterwards.
    EXPECT_EQ(stock->GetStock(salmon), 4);
    EXPECT_FALSE(kitchen.IsIngredientSelected());

    Use(*grill.slots[1].button);
    // Stops 0.1 seconds short of the grilling time. The next 0.2 seconds carry it past the end.
    RunFor(salmon->grillTime - 0.1f);
    EXPECT_EQ(grill.GetSlotState(1), GrillState::Grilling);
    RunFor(0.2f);
    Use(*grill.slots[1].meatObject);
    // A second click on the same piece must not put it back or drop the selection.
    Use(*grill.slots[1].meatObject);
    EXPECT_EQ(kitchen.SelectedIngredient(), salmon->grilledVersion);

    // Placing something else does not use up the grilled piece. Only its own placement frees the
    // slot.
    kitchen.OnIngredientPlaced.Raise(rice);
    EXPECT_EQ(grill.GetSlotState(1), GrillState::Ready);
    kitchen.OnIngredientPlaced.Raise(salmon->grilledVersion);
    EXPECT_EQ(grill.GetSlotState(1), GrillState::Idle);
    EXPECT_FALSE(kitchen.IsIngredientSelected());

    // Two returned pieces find room and the third is refused. The tooltip counts slots from 1.
    for (const bool fits : {true, true, false}) EXPECT_EQ(grill.TryReturnGrilledMeat(salmon->grilledVersion), fits);
    EXPECT_THAT(grill.GetTooltipText(), testing::EndsWith("Slot 2: Grilled Salmon (1 left)"));
}

TEST_F(Appliances, TheGrillTakesNothingUngrillableAndNothingOnCredit) {
    // Without stock the salmon is refused outright: unlike the frying box, the grill does not sell
    // on a penalty. Nori is refused because it cannot be grilled.
    SetStock(salmon, 0);
    const int money = ledger->GetTotalMoneyInt();
    for (const IngredientData* refused : {Ingredient("Nori"), salmon}) {
        LayOnGrill(refused, 0);
        EXPECT_EQ(The<Grill>().GetSlotState(0), GrillState::Idle) << refused->ingredientName;
    }
    EXPECT_EQ(ledger->GetTotalMoneyInt(), money);
}

TEST(FryingZones, EachBeginsOnItsBound) {
    // A zone includes its lower bound, so 0.4 is already green and 0.7 already red.
    EXPECT_EQ(ZoneAt(0.39f, 0.4f, 0.7f), FryingZone::Yellow);
    EXPECT_EQ(ZoneAt(0.4f, 0.4f, 0.7f), FryingZone::Green);
    EXPECT_EQ(ZoneAt(0.7f, 0.4f, 0.7f), FryingZone::Red);
}

TEST_F(Appliances, AReadyPanNamesItsFoodAsTheRecordsWriteIt) {
    Compose(AddPreferencesAndTranslator);
    Save::WriteInt(pref_keys::LANGUAGE, language::SIMPLIFIED_CHINESE);
    FryingPan& pan = The<FryingPan>();
    ASSERT_TRUE(pan.TryPlaceFood(gyoza));
    // Half the frying time falls in the green zone, so the click makes the food ready.
    RunFor(0.5f * gyoza->fryTime);
    Use(pan);
    ASSERT_EQ(pan.State(), FryingState::Ready);
    // Makes sure that this language has a translation. Otherwise the next check would pass without
    // one.
    ASSERT_NE(T("Drag to serve!"), "Drag to serve!");
    // The food keeps its name as written in the records, while the hint below it is translated.
    EXPECT_EQ(pan.GetTooltipText(), gyoza->friedVersion->ingredientName + "\n" + T("Drag to serve!"));
}

TEST_F(Appliances, TheMomentOfTheClickDecidesHowTheFoodTurnsOut) {
    // `clickAt` is a share of the frying time. 0.2 is too early, 0.5 is right and 0.8 too late.
    // 1.1 covers a click after the time has run out, which ends like 0.8.
    const struct {
        float clickAt;
        FryingState result;
        SpritePtr picture;
    } cases[] = {{0.2f, FryingState::Failed, gyoza->fryStageSprites[0]},
                 {0.5f, FryingState::Ready, gyoza->friedVersion->ingredientSprite},
                 {0.8f, FryingState::Failed, gyoza->fryStageSprites[2]},
                 {1.1f, FryingState::Failed, gyoza->fryStageSprites[2]}};
    FryingPan& pan = The<FryingPan>();
    for (const auto& [clickAt, result, picture] : cases) {
        SCOPED_TRACE(clickAt);
        ASSERT_TRUE(pan.TryPlaceFood(gyoza));
        RunFor(clickAt * gyoza->fryTime);
        Use(pan);
        EXPECT_EQ(pan.State(), result);
        EXPECT_EQ(pan.foodObject->GetComponent<SpriteRenderer>()->sprite, picture);

        // Dropped over nothing, the food goes back to its place in the pan.
        Carry(*pan.foodObject, Vec3(-10, 5, 0));
        EXPECT_THAT(pan.foodObject->Position(), IsNear(pan.foodPosition->Position()));
        // The bin takes failed food as well as ready food. It also empties the pan, without which
        // the next case could not place anything.
        Carry(*pan.foodObject, The<TrashBin>());
        EXPECT_EQ(pan.State(), FryingState::Idle);
    }
}

TEST_F(Appliances, ABoxSpendsStockOnlyOnWhatThePanTakes) {
    auto& box = OpenBox();
    FryingPan& pan = The<FryingPan>();
    SetStock(&fryable, 3);
    // Of the three drags only the second is accepted: the bin is no place for raw food, and by the
    // third the pan is busy. The stock therefore falls once, from 3 to 2.
    Carry(box, The<TrashBin>());
    Carry(box, pan);
    Carry(box, pan);
    EXPECT_TRUE(pan.IsFrying());
    EXPECT_EQ(stock->GetStock(&fryable), 2);
    // The piece that followed the pointer must not stay in the scene after a drop.
    EXPECT_FALSE(GameObject::Find("Fryable_Gyoza"));
}

TEST_F(Appliances, AnEmptyBoxFriesNothingForFree) {
    auto& box = OpenBox();
    SetStock(&fryable, 0);
    const int penalty = stock->GetOverusePenalty(&fryable);
    // With an empty box the penalty has to be covered in full. One coin short starts nothing, the
    // exact amount does, and the stock goes to -1 for that one use.
    for (const int money : {penalty - 1, penalty}) {
        ledger->SetMoney(money);
        Carry(box, The<FryingPan>());
        EXPECT_EQ(The<FryingPan>().IsFrying(), money == penalty);
    }
    EXPECT_EQ(stock->GetStock(&fryable), -1);
}

TEST_F(Appliances, AnEmptyBoxPricesItsPenaltyInThePlayersWords) {
    Compose(AddPreferencesAndTranslator);
    Save::WriteInt(pref_keys::LANGUAGE, language::SIMPLIFIED_CHINESE);
    const auto& box = OpenBox();
    SetStock(&fryable, 0);
    EXPECT_THAT(box.GetTooltipText(), testing::HasSubstr(Format("x0 | {0}: ¥{1}/{2}", T("Penalty"),
                                                                stock->GetOverusePenalty(&fryable), T("use"))));
    // Guards the check above, which would also hold if the words were left untranslated.
    EXPECT_NE(T("use"), "use");
    // The name stands in the player's language too, as every other station's does.
    EXPECT_THAT(box.GetTooltipText(), testing::StartsWith(T(fryable.ingredientName) + " <color="));
    EXPECT_NE(T(fryable.ingredientName), fryable.ingredientName);
}

TEST_F(Appliances, APortionOfRawRiceBecomesABatchOfCookedRice) {
    auto& sack = The<RiceSack>();
    auto& cooker = The<RiceCooker>();
    SetStock(rawRice, 3);
    SetStock(rice, 1);
    MoveTo(OnScreen(sack));
    Press();
    MoveTo(OnScreen(cooker));
    // Escape in the middle of a drag cancels it, so letting go over the cooker adds no rice.
    Tap(Key::Escape);
    Release();
    EXPECT_FALSE(cooker.IsCooking());

    Carry(sack, cooker);
    // The cooker is already at work, so the second portion is refused and the sack loses only one,
    // from 3 to 2.
    Carry(sack, cooker);
    EXPECT_EQ(sack.CurrentStock(), 2);
    RunFor(cooker.cookingTime + 0.1f);
    // One portion of raw rice gives `ricePerCook` portions, added to the one already there.
    EXPECT_EQ(stock->GetStock(rice), 1 + cooker.ricePerCook);

    // With neither stock nor money for a penalty, cooking does not start.
    SetStock(rawRice, 0);
    ledger->SetMoney(0);
    Carry(sack, cooker);
    EXPECT_FALSE(cooker.IsCooking());
}

TEST_F(Appliances, APauseStopsEveryTimerAndLoop) {
    // Counts only looping sources that are playing, so short one-off sounds do not disturb the
    // numbers.
    const auto loopsSounding = [] {
        return std::ranges::count_if(FindAll<AudioSource>(), [](auto* s) { return s->loop && s->IsPlaying(); });
    };
    // Starts the four appliances with a timer and a loop each: grill, pan, rice cooker and kettle.
    LayOnGrill(salmon, 0);
    The<Grill>().OnButtonPressed(0);
    The<FryingPan>().TryPlaceFood(gyoza);
    The<RiceCooker>().AddRice();
    Use(The<TeaKettle>());
    EXPECT_EQ(loopsSounding(), 4);

    pause->PauseGame();
    // 15 seconds is long enough for every timer to run out, as the last check shows. The four
    // loops that return after the pause therefore prove that no time was counted during it.
    RunFor(15);
    EXPECT_EQ(loopsSounding(), 0);
    pause->ContinueGame();
    Step(2);
    EXPECT_EQ(loopsSounding(), 4);
    RunFor(15);
    EXPECT_EQ(loopsSounding(), 0);
}

}  // namespace
}  // namespace game
