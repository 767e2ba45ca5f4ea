#include <deque>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include "common/frontend/localization/stored_language.h"
#include "common/persistence/preferences/json_player_prefs.h"
#include "common/persistence/preferences/pref_keys.h"
#include "driver/window_pixels.h"
#include "engine/base/startup_error.h"
#include "engine/base/temporary_folder.h"
#include "engine/graphics/cover.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/scene_drawing.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/screenshot.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/storage/files.h"
#include "engine/time/real_clock.h"
#include "engine/time/time.h"
#include "frame_cost.h"
#include "players/restaurant/getting_around.h"
#include "players/restaurant/menus.h"
#include "players/restaurant/tutorial_pupil.h"
#include "players/vending/errands.h"
#include "restaurant/areas/map/open_map_button.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/status/recipe_book_button.h"
#include "restaurant/frontend/menu.h"
#include "restaurant/kitchen/book/recipe_book_ui.h"
#include "restaurant/tutorial/tutorial_manager.h"
#include "scenes/restaurant/restaurant.h"
#include "scenes/vending/vending.h"
#include "vending/core/districts/area_controller.h"

namespace bench {
namespace {

using namespace game;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// The processor time of the whole process, every thread of it, the graphics driver's included.
Clock::duration ProcessorTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto time = [](const timeval& value) {
        return std::chrono::seconds(value.tv_sec) + std::chrono::microseconds(value.tv_usec);
    };
    return std::chrono::duration_cast<Clock::duration>(time(usage.ru_utime) + time(usage.ru_stime));
}

/// When the process began, by the steady clock: the kernel counts from the machine's boot to the process's start in
/// ticks, and the boot's clock tells how long ago that was. None where the kernel does not tell.
std::optional<Clock::time_point> ProcessStarted() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) return std::nullopt;
    // After the name in brackets, the state is the third field and the start the twenty-second.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int number = 3; number < 22 && fields >> field;) ++number;
    unsigned long long ticks = 0;
    timespec sinceBoot{};
    if (!(fields >> ticks) || clock_gettime(CLOCK_BOOTTIME, &sinceBoot) != 0) return std::nullopt;
    const double age = static_cast<double>(sinceBoot.tv_sec) + static_cast<double>(sinceBoot.tv_nsec) / 1e9 -
                       static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return Clock::now() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(age));
}

/// Whether the frame's scene shows a cover that the player waits on: a curtain at its dark or a loading page, waiting
/// for what lies beneath it, or the menu's loading page while the scene that it leads to is made.
bool IsCovered() {
    bool isCovered = false;
    engine::ForEach<engine::Cover>([&isCovered](const engine::Cover& cover) {
        const engine::Renderer* covering = cover.Covering();
        isCovered = isCovered || (cover.IsWaiting() && covering && covering->AsComponent().IsActiveAndEnabled());
    });
    const Menu* menu = Menu::Instance();
    if (!menu || !menu->IsActiveAndEnabled()) return isCovered;
    const GameObject* page = menu->Screens.at(Menu::LOADING).object;
    return isCovered || (page && page->IsActive());
}

/// Makes every frame's simulation take this long at the least, as on a slower machine.
class SlowFrames : public engine::Component {
public:
    std::chrono::milliseconds length{0};

private:
    void OnUpdate() override { engine::RealClock::SleepUntil(engine::Time::FrameStarted() + length); }
};

/// What a player saw of a view, from the press that asked for it.
struct ViewSeen {
    std::string view;
    std::optional<double> toWholeMs;  ///< From the press to the view whole.
    double longestStillMs = 0;        ///< The longest that the window showed a picture the game had moved on from.
    double coveredMs = 0;             ///< That the window showed a cover that waits, or the menu's loading page.
    int incompleteFrames = 0;         ///< That showed neither the frame's picture whole nor the one before.
    double longestFrameMs = 0;        ///< Simulation, drawing and presenting.
    int framesOver33ms = 0;
};

