// Cost of one generation of load combinations as the load-combination data
// runs it: the generator told the load cases and actions, the checks enabled,
// the combinations calculated and every kind and rule read back.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchMain.h"
#include "vemdal/vemdal.h"

namespace {

// "EC" with a permanent action and eight variable actions of different
// categories (A, B, C, E, snow, wind, temperature, cranes), one load case each.
constexpr int kVariableCategories[8] = {0, 1, 2, 4, 8, 11, 12, 13};

int Generate(int session) {
    VEMDAL_ClearLFEW(session);
    VEMDAL_SetNoGammaPsi(session, 0);
    VEMDAL_GetNumOfLastGruppen(session);
    for (int lf = 1; lf <= 9; ++lf) VEMDAL_SetLastfall(session, lf, lf);
    VEMDAL_SetLastGruppe(session, VEMDAL_GetLastGruppe(session, 0));
    VEMDAL_GetNumOfLastKat(session);
    VEMDAL_DefEinw(session, 1, 0, 0, 1);
    for (int a = 0; a < 8; ++a) {
        VEMDAL_SetLastGruppe(session, VEMDAL_GetLastGruppe(session, 1));
        VEMDAL_GetNumOfLastKat(session);
        VEMDAL_DefEinw(session, a + 2, 1, kVariableCategories[a], 1);
    }
    VEMDAL_SetVariable(session, "psi2_kran", 0.77);
    VEMDAL_SetVariable(session, "GInfFactor", 1.0);
    for (int slot = 0; slot < 15; ++slot) VEMDAL_EnableNachweis(session, slot, 1);
    VEMDAL_Calc(session);
    const int n = VEMDAL_GetNumOfKombi(session);
    std::size_t length = 0;
    for (int i = 0; i < n; ++i) {
        length += VEMDAL_GetKombiTypStr(session, i).size();
        length += VEMDAL_GetKombiStr(session, i).size();
        length += VEMDAL_GetKombiStr(session, i).size();
    }
    benchmark::DoNotOptimize(length);
    return n;
}

void BM_GenerateEcEightVariableActionsEverySlot(benchmark::State& state) {
    const int session = VEMDAL_StartSession();
    VEMDAL_SetNorm(session, "EC");
    int combinations = 0;
    for (auto _ : state) combinations = Generate(session);
    VEMDAL_CloseSession(session);
    state.counters["combinations"] = combinations;
    if (combinations < 1000) state.SkipWithError("too few combinations");
}
BENCHMARK(BM_GenerateEcEightVariableActionsEverySlot)->Unit(benchmark::kMillisecond);

}  // namespace

KOSTRA_BENCHMARK_MAIN()
