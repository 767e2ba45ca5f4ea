/*
 * Prepares tea, soy sauce and wasabi and hands them to the customer, mostly one step per call.
 * WorkOnExtra picks the extra, and its helper reads from cup, kettle or bowls how far things are.
 * True means that a step was taken, so the caller has to come back until the extra is handed over.
 * What is ready goes out before anything new is begun.
 */
#include "players/restaurant/extras.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "restaurant/customers/customer.h"
#include "restaurant/kitchen/records/catalogue.h"
#include "restaurant/stations/condiments/main_wasabi_bowl.h"
#include "restaurant/stations/condiments/soy_sauce_bowl.h"
#include "restaurant/stations/condiments/wasabi_bowl.h"
#include "restaurant/stations/condiments/wasabi_grinding_pop_up.h"
#include "restaurant/stations/tea/tea_cup.h"
#include "restaurant/stations/tea/tea_cup_spawner.h"
#include "restaurant/stations/tea/tea_kettle.h"

namespace playtest {
namespace {

using namespace game;

/// Anything below this is still on the worktop, not at a seat or on the belt.
constexpr float WORKTOP_EDGE = -2;
constexpr float HAND_OVER_TIME = 0.5f;

// The test is passed in as a member function, so that one search serves both kinds of bowl. A bowl
// at y = -3 is found, one at -1 is not.
template <class Bowl>
Bowl* FindOnWorktop(bool (Bowl::*isFull)() const, bool full) {
    return FindFirstWhere<Bowl>(
        [=](const Bowl& bowl) { return bowl.Position().y < WORKTOP_EDGE && (bowl.*isFull)() == full; });
}

bool HandOver(Driver& driver, const Component& extra, const Customer& customer) {
    driver.Drag(extra, customer);
    driver.Wait(HAND_OVER_TIME);
    return true;
}

// The search result is used unchecked, so call this only for a customer who wants a drink from the
// catalogue.
const TeaHerbData& WantedHerb(const Customer& customer) {
    const auto& herbs = Catalogue::Shipped().Herbs();
    return **std::ranges::find_if(herbs, [&customer](const TeaHerbData* herb) { return customer.WantsDrink(herb); });
}

bool WorkOnTea(Driver& driver, const Customer& customer) {
    const TeaKettle& kettle = *FindFirst<TeaKettle>();
    const TeaCup* cup = TeaCupSpawner::Instance()->ActiveCup();
    if (!cup || cup->IsFilling()) return false;
    if (cup->IsReady() && customer.WantsDrink(cup->CurrentHerb())) return HandOver(driver, *cup, customer);

    if (cup->IsReady()) {
        // A ready cup that gets this far holds a tea that this customer does not want. It is
        // emptied to make room for the right one.
        driver.Click("SlopBowl");
    } else if (!kettle.IsReady() && !kettle.IsBoiling()) {
        // The kettle goes on before the herb goes in, so the water heats during the next steps.
        driver.Click(kettle);
    } else if (cup->IsEmpty()) {
        // The jar is found by its object name: a herb called Mint needs an object called Mint Jar.
        driver.Drag(WantedHerb(customer).herbName + " Jar", *cup);
        driver.Wait(0.4f);
    } else if (kettle.IsReady()) {
        driver.Drag(kettle, *cup);
    } else {
        // The herb is in and the water is still heating. False leaves the caller free to do
        // something else.
        return false;
    }
    return true;
}

bool WorkOnSoySauce(Driver& driver, const Customer& customer) {
    if (const auto* full = FindOnWorktop(&SoySauceBowl::IsFilled, true)) return HandOver(driver, *full, customer);
    const auto* empty = FindOnWorktop(&SoySauceBowl::IsFilled, false);
    if (!empty) return false;
    driver.Drag("SoySauceBottle", *empty);
    // The drag alone does not count: without a filled bowl within three seconds the answer is
    // false.
    return driver.WaitUntil([] { return FindOnWorktop(&SoySauceBowl::IsFilled, true); }, 3);
}

bool WorkOnWasabi(Driver& driver, const Customer& customer) {
    if (const auto* full = FindOnWorktop(&WasabiBowl::HasWasabi, true)) return HandOver(driver, *full, customer);
    const MainWasabiBowl& supply = *FindFirst<MainWasabiBowl>();
    if (supply.IsEmpty()) GrindWasabi(driver);
    const auto* empty = FindOnWorktop(&WasabiBowl::HasWasabi, false);
    // The supply is asked again, since the grinding above may have brought nothing.
    if (!empty || supply.IsEmpty()) return false;
    driver.Drag(supply, *empty);
    return true;
}

}  // namespace

bool WorkOnExtra(Driver& driver, Customer& customer) {
    if (customer.WantsDirectExtra(OrderStepType::Drink)) return WorkOnTea(driver, customer);
    if (customer.WantsDirectExtra(OrderStepType::SoySauce)) return WorkOnSoySauce(driver, customer);
    return customer.WantsDirectExtra(OrderStepType::Wasabi) && WorkOnWasabi(driver, customer);
}

void GrindWasabi(Driver& driver) {
    constexpr float CIRCLE_RADIUS = 80;
    // A pop-up left open from before is used as it stands.
    if (!FindFirst<WasabiGrindingPopUp>()) driver.Drag("WasabiRoot", "WasabiGrater");
    // Turns null when the pop-up closes, which the loop and the last wait both rely on.
    const Ref<WasabiGrindingPopUp> popUp = FindFirst<WasabiGrindingPopUp>();
    if (!popUp) return;

    // The offsets shift the circle so that the checked point of the root, not the pointer, goes
    // around the middle of the grater.
    const Vec2 middle =
        popUp->popupPanel->ScreenRect().Center() + popUp->graterCenterOffset - popUp->wasabiRootCheckOffset;
    driver.Press(*popUp->wasabiRootImage);
    // Eight moves make a circle. The limit ends the grinding after 223 moves, nearly 28 circles,
    // if the progress never gets there.
    for (float angle = 0; popUp && popUp->Progress() < popUp->requiredProgress && angle < 10'000; angle += 45) {
        driver.Move(Target::OnScreen(middle + Rotated({CIRCLE_RADIUS, 0}, angle)));
    }
    // Needed even if the pop-up has closed by itself, or the pointer would stay pressed for the
    // next move.
    driver.Release();
    static_cast<void>(driver.WaitUntil([popUp] { return !popUp; }, 2));
}

}  // namespace playtest
