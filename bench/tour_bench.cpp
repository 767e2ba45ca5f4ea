#include <fstream>
#include <map>
#include <thread>

#include "common/core/ledger/event_data_manager.h"
#include "common/frontend/localization/stored_language.h"
#include "engine/base/temporary_folder.h"
#include "engine/graphics/cover.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/opengl/context.h"
#include "engine/graphics/opengl/gl.h"
#include "engine/graphics/opengl/rasterizer.h"
#include "engine/graphics/scene_painter.h"
#include "engine/scene/scenes.h"
#include "engine/text/glyph_atlas.h"
#include "frame_cost.h"
#include "players/restaurant/getting_around.h"
#include "players/restaurant/menus.h"
#include "players/vending/errands.h"
#include "players/vending/vendor.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/day/seasons/season.h"
#include "restaurant/kitchen/book/recipe_book_ui.h"
#include "scenes/restaurant/restaurant.h"
#include "scenes/vending/vending.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/districts/area_model.h"
#include "vending/machines/machine_model.h"

namespace bench {
namespace {

using namespace game;
using Clock = std::chrono::steady_clock;

/// Draws every frame of a game into a window-sized texture, with a graphics context of its own that starts empty, as
/// a newly started game's does. Counts the frames that a player would feel, simulation, drawing and presenting
/// together, and a run of frames held as one still picture.
class TourWatch {
public:
    static constexpr double FELT_MILLISECONDS = 33;

    TourWatch(playtest::Driver& driver, glm::ivec2 size) : size(size) {
        GLuint storage = 0;
        glGenRenderbuffers(1, &storage);
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, size.x, size.y);
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
        driver.OnFrameStart.Subscribe([this] {
            start = Clock::now();
            wasCovered = IsCovered();
        });
        driver.OnFrame.Subscribe([this] { EndFrame(); });
    }

    /// Names what the frames from now on show, for the report.
    void At(std::string place) { stop = std::move(place); }

    void Report(benchmark::State& state) {
        if (lastSimulated) CountSimulation(*std::exchange(lastSimulated, std::nullopt));
        const engine::ScenePainter::Tally& painted = painter.Painted();
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["worst_ms"] = worst.milliseconds;
        state.counters["frames_over_33ms"] = static_cast<double>(feltCount);
        // What the game's own work took in a frame, input to the end of the frame's work and saving included, where
        // no cover hides that the game stands still meanwhile.
        state.counters["worst_simulating_ms"] = worstSimulating;
        state.counters["frames_incomplete"] = painted.incompleteFrames;
        // Frames that showed the one before while a view's textures were on their way, and the longest such wait.
        state.counters["frames_held"] = painted.heldFrames;
        state.counters["longest_hold_ms"] = Milliseconds(longestHold);
        // Textures left out of a frame, not read or sent in time, and shown in a later one.
        state.counters["textures_late"] = static_cast<double>(painter.Textures().Tallied().late);
        state.counters["card_peak_mb"] = static_cast<double>(cardPeak) / MEGABYTE;
        state.counters["card_budget_mb"] = static_cast<double>(painter.Textures().CardBudget()) / MEGABYTE;
        // The most that one frame sent to the graphics card.
        state.counters["most_sent_mb"] = static_cast<double>(painter.Textures().Tallied().mostInAFrame) / MEGABYTE;
        // The tour's painter is the process's one graphics context, as a player's window is, when the tour runs in a
        // process of its own as `scripts/bench` runs it.
        state.counters["player_peak_mb"] = PeakMegabytes();
        std::string label = "over 33 ms, by place: (frames, worst, of it simulating, reading, sending textures)";
        for (const Felt& felt : feltAt) {
            const Frame& frame = felt.worst;
            label += Format("; {0}: {1}, {2:F0} ms, {3:F0} ms, {4:F0} ms, {5:F0} ms", felt.place, felt.count,
                            frame.milliseconds, frame.simulating, frame.reading, frame.sending);
        }
        label += ". Longest simulation of a frame outside a cover, by place:";
        for (const auto& [place, milliseconds] : simulatingAt) label += Format(" {0}: {1:F1} ms;", place, milliseconds);
        if (!incompleteAt.empty()) label += ". Incomplete, by place:";
        for (const auto& [place, count] : incompleteAt) label += Format(" {0}: {1};", place, count);
        if (!heldAt.empty()) label += ". Held, by place (frames, longest hold):";
        for (const auto& [place, held] : heldAt)
            label += Format(" {0}: {1}, {2:F0} ms;", place, held.frames, Milliseconds(held.longest));
        state.SetLabel(label);
    }

private:
    struct Frame {
        double milliseconds = 0;
        double simulating = 0;
        double reading = 0;  ///< Waiting for textures to be read, or reading them.
        double sending = 0;  ///< Sending textures to the graphics card.
    };
    struct Simulated {
        double milliseconds = 0;
        std::string place;
        bool isCovered = false;
    };
    struct Felt {
        std::string place;
        int count = 0;
        Frame worst;
    };

