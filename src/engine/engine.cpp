#include "engine/engine.h"

#include <chrono>
#include <csignal>

#include <malloc.h>

#include "engine/application.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/screenshot.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input_state.h"
#include "engine/input/sdl/sdl_input.h"
#include "engine/physics/physics.h"
#include "engine/physics/world_pointer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/file_writer.h"
#include "engine/storage/files.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/time.h"
#include "engine/time/tween_scheduler.h"
#include "engine/ui/event_system.h"

namespace engine {
namespace {

volatile std::sig_atomic_t wasToldToEnd = 0;

/// Left alone, the C library learns to put even whole bitmaps on its heap, where the holes they leave are never
/// returned.
void KeepLargeBlocksOffTheHeap() {
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);  // Or a frame's scratch lists go back to the system every frame.
}

void ListenForEndSignals() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { wasToldToEnd = 1; });
}

}  // namespace

/// In order of dependence: each may use those above it for as long as it lives.
struct Engine::Modules {
    explicit Modules(const EngineOptions& options) : time(options.date), screen(options), audio(options.headless) {
        if (!options.headless) devices.emplace(screen.SdlWindow());
    }

    Application application;
    FileWriter files;
    Time time;
    Screen screen;
    InputState input;
    std::optional<SdlInput> devices;
    Audio audio;
    Physics physics;
    WorldPointer worldPointer;
    EventSystem interface;

    World world;
    Scenes scenes;
    RoutineScheduler routines;
    TweenScheduler tweens;
};

Engine::Engine(const EngineOptions& options) : modules(std::make_unique<Modules>(options)) {
    KeepLargeBlocksOffTheHeap();
    Random::Seed(options.seed);
    if (!options.dataFolder.empty()) SetDataFolder(options.dataFolder);
    switch (ClaimDataFolder()) {
        case FolderClaim::InUse:
            Log::Warning("[Storage] Another running program uses {0}, so nothing is written there", DataFolder());
            return;
        case FolderClaim::Unlockable:
            Log::Warning("[Storage] {0} cannot be locked, so another copy of the game could write there", DataFolder());
            break;
        case FolderClaim::Unusable: Log::Warning("[Storage] {0} cannot be made", DataFolder()); break;
        case FolderClaim::Held: break;
    }
    if (const int removed = RemoveStaleTemporaryFiles(DataFolder()))
        Log::Info("[Storage] Removed {0} temporary files of interrupted saves", removed);
}

Engine::~Engine() {
    // A start that failed half-way must not be saved over the player's files.
    if (std::uncaught_exceptions() == 0) modules->world.RunQuitHooks();
    modules->world.DismantleEverything();
    modules->routines.Sweep();
    modules->world.FreeDismantled();
    if (std::uncaught_exceptions() == 0) modules->application.RunEndOfFrameTasks();
    // Whole, before the program ends, and told to the game while it still holds what it saved.
    if (std::uncaught_exceptions() == 0) FileWriter::FinishAll();
    detail::ResetPerRunValues();
    modules.reset();
    // What the engine drew lives on in the art, which outlasts it, and what it freed stays with the C library.
    ForgetScreenshotTextures();
    ForgetArtPixels();
    malloc_trim(0);
    ReleaseDataFolder();
}

void Engine::Step(float realSeconds) {
    Modules& m = *modules;
    m.time.BeginFrame(realSeconds);
    m.files.HandOver();
    if (m.devices) m.devices->Pump();
    m.input.BeginFrame(Time::RealDelta());
    m.input.RunActions();
    m.interface.DispatchInput();
    m.worldPointer.Step(EventSystem::IsPointerOverUI());

    m.world.RunStarts();
    m.physics.Step(Time::Delta());

    m.world.RunUpdates();
    m.routines.Step();
    m.tweens.Step();
    m.world.RunLateUpdates();
    m.interface.Settle();

    m.audio.Step(realSeconds);
    m.screen.Present();
    m.routines.StepEndOfFrame();
    EndFrame();
}

void Engine::EndFrame() {
    modules->world.RunDestruction();
    modules->scenes.RunPendingChange();
    modules->routines.Sweep();
    modules->world.FreeDismantled();
    modules->application.RunEndOfFrameTasks();
}

void Engine::Run() {
    using Seconds = std::chrono::duration<float>;

    ListenForEndSignals();
    for (auto previous = RealClock::now(); !Application::IsQuitting() && !wasToldToEnd;) {
        const auto now = RealClock::now();
        Step(Seconds(now - std::exchange(previous, now)).count());
        if (const int rate = Application::TargetFrameRate(); rate > 0) {
            RealClock::SleepUntil(now + std::chrono::nanoseconds(std::chrono::seconds(1)) / rate);
        }
    }
}

}  // namespace engine
