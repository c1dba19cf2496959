// Cost of the section-design record's inner loop and of the calculations
// built on it: section forces of one strain plane, a reinforcement design, a
// strain state under given forces, and an N-My-Mz interaction surface.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "BenchMain.h"
#include "kernel/CSTB3D.h"
#include "kernel/FlaeBemKnoten.h"
#include "kernel/KernelGlobals.h"

namespace {

// C30/37 and B500 after EC2 (kN/m², per mille).
void Materialien(CSTB3D& rec) {
    rec.SetzeMaterial(-1);
    const double beton[7] = {17000.0, -2.0, -3.5, 0.0, 0.0, 2.0, 33000.0};
    const double stahl[7] = {434783.0, -2.174, 25.0, 0.0, 2.174, 1.0, 200000.0};
    rec.SetzeMaterial(1, beton);
    rec.SetzeMaterial(2, stahl);
    rec.SetzeMaterial(-2);
}

void Polygon(CSTB3D& rec, int gruppe, const std::vector<double>& y, const std::vector<double>& z) {
    const std::vector<double> a(y.size(), -1e9);
    rec.SetzeGruppe(gruppe, static_cast<int>(y.size()), 1, -1, y.data(), z.data(), a.data(), -1);
}

void Stab(CSTB3D& rec, int gruppe, double y, double z, double as_cm2, int bemgr) {
    const double a = as_cm2 * 1e-4;
    rec.SetzeGruppe(gruppe, 1, 2, 1, &y, &z, &a, bemgr);
}

// C70/85 after EC2 Table 3.1 (fcd = 70 / 1.5, eps_c2 -2.4, eps_cu2 -2.7, the
// exponent 1.4 + 23.4 (0.2)^4 = 1.43744) and B500: the power law with a
// non-integer exponent.
void MaterialienC70(CSTB3D& rec) {
    rec.SetzeMaterial(-1);
    const double beton[7] = {46667.0, -2.4, -2.7, 0.0, 0.0, 1.43744, 41000.0};
    const double stahl[7] = {434783.0, -2.174, 25.0, 0.0, 2.174, 1.0, 200000.0};
    rec.SetzeMaterial(1, beton);
    rec.SetzeMaterial(2, stahl);
    rec.SetzeMaterial(-2);
}

// 300 x 500 mm rectangle, three bars at the bottom (design group 1), three at
// the top (design group 2).
CSTB3D Rechteck(void (*materialien)(CSTB3D&) = Materialien) {
    CSTB3D rec;
    materialien(rec);
    Polygon(rec, 1, {-15, 15, 15, -15}, {-25, -25, 25, 25});
    int g = 2;
    for (double y : {-10.0, 0.0, 10.0}) Stab(rec, g++, y, 20, 3.14, 1);
    for (double y : {-10.0, 0.0, 10.0}) Stab(rec, g++, y, -20, 2.01, 2);
    rec.m_Norm = 2;
    rec.m_au = rec.m_ao = 5.0;
    return rec;
}

// T-beam: flange 1000 x 150, web 300 x 450 mm; ten bars in the web, two in
// the flange.
CSTB3D TBalken() {
    CSTB3D rec;
    Materialien(rec);
    Polygon(rec, 1, {-50, 50, 50, 15, 15, -15, -15, -50}, {-60, -60, -45, -45, 0, 0, -45, -45});
    int g = 2;
    for (double y : {-10.0, -5.0, 0.0, 5.0, 10.0}) Stab(rec, g++, y, -5, 3.14, 1);
    for (double y : {-10.0, -5.0, 0.0, 5.0, 10.0}) Stab(rec, g++, y, -10, 3.14, 1);
    Stab(rec, g++, -40, -55, 1.13, 2);
    Stab(rec, g++, 40, -55, 1.13, 2);
    return rec;
}

// Section forces of one strain plane, again and again.
void SpareqLoop(benchmark::State& state, CSTB3D rec, double eps0) {
    rec.m_neu = 0;
    rec.m_eps0 = eps0;
    rec.m_ky = 2.0;
    rec.m_kz = 9.0;
    double n = 0, my = 0, mz = 0;
    for (auto _ : state) {
        rec.spareq(2, 0.0, 99.0, n, my, mz);
        benchmark::DoNotOptimize(n);
    }
}

void BM_SpareqRechteck(benchmark::State& state) { SpareqLoop(state, Rechteck(), -0.5); }
BENCHMARK(BM_SpareqRechteck);

// The same rectangle in C70/85 under a plane whose compressed edge runs from
// the plateau into the parabola band (-2.75 to -2.15 per mille), where the
// edge takes the rule for a non-integer exponent.
void BM_SpareqRechteckC70(benchmark::State& state) { SpareqLoop(state, Rechteck(MaterialienC70), -0.2); }
BENCHMARK(BM_SpareqRechteckC70);

void BM_SpareqTBalken(benchmark::State& state) { SpareqLoop(state, TBalken(), -1.0); }
BENCHMARK(BM_SpareqTBalken);

// Design changes the section, so every run starts from a copy of the set-up.
// The counter is the number of strain-plane integrations of one calculation;
// the second argument 1 runs the step-by-step iterations for comparison.
void Berechnung(benchmark::State& state, int mode, const double* last) {
    CSTB3D vorlage = Rechteck();
    vorlage.m_referenceIterations = state.range(0) != 0;
    const int option[4] = {0, 0, 1, 3};
    CSTB3D rec;
    long integrationen = 0;
    for (auto _ : state) {
        rec = vorlage;
        if (rec.stbm3d(mode, option, last) != 0) state.SkipWithError("calculation failed");
        integrationen = rec.m_integrationen - vorlage.m_integrationen;
        benchmark::DoNotOptimize(rec.m_bwf);
        benchmark::DoNotOptimize(rec.m_eps0);
    }
    state.counters["integrations"] = static_cast<double>(integrationen);
}

// 300 x 500 section with six bars, reinforcement design under (N, My, Mz).
void BM_BemessungNMyMz(benchmark::State& state) {
    const double last[7] = {-300.0, 0.0, 0.0, 0.0, 180.0, 40.0, 1.0};
    Berechnung(state, 4, last);
}
BENCHMARK(BM_BemessungNMyMz)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same section, strain state under service forces.
void BM_Dehnungszustand(benchmark::State& state) {
    const double last[7] = {-150.0, 0.0, 0.0, 0.0, 90.0, 20.0, 1.0};
    Berechnung(state, 2, last);
}
BENCHMARK(BM_Dehnungszustand)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 40 directions of the strain gradient times 25 strain-domain values.
void BM_Interaktionsflaeche(benchmark::State& state) {
    CSTB3D rec = Rechteck();
    rec.m_neu = 0;
    double summe = 0.0;
    for (auto _ : state) {
        for (int w = 0; w < 40; ++w) {
            const double winkel = 2.0 * std::numbers::pi * w / 40.0;
            for (int x = 0; x < 25; ++x) {
                double n = 0, my = 0, mz = 0;
                rec.DehnungNachWinkel(winkel, 33.0 * x / 24.0, n, my, mz);
                summe += n;
            }
        }
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(BM_Interaktionsflaeche)->Unit(benchmark::kMicrosecond);

// Plate reinforcement at a node for the most load cases a call takes: the
// design forces of 832 load cases over 16 layers, then the strip designs of
// the candidates of both directions. EC2, C30/37, B500B, 20 cm plate.
void BM_FlaeBemKnoten832(benchmark::State& state) {
    std::vector<double> arbeit(kKernelWorkDoubles, 0.0);
    g_kernelWorkDoubles = arbeit.data();
    std::vector<double> sg;
    for (int i = 0; i < kFlaeBemMaxLastfaelle; ++i) {
        const double lf[8] = {20.0 * (i % 7), -10.0 * (i % 5), 5.0, 20.0 + i % 30, 10.0 - i % 20, 5.0 + i % 3,
                              30.0, 10.0};
        sg.insert(sg.end(), lf, lf + 8);
    }
    const double achs[4] = {3, 4, 4.2, 5.2}, alpha[2] = {0, 90}, abstand[4] = {15, 15, 20, 20};
    const int stab[4] = {3, 3, 2, 2};
    double erg[31];
    int massgebend[4];
    for (auto _ : state) {
        const int code = FlaeBemKnoten(2, 4, 1, 20.0, achs, alpha, kFlaeBemMaxLastfaelle, sg.data(), erg,
                                       massgebend, kFlaeBemBiegung, -2, stab, abstand, 2, 0);
        if (code != 0) state.SkipWithError("node design failed");
        benchmark::DoNotOptimize(erg[0]);
    }
    g_kernelWorkDoubles = nullptr;
}
BENCHMARK(BM_FlaeBemKnoten832)->Unit(benchmark::kMillisecond);

}  // namespace

KOSTRA_BENCHMARK_MAIN()
