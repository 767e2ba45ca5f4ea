#include "play/restaurant_play.h"

#include "areas/curtain_controller.h"
#include "areas/sushi_area_controller.h"
#include "players/preferences.h"

namespace game {

void RestaurantPlay::Launch(PointerDevice device, const RestaurantOptions& restaurant) {
    Restart(device);
    playtest::StoreLanguage("en");
    StartRestaurant(restaurant);
    play->Wait(0.1f);
}

void RestaurantPlay::GoTo(SushiAreaType area) {
    while (CurrentSushiArea() != area) {
        const SushiAreaType from = CurrentSushiArea();
        const SushiAreaType next = from == SushiAreaType::Order ? area : SushiAreaType::Order;
        play->Click(Format("{0}To{1}", from, next));
        if (!play->WaitUntil([next] { return CurrentSushiArea() == next; }, 3)) {
            throw playtest::PlayError(Format("the way from {0} to {1} is shut", from, next));
        }
        WaitForCurtain();
    }
}

void RestaurantPlay::WaitForCurtain() {
    ASSERT_TRUE(play->WaitUntil([] { return !CurtainController::Instance()->IsTransitioning(); }, 3));
}

void RestaurantPlay::TearDown() {
    for (const LogCapture::Line& line : errors.Lines()) ADD_FAILURE() << "The game logged: " << line.text;
}

}  // namespace game
