/*
 * Plays the vending trade from purchase to sale and checks what the player would see and what the
 * controllers hold. Goods enter through the cart or straight into the stock, appear as boxes in
 * the market, ride in the truck to the street, and leave their boxes unit by unit for the slots of
 * a machine. The tests mix simulated input through `play` with direct calls on the singleton
 * controllers, so both act on the same running game. Several call Launch midway and then check
 * that boxes, slots, prices, money or sales came through. Timing matters: a Wait or Step usually
 * stands between an action and the check that depends on it.
 */
#include "common/frontend/localization/translate.h"
#include "driver/screen_survey.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/text/world_text.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "players/vending/errands.h"
#include "scenes/vending/trade/inventory_list.h"
#include "vending/core/actions.h"
#include "vending/core/day_controller.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/earning_controller.h"
#include "vending/core/economy_controller.h"
#include "vending/logistics/truck.h"
#include "vending/logistics/warehouse_box.h"
#include "vending/machines/machine_model.h"
#include "vending/machines/ownership/machine_ownership_model.h"
#include "vending/machines/slot_model.h"
#include "vending/trade/checkout_controller.h"
#include "vending/trade/inventory_controller.h"
#include "vending/trade/item_controller.h"
#include "vending/trade/item_model.h"
#include "vending/trade/numpad_panel.h"
#include "vending/trade/pricing_controller.h"
#include "vending/trade/sales_tracker_controller.h"
#include "vending/ui/inventory_panel.h"
#include "vending_play.h"

namespace game::vending {
namespace {

using namespace playtest::vending;
using testing::ElementsAre;
using testing::IsEmpty;

class VendingTrade : public VendingPlay {
protected:
    static InventoryController& Stock() { return *InventoryController::Instance(); }
    static WarehouseTruckArea& Truck() { return *WarehouseTruckArea::Instance(); }
    // The box is looked up anew on each call, so a test that empties one gets the next without
    // extra code. With no box in the truck, at(0) throws.
    static WarehouseBoxDraggable& TruckBox() { return *Truck().GetStoredBoxes().at(0); }
    static SlotModel& Slot(int index) { return *Machine().Slots()[index]; }
    // The slot must hold a unit, since the current item is used without a check.
    static float PriceIn(int slot) { return Slot(slot).GetCurrentItem()->GetPrice(); }
    // A unit let go here goes back into a box in the truck, or gets a new box if none is left.
    static Target AboveTruck() { return Target::InWorld(Truck().Position() + Vec3(1.5f, 2.5f, 0)); }

    // Counts come in the order of the factory's list, so the ElementsAre checks depend on that
    // order as well as on the numbers.
    static std::vector<int> BoxCounts(AreaType district) {
        std::vector<int> counts;
        for (const WarehouseBoxDraggable* box : BoxFactory::Instance()->GetAllBoxes()) {
            if (box->GetCurrentAreaType() == district) counts.push_back(box->CurrentCount());
        }
        return counts;
    }

    /// With units that cost $2 each, beside a rented machine of that make whose installation is skipped.
    void DriveToStreet(int units, const ItemDataSO& goods = Goods(), MachineType make = MachineType::Blue) {
        // The order matters: the stock is added while in the market so that its boxes can be
        // loaded there, and the truck must be loaded before the trip to the street.
        Travel(*play, AreaType::Market);
        Stock().AddItem(goods.id, units, 2);
        play->Wait(1);
        LoadTruck(*play);
        Travel(*play, STREET);
        ClickMachine(*play, Machine());
        // Blue needs no click here, so only another make is picked before the rental is confirmed.
        if (make != MachineType::Blue) Choose(*play, Format("Makes/{0}", make));
        Choose(*play, "MachineUnlockPanel/Sheet/Confirm");
        // Reports the installation as completed directly, so no test has to play it.
        Machine().OwnershipModel().OnMinigameCompleted({});
    }

    /// Where each unit of the machine stands on the screen, once every slot holds one.
    std::vector<Rect> FillEverySlot() {
        std::vector<Rect> goods;
        for (const Ref<SlotModel>& slot : Machine().Slots()) {
            FillSlot(*play, TruckBox(), *slot);
            // Measured right after each unit is placed; value() throws if the unit is not on the
            // screen, which stops the test instead of leaving a gap in the list.
            goods.push_back(playtest::FindOnScreen(slot->GetCurrentItem()->Object()).value());
        }
        return goods;
    }

