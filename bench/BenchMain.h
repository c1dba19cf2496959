#pragma once
// What every benchmark program shares: how often a benchmark runs, and a
// main that fails when a benchmark does.
//
// Measured, each benchmark runs as its registration says. CI runs every
// program once under ctest (KOSTRA_BENCH_ONCE=1, --benchmark_min_time=0):
// each benchmark one iteration, without repetitions, so that a program that
// no longer builds, stops with an error or crashes fails the run. What a
// benchmark measures there (a build with the sanitizers) means nothing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace bench_main {

inline bool Once() {
    const char* once = std::getenv("KOSTRA_BENCH_ONCE");
    return once && *once && *once != '0';
}

// N repetitions, reported as their mean, median and spread.
template <int N>
void Repeated(benchmark::internal::Benchmark* b) {
    if (Once())
        b->Iterations(1);
    else
        b->Repetitions(N)->ReportAggregatesOnly(true);
}

// N iterations.
template <int N>
void Iterated(benchmark::internal::Benchmark* b) {
    b->Iterations(Once() ? 1 : N);
}

// The console's report, counting the runs that stopped with an error.
class Reporter : public benchmark::ConsoleReporter {
public:
    Reporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.error_occurred) ++failures;
        ConsoleReporter::ReportRuns(runs);
    }
    int failures = 0;
};

inline int Main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Reporter reporter;
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failures == 0 && ran > 0 ? 0 : 1;
}

}  // namespace bench_main

#define KOSTRA_BENCHMARK_MAIN() \
    int main(int argc, char** argv) { return bench_main::Main(argc, argv); }
