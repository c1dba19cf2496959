// Cost of evaluating a typical input formula, as a dialog does on every read
// of a formula-valued number.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "BenchMain.h"
#include "helpers/CDouble.h"
#include "helpers/CQVIParser.h"

namespace {

// 40 characters, five variables in folders, a function with ";" and a
// decimal comma: what a user types into a load or dimension cell.
const char kFormula[] = "max(g;q)*l^2/8 + b*h^2/6 - sqrt(b*h)*0,5";

void DefineVariables(CQVIParser& parser) {
    parser.SetVariable("Querschnitt\\b", "Breite", "m", 0.30);
    parser.SetVariable("Querschnitt\\h", "Höhe", "m", 0.50);
    parser.SetVariable("Lasten\\g", "Eigengewicht", "kN/m", 12.5);
    parser.SetVariable("Lasten\\q", "Nutzlast", "kN/m", 7.5);
    parser.SetVariable("System\\l", "Spannweite", "m", 6.0);
}

double Expected() { return 12.5 * 36 / 8 + 0.30 * 0.25 / 6 - std::sqrt(0.15) * 0.5; }

void CheckResult(benchmark::State& state, double value) {
    if (std::fabs(value - Expected()) > 1e-12) state.SkipWithError("wrong result");
}

void BM_ParserEvaluate(benchmark::State& state) {
    CQVIParser parser;
    parser.m_parent = &g_GlobalParser;
    DefineVariables(parser);
    double value = 0;
    for (auto _ : state) {
        parser.Evaluate(kFormula, &value);
        benchmark::DoNotOptimize(value);
    }
    CheckResult(state, value);
}
BENCHMARK(BM_ParserEvaluate);

// The same variables spread over a chain of parsers, as the rows of a
// variable table are.
void BM_ParserEvaluateThroughParents(benchmark::State& state) {
    CQVIParser root, middle, leaf;
    middle.m_parent = &root;
    leaf.m_parent = &middle;
    root.SetVariable("Querschnitt\\b", "Breite", "m", 0.30);
    root.SetVariable("Querschnitt\\h", "Höhe", "m", 0.50);
    middle.SetVariable("Lasten\\g", "Eigengewicht", "kN/m", 12.5);
    middle.SetVariable("Lasten\\q", "Nutzlast", "kN/m", 7.5);
    leaf.SetVariable("System\\l", "Spannweite", "m", 6.0);
    double value = 0;
    for (auto _ : state) {
        leaf.Evaluate(kFormula, &value);
        benchmark::DoNotOptimize(value);
    }
    CheckResult(state, value);
}
BENCHMARK(BM_ParserEvaluateThroughParents);

void BM_CDoubleGetValue(benchmark::State& state) {
    CQVIParser parser;
    DefineVariables(parser);
    CDouble number(0.0, &parser);
    number.SetText(kFormula);
    double value = 0;
    for (auto _ : state) {
        value = number.GetValue();
        benchmark::DoNotOptimize(value);
    }
    CheckResult(state, value);
}
BENCHMARK(BM_CDoubleGetValue);

}  // namespace

KOSTRA_BENCHMARK_MAIN()
