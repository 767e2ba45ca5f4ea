#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include "engine/graphics/opengl/texture_cache.h"
#include "engine/graphics/texture.h"
#include "frame_cost.h"

namespace {

constexpr double MEGABYTE = 1 << 20;

/// What the process holds now and has held at the most since the peak was last restarted, by the kernel's account.
struct ProcessMemory {
    double heldMb = 0;
    double peakMb = 0;
};

ProcessMemory ReadProcessMemory() {
    ProcessMemory memory;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        const auto kilobytes = [&line] { return std::stod(line.substr(line.find(':') + 1)) / 1024; };
        if (line.starts_with("VmRSS:")) memory.heldMb = kilobytes();
        if (line.starts_with("VmHWM:")) memory.peakMb = kilobytes();
    }
    return memory;
}

/// Lets the next reading's peak be that of what runs from now on.
void RestartPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// Adds to each benchmark's line what the process held at its most while it ran and what it still holds once it is
/// over: the heap's share, the textures in being with the pixels they hold in main memory, and the graphics card's
/// copies. A run shows where its peak is reached and what one benchmark leaves to the next.
class MemoryReporter : public benchmark::ConsoleReporter {
public:
    MemoryReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        const ProcessMemory memory = ReadProcessMemory();
        wholePeakMb = std::max(wholePeakMb, memory.peakMb);
        const auto heap = mallinfo2();
        const engine::Texture::Census census = engine::Texture::TakeCensus();
        std::vector<Run> counted = runs;
        for (Run& run : counted) {
            run.counters["process_peak_mb"] = memory.peakMb;
            run.counters["process_after_mb"] = memory.heldMb;
            run.counters["heap_after_mb"] = static_cast<double>(heap.uordblks + heap.hblkhd) / MEGABYTE;
            // Free in the C library's heap, whether or not its pages have been given back.
            run.counters["heap_free_mb"] = static_cast<double>(heap.fordblks) / MEGABYTE;
            run.counters["textures_living_after"] = static_cast<double>(census.made - census.destroyed);
            run.counters["texture_pixels_mb_after"] = static_cast<double>(census.pixelBytes) / MEGABYTE;
            run.counters["copies_living_after"] = static_cast<double>(engine::opengl::TextureCache::AllCopies());
        }
        ConsoleReporter::ReportRuns(counted);
        RestartPeak();
    }

    /// The most that the whole process has held at once, every benchmark included.
    double WholePeakMb() const { return std::max(wholePeakMb, ReadProcessMemory().peakMb); }

private:
    double wholePeakMb = 0;
};

}  // namespace

/// Runs the benchmarks, then tells the most memory that the process has held at once, all of them included.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    MemoryReporter reporter;
    const double startMb = ReadProcessMemory().peakMb;
    RestartPeak();
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::fputs(bench::DescribeDrawnFrames().c_str(), stdout);
    std::printf("Peak memory of the whole process: %.0f MB\n", std::max(startMb, reporter.WholePeakMb()));
    return 0;
}
