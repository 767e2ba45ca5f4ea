#include "areas/sushi_area_type.h"
#include "core/ledger/event_data_manager.h"
#include "customers/customer_manager.h"
#include "day/day_manager.h"
#include "dishwashing/basins/rinse_station.h"
#include "dishwashing/basins/soaking_station.h"
#include "dishwashing/dirty_cup_stack.h"
#include "dishwashing/dirty_dish_stack.h"
#include "dishwashing/drying/drying_cloth.h"
#include "dishwashing/drying/drying_minigame.h"
#include "dishwashing/racks/drying_station.h"
#include "dishwashing/racks/scrubbing_station.h"
#include "dishwashing/supplies/soap_controller.h"
#include "dishwashing/supplies/water_tank_manager.h"
#include "dishwashing/tables/table_dirt.h"
#include "dishwashing/tables/table_dirt_zone.h"
#include "engine/graphics/sprite_renderer.h"
#include "kitchen/belt/conveyor_belt.h"
#include "kitchen/plates/serving_plate.h"
#include "kitchen/stock/stock_manager.h"
#include "play/restaurant_play.h"
#include "scenes/restaurant/belt/plates.h"
#include "scenes/restaurant/stations/stations.h"
#include "stations/tea/tea_cup.h"

namespace game {
namespace {

constexpr PlateTier TIERS[] = {PlateTier::Green, PlateTier::Red, PlateTier::Purple, PlateTier::Gold};

class DishwashingPlay : public RestaurantPlay {
protected:
    enum class Send { ByClick, ByDrag };

    static StockManager& Stock() { return *StockManager::Instance(); }

