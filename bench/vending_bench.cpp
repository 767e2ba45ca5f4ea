#include "common/frontend/localization/stored_language.h"
#include "engine/base/temporary_folder.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "frame_cost.h"
#include "players/vending/errands.h"
#include "players/vending/vendor.h"
#include "scenes/vending/vending.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/screens/map_controller.h"
#include "vending/machines/machine_model.h"
#include "vending/trade/market_controller.h"
#include "vending/ui/buyers/buyer_spawn_controller.h"

namespace bench {
namespace {

using namespace game::vending;

constexpr float LONGEST_WAIT_FOR_BUYERS = 600;

/// Where in the city a view is seen.
struct Place {
    bool isMap = false;
    game::AreaType district = game::AreaType::None;
    bool isShopping = false;  ///< With the market's goods on show.
};

/// The scene, and in the city the map or the district shown, with the market's goods if they are on show.
std::string NameView(std::map<std::string, Place>& places) {
    const MapController* map = MapController::Instance();
    const AreaController* areas = AreaController::Instance();
    if (!map || !areas) return engine::Scenes::ActiveName();
    const MarketController* market = MarketController::Instance();
    const Place place{map->IsActive(), areas->CurrentArea(), !map->IsActive() && market && market->IsPanelActive()};
    const std::string name = place.isMap        ? "map"
                             : place.isShopping ? engine::Format("{0} shop", place.district)
                                                : engine::Format("{0}", place.district);
    places.try_emplace(name, place);
    return name;
}

/// Brings back a view of the city. A street fills with as many buyers as it admits, which takes a while.
std::string GoTo(playtest::Driver& driver, const Place& place) {
    if (place.isMap) {
        playtest::vending::Choose(driver, "OpenMap");
        return {};
    }
    playtest::vending::Travel(driver, place.district);
    if (place.isShopping) {
        playtest::vending::Choose(driver, "OpenMarket");
        return {};
    }
    const AreaModel& street = *AreaController::Instance()->GetCurrentAreaModel();
    if (street.allMachines.empty()) return {};
    const int mostBuyers = AreaController::Instance()->GetDataByType(place.district)->maxActiveBuyers;
    const BuyerSpawnController& spawner = *engine::FindAll<BuyerSpawnController>().at(0);
    for (float waited = 0; spawner.ActiveBuyersIn(street) < mostBuyers; waited += 0.1f) {
        if (waited > LONGEST_WAIT_FOR_BUYERS) return "The street never filled with buyers";
        driver.Wait(0.1f);
    }
    return {};
}

/// The market with its goods on show, the costliest view to draw in the surveys of a late day, so that each run
/// measures the same view against the floor.
const Place MEASURED{.district = game::AreaType::Market, .isShopping = true};

/// The views of a late day by what they cost to draw, and then the one named above measured.
void VendingBusiestView(benchmark::State& state) {
    for (auto _ : state) {
        const engine::TemporaryFolder folder;
        std::optional<bench::ViewSurvey> survey;
        std::map<std::string, Place> places;
        engine::Engine engine({.dataFolder = folder.Path(), .seed = 1});
        playtest::Driver driver(engine);
        game::StoreLanguage("en");
        game::vending::StartVending({});
        driver.Wait(0.5f);
        for (int day = 0; day < 9; ++day) playtest::vending::PlayDay(driver);
        survey.emplace([&places] { return NameView(places); });
        driver.OnFrame.Subscribe([&survey] { survey->CountFrame(); });
        playtest::vending::PlayDay(driver);
        survey->Stop();
        state.SetLabel(engine::Format("busiest {0}; {1}", survey->Views().at(0).name, survey->Describe()));
        playtest::vending::PutAway(driver);
        if (const std::string fault = GoTo(driver, MEASURED); !fault.empty()) return state.SkipWithError(fault.c_str());
        const std::string measured = NameView(places);
        if (places.at(measured).district != MEASURED.district || !places.at(measured).isShopping)
            return state.SkipWithError("The measured view did not come");

        if (const AreaModel* street = AreaController::Instance()->GetCurrentAreaModel()) {
            state.counters["machines"] = static_cast<double>(
                std::ranges::count_if(street->allMachines, [](const auto& machine) { return machine->IsUnlocked(); }));
        }
        MeasureFrames(state, driver, "vending", measured);
    }
}
BENCHMARK(VendingBusiestView)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