/// Plays a game in a real window on the display, at the pace of the program's own loop, and reads back every frame that
/// the window shows, as a player sees it.
///
/// A frame is whole when the window shows what a screenshot of the frame's scene shows, which waits for every texture;
/// held when it shows the picture before although the scene's has moved on; incomplete when it is neither.
class WindowWatch {
public:
    static constexpr auto FRAME = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
    /// After the press, for the view to open and settle: as long on the game's own clock as on the wall's, as the
    /// program's loop steps the game by a sixtieth of a second a frame however long the frames take, and on a busy
    /// machine a curtain takes longer than this to close.
    static constexpr auto WATCHED = std::chrono::milliseconds(3500);
    /// Pixels are compared every other one of every other row, which a missing texture still changes a good share of.
    static constexpr int SAMPLING = 2;
    /// A picture that stands longer than two of the program's frames, inside one frame, stands still.
    static constexpr double LONG_FRAME_MS = 33;

    WindowWatch(playtest::Driver& driver, std::chrono::milliseconds slowedTo) : driver(driver), slowedTo(slowedTo) {
        driver.OnFrameStart.Subscribe([this] { BeginFrame(); });
        driver.OnFrame.Subscribe([this] { EndFrame(); });
    }

    /// Keeps every frame's simulation from the next on at least as long as it was asked to, in every scene.
    void SlowFramesDown() {
        if (slowedTo.count() == 0) return;
        engine::GameObject& slow = engine::GameObject::Create("SlowFrames");
        slow.KeepAcrossScenes();
        slow.AddComponent<SlowFrames>().length = slowedTo;
    }

    /// Steps until the view is open and has settled, watching the frames, and measures it from the press that the
    /// player's step made last, or from `from` when it made none.
    ViewSeen Watch(std::string view, const std::function<void()>& step, Clock::time_point from = {}) {
        frames.clear();
        lastPress.reset();
        lastPressInGame.reset();
        shown = atStart = Read();
        isWatching = true;
        step();
        const Clock::time_point press = lastPress.value_or(from == Clock::time_point{} ? Clock::now() : from);
        const float pressInGame = lastPressInGame.value_or(engine::Time::RealNow());
        const float watchedInGame = std::chrono::duration<float>(WATCHED).count();
        while (Clock::now() < press + WATCHED || engine::Time::RealNow() < pressInGame + watchedInGame) driver.Step();
        isWatching = false;
        return Judge(std::move(view), press);
    }

    /// The cores that the process keeps busy while the game goes on untouched for a few seconds.
    double CoresFor(std::chrono::seconds seconds) {
        const auto startedAt = Clock::now();
        const auto used = ProcessorTime();
        while (Clock::now() < startedAt + seconds) driver.Step();
        return std::chrono::duration<double>(ProcessorTime() - used) / (Clock::now() - startedAt);
    }

private:
    struct Frame {
        Clock::time_point started;
        Clock::time_point ended;  ///< Presented, before the window was read.
        bool isCovered = false;
        std::optional<engine::Bitmap> shown;  ///< None when the window showed the frame before unchanged.
        engine::DrawList scene;
    };

    static engine::Bitmap Read() { return playtest::ReadWindowPixels(engine::Screen::Get().SdlWindow(), SAMPLING); }

    static engine::Bitmap Sampled(const engine::Bitmap& whole) {
        engine::Bitmap sampled((whole.Width() + SAMPLING - 1) / SAMPLING, (whole.Height() + SAMPLING - 1) / SAMPLING);
        // Counted from the top row, as the window is read.
        for (int y = 0; y < sampled.Height(); ++y) {
            for (int x = 0; x < sampled.Width(); ++x) {
                sampled.At(x, sampled.Height() - 1 - y) = whole.At(x * SAMPLING, whole.Height() - 1 - y * SAMPLING);
            }
        }
        return sampled;
    }

