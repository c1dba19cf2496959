// "SilentCalc" of the punching-shear example under EC2 with the German annex
// (examples/pexa/innenstuetze.qvx) grown to 20 load cases, report included:
// the module is driven through its interfaceFunc as the host drives it, and
// the frame binds "calcFunc" of DlgPexa.dll by its program record. Every
// round calculates anew: its input fingerprint is dropped first (what
// "kostra calc --force" does), else the position is up to date after the
// first round and nothing runs. And one perimeter as the checks measure it.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchMain.h"
#include "BenchSettings.h"
#include "frame/CProgInfo.h"
#include "pexacalc/PexaCalc.h"
#include "pexacalc/PexaNachweisHilfen.h"
#include "qvdom/qvdom.h"

namespace {

namespace fs = std::filesystem;

// A private folder for the position, its report and the settings.
struct Folder {
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "kostra-bench-pexa-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~Folder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
    std::string path;
};

void BM_PexaSilentCalc20(benchmark::State& state) {
    Folder folder;
    if (folder.path.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string position = folder.path + "/innenstuetze.qvx";
    fs::copy_file(std::string(KOSTRA_SOURCE_DIR) + "/examples/pexa/innenstuetze.qvx", position);
    QVDOMHANDLE doc = QVDOM_OpenDoc(position);
    const QVDOMHANDLE system = QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "system");
    QVDOM_DeleteAllElements(system, "Belastung");
    QVDOM_SetInt(system, "AnzLf", 20);
    for (int i = 0; i < 20; ++i) {
        const QVDOMHANDLE lf = QVDOM_AddChildElement(system, "Belastung");
        QVDOM_SetString(lf, "Lasttext", "LK " + std::to_string(i + 1));
        QVDOM_SetDouble(lf, "mx", -90.0 - i);
        QVDOM_SetDouble(lf, "my", -85.0 - i);
        QVDOM_SetDouble(lf, "mxy", 4.0);
        QVDOM_SetDouble(lf, "Ved", 520.0 + 9.0 * i);
        // The rest of a load case as the example's load cases hold it: the
        // module refuses a load case without them.
        for (const char* field : {"fakt", "faktdyn", "Neubem", "Pressung"}) QVDOM_SetInt(lf, field, 0);
    }
    CProgInfo module;
    module.DLLName = std::string(KOSTRA_BIN_DIR) + "/DlgPexa.so";
    module.ProcName = "interfaceFunc";
    for (auto _ : state) {
        // The calculation writes the "info" element; the first round may find none.
        if (const QVDOMHANDLE info = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "info"))
            QVDOM_DeleteAttr(info, "input_fingerprint");
        if (module.SilentCalc(doc) != 1) {
            state.SkipWithError("the position was not calculated");
            break;
        }
    }
    if (!fs::exists(folder.path + "/innenstuetze.rtf")) state.SkipWithError("no report");
    QVDOM_CloseDoc(doc);
}
BENCHMARK(BM_PexaSilentCalc20)->Unit(benchmark::kMillisecond);

// One perimeter as a check measures it: a SIA 262 edge column with an
// opening, at the critical distance with areas. Argument 0: what the
// geometry reads of the record is taken for each perimeter (MissRundschnitt);
// 1: taken once, as the SIA 262 check does (Rundschnittmesser).
void BM_PexaRundschnitt(benchmark::State& state) {
    PexaCalcRecord r;
    r.ein.Norm = kPexaSia262;
    r.ein.Fall = kFallRechteckRandB, r.ein.Lage = 1;
    r.ein.Plattendicke = 26.0, r.ein.cx = 4.0, r.ein.cy = 5.0, r.ein.Breite = 40.0, r.ein.Dicke = 35.0, r.ein.Rd = 5.0;
    r.erg.fcdGrenz = 20.0;
    r.ein.AnzAus = 1;
    r.ein.Typaus[0] = 0, r.ein.Baus[0] = 20.0, r.ein.Daus[0] = 15.0, r.ein.Xaus[0] = -60.0, r.ein.Yaus[0] = 10.0;
    RechneDma(r);
    const double V = 420.0;
    if (state.range(0) == 0) {
        for (auto _ : state) benchmark::DoNotOptimize(pexa_detail::MissRundschnitt(r.ein, r.erg, V, 0.5, true));
    } else {
        const pexa_detail::Rundschnittmesser messer(r.ein, r.erg);
        for (auto _ : state) benchmark::DoNotOptimize(messer.Miss(V, 0.5, true));
    }
}
BENCHMARK(BM_PexaRundschnitt)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond)->Apply(bench_main::Repeated<5>);

}  // namespace

KOSTRA_BENCHMARK_MAIN()
