/*
 * Checks the ordering rules on plain data, without seating a customer: which plates fit a request,
 * the sequence of extras, when an order goes on, how tips are worked out and what the generator
 * draws. CustomerOrder is the centre of it. It takes a request with optional modifiers and extras,
 * and is then advanced by deliveries. Chances are mostly set to 0 or 1 to make the outcome
 * certain.
 */
#include "restaurant/customers/customer_data.h"
#include "restaurant/customers/orders/order_generator.h"
#include "restaurant/day/campaign/day_progression_data.h"
#include "restaurant/kitchen/records/catalogue.h"
#include "support/engine_test.h"

namespace game {
namespace {

using enum PlateTier;

class Orders : public EngineTest {
protected:
    /// How many plates the order takes before it ends, at most ten.
    static int PlatesEaten(OrderModifiers modifiers, PlateTier servedOn = Gold) {
        CustomerOrder order(OrderRequest::CreateByTier(Gold), modifiers);
        // A delivery says whether the customer goes on, and only then is the next request set. The
        // plate that ends the order is counted too, so an order without any follow-up gives 1. The
        // cap stops an order that would never end.
        while (order.DeliverPlateNewSystem(servedOn, 0).willContinue && order.TotalDeliveredCount() < 10) {
            order.SetNextRequest(OrderRequest::CreateByTier(Gold));
        }
        return order.TotalDeliveredCount();
    }

