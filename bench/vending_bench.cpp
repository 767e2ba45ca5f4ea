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
#include "vending/ui/buyers/buyer_spawn_controller.h"

namespace bench {
namespace {

using namespace game::vending;

/// Buyers come only to the districts with a rented machine, and every street has the same scenery and three machine
/// spots. The automatic player rents machines in this one alone, so it is the city's busiest.
constexpr game::AreaType BUSIEST_STREET = game::AreaType::SalarymanCentral;
constexpr float LONGEST_WAIT_FOR_BUYERS = 600;

/// The scene, and in the city the map or the district shown.
std::string NameView() {
    std::string name = engine::Scenes::ActiveName();
    const MapController* map = MapController::Instance();
    if (!map || !AreaController::Instance()) return name;
    return map->IsActive() ? "map" : engine::Format("{0}", AreaController::Instance()->CurrentArea());
}

/// The busiest street, with its stocked machines, the truck, and as many buyers as it admits. Every view that ten days
/// of play show is timed too, to tell whether a street is the costliest to draw.
void VendingStreet(benchmark::State& state) {
    for (auto _ : state) {
        const engine::TemporaryFolder folder;
        std::optional<bench::ViewSurvey> survey;
        engine::Engine engine({.dataFolder = folder.Path(), .seed = 1});
        playtest::Driver driver(engine);
        game::StoreLanguage("en");
        game::vending::StartVending({});
        driver.Wait(0.5f);
        for (int day = 0; day < 9; ++day) playtest::vending::PlayDay(driver);
        survey.emplace(NameView);
        driver.OnFrame.Subscribe([&survey] { survey->CountFrame(); });
        playtest::vending::PlayDay(driver);
        survey->Stop();
        state.SetLabel(engine::Format("busiest {0}; {1}", survey->Views().at(0).name, survey->Describe()));
        playtest::vending::Travel(driver, BUSIEST_STREET);

        const AreaModel& street = *AreaController::Instance()->GetCurrentAreaModel();
        const int mostBuyers = AreaController::Instance()->GetDataByType(BUSIEST_STREET)->maxActiveBuyers;
        const BuyerSpawnController& spawner = *engine::FindAll<BuyerSpawnController>().at(0);
        for (float waited = 0; spawner.ActiveBuyersIn(street) < mostBuyers; waited += 0.1f) {
            if (waited > LONGEST_WAIT_FOR_BUYERS) return state.SkipWithError("The street never filled with buyers");
            driver.Wait(0.1f);
        }
        state.counters["buyers"] = spawner.ActiveBuyersIn(street);
        state.counters["machines"] = static_cast<double>(
            std::ranges::count_if(street.allMachines, [](const auto& machine) { return machine->IsUnlocked(); }));
        MeasureFrames(state, driver);
    }
}
BENCHMARK(VendingStreet)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
