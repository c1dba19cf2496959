// Cost of the command "SilentCalc" on the stairs examples, report included:
// the stairs module reads and checks the position, binds the calculation
// library by name, which calculates flights and landings (strip statics,
// plate series, design, shear, cracks, fire) and writes "result" and the
// RTF report; then the module reads the results back. Each run starts from
// a fresh copy of the example, so the frame never skips it as unchanged.
// A second benchmark times the library's routine alone on the same document.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchMain.h"
#include "BenchSettings.h"
#include "frame/CProgInfo.h"
#include "qvdom/qvdom.h"
#include "stovcalc/StovCalc.h"

namespace {

namespace fs = std::filesystem;

const char* const kExamples[] = {"treppenhaus", "podest"};

struct Copy {
    fs::path folder;
    std::string position, report;
    explicit Copy(const std::string& name) {
        folder = fs::temp_directory_path() / "kostra-bench-stov";
        fs::create_directories(folder);
        position = (folder / (name + ".qvx")).string();
        report = (folder / (name + ".rtf")).string();
        fs::copy_file(std::string(KOSTRA_SOURCE_DIR) + "/examples/stov/" + name + ".qvx", position,
                      fs::copy_options::overwrite_existing);
    }
    ~Copy() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

void BM_SilentCalcStairs(benchmark::State& state) {
    const Copy copy(kExamples[state.range(0)]);
    state.SetLabel(kExamples[state.range(0)]);
    CProgInfo module;
    module.DLLName = KOSTRA_BIN_DIR "/DlgStov.so";
    module.ProcName = "interfaceFunc";
    for (auto _ : state) {
        state.PauseTiming();
        const QVDOMHANDLE doc = QVDOM_OpenDoc(copy.position);
        fs::remove(copy.report);
        state.ResumeTiming();
        const std::int64_t done = module.SilentCalc(doc);
        state.PauseTiming();
        if (done != 1 || !fs::exists(copy.report)) state.SkipWithError("not calculated");
        QVDOM_CloseDoc(doc);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SilentCalcStairs)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Apply(bench_main::Repeated<10>);

void BM_CalcFuncStairs(benchmark::State& state) {
    const Copy copy(kExamples[state.range(0)]);
    state.SetLabel(kExamples[state.range(0)]);
    const QVDOMHANDLE doc = QVDOM_OpenDoc(copy.position);
    for (auto _ : state) {
        if (stovcalc::CalcPosition(doc, 1) != 1) state.SkipWithError("not calculated");
    }
    QVDOM_CloseDoc(doc);
}
BENCHMARK(BM_CalcFuncStairs)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Apply(bench_main::Repeated<10>);

}  // namespace

KOSTRA_BENCHMARK_MAIN()