    /// Apart by more than rounding and a texture's levels arriving, which move a few pixels by a few steps.
    static bool IsNear(const engine::Bitmap& a, const engine::Bitmap& b) {
        long large = 0;
        for (std::size_t i = 0; i < a.Data().size(); ++i) {
            const engine::Pixel p = a.Data()[i], q = b.Data()[i];
            large += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 2;
        }
        return large <= static_cast<long>(a.Data().size()) / 100;
    }

    /// The program's loop starts a frame a sixtieth of a second after the one before at the soonest.
    void BeginFrame() {
        if (frameStarted) std::this_thread::sleep_until(*frameStarted + FRAME);
        frameStarted = Clock::now();
    }

    void EndFrame() {
        if (!isWatching) return;
        if (engine::Input::AnyPressed() || engine::Input::Pressed(engine::PointerButton::Primary)) {
            lastPress = engine::Time::FrameStarted();
            lastPressInGame = engine::Time::RealNow();
        }
        // Before a new record is made, which is no part of the game's frame.
        const Clock::time_point ended = Clock::now();
        Frame& frame = frames.emplace_back();
        frame.started = *frameStarted;
        frame.ended = ended;
        frame.isCovered = IsCovered();
        DrawScene(frame.scene);
        engine::Bitmap now = Read();
        if (now.Data().size() != shown.Data().size() || !std::ranges::equal(now.Data(), shown.Data())) {
            shown = now;
            frame.shown = std::move(now);
        }
    }

    ViewSeen Judge(std::string view, Clock::time_point press) {
        ViewSeen seen{.view = std::move(view)};
        const auto from = std::ranges::find_if(frames, [press](const Frame& frame) { return frame.started >= press; });
        // The picture that the window showed before each frame, against the scene's picture of the frame.
        engine::Bitmap before = atStart;
        for (auto frame = frames.begin(); frame != from; ++frame) {
            if (frame->shown) before = *frame->shown;
        }
        const engine::Bitmap pressed = before;
        bool isStill = false;
        Clock::time_point stillSince;  ///< When the picture held began to stand still.
        Clock::time_point lastMoved = from == frames.begin() ? press : std::prev(from)->ended;
        const engine::DrawList* rasterized = nullptr;
        engine::Bitmap scene;
        const glm::ivec2 size = glm::ivec2(engine::Screen::WindowSize());
        for (auto frame = from; frame != frames.end(); ++frame) {
            const double length = Milliseconds(frame->ended - frame->started);
            seen.longestFrameMs = std::max(seen.longestFrameMs, length);
            seen.framesOver33ms += length > 33 ? 1 : 0;
            if (!rasterized || !(frame->scene == *rasterized)) {
                scene = Sampled(engine::Rasterize(frame->scene, size.x, size.y));
                rasterized = &frame->scene;
            }
            const engine::Bitmap& picture = frame->shown ? *frame->shown : before;
            const bool isWhole = IsNear(picture, scene);
            const bool isHeld = !isWhole && IsNear(picture, before);
            if (!isWhole && !isHeld) ++seen.incompleteFrames;
            if (frame->isCovered) {
                const Clock::time_point next =
                    std::next(frame) == frames.end() ? Clock::now() : std::next(frame)->ended;
                seen.coveredMs += Milliseconds(next - frame->ended);
            }
            // A picture frozen inside one long frame stands still as long as one that frames held: the window showed it
            // while the game ran on, and nothing moved, not even the pointer that the game draws, until the frame
            // ended.
            // The benchmark's own reading of the window after the frame before is no part of it: in the program's
            // loop this frame would have begun as soon as that one had ended, or a sixtieth of a second after it began.
            const Clock::duration reading =
                frame == frames.begin()
                    ? Clock::duration::zero()
                    : std::max(Clock::duration::zero(),
                               frame->started - std::max(std::prev(frame)->ended, std::prev(frame)->started + FRAME));
            const double frozenMs = Milliseconds(frame->ended - lastMoved - reading);
            // Late, but whole: the view's time to whole stands.
            if (!isHeld && !isStill && frozenMs > LONG_FRAME_MS)
                seen.longestStillMs = std::max(seen.longestStillMs, frozenMs);
            if (isHeld && !isStill) stillSince = lastMoved;
            // The view is whole from the first whole frame that shows something new after the longest still picture
            // and the last incomplete frame.
            if (!isHeld && isStill && Milliseconds(frame->ended - stillSince) > seen.longestStillMs) {
                seen.longestStillMs = Milliseconds(frame->ended - stillSince);
                seen.toWholeMs.reset();
            }
            isStill = isHeld;
            if (!isHeld) lastMoved = frame->ended;
            if (!isWhole && !isHeld) seen.toWholeMs.reset();
            if (isWhole && !seen.toWholeMs && !IsNear(picture, pressed))
                seen.toWholeMs = Milliseconds(frame->ended - press);
            before = picture;
        }
        if (isStill && Milliseconds(frames.back().ended - stillSince) > seen.longestStillMs) {
            seen.longestStillMs = Milliseconds(frames.back().ended - stillSince);
            seen.toWholeMs.reset();
        }
        frames.clear();
        return seen;
    }

