/*
 * Plays the washing line in a launched game and checks what it leaves behind: stock restored, the
 * day closed, cloths renewed, tooltips silent, the rub short, the water's edge dark. A dish is
 * taken out of stock and made dirty, then either chores are done until no dirty dish is found, or
 * the dish goes straight to a later station and is opened in the drying view. The stations, stock
 * and managers are shared singletons, so each test launches the game before it touches them.
 * WashUp and OpenInTheDryingView hold fatal assertions, which leave only the function they stand
 * in; ASSERT_NO_FATAL_FAILURE around the calls stops the test as well.
 */
#include "common/core/ledger/event_data_manager.h"
#include "common/core/tooltips/tool_tip_info_pop_up.h"
#include "common/core/tooltips/tooltip_system.h"
#include "driver/screen_survey.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/ui/label.h"
#include "play/restaurant_play.h"
#include "players/restaurant/seats.h"
#include "players/restaurant/washing.h"
#include "restaurant/areas/sushi_area_type.h"
#include "restaurant/customers/customer_manager.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/dishwashing/basins/rinse_station.h"
#include "restaurant/dishwashing/dirty_cup_stack.h"
#include "restaurant/dishwashing/dirty_dish_stack.h"
#include "restaurant/dishwashing/drying/drying_cloth.h"
#include "restaurant/dishwashing/drying/drying_minigame.h"
#include "restaurant/dishwashing/racks/drying_station.h"
#include "restaurant/dishwashing/supplies/soap_controller.h"
#include "restaurant/dishwashing/supplies/water_tank_manager.h"
#include "restaurant/dishwashing/tables/table_dirt.h"
#include "restaurant/dishwashing/tables/table_dirt_zone.h"
#include "restaurant/kitchen/belt/conveyor_belt.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/stations/tea/tea_cup.h"
#include "scenes/restaurant/belt/plates.h"
#include "scenes/restaurant/stations/stations.h"

namespace game {
namespace {

// The stock tests loop over this list, so a tier missing here is neither dirtied nor looked at on
// its own.
constexpr PlateTier TIERS[] = {PlateTier::Green, PlateTier::Red, PlateTier::Purple, PlateTier::Gold};

class DishwashingPlay : public RestaurantPlay {
protected:
    using Pass = playtest::Pass;

    static StockManager& Stock() { return *StockManager::Instance(); }

    /// Both take the dish out of stock, as serving it would.
    static ServingPlate& DirtyPlate(PlateTier tier, Vec3 position) {
        // A washed dish goes back into stock, so one has to leave it first. Without this, a tier
        // stocked with 1 would end at 2.
        Stock().UsePlateStock(tier);
        auto& plate = *Instantiate(PlateTemplate(tier), position).GetComponent<ServingPlate>();
        plate.ConvertToDirtyDish();
        return plate;
    }
    static TeaCup& DirtyCup(Vec3 position) {
        Stock().UseCupStock();
        auto& cup = *Instantiate(MakeTeaCup, position).GetComponent<TeaCup>();
        cup.ConvertToDirtyCup();
        return cup;
    }

    /// Rinsed, on the rack, and clicked.
    void OpenInTheDryingView(ServingPlate& plate) {
        // The flags are set by hand, so the plate skips soaking, scrubbing and rinsing and can go
        // straight to the rack.
        plate.SetSoaked(true);
        plate.SetScrubbed(true);
        plate.SetRinsed(true);
        ASSERT_TRUE(DryingStation::Instance()->TryAddDish(&plate, true));
        play->Wait(0.5f);
        play->Click(plate);
        ASSERT_TRUE(play->WaitUntil([] { return DryingMinigame::Instance()->IsOpen(); }, 2));
    }

