#include <fstream>

#include <malloc.h>
#include <sys/resource.h>

#include "common/frontend/localization/stored_language.h"
#include "engine/base/assets.h"
#include "engine/base/temporary_folder.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/opengl/context.h"
#include "engine/graphics/opengl/gl.h"
#include "engine/graphics/opengl/rasterizer.h"
#include "engine/graphics/scene_drawing.h"
#include "engine/graphics/scene_painter.h"
#include "engine/graphics/screenshot.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "frame_cost.h"
#include "players/restaurant/auto_player.h"
#include "players/restaurant/menus.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/day/status/recipe_book_button.h"
#include "restaurant/day/today.h"
#include "restaurant/kitchen/book/recipe_book_ui.h"
#include "scenes/restaurant/restaurant.h"

namespace bench {
namespace {

using namespace game;

constexpr double MEGABYTE = 1 << 20;
/// A whole day, about.
constexpr float LONGEST_WAIT_FOR_BUSIEST = 600;

struct Restaurant {
    Restaurant() {
        StoreLanguage("en");
        StartRestaurant({});
    }

    engine::TemporaryFolder folder;
    engine::Engine engine{{.dataFolder = folder.Path(), .seed = 1}};
    playtest::Driver driver{engine};
};

/// Draws a frame every few seconds of play, so that textures and glyphs are loaded as they would be in a window.
class Onlooker {
public:
    void CountFrame() {
        if (++frames % FRAMES_BETWEEN_LOOKS != 0) return;
        DrawScene(list);
        context.MakeCurrent();
        rasterizer.DrawToBitmap(list, 1920, 1080);
        for (const engine::DrawBatch& batch : list.Batches()) seen.insert(batch.texture);
    }

    void ReportCensus(benchmark::State& state, int day) {
        std::erase_if(seen, [](const auto& texture) { return texture.expired(); });
        const auto heap = mallinfo2();
        state.counters[Format("objects_{0}", day)] = static_cast<double>(engine::World::Get().ObjectCount());
        // Every texture has its texture in the art index from the start, unread; the live ones are those whose pixels
        // the graphics card holds. The software driver keeps them on the heap, so they count there too.
        state.counters[Format("textures_{0}", day)] = static_cast<double>(rasterizer.Textures().CopyCount());
        // Textures that exist, of all that have been made, and the copies made and freed on the graphics card: a leak
        // shows as textures that stay in being, whether or not they are drawn.
        const engine::Texture::Census census = engine::Texture::TakeCensus();
        state.counters[Format("textures_made_{0}", day)] = static_cast<double>(census.made);
        state.counters[Format("textures_living_{0}", day)] = static_cast<double>(census.made - census.destroyed);
        state.counters[Format("copies_made_{0}", day)] = static_cast<double>(rasterizer.Textures().Tallied().made);
        state.counters[Format("copies_freed_{0}", day)] = static_cast<double>(rasterizer.Textures().Tallied().freed);
        state.counters[Format("textures_drawn_{0}", day)] = static_cast<double>(seen.size());
        state.counters[Format("texture_pixels_mb_{0}", day)] = static_cast<double>(census.pixelBytes) / MEGABYTE;
        state.counters[Format("texture_mb_{0}", day)] =
            static_cast<double>(rasterizer.Textures().CopyBytes() + rasterizer.Textures().Atlas().Bytes()) / MEGABYTE;
        state.counters[Format("heap_mb_{0}", day)] = static_cast<double>(heap.uordblks + heap.hblkhd) / MEGABYTE;
    }

private:
    static constexpr int FRAMES_BETWEEN_LOOKS = 600;

