#pragma once
// The combinations of one permanent action G (self-weight, finishes) and one
// imposed action Q of category A, as the position's load-combination code
// forms them through the load-combination generator: the persistent and
// transient design situation ("Ed"), the quasi-permanent combination
// ("Ed,perm") and the fire situation ("Ed,fi"), each as factors on G and Q.
#include <string>
#include <vector>

#include "helpers/DesignCodes.h"

namespace stovcalc {

struct Combination {
    std::string kind;  // "Ed", "Ed,perm", "Ed,fi"
    std::string rule;  // as the generator writes it, "1.35*(1)+1.5*(2)"
    double fG = 0.0, fQ = 0.0;
};

struct LoadFactors {
    bool ok = false;
    std::string message;       // why not, when not ok
    std::string code;          // the generator's name of the code
    std::string category;      // name of the imposed load's category
    double gammaGsup = 0, gammaGinf = 0, gammaQ = 0;
    double psi0 = 0, psi1 = 0, psi2 = 0;
    std::vector<Combination> ultimate, quasiPermanent, fire;

    // The combination value of a quantity whose G and Q parts are given: the
    // one of largest magnitude over the combinations of the kind. 0 without
    // combinations.
    static double Extreme(const std::vector<Combination>& combinations, double g, double q);
};

// Asks the generator for the code's factors and combinations.
LoadFactors FindLoadFactors(int lknorm);

}  // namespace stovcalc
