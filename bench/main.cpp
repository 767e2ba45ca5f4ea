#include <cstdio>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

/// Runs the benchmarks, then tells the most memory that the process has held at once, all of them included.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("Peak memory of the whole process: %.0f MB\n", static_cast<double>(usage.ru_maxrss) / 1024);
    return 0;
}