    engine::opengl::Context context{engine::opengl::Context::Kind::Offscreen, "Onlooker"};
    engine::opengl::Rasterizer rasterizer;
    int frames = 0;
    engine::DrawList list;
    std::set<std::weak_ptr<const engine::Texture>, std::owner_less<>> seen;
};

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / MEGABYTE;
}

/// The scene, and in the game the area with whatever is open over it.
std::string NameView() {
    std::string name = Scenes::ActiveName();
    if (name != "Game") return name;
    name = Format("{0}", CurrentSushiArea());
    if (IsCityMapOpen()) name += " map";
    if (const RecipeBookUI* book = RecipeBookUI::Instance(); book && book->IsOpen()) name += " recipe book";
    return name;
}

int QuadsNow() {
    engine::DrawList list;
    DrawScene(list);
    return static_cast<int>(list.Quads().size());
}

/// Measures the busiest view: the one that cost the most to draw over the whole of a late day, met again on the next
/// day with about as many quads as it had at its fullest.
void RestaurantYear(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<Onlooker> onlooker(std::in_place);
        std::optional<ViewSurvey> survey;
        Restaurant game;
        game.driver.OnFrame.Subscribe([&onlooker] {
            if (onlooker) onlooker->CountFrame();
        });
        game.driver.OnFrame.Subscribe([&survey] {
            if (survey) survey->CountFrame();
        });
        playtest::AutoPlayer player(game.driver);
        for (const int day : {30, 40}) {
            player.PlayUntilMorningOf(day);
            onlooker->ReportCensus(state, day);
        }
        state.counters["peak_mb"] = PeakMegabytes();
        // The survey draws the frames that it would, in a graphics context of its own: the two would hold every texture
        // twice.
        onlooker.reset();

        survey.emplace(NameView);
        player.PlayUntilMorningOf(41);
        const ViewSurvey::View busiest = survey->Views().at(0);
        state.SetLabel(Format("busiest {0}; {1}", busiest.name, survey->Describe()));
        // Its graphics context and textures would be measured with the frames.
        survey.reset();
        for (float waited = 0; NameView() != busiest.name || QuadsNow() < busiest.mostQuads * 9 / 10; waited += 0.1f) {
            if (waited > LONGEST_WAIT_FOR_BUSIEST) return state.SkipWithError("The busiest view did not come back");
            player.PlayFor(0.1f);
        }
        MeasureFrames(state, game.driver, "restaurant", busiest.name);
    }
}
BENCHMARK(RestaurantYear)->Iterations(1)->Unit(benchmark::kSecond);

/// Draws, at 1920 x 1080, a frame every few seconds of play, and every frame once it is told to watch, as a window
/// does: a frame waits only briefly for its textures, and those that the scene may show next are read ahead. Of those
/// it keeps the longest, with what was on the screen and what was sent to the graphics card in them.
class FrameWatch {
public:
    static constexpr int WORST_COUNT = 5;

    FrameWatch() {
        GLuint storage = 0;
        glGenRenderbuffers(1, &storage);
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, WIDTH, HEIGHT);
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);

        std::ifstream index(engine::AssetPath("art/index.txt"));
        for (std::string line; std::getline(index, line);) {
            const engine::SpritePtr art = engine::Art(line.substr(0, line.find(' ')));
            textureNames[art->texture.get()] = art->name;
        }
    }

    void StartWatching() { isWatching = true; }

    void StartFrame() { start = Clock::now(); }

    void EndFrame() {
        if (!isWatching && ++frames % FRAMES_BETWEEN_LOOKS != 0) return;
        const engine::opengl::TextureCache::Tally before = painter.Textures().Tallied();
        DrawScene(list);
        const std::string sent = NamesOfTexturesToSend();
        painter.Paint(WIDTH, HEIGHT);
        glFinish();
        if (!isWatching) return;

        const engine::opengl::TextureCache::Tally& after = painter.Textures().Tallied();
        const Frame frame{.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
                          .uploads = after.count - before.count,
                          .bytes = after.bytes - before.bytes,
                          .readingMilliseconds = (after.readingSeconds - before.readingSeconds) * 1000,
                          .sendingMilliseconds = (after.sendingSeconds - before.sendingSeconds) * 1000};
        ++watched;
        if (frame.milliseconds > SLOW_MILLISECONDS) ++slow;
        if (worst.size() == WORST_COUNT && frame.milliseconds <= worst.back().first.milliseconds) return;
        worst.emplace_back(frame, Describe(sent));
        std::ranges::sort(worst, std::greater{}, [](const auto& entry) { return entry.first.milliseconds; });
        if (worst.size() > WORST_COUNT) worst.pop_back();
    }

    void Report(benchmark::State& state, const engine::opengl::TextureCache::Tally& atStart) const {
        const engine::opengl::TextureCache::Tally& sent = painter.Textures().Tallied();
        state.counters["frames"] = static_cast<double>(watched);
        state.counters["frames_over_50ms"] = static_cast<double>(slow);
        state.counters["uploads"] = static_cast<double>(sent.count - atStart.count);
        state.counters["upload_mb"] = static_cast<double>(sent.bytes - atStart.bytes) / MEGABYTE;
        state.counters["reading_ms"] = (sent.readingSeconds - atStart.readingSeconds) * 1000;
        state.counters["sending_ms"] = (sent.sendingSeconds - atStart.sendingSeconds) * 1000;
        std::string label;
        for (int rank = 1; const auto& [frame, description] : worst) {
            state.counters[Format("worst{0}_ms", rank)] = frame.milliseconds;
            state.counters[Format("worst{0}_uploads", rank)] = static_cast<double>(frame.uploads);
            state.counters[Format("worst{0}_upload_mb", rank)] = static_cast<double>(frame.bytes) / MEGABYTE;
            state.counters[Format("worst{0}_reading_ms", rank)] = frame.readingMilliseconds;
            state.counters[Format("worst{0}_sending_ms", rank)] = frame.sendingMilliseconds;
            label += Format("{0}{1}: {2}", rank == 1 ? "" : "; ", rank, description);
            ++rank;
        }
        state.SetLabel(label);
    }

    const engine::opengl::TextureCache& Textures() const { return painter.Textures(); }