    // Has to be declared before the two recipes, which are looked up in it as the members are
    // initialised in order.
    const Catalogue& catalogue = Catalogue::Shipped();
    const SushiRecipeData* salmon = catalogue.FindRecipe("Salmon Nigiri");
    const SushiRecipeData* tuna = catalogue.FindRecipe("Tuna Nigiri");
};

TEST_F(Orders, EachKindOfRequestTakesOnlyWhatFitsIt) {
    // A copy has the same contents at another address, so the ingredient cases pass only if
    // ingredients are not matched by pointer.
    const IngredientData tunaTwin = *catalogue.FindIngredient("Tuna");
    // Tuna belongs on a red plate. A specific order for it accepts red or the cheaper green, but
    // not gold. A request by tier looks at the recipe's tier: tuna on green satisfies Red and not
    // Green. An excluded tier looks at the plate instead, so tuna on green passes where Red is
    // excluded.
    const struct {
        OrderRequest request;
        const SushiRecipeData* recipe;
        PlateTier plate;
        bool isTaken;
    } cases[] = {
        {OrderRequest::CreateSpecific(tuna), tuna, Red, true},
        {OrderRequest::CreateSpecific(tuna), tuna, Green, true},
        {OrderRequest::CreateSpecific(tuna), tuna, Gold, false},
        {OrderRequest::CreateSpecific(tuna), salmon, Green, false},
        {OrderRequest::CreateByIngredient(&tunaTwin), tuna, Red, true},
        {OrderRequest::CreateByIngredient(&tunaTwin), salmon, Green, false},
        {OrderRequest::CreateByTier(Red), tuna, Green, true},
        {OrderRequest::CreateByTier(Green), tuna, Green, false},
        {OrderRequest::CreateNegative({salmon}, {}, {}), salmon, Green, false},
        {OrderRequest::CreateNegative({}, {&tunaTwin}, {}), tuna, Red, false},
        {OrderRequest::CreateNegative({}, {}, {Red}), tuna, Red, false},
        {OrderRequest::CreateNegative({salmon}, {}, {Red}), tuna, Green, true},
    };
    for (const auto& [request, recipe, plate, isTaken] : cases) {
        EXPECT_EQ(CustomerOrder(request).CanAcceptPlate(recipe, plate), isTaken)
            << GetRequestDescription(&request) << Format(": {0} on {1}", recipe->recipeName, plate);
    }
}

TEST_F(Orders, ExtrasComeAsDrinksSoySauceWasabiAndSideDishes) {
    using enum OrderStepType;
    const TeaHerbData* tea = catalogue.Herbs().front();
    const SideDishData* side = catalogue.SideDishes().front();
    CustomerOrder order(OrderRequest::CreateSpecific(tuna), {}, {{tea, tea}, {side}, true, true});
    EXPECT_EQ(order.TotalPrice(), 2 * tea->basePrice + side->basePrice + 3);

    std::vector<OrderStepType> steps;
    // The sequence is fixed by the order and not by the way the extras are listed: the side dish
    // is given second but comes last.
    for (; order.IsInExtrasPhase(); order.DeliverCurrentStep()) steps.push_back(order.CurrentStep()->stepType);
    EXPECT_THAT(steps, testing::ElementsAre(Drink, Drink, SoySauce, Wasabi, SideDish));
    // True although the tuna was not delivered, since the steps cover the extras alone.
    EXPECT_TRUE(order.IsComplete());
}

TEST_F(Orders, ModifiersDecideHowLongACustomerKeepsOrdering) {
    EXPECT_EQ(PlatesEaten({}), 1);
    // Two forced follow-ups come on top of the first plate, which makes three, even without
    // hasContinue.
    EXPECT_EQ(PlatesEaten({.minContinueCount = 2}), 3);
    EXPECT_EQ(PlatesEaten({.hasContinue = true, .continueChance = 1, .maxContinueCount = 1}), 2);
    // A satisfaction of 0.2 ends the order after one plate, although the chance to continue is 1.
    EXPECT_EQ(PlatesEaten({.hasContinue = true, .continueChance = 1, .satisfaction = 0.2f}), 1);
    EXPECT_EQ(PlatesEaten(OrderModifiers::CreatePremium(3, 2, false, 0)), 3);
    // The requests are for Gold, so a green plate ends the order at once, whatever follow-ups it
    // had left.
    EXPECT_EQ(PlatesEaten(OrderModifiers::CreatePremium(3, 2, true, 1), Green), 1);
}

TEST_F(Orders, TipsGrowWithPatienceLeftAndRoundHalvesToEven) {
    CustomerData type{.tipChance = 1, .minTipBase = 100};
    // Patience outside 0 to 1 is limited at both ends: -1 gives 110, 2 gives 190, and half the
    // patience gives the middle, 150.
    EXPECT_EQ(type.CalculateTip(-1), 110);
    EXPECT_EQ(type.CalculateTip(0.5f), 150);
    EXPECT_EQ(type.CalculateTip(2), 190);
    type.tipChance = 0;
    EXPECT_EQ(type.CalculateTip(1), 0);
    // The exact tip is 2.5, which goes to the even neighbour 2. Rounding halves up would give 3.
    EXPECT_EQ((OrderModifiers{.isPremium = true, .satisfaction = 0.25f}).CalculateFinalTip(5), 2);
}

TEST_F(Orders, ExclusionsNeverRuleOutTheOnlyPlateThatTheMenuGoesOn) {
    const OrderGenerator generator{.chances{0, 0, 0}, .recipes{salmon}};
    int exclusions = 0;
    for (int draw = 0; draw < 500; ++draw) {
        // The menu is salmon alone, which goes on a green plate, so no drawn request may exclude
        // salmon or Green.
        const OrderRequest request = generator.GenerateOrderRequest({});
        exclusions += request.requestType == OrderRequestType::NegativePreference;
        ASSERT_TRUE(CustomerOrder(request).CanAcceptPlate(salmon, Green)) << GetRequestDescription(&request);
    }
    // Guards against an empty proof: had no exclusion been drawn, the loop would have tested
    // nothing.
    EXPECT_GT(exclusions, 0);
}

TEST_F(Orders, TheDayOverridesTheChancesThatItSets) {
    DayProgressionData day{.continueChance = 0, .wasabiChance = 1};
    // The day sets no premium chance at first, so the generator's own 1 holds, while the day's 0
    // for continuing beats the generator's 1. The generator keeps a pointer to the day, so the
    // later change to the premium chance takes effect without building it anew.
    const OrderGenerator generator{.chances{.premiumChance = 1, .continueChance = 1}, .recipes{salmon}, .day = &day};
    EXPECT_TRUE(generator.GenerateOrderModifiers().isPremium);
    EXPECT_FALSE(generator.GenerateOrderModifiers().hasContinue);
    day.premiumChance = 0;
    EXPECT_FALSE(generator.GenerateOrderModifiers().isPremium);

    // The customer type never wants wasabi by itself, but the day's chance of 1 takes precedence.
    const OrderExtras extras = generator.GenerateExtras({.wasabiChance = 0, .soySauceChance = 1}, {});
    EXPECT_TRUE(extras.wantsWasabi);
    EXPECT_FALSE(extras.wantsSoySauce);
}

}  // namespace
}  // namespace game