    void WashUp(Pass pass) {
        // Searches by interface, so plates and cups both count, and searches anew before each
        // chore.
        const auto isDirty = [] { return FindFirstWhere<IDishwashable>(&IDishwashable::IsDirtyDish) != nullptr; };
        for (int chores = 0; isDirty(); ++chores) {
            // Turns a dish that never gets clean into a failure instead of an endless loop: it
            // trips when 400 chores are done and something is still dirty.
            ASSERT_LT(chores, 400) << "a dish is stuck";
            playtest::DoWashingChore(*play, pass);
            play->Wait(0.5f);
        }
    }
};

// The parameter is the pointing device, which the test hands on to Launch.
class DishwashingOnDevice : public DishwashingPlay, public testing::WithParamInterface<PointerDevice> {};
// The empty first argument leaves the suite name without a prefix; DeviceName labels the
// instances.
INSTANTIATE_TEST_SUITE_P(, DishwashingOnDevice, EveryDevice(), DeviceName);

TEST_P(DishwashingOnDevice, EveryKindOfDishGoesFromASeatBackIntoStock) {
    Launch(GetParam());
    DayManager::Instance()->PauseTimer();
    // One plate of each tier makes the count easy to read: DirtyPlate takes it to 0, and washing
    // has to bring it back to 1.
    for (const PlateTier tier : TIERS) Stock().SetPlateStock(tier, 1);
    const int cups = Stock().CupStock();

    // Both passes run in the same game, so dragging starts from the stock that clicking gave back.
    for (const Pass pass : {Pass::ByClick, Pass::ByDrag}) {
        GoTo(SushiAreaType::Order);
        const Vec3 seat = CustomerManager::Instance()->seatPlateAnchors[1]->Position();
        // Keeps the seat's x and takes world height 0, so each dish is carried straight along y to
        // the belt.
        const Target belt = Target::InWorld(Vec2(seat.x, 0));
        for (const PlateTier tier : TIERS) {
            play->Drag(DirtyPlate(tier, seat), belt);
            // All the dishes are dropped at the same spot, and the pause spaces them out.
            play->Wait(1.5f);
        }
        play->Drag(DirtyCup(seat), belt);
        GoTo(SushiAreaType::Dish);
        ASSERT_NO_FATAL_FAILURE(WashUp(pass));
        // WashUp stops as soon as nothing is dirty, while a clean dish may still be on its way.
        // The stock is compared only after the belt has emptied and a further pause.
        ASSERT_TRUE(play->WaitUntil([] { return !ConveyorBelt::Instance()->HasItems(); }));
        play->Wait(2);
        for (const PlateTier tier : TIERS) EXPECT_EQ(Stock().GetPlateStock(tier), 1) << EnumName(tier);
        EXPECT_EQ(Stock().CupStock(), cups);
    }
}

TEST_F(DishwashingPlay, TheDayEndsEvenWithEverythingDirtyAndNoSoapMoneyOrWater) {
    Launch();
    GoTo(SushiAreaType::Dish);
    const int plates = Stock().GetTotalPlateStock();
    const int cups = Stock().CupStock();
    // There must be more plates than the dirty stack holds, or the test would not cover plates
    // that find no room there.
    ASSERT_GT(plates, DirtyDishStack::Instance()->maxDishes);
    for (const PlateTier tier : TIERS) {
        while (Stock().HasPlateStock(tier)) {
            ServingPlate& plate = DirtyPlate(tier, {10, 0, 0});
            // The call is itself the condition, so the same plate is offered again until the belt
            // takes it.
            ASSERT_TRUE(play->WaitUntil([&] { return ConveyorBelt::Instance()->AddPlateToBelt(plate, true); }));
        }
    }
    while (Stock().HasCupStock()) ASSERT_TRUE(DirtyCupStack::Instance()->AddCup(&DirtyCup({})));
    // The supplies are emptied only after every dish is out, and the money goes with them, so the
    // cleanup has to manage without buying more.
    SoapController::Instance()->currentSoapCapacity = 0;
    WaterTankManager::Instance()->currentColdWater = WaterTankManager::Instance()->currentHotWater = 0;
    EventDataManager::Instance()->SetMoney(0);
    EXPECT_FALSE(SoapController::Instance()->HasSoap());

    DayManager::Instance()->ForceEndDay();
    // The wait for cleanup has to be seen to begin. Otherwise the check below that it is over
    // could pass before it had started.
    ASSERT_TRUE(play->WaitUntil([] { return DayManager::Instance()->IsWaitingForCleanup(); }, 5));
    ASSERT_NO_FATAL_FAILURE(WashUp(Pass::ByClick));
    EXPECT_TRUE(play->WaitUntil([] { return !DayManager::Instance()->IsWaitingForCleanup(); }));
    // Dishes may reach the stock a little after the cleanup ends, so the totals are polled rather
    // than read once.
    EXPECT_TRUE(play->WaitUntil([&] { return Stock().GetTotalPlateStock() == plates && Stock().CupStock() == cups; }));
}

TEST_F(DishwashingPlay, TheClothsAreDryOnANewDay) {
    Launch();
    // The cloths are used before the day starts, so that the counts read below are not those of
    // untouched cloths.
    ForEach<DryingCloth>(std::mem_fn(&DryingCloth::Use));
    // Raising the event directly runs its listeners without playing through a whole day.
    DayManager::Instance()->OnDayStarted.Raise();
    EXPECT_EQ(DryingClothController::Instance()->currentUses, 5);
    EXPECT_EQ(DryingCupClothController::Instance()->currentUses, 5);
}

TEST_F(DishwashingPlay, TheDishInTheDryingViewAndWhatLiesBehindItShowNoTooltipBetweenStrokes) {
    Launch();
    GoTo(SushiAreaType::Dish);
    ServingPlate& plate = DirtyPlate(PlateTier::Red, {});
    ASSERT_NO_FATAL_FAILURE(OpenInTheDryingView(plate));
    const Rect dish = plate.GetComponent<SpriteRenderer>()->Bounds();
    // One stroke only: the cloth is carried to a point a quarter of the dish's width left of its
    // centre and let go. For a dish 2 wide centred on x 0 that is x -0.5.
    play->Press(*DryingClothController::Instance());
    play->Move(Target::InWorld(dish.Center() + Vec2(-dish.Width() / 4, 0)), playtest::Driver::CARRY_TIME);
    play->Release();

    // Rests the pointer without pressing, and waits before reading, so that a tooltip that appears
    // with a delay is caught too. The text is returned so that a failure shows which tooltip came
    // up.
    const auto tooltipAfterRestingOn = [this](const Target& target) -> std::string {
        play->Move(target);
        play->Wait(1);
        const ToolTipInfoPopUp* popup = TooltipSystem::Instance()->ActivePopup();
        return popup ? popup->text->GetText() : "";
    };
    // The single stroke must not have finished the dish, or the checks below would run with the
    // view closed.
    ASSERT_TRUE(DryingMinigame::Instance()->IsOpen());
    EXPECT_EQ(tooltipAfterRestingOn(plate), "");
    EXPECT_EQ(tooltipAfterRestingOn("SoakingStation"), "");
    // Shows that tooltips do work in this view; without it, the two checks above would also pass
    // if none ever appeared.
    EXPECT_THAT(tooltipAfterRestingOn(*DryingClothController::Instance()), testing::HasSubstr("Drying Cloth"));
}

/// How long a person rubs a dish in the drying view until it is dry: in small circles, three a second, while sweeping
/// the cloth across the dish and back at a steady pace, and up and down it. A mouse moves like that about 60 times a
/// second.
float SecondsToRubDry(playtest::Driver& play, IDishwashable& dish, const DryingCloth& cloth) {
    constexpr float CIRCLE = 45;  // Pixels of the frame.
    constexpr float TURNS_A_SECOND = 3;
    constexpr float SWEEP_SPEED = 300;
    constexpr float UP_AND_DOWN = 1.3f;  // Seconds.
    constexpr float GIVE_UP = 10;
    const Rect shown = *playtest::FindOnScreen(dish.DishObject());
    // Keeps the whole circle on the dish. A dish of 300 by 200 pixels leaves a reach of 105 by 55;
    // one narrower than 90 leaves 0 across, and only the circling remains there.
    const Vec2 reach = glm::max(shown.Size() / 2.f - CIRCLE, 0.f);
    // A change in the cloth's use count is the sign that the dish is dry.
    const int usesBefore = cloth.currentUses;
    play.Press(cloth);
    play.Move(playtest::Target::OnScreen(shown.Center()), playtest::Driver::CARRY_TIME);
    float seconds = 0;
    // Counts only the frames spent rubbing, not the carry from the cloth to the dish. If the dish
    // never dries, the result is about GIVE_UP, far above what the caller accepts.
    for (; seconds < GIVE_UP && cloth.currentUses == usesBefore; seconds += playtest::Driver::FRAME) {
        // Out to the right, back, out to the left and back, as a triangle wave.
        const float along = reach.x > 0 ? std::fmod(SWEEP_SPEED * seconds, 4 * reach.x) : 0;
        // With a reach of 105 a full sweep is 420 pixels, or 1.4 seconds. An along of 50 gives 50,
        // 200 gives 10 on the way back, and 400 gives -20 on the left. A reach of 0 gives 0, and
        // the check above keeps it out of fmod.
        const float across = along < reach.x ? along : along < 3 * reach.x ? 2 * reach.x - along : along - 4 * reach.x;
        const float turn = (2 * PI) * TURNS_A_SECOND * seconds;
        const Vec2 middle = shown.Center() + Vec2(across, reach.y * std::sin((2 * PI) * seconds / UP_AND_DOWN));
        play.Move(playtest::Target::OnScreen(middle + CIRCLE * Vec2(std::cos(turn), std::sin(turn))),
                  playtest::Driver::FRAME);
    }
    play.Release();
    return seconds;
}

/// Drying is a short rub, not a chore, for a plate and for a cup alike.
TEST_F(DishwashingPlay, APersonRubsEachKindOfDishDryInAMoment) {
    constexpr float AT_MOST = 2;
    Launch();
    GoTo(SushiAreaType::Dish);
    // Holds a maker rather than a dish, so that each dish enters the scene only when its turn
    // comes.
    struct Kind {
        const char* name;
        std::function<IDishwashable&()> make;
        const DryingCloth& cloth;
    };
    // The written return type keeps the lambdas handing out the dish itself; a deduced one would
    // drop the reference.
    const Kind kinds[] = {
        {"plate", []() -> IDishwashable& { return DirtyPlate(PlateTier::Red, {}); },
         *DryingClothController::Instance()},
        {"cup", []() -> IDishwashable& { return DirtyCup({}); }, *DryingCupClothController::Instance()},
    };
    for (const Kind& kind : kinds) {
        IDishwashable& dish = kind.make();
        // Rinsing is left undone on purpose: the rinse station does it and passes the dish to the
        // drying station, which is awaited below.
        dish.SetSoaked(true);
        dish.SetScrubbed(true);
        // From the rinse basin, as the washing line hands it on: it flies in from the rack at the basin's size.
        dish.DishObject().SetLocalScale(RinseStation::Instance()->dishScaleInStation);
        ASSERT_TRUE(RinseStation::Instance()->TryAddDish(&dish));
        ASSERT_TRUE(play->WaitUntil([&dish] { return DryingStation::Instance()->Holds(dish); }, 10)) << kind.name;
        play->Wait(0.5f);
        play->Click(dish.DishObject());
        ASSERT_TRUE(play->WaitUntil([] { return DryingMinigame::Instance()->IsOpen(); }, 2)) << kind.name;
        const float took = SecondsToRubDry(*play, dish, kind.cloth);
        EXPECT_LE(took, AT_MOST) << kind.name;
        // The drying station must have let go of this dish before the next kind is opened.
        ASSERT_TRUE(play->WaitUntil([] { return !DryingStation::Instance()->HasFocusedDish(); }, 3)) << kind.name;
    }
}

// The weights add up to 1, so a grey of 0.5 gives 0.5, and differences can be read on the same
// scale as the channels.
float Luminance(Color color) {
    return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
}

/// The water lies on the plate and ends where the plate does: over its dark outline it leaves the outline about as dark
/// as it is dry, so that a half dried plate does not show a pale ring of water round its wet half.
TEST_F(DishwashingPlay, TheWaterOnAPlateKeepsItsOutlineDark) {
    constexpr float AT_MOST_LIGHTER = 0.15f;
    Launch();
    GoTo(SushiAreaType::Dish);
    ServingPlate& plate = DirtyPlate(PlateTier::Green, {});
    ASSERT_NO_FATAL_FAILURE(OpenInTheDryingView(plate));

    // Read before any rubbing, while the water still lies on the plate as it came from the rinse.
    const Bitmap& water =
        plate.Object().FindChild("WetOverlay")->GetComponent<SpriteRenderer>()->sprite->texture->Pixels();
    const Bitmap dry = plate.GetComponent<SpriteRenderer>()->sprite->texture->FullResolution();
    // The same x and y are used in both bitmaps, so they have to match in size.
    ASSERT_EQ(dry.Width(), water.Width());
    // Down the middle from the top, to the first pixel with water on it, and a little way into the outline there.
    constexpr int INTO_THE_OUTLINE = 2;
    const int x = water.Width() / 2;
    // Rows count upwards, so the scan starts at the last one. If the first wet pixel is at row
    // 500, row 498 is compared.
    int y = water.Height() - 1;
    while (y > 0 && water.At(x, y).a == 0) --y;
    y -= INTO_THE_OUTLINE;
    const Color outline = ToColor(dry.At(x, y));
    const Color wet = ToColor(water.At(x, y));
    // Lays the water over the outline by its own alpha. An outline of 0.1 under water of 0.6 with
    // alpha 0.2 is seen as 0.2, which is 0.1 lighter and within the limit.
    const Color seen = Lerp(outline, wet, wet.a);
    EXPECT_LE(Luminance(seen) - Luminance(outline), AT_MOST_LIGHTER);
}

TEST_F(DishwashingPlay, AStainedSeatIsOfferedAgainOnceItIsWiped) {
    Launch();
    GoTo(SushiAreaType::Order);
    TableDirtZone::GetZoneBySeat(0)->SpawnDirt();
    // Seat 0 is stained, so the next free one is offered.
    EXPECT_EQ(CustomerManager::Instance()->GetEmptySeatIndex(), 1);

    // The stains are counted once, so a wipe that fails cannot keep the loop running; the check
    // below then finds the stain left over.
    for (int stains = Count(FindAll<TableDirt>()); stains > 0; --stains) playtest::WipeStain(*play);
    EXPECT_FALSE(FindFirst<TableDirt>());
    EXPECT_EQ(CustomerManager::Instance()->GetEmptySeatIndex(), 0);
}

}  // namespace
}  // namespace game