private:
    using Clock = std::chrono::steady_clock;

    struct Frame {
        double milliseconds = 0;
        std::size_t uploads = 0;
        std::size_t bytes = 0;
        double readingMilliseconds = 0;
        double sendingMilliseconds = 0;
    };

    static constexpr int WIDTH = 1920;
    static constexpr int HEIGHT = 1080;
    static constexpr int FRAMES_BETWEEN_LOOKS = 600;
    static constexpr double SLOW_MILLISECONDS = 50;

    /// Those that the list draws and the graphics card does not hold, the largest first.
    std::string NamesOfTexturesToSend() const {
        std::vector<const engine::Texture*> toSend;
        for (const engine::DrawBatch& batch : list.Batches()) {
            for (const engine::TexturePtr& texture : {batch.texture, batch.mask}) {
                if (texture && !painter.Textures().Holds(texture) &&
                    std::ranges::find(toSend, texture.get()) == toSend.end())
                    toSend.push_back(texture.get());
            }
        }
        std::ranges::sort(toSend, std::greater{},
                          [](const engine::Texture* texture) { return texture->Width() * texture->Height(); });
        std::string names;
        for (const engine::Texture* texture : toSend) {
            const auto found = textureNames.find(texture);
            names += Format("{0}{1}", names.empty() ? "" : " ", found == textureNames.end() ? "(made)" : found->second);
        }
        return names;
    }

    static std::string Describe(const std::string& sent) {
        std::string place = NameView();
        if (Scenes::ActiveName() == "Game") place += Format(" day {0}", Today());
        return sent.empty() ? place : Format("{0}, sent {1}", place, sent);
    }

    engine::opengl::Context context{engine::opengl::Context::Kind::Offscreen, "Frame watch"};
    engine::ScenePainter painter;
    engine::DrawList list;
    std::map<const engine::Texture*, std::string> textureNames;
    bool isWatching = false;
    int frames = 0;
    Clock::time_point start;
    int watched = 0;
    int slow = 0;
    std::vector<std::pair<Frame, std::string>> worst;
};

/// Until the recipe book has been open for a moment, from the kitchen, and closed again.
void LookIntoRecipeBook(playtest::Driver& driver, playtest::AutoPlayer& player) {
    const auto canOpen = [] {
        const RecipeBookButton* button = FindFirst<RecipeBookButton>();
        return CurrentSushiArea() == SushiAreaType::Kitchen && button && button->Object().IsActive();
    };
    while (!canOpen()) player.PlayFor(0.5f);
    driver.Click(*FindFirst<RecipeBookButton>());
    driver.Wait(2);
    driver.Tap(engine::Key::Escape);
    driver.Wait(1);
}

/// The last day of autumn, drawn at every frame: the kitchen, the day's end with its summary, the map and the shop, the
/// season's change into winter, and the recipe book on the first winter morning.
void RestaurantHitches(benchmark::State& state) {
    for (auto _ : state) {
        FrameWatch watch;
        Restaurant game;
        game.driver.OnFrameStart.Subscribe([&watch] { watch.StartFrame(); });
        game.driver.OnFrame.Subscribe([&watch] { watch.EndFrame(); });
        playtest::AutoPlayer player(game.driver);
        player.PlayUntilMorningOf(30);

        const engine::opengl::TextureCache::Tally atStart = watch.Textures().Tallied();
        watch.StartWatching();
        player.PlayUntilMorningOf(31);
        LookIntoRecipeBook(game.driver, player);
        watch.Report(state, atStart);
    }
}
BENCHMARK(RestaurantHitches)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
