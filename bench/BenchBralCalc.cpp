// Cost of the silent calculation of the corbel example with its report, as
// the frame runs it: the library the program record names bound by name for
// the one call ("BralCalc.dll", "calcFunc"), the position read, the corbel
// designed, "result" written and the RTF report written beside the position.
// Each run starts from the example as it is stored.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchMain.h"
#include "BenchSettings.h"
#include "frame/CCalcDLL.h"
#include "qvdom/qvdom.h"

namespace {

namespace fs = std::filesystem;

void BM_CalculateCorbelWithReport(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "kostra-bench-bral";
    fs::create_directories(folder);
    const std::string position = (folder / "konsole.qvx").string();
    const std::string report = (folder / "konsole.rtf").string();
    fs::copy_file(KOSTRA_SOURCE_DIR "/examples/bral/konsole.qvx", position, fs::copy_options::overwrite_existing);
    for (auto _ : state) {
        state.PauseTiming();
        const QVDOMHANDLE doc = QVDOM_OpenDoc(position);
        fs::remove(report);
        state.ResumeTiming();
        {
            CCalcDLL routine("BralCalc.dll", "calcFunc");
            routine.Call(doc, 1);
        }
        state.PauseTiming();
        const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
        if (!result || QVDOM_GetInt(result, "abbruch") != 0 || !fs::exists(report)) state.SkipWithError("not calculated");
        QVDOM_CloseDoc(doc);
        state.ResumeTiming();
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_CalculateCorbelWithReport)->Unit(benchmark::kMillisecond)->Apply(bench_main::Repeated<10>);

}  // namespace

KOSTRA_BENCHMARK_MAIN()