    playtest::Driver& driver;
    std::chrono::milliseconds slowedTo;
    std::optional<Clock::time_point> frameStarted;
    std::optional<Clock::time_point> lastPress;  ///< The start of the frame that read the last press watched.
    std::optional<float> lastPressInGame;        ///< The game's real time in that frame.
    std::deque<Frame> frames;                    ///< Not moved as it grows, as each holds what the window showed.
    engine::Bitmap atStart;                      ///< What the window showed as the watch began.
    engine::Bitmap shown;                        ///< What the window showed last.
    bool isWatching = false;
};

/// A game started in a real window of the benchmark's size, whose frames are slowed to the benchmark's length if it
/// has one.
struct WindowedGame {
    explicit WindowedGame(benchmark::State& state)
        : engine(engine::EngineOptions{.title = "Bench",
                                       .dataFolder = folder.Path(),
                                       .seed = 1,
                                       .headless = false,
                                       .windowWidth = static_cast<int>(state.range(0)),
                                       .windowHeight = static_cast<int>(state.range(1))}),
          watch(driver, std::chrono::milliseconds(state.range(2))) {
        engine::Screen::SetWindowSize({state.range(0), state.range(1)});
        StoreLanguage("en");
        // The restaurant starts full screen, as it does the first time, unless a player has chosen a smaller window.
        const bool isFull = engine::Vec2(state.range(0), state.range(1)) == engine::Screen::SIZE;
        if (const engine::Status stored =
                JsonPlayerPrefs(engine::DataPath("Preferences.json")).SetInt(pref_keys::FULLSCREEN, isFull ? 1 : 0);
            !stored)
            throw engine::StartupError(stored.Error());
    }

    /// The first game of a process starts with the program, as a player's does; a later one when its window is made.
    static Clock::time_point Started() {
        static bool isFirst = true;
        const std::optional<Clock::time_point> process =
            std::exchange(isFirst, false) ? ProcessStarted() : std::nullopt;
        return process.value_or(Clock::now());
    }

    engine::TemporaryFolder folder;
    Clock::time_point started = Started();
    engine::Engine engine;
    playtest::Driver driver{engine};
    WindowWatch watch;
    std::vector<ViewSeen> views;
};

