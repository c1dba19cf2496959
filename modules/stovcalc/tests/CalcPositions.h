#pragma once
// Positions for the tests of the stairs calculation: records as the
// calculation reads them, and documents with the elements the stairs module
// writes (key by key, independent of the module's own writer).
#include <string>

#include "qvdom/qvdom.h"
#include "stovcalc/StovInput.h"

namespace calctest {

// A flight of 3.2 m with a 0.4 m lower landing portion, 17.5/28 cm steps,
// h = 18 cm, d = 15 cm, no unloaded lengths, pinned ends, no end loads.
stovcalc::Flight MakeFlight(const std::string& name);
// A two-sided landing 2.6 × 1.4 m, flights 1.2 m wide at 0.05 m.
stovcalc::Landing MakeLanding(const std::string& name);
// Two flights under EC2 NA (DE), C25/30 and B500B, load combinations "EC".
stovcalc::Position TwoFlights();

// A new document (not saved) holding the position; path names its file.
QVDOMHANDLE MakeDocument(const stovcalc::Position& p, const std::string& path);

}  // namespace calctest
