#pragma once
// An evaluator of the punching checks written for the tests from the rules of
// each design code as the module's calculation is to apply them (with the
// mended faults): one load case, a perimeter given by the test's own hand
// formulas, and material values typed in from the codes' tables.
#include <functional>

namespace pexa_eval {

struct Material {
    double fck = 0;   // MN/m²
    double fcd = 0;   // design compressive strength as the concrete lookup gives it
    double fyd = 0;   // design yield strength (DIN 1045: the yield strength)
    double gc = 1.5;  // partial factor of the concrete
    double fyk = 500;
    double tcd = 0;   // SIA 262 tau_cd
    double fcdSia = 0;
    double tau011 = 0, tau02 = 0;  // DIN 1045 [MN/m²]
};

// A perimeter's length, the loaded area and the ring it encloses outside the
// loaded area (so that aload + acrit is the area inside it, counted once).
struct Perimeter {
    double u = 0, aload = 0, acrit = 0;
};
// The perimeter at k d from the loaded area (areas included).
using PerimeterFn = std::function<Perimeter(double k)>;

struct Case {
    int norm = 1;
    int fall = 0;
    int ibTyp = 1;
    int sauf = 2;
    int beton = 4;
    int bdur = 3;
    int bolbild = 0;
    double h = 25, cx = 4, cy = 4, B = 40, D = 40;
    double asx = 10, asy = 10;  // reinforcement the check starts with [cm²/m]
    double V = 500, fakt = 0, s = 0;
    double msxO = 0, msxU = 0, msyO = 0, msyU = 0;  // minimum moments [kNm/m]
    double Lx = 6, Ly = 6;
    double fehlf = 0;   // area of the relevant openings [cm²] (DIN 1045)
    // With a column head: the distance of the critical perimeter and of the
    // outer one in d (0: the code's value without head).
    double kcrit = 0, dra = 0;
    double alimD = 10;  // German annex base slab: distance to the edge in d
    double d() const { return h - (cx + cy) / 2.0; }
};

struct Result {
    int ret = 0;
    double beta = 0, vEd = 0, vRdc = 0, vRdmax = 0, kappa = 0, rhol = 0, rholMax = 0;
    double asx0 = 0, asy0 = 0;
    int asErh = 0;
    double Asw = 0, rhow = 0, rhowMin = 0, lw = 0, sw = 0;
    int anzReihen = 0;
    double AswReihe[10] = {}, uReihe[10] = {}, vEdReihe[10] = {}, lReihe[10] = {};
    double ucrit = 0;
    double vRdcta = 0;
    // EC2 without the German annex: the column face, u0 [cm] and v_Ed,0 [kN/m²].
    double u0 = 0, vEd0 = 0;
    // stud rails
    int nic[6] = {};
    int nLeisten = 0, nC = 0, nD = 0, bolbild = 0;
    double lEinbau = 0, ls = 0;
};

Result Din1045_1(const Case& c, const Material& m, const PerimeterFn& u);
Result Din1045(const Case& c, const Material& m, const PerimeterFn& u);
Result Ec2(const Case& c, const Material& m, const PerimeterFn& u);
Result Sia262(const Case& c, const Material& m, const PerimeterFn& u);

}  // namespace pexa_eval
