// Cost of CLKData::Generate as the actions dialog runs it: "EC" with a
// permanent action and eight variable actions of different categories (A, B,
// C, E, snow, wind, temperature, cranes), one load case each, every check
// switched on; kinds and rules read back into the results.
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "exchange/CLKData.h"

namespace {

constexpr int kVariableCategories[8] = {0, 1, 2, 4, 8, 11, 12, 13};

void BM_CLKDataGenerateEcEightVariableActionsEverySlot(benchmark::State& state) {
    CLKData lk;
    lk.SetNorm(CLKData::kEc);
    lk.modus = CLKData::kModusVoll;
    lk.nachweisAktiv.fill(true);
    CLKData::LK_EinwType permanent;
    permanent.einw = 1;
    lk.einwirkungen.push_back(permanent);
    lk.lastfaelle.push_back({1, 1});
    for (int a = 0; a < 8; ++a) {
        CLKData::LK_EinwType variable;
        variable.einw = a + 2;
        variable.indexGruppe = 1;
        variable.indexGruppeHHHH = 1;
        variable.indexKategorie = kVariableCategories[a];
        lk.einwirkungen.push_back(variable);
        lk.lastfaelle.push_back({a + 2, a + 2});
    }
    for (auto _ : state) benchmark::DoNotOptimize(lk.Generate());
    state.counters["combinations"] = static_cast<double>(lk.results.size());
    if (lk.results.size() < 1000) state.SkipWithError("too few combinations");
}
BENCHMARK(BM_CLKDataGenerateEcEightVariableActionsEverySlot)->Unit(benchmark::kMillisecond);

}  // namespace

KOSTRA_BENCHMARK_MAIN()