    static constexpr double MEGABYTE = 1 << 20;
    static constexpr auto REFRESH = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

    static double Milliseconds(Clock::duration duration) {
        return std::chrono::duration<double, std::milli>(duration).count();
    }

    /// The most that the process has held at once, by the kernel's account.
    static double PeakMegabytes() {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find(':') + 1)) / 1024;
        }
        return 0;
    }

    /// Whether a cover hides the view while it waits for it: the curtain at its darkest, or the loading page.
    static bool IsCovered() { return engine::Cover::IsAnyWaiting(); }

    /// A frame is under a cover that waits when it begins or ends, or when the next frame ends: the frame that makes
    /// a scene comes before the first frame of the scene, in which its loading page begins to wait.
    void CountSimulation(const Simulated& frame) {
        if (frame.isCovered) return;
        worstSimulating = std::max(worstSimulating, frame.milliseconds);
        auto found = std::ranges::find(simulatingAt, frame.place, &std::pair<std::string, double>::first);
        if (found == simulatingAt.end()) found = simulatingAt.insert(simulatingAt.end(), {frame.place, 0.0});
        found->second = std::max(found->second, frame.milliseconds);
    }

    void EndFrame() {
        const auto simulated = Clock::now();
        const bool isCovered = IsCovered();
        if (lastSimulated) {
            lastSimulated->isCovered |= isCovered;
            CountSimulation(*lastSimulated);
        }
        lastSimulated = {
            .milliseconds = Milliseconds(simulated - start), .place = stop, .isCovered = wasCovered || isCovered};
        const engine::opengl::TextureCache::Tally before = painter.Textures().Tallied();
        const int incompleteBefore = painter.Painted().incompleteFrames;
        const int heldBefore = painter.Painted().heldFrames;
        context.MakeCurrent();
        if (painter.Paint(size.x, size.y, start)) {
            // Presented as a window without a graphics card presents it: the whole frame copied out of the driver.
            presented.resize(static_cast<std::size_t>(size.x) * size.y);
            glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, presented.data());
        } else {
            // A window that keeps what it shows still waits for the display's refresh, as its swap would have.
            std::this_thread::sleep_until(start + REFRESH);
        }
        const auto ended = Clock::now();
        // All that the graphics card holds of the painter's textures: copies, shared pages and copies being sent.
        cardPeak = std::max(cardPeak, painter.Textures().CardBytes());
        if (painter.Painted().incompleteFrames != incompleteBefore) ++incompleteAt[stop];
        ++frames;
        const bool isHeld = painter.Painted().heldFrames != heldBefore;
        if (isHeld) {
            Held& held = heldAt[stop];
            ++held.frames;
            if (!holdStart) holdStart = start;
            held.longest = std::max(held.longest, ended - *holdStart);
            longestHold = std::max(longestHold, ended - *holdStart);
            return;
        }
        // A run of held frames is one still picture to the player, from the first of them until this frame shows.
        const Clock::time_point shownSince = holdStart.value_or(start);
        holdStart.reset();
        const engine::opengl::TextureCache::Tally& after = painter.Textures().Tallied();
        const Frame frame{.milliseconds = Milliseconds(ended - shownSince),
                          .simulating = Milliseconds(simulated - start),
                          .reading = 1000 * (after.readingSeconds - before.readingSeconds),
                          .sending = 1000 * (after.sendingSeconds - before.sendingSeconds)};
        if (frame.milliseconds > worst.milliseconds) worst = frame;
        if (frame.milliseconds <= FELT_MILLISECONDS) return;
        ++feltCount;
        auto found = std::ranges::find(feltAt, stop, &Felt::place);
        if (found == feltAt.end()) found = feltAt.insert(feltAt.end(), {.place = stop});
        ++found->count;
        if (frame.milliseconds > found->worst.milliseconds) found->worst = frame;
    }

    engine::opengl::Context context{engine::opengl::Context::Kind::Offscreen, "Tour"};
    engine::ScenePainter painter;
    glm::ivec2 size;
    Clock::time_point start;
    bool wasCovered = false;  ///< When the frame began.
    std::string stop = "the start";
    int frames = 0;
    Frame worst;
    std::optional<Simulated> lastSimulated;                    ///< Counted once the next frame has ended.
    double worstSimulating = 0;                                ///< Outside a cover.
    std::vector<std::pair<std::string, double>> simulatingAt;  ///< In the order of the tour.
    int feltCount = 0;
    std::vector<Felt> feltAt;
    std::map<std::string, int> incompleteAt;
    struct Held {
        int frames = 0;
        Clock::duration longest{0};
    };
    std::map<std::string, Held> heldAt;
    std::optional<Clock::time_point> holdStart;  ///< Of the frames held one after another.
    Clock::duration longestHold{0};              ///< Of those runs.
    std::vector<engine::Pixel> presented;
    std::size_t cardPeak = 0;
};

