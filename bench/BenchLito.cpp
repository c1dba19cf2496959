// Cost of the command "SilentCalc" on the two watertight-concrete examples,
// report included: the module reads the position, checks it, runs its
// calculation routine (restraint and crack-width checks of the base slab,
// and of the wall on its base slab), writes the results and the RTF report
// beside the position and saves. Each run starts from a fresh copy of the
// example, so the frame never skips it as unchanged.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchMain.h"
#include "BenchSettings.h"
#include "frame/CProgInfo.h"
#include "qvdom/qvdom.h"

namespace {

namespace fs = std::filesystem;

const char* const kExamples[] = {"bodenplatte", "wand"};

void BM_SilentCalcLito(benchmark::State& state) {
    const std::string name = kExamples[state.range(0)];
    const fs::path folder = fs::temp_directory_path() / ("kostra-bench-lito-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string position = (folder / (name + ".qvx")).string();
    const std::string report = (folder / (name + ".rtf")).string();
    const std::string source = std::string(KOSTRA_SOURCE_DIR) + "/examples/lito/" + name + ".qvx";
    CProgInfo module;
    module.DLLName = KOSTRA_BIN_DIR "/DlgLito.so";
    module.ProcName = "interfaceFunc";
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(source, position, fs::copy_options::overwrite_existing);
        const QVDOMHANDLE doc = QVDOM_OpenDoc(position);
        fs::remove(report);
        state.ResumeTiming();
        const std::int64_t done = module.SilentCalc(doc);
        state.PauseTiming();
        if (done != 1 || !fs::exists(report)) state.SkipWithError("not calculated");
        QVDOM_CloseDoc(doc);
        state.ResumeTiming();
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_SilentCalcLito)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Apply(bench_main::Repeated<10>);

}  // namespace

KOSTRA_BENCHMARK_MAIN()