/// One line of the table that `scripts/bench` gathers: the window, the frames' length, the view, and what was seen.
void PrintRow(benchmark::State& state, const ViewSeen& seen) {
    if (engine::Screen::WindowSize() != engine::Vec2(state.range(0), state.range(1)))
        throw playtest::PlayError(Format("the window is {0}, not the benchmark's size", engine::Screen::WindowSize()));
    const auto ms = [](std::optional<double> value) { return value ? Format("{0:F0}", *value) : std::string("never"); };
    std::printf("| %4lldx%-4lld | %5s | %-24s | %8s | %8.0f | %10.0f | %10d | %8.0f | %7d |\n",
                static_cast<long long>(state.range(0)), static_cast<long long>(state.range(1)),
                state.range(2) ? Format("{0} ms", state.range(2)).c_str() : "as is", seen.view.c_str(),
                ms(seen.toWholeMs).c_str(), seen.longestStillMs, seen.coveredMs, seen.incompleteFrames,
                seen.longestFrameMs, seen.framesOver33ms);
    std::fflush(stdout);
    const std::string name = seen.view;
    state.counters[name + ": to whole ms"] = seen.toWholeMs.value_or(-1);
    state.counters[name + ": longest still ms"] = seen.longestStillMs;
    state.counters[name + ": covered ms"] = seen.coveredMs;
    state.counters[name + ": frames incomplete"] = seen.incompleteFrames;
}

void PrintCores(benchmark::State& state, const char* where, double cores) {
    std::printf(
        "| %4lldx%-4lld | %5s | cores %-18s | %8.2f |          |            |            |          |         |\n",
        static_cast<long long>(state.range(0)), static_cast<long long>(state.range(1)),
        state.range(2) ? Format("{0} ms", state.range(2)).c_str() : "as is", where, cores);
    std::fflush(stdout);
    state.counters[Format("cores {0}", where)] = cores;
}

/// The restaurant from the start: its menu, the way into the game, the first kitchen, the first recipe book, a pause,
/// and the evening map.
void PlayRestaurant(benchmark::State& state, WindowedGame& game) {
    playtest::Driver& play = game.driver;
    PrintRow(state, game.watch.Watch(
                        "start to the menu",
                        [&] {
                            StartRestaurant({.tutorialEnabled = false});
                            while (Scenes::ActiveName() != "MainMenu") play.Step();
                        },
                        game.started));
    PrintCores(state, "at the menu", game.watch.CoresFor(std::chrono::seconds(4)));
    PrintRow(state, game.watch.Watch("the way into the game", [&] { playtest::StartNewGame(play); }));
    PrintRow(state, game.watch.Watch("the first kitchen", [&] { playtest::GoTo(play, SushiAreaType::Kitchen); }));
    PrintRow(state, game.watch.Watch("the first recipe book", [&] { play.Click(*FindFirst<RecipeBookButton>()); }));
    if (!RecipeBookUI::Instance()->IsOpen()) throw playtest::PlayError("the recipe book did not open");
    playtest::CloseOverlay(play);
    play.Wait(1);
    play.Tap(engine::Key::Escape);
    play.Wait(1);
    if (!PauseManager::IsGamePaused()) throw playtest::PlayError("the game did not pause");
    PrintCores(state, "paused", game.watch.CoresFor(std::chrono::seconds(4)));
    playtest::CloseOverlay(play);
    play.Wait(1);
    if (PauseManager::IsGamePaused()) throw playtest::PlayError("the game did not go on");
    // The day ends where a player ends it, at the counter.
    playtest::GoTo(play, SushiAreaType::Order);
    DayManager::Instance()->ForceEndDay();
    play.WaitFor("OK");
    // Straight on from the day's summary, as a player who knows the way goes, before the map is read ahead at leisure.
    playtest::ConfirmSummary(play);
    // The map does not open while a curtain moves.
    playtest::WaitForCurtain(play);
    play.Wait(0.7f);
    // Whether the press was refused or the map closed again after it had opened, and from where.
    SushiBarMapPanel* map = SushiBarMapPanel::Instance();
    if (!map) throw playtest::PlayError("the restaurant has no evening map");
    const auto opened = std::make_shared<int>(0);
    const auto closedIn = std::make_shared<std::optional<SushiAreaType>>();
    map->OnMapOpened.Subscribe([opened] { ++*opened; });
    map->OnMapClosed.Subscribe([closedIn] { *closedIn = CurrentSushiArea(); });
    // And what the game logged meanwhile.
    const engine::LogCapture story;
    PrintRow(state, game.watch.Watch("the evening map", [&] { play.Click(*FindFirst<OpenMapButton>()); }));
    if (IsCityMapOpen()) return;
    const auto told = [&story](std::string what) {
        for (const engine::LogCapture::Line& line : story.Lines()) what += "\n    " + line.text;
        return what;
    };
    if (*opened == 0) throw playtest::PlayError(told("the evening map did not open"));
    if (!closedIn->has_value()) throw playtest::PlayError(told("the evening map opened, and another took its place"));
    throw playtest::PlayError(told(Format("the evening map opened and closed again, in {0}", **closedIn)));
}