    // The ASSERT leaves only this helper, so the calling test goes on after a window that is not
    // on the screen. Touching any single unit counts as a failure.
    static void ExpectClearOf(const std::vector<Rect>& goods, const char* window) {
        const std::optional<Rect> place = playtest::FindOnScreen(*GameObject::Find(window));
        ASSERT_TRUE(place) << window;
        for (const Rect& unit : goods) EXPECT_FALSE(place->Overlaps(unit)) << window << " covers goods";
    }
};

// Runs a test once for each make; the test hands GetParam() to DriveToStreet to rent that make.
class EachMake : public VendingTrade, public testing::WithParamInterface<MachineType> {};

TEST_F(VendingTrade, TheCartCountsClampsAndRefusesWhatTheBalanceDoesNotCover) {
    const float price = EconomyController::Instance()->GetMarketPrice(Goods());
    Travel(*play, AreaType::Market);
    Choose(*play, "OpenMarket");
    Choose(*play, Goods().name);
    play->Click("More");
    // Picking the goods puts one unit in the cart and More makes it two.
    EXPECT_TRUE(play->Shows(Format("Total: ${0:F2}", 2 * price)));
    // Eleven presses would bring 2 units to 112, but the cart stops at 99.
    for (int press = 0; press < 11; ++press) play->Click("AddTen");
    EXPECT_NEAR(CheckoutController::Instance()->TotalPrice(), 99 * price, 0.01f);

    // Leaves 100 of the starting 1000, too little for the 99 units. The refused checkout must then
    // leave those 100 untouched.
    EarningController::Instance()->DecreaseMoney(900);
    Choose(*play, "Checkout");
    EXPECT_TRUE(play->Shows("Not enough money!"));
    EXPECT_EQ(Money(), 100);

    // Picking the goods again after the removal starts over at one unit, so a single Less takes
    // the total to zero.
    Choose(*play, "Remove");
    Choose(*play, Goods().name);
    Choose(*play, "Less");
    EXPECT_TRUE(play->Shows("Total: $0.00"));
    EXPECT_TRUE(Stock().Inventory().empty());
}

TEST_F(VendingTrade, PaidGoodsArriveOnceWheneverThePlayerQuitsOrTheDayEnds) {
    int bought = 0;
    for (const bool endsDay : {false, true}) {
        // Each count is how many frames run between the payment and the interruption, to catch an
        // order at different stages of its delivery, including before the first frame.
        for (const int frames : {0, 5, 13, 14, 30}) {
            CheckoutController& cart = *CheckoutController::Instance();
            // Units 0 and 2 are of one kind and unit 1 of another, at $2 each, so an order is
            // three units for $6.
            for (int unit = 0; unit < 3; ++unit) cart.AddItemToCart(Goods(unit % 2), 2);
            cart.Checkout();
            // The total is never reset because each Launch carries on from the previous round.
            // After all ten orders it is 30 units, with 1000 - 60 = 940 left. Goods delivered
            // twice or lost would show up in that round and in those after it.
            bought += 3;
            play->Step(frames);
            if (endsDay) DayController::Instance()->AdvanceDay();
            Launch();
            const Holdings holdings = CountHoldings();
            EXPECT_EQ(holdings.inBoxes, bought) << frames;
            EXPECT_EQ(holdings.inInventory, bought) << frames;
            EXPECT_EQ(holdings.money, 1000 - 2 * bought);
        }
    }
}

TEST_F(VendingTrade, StoresTopUpOverflowAndSendLeftoversToTheWarehouse) {
    Stock().AddItem(Goods().id, 3, 1);
    Stock().AddItem(Goods().id, 9, 1);
    // The first call leaves a box of 3. Of the next 9 units, 2 fill that box to 5, 5 fill a second
    // and the last 2 start a third.
    EXPECT_THAT(BoxCounts(AreaType::Market), ElementsAre(5, 5, 2));

    Stock().AddItem(Goods(1).id, 220, 1);
    play->Wait(2);
    Travel(*play, AreaType::Market);
    EndDay(*play);
    EXPECT_THAT(BoxCounts(AreaType::Market), IsEmpty());
    Launch();
    // The 12 units of the first kind take 3 boxes and the 220 of the second take 44 boxes of five,
    // which makes 47 boxes and 232 units.
    EXPECT_EQ(BoxCounts(AreaType::Warehouse).size(), 47u);
    EXPECT_EQ(CountHoldings().inBoxes, 232);
}

TEST_F(VendingTrade, ABoxsCountIsLargeEnoughToReadAndStaysOnTheSmallestBox) {
    BoxFactory& factory = *BoxFactory::Instance();
    // Makes both ends of each random range equal to the lower one, so the box is sure to have the
    // smallest size. This has to happen before the stock creates the box.
    factory.randomXSize = Vec2(factory.randomXSize.x);
    factory.randomYSize = Vec2(factory.randomYSize.x);
    Stock().AddItem(Goods().id, 3, 1);
    Travel(*play, AreaType::Market);
    WarehouseBoxDraggable& box = *factory.GetAllBoxes().at(0);
    EXPECT_EQ(box.countText->GetText(), "3/5");
    EXPECT_GE(playtest::GlyphHeight(*box.countText), 22);

    // Fills the box from 3 to 5, so the place of the text is also checked on a full box.
    box.IncreaseCount(2);
    play->Wait(1);
    const std::optional<Rect> cardboard = playtest::FindOnScreen(box.boxBGSpriteRenderer->Object());
    const std::optional<Rect> count = box.countText->ScreenRect();
    ASSERT_TRUE(cardboard && count);
    // Both corners of the text must lie inside the cardboard, which puts the whole rectangle
    // inside it.
    EXPECT_TRUE(cardboard->Contains(count->min) && cardboard->Contains(count->max))
        << Format("the box {0} to {1}, its count {2} to {3}", cardboard->min, cardboard->max, count->min, count->max);
}

TEST_F(VendingTrade, InOneBoxModeAKindsBoxGrowsWithoutLimit) {
    BoxFactory::Instance()->oneBoxPerItemType = true;
    Stock().AddItem(Goods().id, 4, 1);
    Stock().AddItem(Goods(1).id, 7, 1);
    // The second kind came in between, yet these 9 units join the first 4 to make 13 in the box
    // that already stands first.
    Stock().AddItem(Goods().id, 9, 1);
    EXPECT_THAT(BoxCounts(AreaType::Market), ElementsAre(13, 7));
}

TEST_F(VendingTrade, BuyPricesLeaveOldestFirstAndTheLastOneStays) {
    Stock().AddItem(1, 1, 2);
    Stock().AddItem(1, 1, 4);
    // Removes the unit bought at 2, which leaves 4 as the oldest price.
    Stock().RemoveItem(1, 1);
    EXPECT_EQ(Stock().GetOldestBuyPrice(1), 4);
    Stock().RemoveItem(1, 1);
    EXPECT_EQ(Stock().GetItemCountByID(1), 0);
    // With no unit left, the last price is still remembered, so an average can be given for an
    // empty stock.
    EXPECT_EQ(Stock().GetAverageBuyPrice(1), 4);

    // A returned unit goes to the front of the queue: after 4 and then 2, the oldest price is 2.
    // The average of 3 also shows that the remembered 4 is not counted beside the returned 4, as
    // that would give 10 / 3.
    Stock().ReturnItem(1, 4);
    Stock().ReturnItem(1, 2);
    Launch();
    EXPECT_EQ(Stock().GetItemCountByID(1), 2);
    EXPECT_EQ(Stock().GetOldestBuyPrice(1), 2);
    EXPECT_EQ(Stock().GetAverageBuyPrice(1), 3);
}

TEST_F(VendingTrade, UnitsBoughtAfterTheLastWasTakenOutQueueBehindItsPrice) {
    Stock().AddItem(1, 3, 2);
    for (int unit = 0; unit < 3; ++unit) Stock().RemoveItem(1, 1);
    Stock().AddItem(1, 2, 3);
    // The remembered 2 stays ahead of the two new prices, so the queue is 2, 3, 3 for two units in
    // stock and the average is 8 / 3.
    EXPECT_EQ(Stock().GetOldestBuyPrice(1), 2);
    EXPECT_NEAR(Stock().GetAverageBuyPrice(1), 8.0f / 3, 1e-5f);

    // This removal uses up the remembered 2, so only the price of 3 is left for the remaining
    // unit.
    Stock().RemoveItem(1, 1);
    Launch();
    EXPECT_EQ(Stock().GetItemCountByID(1), 1);
    EXPECT_EQ(Stock().GetOldestBuyPrice(1), 3);
    EXPECT_EQ(Stock().GetAverageBuyPrice(1), 3);
}

TEST_F(VendingTrade, TheFirstUnitTakenOutOfANewBatchCarriesThePriceTheLastOneLeft) {
    DriveToStreet(1);
    // Takes the only unit, which empties the stock but leaves its price of 2 behind.
    FillSlot(*play, TruckBox(), Slot(0));
    Travel(*play, AreaType::Market);
    Stock().AddItem(Goods().id, 2, 3);
    play->Wait(1);
    LoadTruck(*play);
    Travel(*play, STREET);
    FillSlot(*play, TruckBox(), Slot(1));
    FillSlot(*play, TruckBox(), Slot(2));
    EXPECT_EQ(Slot(0).GetCurrentItem()->GetBuyPrice(), 2);
    // This unit was bought at 3 but carries the 2 that was left over; the next one carries 3.
    EXPECT_EQ(Slot(1).GetCurrentItem()->GetBuyPrice(), 2);
    EXPECT_EQ(Slot(2).GetCurrentItem()->GetBuyPrice(), 3);
}

TEST_F(VendingTrade, AUnitIsInOnePlaceOnlyWhereverItIsLeft) {
    DriveToStreet(4);
    FillSlot(*play, TruckBox(), Slot(0));
    EXPECT_EQ(PriceIn(0), 2.4f);
    FillSlot(*play, TruckBox(), Slot(1));
    // Goes back into the box, which then holds three of the four units again.
    play->Drag(*Slot(1).GetCurrentItem(), AboveTruck());
    // On the street, dragging a box pulls one unit out of it, and this one is left lying beside
    // the machine. The press that follows takes out another and never lets go.
    play->Drag(TruckBox(), Target::InWorld(Machine().Position() + Vec3(4, -6, 0)));
    play->Press(TruckBox());
    // Lets the press take effect, so that the game is relaunched with a unit still in the hand.
    play->Step();

    Launch();
    const Holdings holdings = CountHoldings();
    // One unit in a slot, two loose and one boxed account for all four. The inventory counts the
    // boxed unit only.
    EXPECT_EQ(holdings.inSlots, 1);
    EXPECT_EQ(holdings.loose, 2);
    EXPECT_EQ(holdings.inBoxes, 1);
    EXPECT_EQ(holdings.inInventory, 1);
}

/// The one unit out of its box and out of the slots: no button of the street covers any of it, its foot included.
void ExpectTheLooseUnitInSightAndWithinReach() {
    const auto& units = ItemController::Instance()->Items();
    const auto loose = std::ranges::find_if(units, [](const ItemModel* unit) { return !unit->GetCurrentSlot(); });
    ASSERT_NE(loose, units.end());
    const std::optional<Rect> place = playtest::FindOnScreen((*loose)->Object());
    ASSERT_TRUE(place);
    // Shares of the unit's width and height, measured from its lower left corner: the middle, then
    // two points near the foot. At each of them a press must reach the unit itself and not
    // something drawn over it.
    for (const Vec2& share : {Vec2(0.5f), Vec2(0.2f, 0.1f), Vec2(0.8f, 0.1f)}) {
        EXPECT_EQ(playtest::FindPressTarget(place->min + share * place->Size()), &(*loose)->Object())
            << Format("{0}", share);
    }
}

TEST_F(VendingTrade, AUnitATakenSlotTurnsAwayComesToRestInSightAndWithinReach) {
    DriveToStreet(2);
    // The second slot stands above the buttons that step from machine to machine.
    FillSlot(*play, TruckBox(), Slot(1));
    // The slot already holds the first unit, so this one is turned away and has to settle
    // elsewhere.
    FillSlot(*play, TruckBox(), Slot(1));
    play->Wait(2);
    ExpectTheLooseUnitInSightAndWithinReach();
}

TEST_F(VendingTrade, AUnitLetGoOnTheRoadUnderAButtonComesUpOntoTheKerb) {
    DriveToStreet(1);
    play->Drag(TruckBox(), "PreviousMachine");
    play->Wait(2);
    ExpectTheLooseUnitInSightAndWithinReach();
}

TEST_F(VendingTrade, TheLastUnitEndsItsBoxAndGetsANewOneWhenPutBack) {
    DriveToStreet(1);
    FillSlot(*play, TruckBox(), Slot(0));
    EXPECT_THAT(Truck().GetStoredBoxes(), IsEmpty());
    // No box is left to take the unit, so putting it back has to create one.
    play->Drag(*Slot(0).GetCurrentItem(), AboveTruck());
    play->Wait(2);
    EXPECT_TRUE(Slot(0).IsEmpty());

    Travel(*play, AreaType::Warehouse);
    // In the warehouse a drag moves the whole box, unlike on the street, where it takes out a
    // unit. The box ends up beside the truck and must still be there, with its one unit, after the
    // relaunch.
    play->Drag(TruckBox(), Target::InWorld(Truck().Position() + Vec3(14, 1, 0)));
    EXPECT_THAT(Truck().GetStoredBoxes(), IsEmpty());
    Launch();
    EXPECT_THAT(BoxCounts(AreaType::Warehouse), ElementsAre(1));
}

TEST_F(VendingTrade, TheKeypadPricesTheWholeKindAndRemembersIt) {
    DriveToStreet(3);
    FillSlot(*play, TruckBox(), Slot(0));
    FillSlot(*play, TruckBox(), Slot(1));
    SetPrice(*play, *Slot(0).GetCurrentItem(), "12.345");
    // Checked on the other unit, as a price belongs to the kind. The third decimal is dropped, so
    // 12.345 gives 12.34.
    EXPECT_EQ(PriceIn(1), 12.34f);

    OpenKeypad(*play, *Slot(0).GetCurrentItem());
    // One digit comes from the keyboard and one from the on-screen keys; both go into the same
    // field, which makes 75.
    play->Type("7");
    play->Click("Key5");
    play->Tap(Key::Enter);
    EXPECT_EQ(PriceIn(0), 75);

    Launch();
    Travel(*play, STREET);
    // This unit is placed after the relaunch and is never priced by hand, so its 75 can only come
    // from the remembered price of its kind.
    FillSlot(*play, TruckBox(), Slot(2));
    EXPECT_THAT((std::array{PriceIn(0), PriceIn(1), PriceIn(2)}), testing::Each(75));

    // Negative, infinite, non-numeric, huge and empty entries are refused, and the old price
    // stays.
    for (const char* typed : {"-5", "inf", "nan", "1e99", ""}) {
        PricingController::Instance()->OpenPricing(*Slot(0).GetCurrentItem());
        PricingController::Instance()->ConfirmPrice(typed);
        EXPECT_EQ(PriceIn(0), 75) << typed;
    }
}

TEST_F(VendingTrade, ThePriceWindowsLeaveTheGoodsOfTheMachineInView) {
    DriveToStreet(12);  // Enough for the shelves of any make.
    const std::vector<Rect> goods = FillEverySlot();
    for (const Ref<SlotModel>& slot : Machine().Slots()) {
        SCOPED_TRACE(slot->Object().Name());
        play->RightClick(*slot->GetCurrentItem());
        play->Wait(1);
        // Compared with the goods of every slot and not only the clicked one, as a window that
        // avoids its own unit could still cover a neighbour.
        ExpectClearOf(goods, "ItemMenu");
        Choose(*play, "AdjustPrice");
        ExpectClearOf(goods, "Keypad");
        PutAway(*play);
    }
}

TEST_P(EachMake, AMachinesMenuLeavesItsGoodsInView) {
    DriveToStreet(12, Goods(), GetParam());
    // Confirms that the make was really switched; otherwise the same machine could pass under
    // three names.
    ASSERT_EQ(Machine().GetMachineType(), GetParam());
    const std::vector<Rect> goods = FillEverySlot();
    ClickMachine(*play, Machine());
    play->Wait(1);
    ExpectClearOf(goods, "MachineInfoPanel");
    ExpectClearOf(goods, "MachineInfoPanel/Till");
}

INSTANTIATE_TEST_SUITE_P(VendingTrade, EachMake,
                         testing::Values(MachineType::Blue, MachineType::Purple, MachineType::Orange),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_F(VendingTrade, AKeyReplacesTheSelectionOrGoesInAtTheCaret) {
    ItemModel& item = *ItemController::Instance()->SpawnItem(Goods().id);
    item.SetItemPrice(12.5f);
    NumpadPanel& pad = *PricingController::Instance()->numpadPanel;
    const TextField& field = *pad.priceInput;
    const auto press = [&pad](std::string_view keys) {
        for (const char key : keys) key == '.' ? pad.OnDotPressed() : pad.OnNumberPressed(std::string(1, key));
    };
    PricingController::Instance()->OpenPricing(item);
    EXPECT_EQ(field.GetText(), "$12.5");
    // The price is selected when the window opens, so the first key replaces 12.5 instead of
    // adding to it.
    press("7");
    EXPECT_EQ(field.GetText(), "$7");

    const struct {
        const char* typed;
        int caret;  ///< 0 is before the "$".
        const char* keys;
        const char* shown;
    } cases[] = {
        {"12", 3, "5", "$125"},      {"12", 1, "9", "$912"},           {"12", 0, "9", "$912"},
        {"12.34", 6, "5", "$12.34"}, {"123456", 7, "7.8", "$123456."}, {"1.5", 4, ".", "$1.5"},
    };
    for (const auto& c : cases) {
        pad.OnClearPressed();
        press(c.typed);
        pad.priceInput->SetCaretPosition(c.caret);
        press(c.keys);
        EXPECT_EQ(field.GetText(), c.shown) << c.typed << " + " << c.keys;
    }

    // Six characters take no further digit, and a dot takes no second, whatever is selected.
    const struct {
        const char* typed;
        int anchor, caret;
        const char* keys;
        const char* shown;
    } selected[] = {{"123456", 1, 2, "7", "$123456"}, {"12.5", 1, 5, ".", "$12.5"}, {"12.5", 1, 5, "3", "$3"}};
    for (const auto& c : selected) {
        pad.OnClearPressed();
        press(c.typed);
        pad.priceInput->SetSelection(c.anchor, c.caret);
        press(c.keys);
        EXPECT_EQ(field.GetText(), c.shown) << c.typed << " + " << c.keys;
    }
}

TEST_F(VendingTrade, TheTruckKeepsItsLoadWhenDrivenAndCalled) {
    DriveToStreet(30);
    const float start = Truck().Position().x;
    play->Hold(Key::X, 1);
    // One second of driving covers about five units.
    EXPECT_NEAR(Truck().Position().x, start + 5, 0.5f);

    play->Hold(Key::D, 2);
    play->Wait(0.5f);
    Choose(*play, "CallTruck");
    play->Wait(1);
    EXPECT_NEAR(Truck().Object().LocalPosition().x, 16 - 12.8f, 0.1f);
    // Thirty units at five to a box make six boxes, and none may fall out on the way.
    EXPECT_EQ(Truck().GetStoredBoxes().size(), 6u);
    EXPECT_FALSE(Target("CallTruck").Find());

    for (const char* step : {"NextMachine", "NextMachine", "PreviousMachine"}) Choose(*play, step);
    play->Wait(0.5f);
    EXPECT_EQ(AreaController::Instance()->GetCurrentAreaModel()->CamTarget().LocalPosition().x, 0);
}

TEST_F(VendingTrade, TheTruckDrivesWithinTheStreetAndOnlyBackTowardsItFromBeyond) {
    DriveToStreet(1);
    GameObject& truck = Truck().Object();
    const Vec2 range = AreaController::Instance()->GetCurrentAreaModel()->areaCamTargetSize;
    const float speed = truck.GetComponent<WarehouseTruckMovement>()->moveSpeed;
    play->Hold(Key::X, 20);
    // The truck may go 5 units past either end of the camera's range; 20 seconds are enough to
    // reach the limit.
    EXPECT_NEAR(truck.LocalPosition().x, range.y + 5, 0.01f);
    play->Hold(Key::Z, 20);
    EXPECT_NEAR(truck.LocalPosition().x, range.x - 5, 0.01f);

    // Called back into a view that lies past the end of the street, the truck is not pulled to the limit at once.
    const float beyond = range.x - 9;
    truck.SetLocalPosition(WithX(truck.LocalPosition(), beyond));
    play->Hold(Key::Z, 0.5f);
    EXPECT_NEAR(truck.LocalPosition().x, beyond, 0.01f);
    play->Hold(Key::X, 0.5f);
    EXPECT_GT(truck.LocalPosition().x, beyond + speed * 0.4f);
    EXPECT_LT(truck.LocalPosition().x, range.x - 5);
}

TEST_F(VendingTrade, TheTruckHidesOutsideAnyDistrictAndShowsWhereItCannotBeParked) {
    // The picture and the collider must be on together, since a hidden truck that still collides
    // would count as wrong.
    const auto shown = [] { return Truck().visualModel->IsActive() && Truck().col2D->IsEnabled(); };
    AreaController::Instance()->OnEnteredArea.Raise();
    EXPECT_FALSE(shown());
    Travel(*play, STREET);
    EXPECT_FALSE(shown()) << "a district that parks the truck leaves it as it was";

    // Taken while the truck is hidden, to show that the house brings it back without moving it.
    const Vec3 parked = Truck().Position();
    Travel(*play, AreaType::House);
    EXPECT_TRUE(shown());
    EXPECT_THAT(Truck().Position(), IsNear(parked));
    Travel(*play, STREET);
    EXPECT_TRUE(shown());
}

TEST_F(VendingTrade, BoxesLetGoInTheMiddleOfTheTruckSpreadAlongItsFloor) {
    Travel(*play, AreaType::Market);
    Stock().AddItem(Goods().id, 20, 2);
    play->Wait(1);
    for (WarehouseBoxDraggable* box : BoxList(BoxFactory::Instance()->GetAllBoxes())) {
        // Every box is let go above the same point, so they reach the floor side by side only if
        // the truck spreads them. Nearly equal bottoms prove that none is stacked.
        play->Drag(*box, Target::InWorld(Truck().Position() + Vec3(0, 3, 0)));
        play->Wait(1.5f);
    }
    ASSERT_EQ(Truck().GetStoredBoxes().size(), 4u);
    std::vector<float> bottoms;
    for (const WarehouseBoxDraggable* box : Truck().GetStoredBoxes()) bottoms.push_back(box->col2D->Bounds().min.y);
    EXPECT_LT(std::ranges::max(bottoms) - std::ranges::min(bottoms), 0.1f);
}

TEST_F(VendingTrade, ABoxInTheTruckComesToRestOnWhatLiesUnderItsMiddle) {
    // A box stands firm if its bottom is within 0.15 of the floor, or within 0.15 of the top of
    // another box that reaches under its middle. Support under a corner alone does not count.
    const auto standsFirm = [](const WarehouseBoxDraggable& box, float floor) {
        const Rect shape = box.col2D->Bounds();
        if (shape.min.y - floor < 0.15f) return true;
        return std::ranges::any_of(Truck().GetStoredBoxes(), [&](const WarehouseBoxDraggable* other) {
            const Rect under = other->col2D->Bounds();
            return other != &box && under.min.x <= shape.Center().x && under.max.x >= shape.Center().x &&
                   std::abs(shape.min.y - under.max.y) < 0.15f;
        });
    };
    const auto expectAllFirm = [&](float floor) {
        for (const WarehouseBoxDraggable* box : Truck().GetStoredBoxes()) {
            EXPECT_TRUE(standsFirm(*box, floor))
                << "A box hangs at " << box->col2D->Bounds().min.y << " over " << floor;
        }
    };

    // Boxes let go so that only a corner of each lies on another, a little or a sliver of it.
    Travel(*play, AreaType::Market);
    // Three different kinds, because units of one kind would share a box.
    for (int kind = 0; kind < 3; ++kind) Stock().AddItem(Goods(kind).id, 1, 2);
    play->Wait(1);
    const BoxList bought(BoxFactory::Instance()->GetAllBoxes());
    ASSERT_EQ(bought.size(), 3u);
    play->Drag(*bought[0], Target::InWorld(Truck().Position() + Vec3(1.5f, 1, 0)));
    play->Wait(1.5f);
    // The first box has settled on the bare floor, so its bottom gives the floor height for the
    // later checks.
    const float floor = bought[0]->col2D->Bounds().min.y;
    const Rect under = bought[0]->col2D->Bounds();
    const float rightHalf = bought[1]->col2D->Bounds().Width() / 2, leftHalf = bought[2]->col2D->Bounds().Width() / 2;
    // Placed to overlap the first box by 0.2 on its right; the next overlaps it by 0.02 on its
    // left. In both cases the middle lies beyond the edge of the box below.
    play->Drag(*bought[1], Target::InWorld({under.max.x + rightHalf - 0.2f, under.max.y + rightHalf + 0.3f, 0}));
    play->Drag(*bought[2], Target::InWorld({under.min.x - leftHalf + 0.02f, under.max.y + leftHalf + 0.3f, 0}));
    play->Wait(2);
    ASSERT_EQ(Truck().GetStoredBoxes().size(), 3u);
    expectAllFirm(floor);

    // A load that has settled, whose box under another is emptied.
    Restart();
    Launch();
    DriveToStreet(30);
    play->Wait(3);
    // A copy of the list, so its size still gives the count from before a box was emptied.
    const BoxList load(Truck().GetStoredBoxes());
    // True if another box overlaps this one sideways and has its centre above this one's top.
    const auto carries = [&](const WarehouseBoxDraggable* box) {
        return std::ranges::any_of(load, [&](const WarehouseBoxDraggable* other) {
            const Rect below = box->col2D->Bounds(), over = other->col2D->Bounds();
            return other != box && over.min.x < below.max.x && over.max.x > below.min.x &&
                   over.Center().y > below.max.y;
        });
    };
    const auto bottom = std::ranges::find_if(load, carries);
    ASSERT_NE(bottom, load.end()) << "The load is not stacked";
    float streetFloor = std::numeric_limits<float>::max();
    // The lowest bottom in the load stands for the floor, as at least one box must rest on it.
    for (const WarehouseBoxDraggable* box : load) streetFloor = std::min(streetFloor, box->col2D->Bounds().min.y);
    // The box goes once its last unit is taken.
    const Ref<WarehouseBoxDraggable> emptied(*bottom);
    for (int slot = 0; emptied && emptied->CurrentCount() > 0; ++slot) FillSlot(*play, *emptied, Slot(slot));
    play->Wait(1.5f);
    ASSERT_EQ(Truck().GetStoredBoxes().size(), load.size() - 1);
    expectAllFirm(streetFloor);
}

TEST_F(VendingTrade, AMirroredTruckKeepsItsLoadAndItsLabelsReadable) {
    for (AreaDataSO& data : AreaController::Instance()->areaLibrary.areas) {
        // The market stays unmirrored, so the truck is loaded one way round and then mirrored on
        // arrival with the boxes inside.
        data.flipHorizontally = data.areaType != AreaType::Market;
    }
    const auto readsForwards = [](const WarehouseBoxDraggable* box) {
        // A step to the right in the box's own space must also go right in the world, or its label
        // would read backwards.
        return box->Object().ToWorld({1, 0, 0}).x > box->Position().x;
    };
    DriveToStreet(12);
    EXPECT_LT(Truck().Object().LocalScale().x, 0);
    EXPECT_EQ(Truck().GetStoredBoxes().size(), 3u);
    EXPECT_TRUE(std::ranges::all_of(BoxFactory::Instance()->GetAllBoxes(), readsForwards));

    Travel(*play, AreaType::Warehouse);
    // Takes one box out of the mirrored truck, so the check below covers boxes both inside and
    // outside it.
    play->Drag(TruckBox(), Target::InWorld(Truck().Position() + Vec3(14, 1, 0)));
    EXPECT_EQ(Truck().GetStoredBoxes().size(), 2u);
    EXPECT_TRUE(std::ranges::all_of(BoxFactory::Instance()->GetAllBoxes(), readsForwards));
}

TEST_F(VendingTrade, ACarriedUnitTurnsScrollsTheStreetAndWarnsInAMachineThatCannotCoolIt) {
    const auto& kinds = ItemController::Instance()->Library().items;
    DriveToStreet(1, *std::ranges::find_if(kinds, &ItemDataSO::requiresCooling));
    // Held without a release until the unit is over the slot, so turning and scrolling both happen
    // while it is carried.
    play->Press(TruckBox());
    play->Wait(0.5f);
    const ItemModel& unit = *ItemController::Instance()->Items().at(0);
    play->Wheel(1);
    play->Wait(0.2f);
    EXPECT_NEAR(unit.Object().Rotation(), 90, 0.1f);

    // A pointer near the left edge scrolls the street, and one second is enough to reach the left
    // end of the camera's range.
    play->Move(Target::InWorld(Camera::Main()->ScreenToWorld({30, 540})));
    play->Wait(1);
    const AreaModel& street = *AreaController::Instance()->GetCurrentAreaModel();
    EXPECT_EQ(street.CamTarget().LocalPosition().x, street.areaCamTargetSize.x);

    play->Move(Slot(0));
    play->Release();
    play->Wait(0.5f);
    EXPECT_EQ(Slot(0).GetCurrentItem(), &unit);
    // The slot sets the unit upright again after the quarter turn. It accepts goods that need
    // cooling but shows the warning icon on them.
    EXPECT_NEAR(unit.Object().Rotation(), 0, 0.1f);
    EXPECT_TRUE(unit.warningIconRenderer->Object().IsActive());
}

TEST_F(VendingTrade, TheDayEndTableSumsEachDistrictsSales) {
    Travel(*play, AreaType::Market);
    Choose(*play, "EndDay");
    play->WaitFor("Nothing was sold today.");
    SalesTrackerController& sales = *SalesTrackerController::Instance();
    // The last two arguments are the selling price and the buying price.
    sales.RegisterSale(STREET, 1, 3, 2);
    sales.RegisterSale(AreaType::Metro, 1, 1, 2.2f);
    sales.RegisterSale(STREET, 1, 3.5f, 2);

    Launch();
    Travel(*play, AreaType::Market);
    DayActions::Invoke_OnDayEnded();
    // The two street sales show their average price, (3 + 3.5) / 2 = 3.25. Their profit is 1 + 1.5
    // = 2.50, while the metro sale loses 1 - 2.2 = -1.20. The sales were registered before the
    // relaunch, so they must also have been saved.
    play->WaitFor("x2 - $3.25");
    EXPECT_TRUE(play->Shows("Total Profit: $2.50"));
    EXPECT_TRUE(play->Shows("Total Profit: -$1.20"));
    EXPECT_FALSE(play->Shows("Nothing was sold today."));
}

TEST_F(VendingTrade, DistrictsAndCartLinesKeepTheirOwnNamesInEveryLanguage) {
    Launch({}, "zh_s");
    SalesTrackerController::Instance()->RegisterSale(AreaType::HarborMarket, Goods().id, 3, 2);
    Travel(*play, AreaType::Market);
    DayActions::Invoke_OnDayEnded();
    play->WaitFor("HarborMarket");
    // Means something only while the language has a different text for this key; the table must
    // show the district's own name instead.
    EXPECT_FALSE(play->Shows(T("HarborMarket")));

    Launch({}, "zh_s");
    Travel(*play, AreaType::Market);
    Choose(*play, "OpenMarket");
    CheckoutController::Instance()->AddItemToCart(Goods(), 2);
    play->Wait(0.5f);
    // Pins the raw name, so the next check shows that the cart line drops the "Item_" prefix and
    // leaves the rest untranslated.
    ASSERT_EQ(Goods().name, "Item_Water");
    EXPECT_EQ(FindFirst<CheckoutItemModel>()->itemName->GetText(), "Water");
}

TEST_F(VendingTrade, TheInventoryListHandsOutUnitsUntilNoneAreLeft) {
    Travel(*play, AreaType::House);
    Compose([] { AddInventoryList(kit::AddCanvas("Fixture", 60)).Show({}, true); });
    // Added after the list is already open, so the list has to pick up the new stock by itself.
    Stock().AddItem(Goods().id, 2, 3);
    play->Wait(0.2f);
    // The row is found by its count, so finding "x1" next proves that the first click took exactly
    // one unit. After the second click the list has nothing left to offer.
    Choose(*play, "x2");
    Choose(*play, "x1");
    EXPECT_FALSE(Target("Stock").Find());
    ASSERT_EQ(CountHoldings().loose, 2);
    EXPECT_EQ(ItemController::Instance()->Items().back()->GetBuyPrice(), 3);
}

}  // namespace
}  // namespace game::vending
