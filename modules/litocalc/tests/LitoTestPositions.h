#pragma once
// Position documents of the watertight-concrete module for the tests, written
// key by key with the document library: a complete "Rissdaten" at the
// record's defaults with the values a test names in place of them, and no
// exposure class chosen.
#include <map>
#include <string>

#include "qvdom/qvdom.h"

namespace lito_test {

struct Position {
    std::map<std::string, double> riss;  // "Rissdaten" values that differ from the defaults
    // "system"; "Rissdaten" holds the same as "Norm", "BetonID" and "StahlID"
    // unless riss names them.
    int norm = 1, beton = 3, stahl = 0;
    std::string version = "2.00";
};

// A new document (saved to path when it is not empty; 0 when that fails).
QVDOMHANDLE MakePosition(const Position& p, const std::string& path = "");

// A base slab on friction that calculates cleanly (DIN 1045-1, C25/30, ds 14,
// wk 0.2 mm), and a wall of that kind.
Position SlabPosition();
Position WallPosition();

// The module's program record with this process's calculation as its
// routine, so that a data object of the test process finds its record when
// the frame calculates (the plug-in library has records of its own); only
// in the tests that link the module's library (LitoCalcHere.cpp).
void CalculateInThisProcess();

}  // namespace lito_test
