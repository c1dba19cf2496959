#pragma once
// Corbel positions for the tests, built in a document the way the corbel
// module writes them: "info" with the design code, "input" with "steu",
// "mate" (references with an embedded copy of the material), "geom", "last", "bewe".
#include <map>
#include <string>

#include "qvdom/qvdom.h"

namespace bral_testing {

struct Position {
    std::string module = "B1";
    int norm = 0;
    std::map<std::string, double> geom;
    std::map<std::string, double> last;
    std::map<std::string, double> bewe;
    std::map<std::string, std::string> texts;  // "bral_bez", "nameg" ...
    double fck = 30, fyk = 500;
    bool concrete = true, steel = true;  // write the material references
    std::string skizze2d, skizze3d;      // "skizze2d_datei", "skizze3d_datei"
};

// The short corbel worked by hand in the tests: column 40 x 40 cm, corbel
// hc = 60, hv = 40, 40 cm wide, 40 cm long, load at ac = 20 cm on a plate
// 20 x 30 x 2 cm, d1 = d2 = d3 = 5 cm, strut at 60°, Fv 300 kN (g) and
// 200 kN (q) with 1.35 and 1.5, so FEd = 705 kN; bars 20 mm (tie), 10 mm (links).
Position ShortCorbel();
// A notched beam end: beam 70 x 30 cm, nib 35 cm high and 30 cm long, haunch
// 0, support 12 cm before the re-entrant corner, d = 5 cm, struts at 45°,
// Fv 150 kN (g) and 100 kN (q), so FEd = 352.5 kN; bars 16, 20, 12, 10 mm.
Position BeamEnd();

// A new document (with the file name when not empty) holding the position.
QVDOMHANDLE MakeDocument(const Position& p, const std::string& path = "");

}  // namespace bral_testing
