// Cost of the command "SilentCalc" on the T-beam example of the
// cross-section module, report included: reading the position, the kernel
// input, six checks in two collectives, the maximum required reinforcement,
// the RTF report with its pictures (the section and the stress and strain
// diagrams of each check, drawn as metafiles) and writing the results back.
// Each run starts from a fresh copy of the example, so the frame never skips
// it as unchanged.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchMain.h"
#include "BenchSettings.h"
#include "frame/CProgInfo.h"
#include "qvdom/qvdom.h"

namespace {

namespace fs = std::filesystem;

void BM_SilentCalcTBeam(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "kostra-bench-rova";
    fs::create_directories(folder);
    const std::string position = (folder / "plattenbalken.qvx").string();
    const std::string report = (folder / "plattenbalken.rtf").string();
    fs::copy_file(KOSTRA_SOURCE_DIR "/examples/rova/plattenbalken.qvx", position, fs::copy_options::overwrite_existing);
    CProgInfo module;
    module.DLLName = KOSTRA_BIN_DIR "/DlgRova.so";
    module.ProcName = "interfaceFunc";
    for (auto _ : state) {
        state.PauseTiming();
        const QVDOMHANDLE doc = QVDOM_OpenDoc(position);
        fs::remove(report);
        state.ResumeTiming();
        const std::int64_t done = module.SilentCalc(doc);
        state.PauseTiming();
        if (done != 1 || !fs::exists(report)) state.SkipWithError("not calculated");
        QVDOM_CloseDoc(doc);
        state.ResumeTiming();
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_SilentCalcTBeam)->Unit(benchmark::kMillisecond)->Apply(bench_main::Repeated<10>);

}  // namespace

KOSTRA_BENCHMARK_MAIN()
