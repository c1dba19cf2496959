#pragma once
// An evaluator of the crack-width formulas written apart from the module's
// own code, straight from DIN 1045-1 11.2.2 and 11.2.4 as the module applies
// them: the tests compare the module with it over tables of cases. Material
// values come in as numbers (N/mm², kN/m³, mm, cm²), so a case also pins the
// module's material look-up.
namespace lito_eval {

struct Materials {
    double fctm = 2.6;      // N/mm² (C25/30, DIN 1045-1 Tabelle 9)
    double Ec0m = 30500;    // N/mm²
    double gamma = 25;      // kN/m³
    double EcBlinding = 0;  // N/mm², blinding concrete
    double Es = 200000;     // N/mm²
    double fyk = 500;       // N/mm²
    double ds = 14;         // mm
    double AsBar = 1.54;    // cm² (DIN 488, ds 14)
};

struct Slab {
    double h = 0.25, L = 10, B = 1, mu = 1;
    double d1 = 30, wk = 0.2;  // mm
    int zugArt = 2, festPunkt = 0, lastTyp = 0, eigengewicht = 1;
    double g = 0, p = 0, press = 0;  // kN/m²
    double kzt = 0.5;
    int bFmin = 1, unterBoden = 0;
    double EsSoil = 0, hu = 0, dT = 0;  // kN/m², m, K
};

struct Wall {
    double d = 0.3, L = 5, H = 4;
    double d1 = 30, wk = 0.2;  // mm
    double kzt = 0.5;
    int zement = 1;
    double cement = 330;  // kg/m³
    double tSlab = 15, tConcrete = 20;
};

struct Result {
    double erfAs = 0, vorhAs = 0, AsAbst = 0, zulDeltaEps = 0, vorhDeltaEps = 0, zulRissAbst = 0, vorhRissAbst = 0,
           vorhRiss = 0, vorhSigmaS = 0, dsStern = 0, Fnue = 0, Fmin = 0, Fcr = 0, Fs = 0, Funter = 0, mzw = 0,
           Acteff = 0;
    double DelatTbh = 0, Tbm = 0, DeltaTbwf = 0, SigmaCt = 0, SigmaCtd = 0, Qh = 0, kctd = 0, MinWandLaenge = 0;
    bool tooManyBars = false;
};

Result EvaluateSlab(const Slab& s, const Materials& m);
Result EvaluateWall(const Wall& w, const Materials& m);

}  // namespace lito_eval
