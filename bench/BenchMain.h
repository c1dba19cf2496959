#pragma once
// What every benchmark program shares: how often a benchmark runs, and a
// main that fails (exit status 1) when a benchmark stops with an error.
//
// Measured, each benchmark runs as its registration says. CI runs every
// program once under ctest (KOSTRA_BENCH_ONCE=1, --benchmark_min_time=0):
// each benchmark one iteration, without repetitions, so that a program that
// no longer builds, stops with an error or crashes fails the run. What a
// benchmark measures there (a build with the sanitizers) means nothing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>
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

// A report in the format asked for (--benchmark_format: json, otherwise the
// console's), counting the runs that stopped with an error.
template <class Base>
class Counting : public Base {
public:
    using Base::Base;
    void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& runs) override {
        for (const benchmark::BenchmarkReporter::Run& run : runs)
            if (run.error_occurred) ++failures;
        Base::ReportRuns(runs);
    }
    int failures = 0;
};

template <class Reporter>
int Run(Reporter& reporter) {
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failures == 0 && ran > 0 ? 0 : 1;
}

inline int Main(int argc, char** argv) {
    std::string format = "console";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.rfind("--benchmark_format=", 0) == 0) format = arg.substr(19);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (format == "json") {
        Counting<benchmark::JSONReporter> reporter;
        return Run(reporter);
    }
    Counting<benchmark::ConsoleReporter> reporter(::isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                                         : benchmark::ConsoleReporter::OO_None);
    return Run(reporter);
}

}  // namespace bench_main

#define KOSTRA_BENCHMARK_MAIN() \
    int main(int argc, char** argv) { return bench_main::Main(argc, argv); }
