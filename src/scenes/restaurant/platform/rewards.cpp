#include "scenes/restaurant/platform/rewards.h"

#include "common/core/tooltips/tooltip_trigger.h"
#include "restaurant/dishwashing/basins/rinse_station.h"
#include "restaurant/dishwashing/basins/soaking_station.h"
#include "restaurant/dishwashing/racks/drying_station.h"
#include "restaurant/platform/launch/game_entry.h"
#include "restaurant/platform/rewards/dishwashing_shortcuts.h"
#include "restaurant/platform/rewards/reward_buttons.h"
#include "scenes/common/ui_kit.h"
#include "scenes/restaurant/frame/areas.h"

namespace game {
namespace {

const Vec2 BUTTON_SIZE{84, 84};
/// From a washing station to its shortcut, in world units.
const Vec2 BESIDE_STATION{1.9f, 2.3f};
/// Above the dimming of the drying view, so that the dish in it can be dried too.
constexpr int SHORTCUT_SORTING_ORDER = 140;

GameObject& AddRoundButton(kit::Node parent, std::string name, const char* art, const char* hint,
                           const kit::Place& place) {
    GameObject& button = kit::AddIconButton(parent, std::move(name), Art(art), place).Object();
    auto& tooltip = button.AddComponent<CustomTooltipProvider>();
    tooltip.tooltip = hint;
    button.AddComponent<TooltipTrigger>().tooltipProvider = tooltip;
    return button;
}

template <class Reward>
void AddReward(kit::Node parent, std::string name, const char* art, const char* hint, const kit::Place& place) {
    GameObject& button = AddRoundButton(parent, std::move(name), art, hint, place);
    button.AddComponent<Reward>();
    kit::AddIcon(button, "VideoIcon", Art("rewards/video"), kit::BottomRight({42, 42}, {10, -6}))
        .Object()
        .AddComponent<VideoIcon>();
}

template <class Reward, class Station>
void AddShortcut(GameObject& shelf, const std::string& name, const char* art, const char* hint) {
    const Vec2 place = Vec2(FindFirst<Station>()->Position()) + BESIDE_STATION;
    Canvas& canvas = kit::AddWorldCanvas(shelf, name + "Canvas", place, BUTTON_SIZE, SHORTCUT_SORTING_ORDER);
    AddReward<Reward>(canvas, name, art, hint, kit::Center(BUTTON_SIZE));
}

}  // namespace

void BuildRewards(Stage& stage) {
    stage.functional.AddComponent<GameScene>();
    // It ends the day at once, so it says so on its face. It shows only until closing time, and the button to the city
    // map only after the day, so the two share a place in the bar, well apart from the clock.
    AddDayButton(*stage.gameCanvas, "OverBusiness", Art("day/closing_moon"), "Close for today",
                 kit::ButtonStyle::Secondary)
        .Object()
        .AddComponent<OverBusiness>();

    GameObject& shelf = GameObject::Create("Rewards");
    shelf.AddComponent<RewardShelf>();
    Canvas& screen = kit::AddCanvas("RewardCanvas", canvas_order::GAME, &shelf);
    // Right of the clock, the two that stay after closing time first, so that the closing notice finds its room beside
    // them.
    const auto slot = [](float index) { return kit::TopLeft(BUTTON_SIZE, {554 + index * 104, -10}); };
    AddReward<RewardAddMoney>(screen, "RewardMoney", "ui/icons/coin", "Get extra money", slot(0));
    AddReward<RewardCustomerSatisfaction>(screen, "RewardCustomer", "rewards/heart", "Make a customer happy", slot(1));
    AddReward<RewardAddTime>(screen, "RewardTime", "ui/icons/clock", "Stay open longer", slot(2));

    AddShortcut<RewardSoakDishOrCup, SoakingStation>(shelf, "RewardSoak", "areas/dish", "Soak at once");
    AddShortcut<RewardRinseDishOrCup, RinseStation>(shelf, "RewardRinse", "rewards/rinse", "Rinse at once");
    AddShortcut<RewardDryDishOrCup, DryingStation>(shelf, "RewardDry", "rewards/dry", "Dry at once");
}

}  // namespace game
