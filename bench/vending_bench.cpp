#include "engine/base/temporary_folder.h"
#include "frame_cost.h"
#include "frontend/localization/stored_language.h"
#include "players/vending/errands.h"
#include "players/vending/vendor.h"
#include "scenes/vending/vending.h"

namespace bench {
namespace {

/// The street of the automatic player's stocked machines, with its buyers and the truck.
void VendingStreet(benchmark::State& state) {
    for (auto _ : state) {
        const engine::TemporaryFolder folder;
        engine::Engine engine({.dataFolder = folder.Path(), .seed = 1});
        playtest::Driver driver(engine);
        game::StoreLanguage("en");
        game::vending::StartVending({});
        driver.Wait(0.5f);
        for (int day = 0; day < 10; ++day) playtest::vending::PlayDay(driver);
        playtest::vending::Travel(driver, game::AreaType::SalarymanCentral);
        driver.Wait(20);
        MeasureFrames(state, driver);
    }
}
BENCHMARK(VendingStreet)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