/// Waits for each control to show with no curtain moving, as a player waits to see it, presses it, and gives what it
/// opens time to come to rest. What is waited for is the game's own state, so that a busy machine, whose textures come
/// late and hold a curtain shut for longer, only makes the tour take longer.
void Visit(playtest::Driver& driver, std::initializer_list<const char*> controls, float seconds = 0.6f) {
    for (const char* control : controls) {
        playtest::WaitForCurtain(driver);
        driver.WaitFor(control);
        driver.Click(control);
        driver.Wait(seconds);
        playtest::WaitForCurtain(driver);
    }
}

void WaitForEveningMap(playtest::Driver& driver) {
    if (!driver.WaitUntil(IsCityMapOpen)) throw playtest::PlayError("the evening map does not open");
}

/// The menus, every room of a late day, the recipe book, the pause menu, and the evening's boards, map and shops.
void TourRestaurant(playtest::Driver& driver, TourWatch& watch) {
    StartRestaurant({.tutorialEnabled = false});
    watch.At("the main menu");
    while (Scenes::ActiveName() != "MainMenu") driver.Step();
    driver.Wait(1);
    watch.At("the menu's pages");
    Visit(driver, {"Credits", "Back", "Settings", "Sound", "Controls", "Moving", "General", "Language"});
    driver.Tap(engine::Key::Escape);  // Closes the open list and the settings with it.
    driver.Wait(0.6f);

    watch.At("the way into the game");
    playtest::StartNewGame(driver);
    driver.Wait(1);
    DayManager::Instance()->SetDay(40);
    ProgressionManager::Instance()->ForceUnlockUpToDay(40);
    EventDataManager::Instance()->SetMoney(12345);
    driver.Wait(1);
    for (const SushiAreaType area : {SushiAreaType::Dish, SushiAreaType::Kitchen, SushiAreaType::Order}) {
        watch.At(Format("the {0}", area));
        playtest::GoTo(driver, area);
        driver.Wait(1);
    }
    playtest::GoTo(driver, SushiAreaType::Kitchen);
    watch.At("the kitchen's length");
    for (const engine::Key key : {engine::Key::A, engine::Key::D}) driver.Hold(key, 3);

    watch.At("the recipe book");
    RecipeBookUI& book = *RecipeBookUI::Instance();
    book.Open();
    for (const Season season : ALL_SEASONS) {
        book.SetSeasonFilter(season);
        for (int page = 0; page < book.TotalPages(); ++page) {
            driver.Wait(0.4f);
            book.NextPage();
        }
    }
    book.Close();
    driver.Wait(1);

    watch.At("the pause menu");
    driver.Tap(engine::Key::Escape);
    driver.Wait(0.6f);
    Visit(driver, {"Settings"});
    playtest::CloseOverlay(driver);
    playtest::CloseOverlay(driver);
    driver.Wait(0.6f);

    watch.At("the day's end");
    DayManager::Instance()->SetDayTimerMultiplier(1000);
    driver.Wait(4);
    watch.At("the evening's OK");
    // The summary's OK takes presses once its rows are in.
    driver.WaitFor("OK");
    playtest::ConfirmSummary(driver);
    driver.Wait(1.5f);
    for (const char* control : {"OpenMapButton", "DailyTasks", "SushiBar", "Paper/Close", "Grocery", "OpenMapButton"}) {
        watch.At(Format("the evening's {0}", control));
        Visit(driver, {control}, 1.5f);
    }
    WaitForEveningMap(driver);
    // Panned east by a drag, and again while the shop is still off the screen.
    for (int drag = 0; drag == 0 || (drag < 4 && !playtest::Target("ToolShop").Find()); ++drag) {
        driver.Drag(playtest::Target::Pixel(1500, 950), playtest::Target::Pixel(800, 950));
        driver.Wait(1);
    }
    watch.At("the evening's ToolShop");
    Visit(driver, {"ToolShop"}, 1.5f);
}

