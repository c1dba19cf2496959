#pragma once
// The results of a corbel position as the outside corbel calculation writes
// them under "result": the corbel ("konsole") and the notched beam end
// ("balken"), each check group with a flag that says it was in the document.
// Forces kN, areas cm², bar counts, angles degrees, stresses MN/m²
// (bralcalc/BralResultParts.h). The record begins with the result tree that
// the results page shows.
#include "bralcalc/BralResultParts.h"
#include "dialogkit/ResultTree.h"

struct BralResult {
    using Konsole = BralKonsoleResult;
    using Balken = BralBalkenResult;

    ResultTree tree;  // the entries of the checks found, in the order read
    Konsole konsole;
    Balken balken;
};
