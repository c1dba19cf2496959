#pragma once
// Cross-section positions for the tests, filled as the dialog leaves them:
// dimensions, edge values, outline, edge reinforcement, the hollow box for
// shear and torsion, and load collectives with their check switches.
#include <array>
#include <concepts>
#include <string>
#include <vector>

#include "qvdom/qvdom.h"
#include "rovacalc/RovaRecord.h"

namespace rova_test {

// N, Vy, Vz (kN), T, My, Mz (kNm), or in plate mode vx, vy, nxx, nyy, nxy,
// mxx, myy, mxy.
using Werte = std::array<double, 8>;
// The six check switches: M+N, V+T, design, state I, state II, crack.
using Schalter = std::array<int, 6>;

CRovaCalcData::RovaLasten Collective(int nummer, int gruppe, const std::string& text, const Werte& werte,
                                 const Schalter& schalter);
// The collectives as design values: each with a load row of its own.
void SetCollectives(CRovaCalcData& d, const std::vector<CRovaCalcData::RovaLasten>& kollektive);
// An edge reinforcement record; its number of bars as the dialog stores it:
// 2 at the corners, spread bars as many as As holds bars of the diameter,
// else 1.
CRovaCalcData::QData::S_Rand Edge(int kante, int eigenschaft, int verteilung, int stabIndex, int durchmesser_mm,
                              double as_cm2, double c_cm, double abstand_cm, int modus = 0);

// EC2 ("Norm" 1), C30/37 ("BetonID" 4), B500B (1) unless a test changes them.
// A rectangle b x h with three 20 mm bars at the bottom (edge 3) and two
// 12 mm bars at the top corners (edge 1), one collective with all checks.
void Rectangle(CRovaCalcData& d, double b = 30.0, double h = 50.0);
// A T-beam: flange 100 x 20, web 30 wide, 70 high, no haunches (edges 1 and
// 7 are zero); four 25 mm bars at the bottom, 10 mm bars at 15 cm on top.
// Collective 1 (Ed) with checks 1 to 3, collective 2 (Ed,frequ) with 4 to 6.
void TBeam(CRovaCalcData& d);
// The same for the module's data object, so that a table of the module's
// tests can name it as a filler of its data.
template <class Data>
    requires std::derived_from<Data, CRovaCalcData>
void TBeam(Data& d) {
    TBeam(static_cast<CRovaCalcData&>(d));
}
// The T-beam with its web narrowed from 30 to 15 cm under its four 25 mm
// bars at 6.8 cm (room 15 - 2 x 4.75 = 5.5 cm: one bar fits), the flange
// kept at 100 cm (2 x 42.5 + 15) for its seven 10 mm bars; its hollow box
// still that of the 30 cm web.
void NarrowWebTBeam(CRovaCalcData& d);
// SIA 262: a rectangle 30 x 60 storing the hollow box of the wall teff with
// the divisor n (its centre line teff / 2 inside), cot theta 1.0, and one
// collective of torsion (T = 52 kNm, V = 20 kN, My = 150 kNm) with the
// shear check: the torque needs links and the struts carry it (SIA 262
// 4.3.5), with the wall d_m / 8 and with d_m / 10.
void SiaTorsionRectangle(CRovaCalcData& d, int divisor, double teff);
// A circle and a ring with one 16 mm bar at the start of each of their 20 edges.
void Circle(CRovaCalcData& d, double diameter);
void Ring(CRovaCalcData& d, double outer, double inner);
// A plate 20 cm thick in plate mode: collective 1 with shear and design,
// collective 2 with design under membrane compression.
void Plate(CRovaCalcData& d);
template <class Data>
    requires std::derived_from<Data, CRovaCalcData>
void Plate(Data& d) {
    Plate(static_cast<CRovaCalcData&>(d));
}

// Characteristic loads: the load combinations of the position's code, load
// case 1 in the permanent action 1, load case 2 in the imposed action 2.
void TwoActions(CRovaCalcData& d);
template <class Data>
    requires std::derived_from<Data, CRovaCalcData>
void TwoActions(Data& d) {
    TwoActions(static_cast<CRovaCalcData&>(d));
}

// A position document holding the data (root "ROVA", module B1 unless the
// data names another, version 7.10); saved to path when it is not empty.
QVDOMHANDLE MakeDocument(CRovaCalcData& d, const std::string& path = "");

}  // namespace rova_test