/// The first street, a day of business, then the warehouse, a machine's panels, and a district still to be bought.
void TourVending(playtest::Driver& driver, TourWatch& watch) {
    using namespace playtest::vending;
    vending::StartVending({});
    watch.At("the city");
    WaitForCity(driver);
    driver.Wait(1);
    // Before the day's business visits it, so that its textures are read on a cold cache, as a player first meets it.
    watch.At("the first street");
    Travel(driver, AreaType::SalarymanCentral);
    driver.Wait(1);
    watch.At("a day's business");
    PlayDay(driver);
    watch.At("the warehouse");
    Travel(driver, AreaType::Warehouse);
    watch.At("a street");
    Travel(driver, AreaType::SalarymanCentral);
    const vending::VendingMachineModel& machine =
        *vending::AreaController::Instance()->FindArea(AreaType::SalarymanCentral)->allMachines.front();
    watch.At("a machine's panels");
    ClickMachine(driver, machine);
    Choose(driver, "Main/Upgrade");
    PutAway(driver);
    watch.At("a district to buy");
    Travel(driver, AreaType::Metro);
    Choose(driver, "AreaUnlockPanel/Sheet/Close");
    Choose(driver, "ToSalarymanCentral");
    watch.At("the day's end");
    EndDay(driver);
}

void Tour(benchmark::State& state, void (*tour)(playtest::Driver&, TourWatch&)) {
    for (auto _ : state) {
        const engine::TemporaryFolder folder;
        engine::ForgetGlyphs();
        engine::Engine engine({.dataFolder = folder.Path(), .seed = 1});
        playtest::Driver driver(engine);
        StoreLanguage("en");
        TourWatch watch(driver, {state.range(0), state.range(1)});
        try {
            tour(driver, watch);
        } catch (const std::exception& error) {
            return state.SkipWithError(error.what());
        }
        watch.Report(state);
    }
}

/// Every screen of each game from a cold start, drawn at every frame, full screen and in a small window.
void RestaurantTour(benchmark::State& state) {
    Tour(state, TourRestaurant);
}
BENCHMARK(RestaurantTour)->Args({1920, 1080})->Args({1088, 612})->Iterations(1)->Unit(benchmark::kSecond);

void VendingTour(benchmark::State& state) {
    Tour(state, TourVending);
}
BENCHMARK(VendingTour)->Args({1920, 1080})->Args({1088, 612})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