/// The lesson that lights the bell, after the first text's OK: every new player meets it, and may pause over it.
constexpr int BELL_LESSON = 90051;

/// The restaurant from the start with its lessons, paused over the one that lights the bell.
void PlayLessonPause(benchmark::State& state, WindowedGame& game) {
    playtest::Driver& play = game.driver;
    StartRestaurant({});
    while (Scenes::ActiveName() != "MainMenu") play.Step();
    playtest::StartNewGame(play);
    const TutorialManager& tutorial = *TutorialManager::Instance();
    const auto isAtTheBell = [&tutorial] {
        return tutorial.IsActive() && tutorial.ActiveStep()->stepID == BELL_LESSON && tutorial.IsWaitingForAction();
    };
    constexpr int MOST_MOVES = 200;
    for (int move = 0; move < MOST_MOVES && !isAtTheBell(); ++move) {
        if (!playtest::FollowTutorial(play)) play.Wait(0.5f);
    }
    if (!isAtTheBell()) throw playtest::PlayError("the lessons did not come to the bell");
    const auto isBellLit = [&tutorial] {
        return Contains(tutorial.GlowingTargets(), GameObject::Find("Counter/Bell"));
    };
    if (!isBellLit()) throw playtest::PlayError("the bell's lesson does not light the bell");
    play.Tap(engine::Key::Escape);
    play.Wait(1);
    if (!PauseManager::IsGamePaused()) throw playtest::PlayError("the game did not pause");
    PrintCores(state, "paused, bell lit", game.watch.CoresFor(std::chrono::seconds(4)));
    if (!isBellLit()) throw playtest::PlayError("the bell went out in the pause");
}

/// Vending City from the start, and its first street.
void PlayVending(benchmark::State& state, WindowedGame& game) {
    vending::StartVending({});
    playtest::vending::WaitForCity(game.driver);
    game.driver.Wait(1);
    PrintCores(state, "in the city", game.watch.CoresFor(std::chrono::seconds(4)));
    PrintRow(state, game.watch.Watch("the first vending street",
                                     [&] { playtest::vending::Travel(game.driver, AreaType::SalarymanCentral); }));
}

void InRealWindow(benchmark::State& state, void (*play)(benchmark::State&, WindowedGame&)) {
    for (auto _ : state) {
        WindowedGame game(state);
        try {
            game.watch.SlowFramesDown();
            play(state, game);
        } catch (const std::exception& error) {
            return state.SkipWithError(error.what());
        }
    }
}

/// Full screen and in a small window, with frames as the machine makes them and slowed to 25 ms. Each is to run in a
/// process of its own, as a player's game starts.
void RealWindows(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgsProduct({{1920}, {1080}, {0, 25}})
        ->Args({1088, 612, 0})
        ->Args({1088, 612, 25})
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
}

void RestaurantWindow(benchmark::State& state) {
    InRealWindow(state, PlayRestaurant);
}
BENCHMARK(RestaurantWindow)->Apply(RealWindows);

void RestaurantLessonWindow(benchmark::State& state) {
    InRealWindow(state, PlayLessonPause);
}
BENCHMARK(RestaurantLessonWindow)->Args({1920, 1080, 0})->Args({1088, 612, 0})->Iterations(1)->Unit(benchmark::kSecond);

void VendingWindow(benchmark::State& state) {
    InRealWindow(state, PlayVending);
}
BENCHMARK(VendingWindow)->Apply(RealWindows);

}  // namespace
}  // namespace bench
