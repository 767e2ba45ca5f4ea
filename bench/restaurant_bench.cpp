#include <malloc.h>
#include <sys/resource.h>

#include "areas/sushi_area_controller.h"
#include "customers/customer_manager.h"
#include "engine/base/temporary_folder.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/opengl/context.h"
#include "engine/graphics/opengl/rasterizer.h"
#include "engine/graphics/scene_drawing.h"
#include "engine/graphics/screenshot.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "frame_cost.h"
#include "frontend/localization/stored_language.h"
#include "players/restaurant/auto_player.h"
#include "players/restaurant/menus.h"
#include "scenes/restaurant/restaurant.h"

namespace bench {
namespace {

using namespace game;

constexpr double MEGABYTE = 1 << 20;

struct Restaurant {
    Restaurant() {
        StoreLanguage("en");
        StartRestaurant({});
    }

    void DrawFirstFrameOf(const char* scene) {
        while (Scenes::ActiveName() != scene) driver.Step();
        driver.Step();
        CaptureFrame();
    }

    engine::TemporaryFolder folder;
    engine::Engine engine{{.dataFolder = folder.Path(), .seed = 1}};
    playtest::Driver driver{engine};
};

/// Draws a frame every few seconds of play, so that pictures and glyphs are loaded as they would be in a window.
class Onlooker {
public:
    void CountFrame() {
        if (hasLeft || ++frames % FRAMES_BETWEEN_LOOKS != 0) return;
        DrawScene(list);
        context.MakeCurrent();
        rasterizer.DrawToBitmap(list, 1920, 1080);
        for (const engine::DrawBatch& batch : list.Batches()) seen.insert(batch.texture);
    }

    void Leave() { hasLeft = true; }

    void ReportCensus(benchmark::State& state, int day) {
        std::erase_if(seen, [](const auto& texture) { return texture.expired(); });
        const auto heap = mallinfo2();
        state.counters[Format("objects_{0}", day)] = static_cast<double>(engine::World::Get().ObjectCount());
        // Every picture has its texture in the art index from the start, unread; the live ones are those whose pixels
        // the graphics card holds. The software driver keeps them on the heap, so they count there too.
        state.counters[Format("textures_{0}", day)] = static_cast<double>(rasterizer.Textures().CopyCount());
        state.counters[Format("textures_drawn_{0}", day)] = static_cast<double>(seen.size());
        state.counters[Format("texture_mb_{0}", day)] =
            static_cast<double>(rasterizer.Textures().CopyBytes()) / MEGABYTE;
        state.counters[Format("heap_mb_{0}", day)] = static_cast<double>(heap.uordblks + heap.hblkhd) / MEGABYTE;
    }

private:
    static constexpr int FRAMES_BETWEEN_LOOKS = 600;

    engine::opengl::Context context{engine::opengl::Context::Kind::Offscreen, "Onlooker"};
    engine::opengl::Rasterizer rasterizer;
    bool hasLeft = false;
    int frames = 0;
    engine::DrawList list;
    std::set<std::weak_ptr<const engine::Texture>, std::owner_less<>> seen;
};

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / MEGABYTE;
}

bool IsCounterFullAndInView() {
    const CustomerManager& guests = *CustomerManager::Instance();
    return CurrentSushiArea() == SushiAreaType::Order && Count(guests.WaitingCustomers()) == guests.maxCustomers;
}

/// Must be the first to load fonts, data and OpenGL, or it measures a warm start.
void RestaurantStart(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<Restaurant> game;
        state.counters["to_menu_ms"] = Milliseconds([&game] { game.emplace().DrawFirstFrameOf("MainMenu"); });
        state.counters["to_game_ms"] = Milliseconds([&game] {
            playtest::StartNewGame(game->driver);
            game->DrawFirstFrameOf("Game");
        });
    }
}
BENCHMARK(RestaurantStart)->Iterations(1)->Unit(benchmark::kSecond);

void RestaurantYear(benchmark::State& state) {
    for (auto _ : state) {
        Onlooker onlooker;
        Restaurant game;
        game.driver.OnFrame.Subscribe([&onlooker] { onlooker.CountFrame(); });
        playtest::AutoPlayer player(game.driver);
        for (const int day : {30, 40}) {
            player.PlayUntilMorningOf(day);
            onlooker.ReportCensus(state, day);
        }
        state.counters["peak_mb"] = PeakMegabytes();

        player.PlayFor(90);
        while (!IsCounterFullAndInView()) player.PlayFor(0.1f);
        onlooker.Leave();
        MeasureFrames(state, game.driver);
    }
}
BENCHMARK(RestaurantYear)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
