// Cost of GetVariables, which every UpdateVariables runs: pages and grids
// call it often. A table of 300 chained formulas, each row using the one
// above it, so that every evaluation walks the chain of parsers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "exchange/CVarDef.h"

namespace {

constexpr int kRows = 300;

void FillChain(CVarDef& table) {
    table.SetCount(kRows);
    for (int i = 0; i < kRows; ++i) {
        table.SetEntryType(i, CVarDef::kVariable);
        auto& v = static_cast<CVarDef::CVarDefVariable&>(*table.GetEntry(i));
        v.varName = "v" + std::to_string(i);
        v.desc = "Wert " + std::to_string(i);
        v.unit = "kN";
        if (i == 0)
            v.val = 1.0;
        else
            v.val = CDouble(("v" + std::to_string(i - 1) + "*1.01 + 0,5").c_str());
    }
}

void BM_GetVariablesChainedFormulas(benchmark::State& state) {
    CVarDef table;
    FillChain(table);
    std::vector<std::string> names, descriptions, units;
    std::vector<double> values;
    for (auto _ : state) {
        table.GetVariables(names, descriptions, units, values, FALSE);
        benchmark::DoNotOptimize(values.data());
    }
    // v_i = 1.01 v_(i-1) + 0.5 with v_0 = 1: v_n = 1.01^n + 50 (1.01^n - 1)
    const double expected = std::pow(1.01, kRows - 1) * 51.0 - 50.0;
    if (values.size() != kRows || std::fabs(values.back() - expected) > 1e-6 * expected)
        state.SkipWithError("wrong result");
}
BENCHMARK(BM_GetVariablesChainedFormulas)->Unit(benchmark::kMillisecond);

}  // namespace

KOSTRA_BENCHMARK_MAIN()