    /// Both take the dish out of stock, as serving it would.
    static ServingPlate& DirtyPlate(PlateTier tier, Vec3 position) {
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

    void DryFirstDish() {
        DryingMinigame& view = *DryingMinigame::Instance();
        const GameObject& dish = DryingStation::Instance()->GetCurrentDishesSnapshot().front()->DishObject();
        play->Click(*dish.GetComponent<SpriteRenderer>());
        ASSERT_TRUE(play->WaitUntil([&] { return view.IsOpen() && view.MatchingCloth()->CanDry(); }, 6));
        const Rect area = dish.GetComponent<SpriteRenderer>()->Bounds();
        play->Press(*view.MatchingCloth());
        for (float y = area.max.y - 0.7f; y > area.min.y && view.IsOpen(); y -= 1.2f) {
            for (const float x : {area.min.x, area.max.x}) play->Move(Target::InWorld(Vec2(x, y)), 0.25f);
        }
        play->Release();
        ASSERT_TRUE(play->WaitUntil([] { return !DryingStation::Instance()->HasFocusedDish(); }, 2));
    }

    /// The next thing that a player who works from right to left would do.
    void DoNextChore(Send send) {
        const auto pass = [&](const Target& dish, const Basin& basin) {
            send == Send::ByClick ? play->Click(dish) : play->Drag(dish, basin);
        };
        SoakingStation& soaking = *SoakingStation::Instance();
        ScrubbingStation& rack = *ScrubbingStation::Instance();
        RinseStation& rinse = *RinseStation::Instance();
        const WaterTankManager& tanks = *WaterTankManager::Instance();
        if (DryingStation::Instance()->HasDish()) {
            DryFirstDish();
        } else if (!tanks.HasColdWaterForRefill()) {
            play->Click("ColdTankRefill");
        } else if (!tanks.HasHotWater(2)) {
            play->Click("HotTankRefill");
        } else if (rack.HasDish() && rinse.CanAcceptDish()) {
            pass(rack.GetCurrentDishesSnapshot().front()->DishObject(), rinse);
        } else if (DirtyDishStack::Instance()->HasDishes() && soaking.CanAcceptDish()) {
            pass("DirtyDishStack", soaking);
        } else if (DirtyCupStack::Instance()->HasCups() && soaking.CanAcceptDish()) {
            pass("DirtyCupStack", soaking);
        }
        play->Wait(0.5f);
    }

    void WashUp(Send send) {
        const auto isDirty = [] { return FindFirstWhere<IDishwashable>(&IDishwashable::IsDirtyDish) != nullptr; };
        for (int chores = 0; isDirty() && !HasFatalFailure(); ++chores) {
            ASSERT_LT(chores, 400) << "a dish is stuck";
            DoNextChore(send);
        }
    }
};

class DishwashingOnDevice : public DishwashingPlay, public testing::WithParamInterface<PointerDevice> {};
INSTANTIATE_TEST_SUITE_P(, DishwashingOnDevice, EveryDevice(), DeviceName);

TEST_P(DishwashingOnDevice, EveryKindOfDishGoesFromASeatBackIntoStock) {
    Launch(GetParam());
    DayManager::Instance()->PauseTimer();
    for (const PlateTier tier : TIERS) Stock().SetPlateStock(tier, 1);
    const int cups = Stock().CupStock();

    for (const Send send : {Send::ByClick, Send::ByDrag}) {
        GoTo(SushiAreaType::Order);
        const Vec3 seat = CustomerManager::Instance()->seatPlateAnchors[1]->Position();
        const Target belt = Target::InWorld(Vec2(seat.x, 0));
        for (const PlateTier tier : TIERS) {
            play->Drag(DirtyPlate(tier, seat), belt);
            play->Wait(1.5f);
        }
        play->Drag(DirtyCup(seat), belt);
        GoTo(SushiAreaType::Dish);
        ASSERT_NO_FATAL_FAILURE(WashUp(send));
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
    ASSERT_GT(plates, DirtyDishStack::Instance()->maxDishes);
    for (const PlateTier tier : TIERS) {
        while (Stock().HasPlateStock(tier)) {
            ServingPlate& plate = DirtyPlate(tier, {10, 0, 0});
            ASSERT_TRUE(play->WaitUntil([&] { return ConveyorBelt::Instance()->AddPlateToBelt(plate, true); }));
        }
    }
    while (Stock().HasCupStock()) ASSERT_TRUE(DirtyCupStack::Instance()->AddCup(&DirtyCup({})));
    SoapController::Instance()->currentSoapCapacity = 0;
    WaterTankManager::Instance()->currentColdWater = WaterTankManager::Instance()->currentHotWater = 0;
    EventDataManager::Instance()->SetMoney(0);
    EXPECT_FALSE(SoapController::Instance()->HasSoap());

    DayManager::Instance()->ForceEndDay();
    ASSERT_TRUE(play->WaitUntil([] { return DayManager::Instance()->IsWaitingForCleanup(); }, 5));
    ASSERT_NO_FATAL_FAILURE(WashUp(Send::ByClick));
    EXPECT_TRUE(play->WaitUntil([] { return !DayManager::Instance()->IsWaitingForCleanup(); }));
    EXPECT_TRUE(play->WaitUntil([&] { return Stock().GetTotalPlateStock() == plates && Stock().CupStock() == cups; }));
}

TEST_F(DishwashingPlay, TheClothsAreDryOnANewDay) {
    Launch();
    ForEach<DryingCloth>(std::mem_fn(&DryingCloth::Use));
    DayManager::Instance()->OnDayStarted.Raise();
    EXPECT_EQ(DryingClothController::Instance()->currentUses, 5);
    EXPECT_EQ(DryingCupClothController::Instance()->currentUses, 5);
}

TEST_F(DishwashingPlay, AStainedSeatIsOfferedAgainOnceItIsWiped) {
    Launch();
    GoTo(SushiAreaType::Order);
    TableDirtZone::GetZoneBySeat(0)->SpawnDirt();
    EXPECT_EQ(CustomerManager::Instance()->GetEmptySeatIndex(), 1);

    const Vec2 mat(TableDirtZone::GetZoneBySeat(0)->Position());
    play->Press("TableCloth");
    for (const float side : {3.f, -3.f, 3.f, -3.f}) play->Move(Target::InWorld(mat + Vec2(side, 0)), 0.3f);
    play->Release();
    EXPECT_FALSE(FindFirst<TableDirt>());
    EXPECT_EQ(CustomerManager::Instance()->GetEmptySeatIndex(), 0);
}

}  // namespace
}  // namespace game
