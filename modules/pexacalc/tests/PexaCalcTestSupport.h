#pragma once
// Records, perimeters and materials the punching-shear calculation's tests
// share; a message of a check run alone is kept for the test to read (the
// module shows it in a message box; a data object of the module tells it so).
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "PexaEvaluator.h"
#include "pexacalc/PexaRecord.h"

namespace pexa_test {

// Material values typed in from the codes' tables:
// DIN 1045-1 Tab. 9 C30/37 with alpha 0.85 and gamma_c 1.5, BSt 500 (f_yd 500/1.15);
// EN 1992-1-1 Tab. 3.1 C30/37 with alpha_cc 1.0; SIA 262 C30/37 with
// tau_cd = 0.3 sqrt(f_ck) / 1.5 (4.2.1.2); DIN 1045 B 25 (beta_R 17.5, Tab. 12)
// with BSt 420 S and tau_011 0.5, tau_02 1.8 MN/m² (Tab. 13).
pexa_eval::Material MaterialOf(int norm);
// Concrete index of C30/37 (B 25 for DIN 1045) in the code's list.
int ConcreteIndex(int norm);

// Puts one load case of the evaluator's case into the record: the moments
// hog so strongly that no minimum moment governs (EC2: no moments, so the
// design it always makes finds nothing), and the existing bars are the case's.
void SetUpRecord(PexaCalcRecord& r, const pexa_eval::Case& c, int lage = 0);

// Perimeters from hand formulas (a = k d, lengths in cm).
// A rectangle B x D: 2 (B + D) + 2 pi a, enclosed ring 2 a (B + D) + pi a², loaded B D.
pexa_eval::PerimeterFn InnerRectangle(const pexa_eval::Case& c);
// A circle of diameter D: 2 pi (D/2 + a), enclosed ring pi ((D/2 + a)² - D²/4).
pexa_eval::PerimeterFn InnerCircle(const pexa_eval::Case& c);

// The check log written into a file the test reads, while the object lives.
class CheckLog {
public:
    CheckLog();
    ~CheckLog();
    CheckLog(const CheckLog&) = delete;
    CheckLog& operator=(const CheckLog&) = delete;
    std::string Text() const;

private:
    std::FILE* m_file;
};

// Edge column, edge across x at the distance e on the +x side (case 2, Lage 1):
// the parts on that side run to the edge; taken where shorter than the ring.
std::function<pexa_eval::PerimeterFn(const pexa_eval::Case&)> EdgeAcrossX(double e);

// The evaluator's result of the case by its design code.
pexa_eval::Result EvaluateByCode(const pexa_eval::Case& c, const pexa_eval::PerimeterFn& u,
                                 const pexa_eval::Material& m);
// A value of the calculation against the evaluator's, to 1e-7 of it.
void ExpectNear(const char* what, double module, double want);

// What the calculation told while no check log was open and no data object
// of the module had set its message box, in order; a test empties it.
std::vector<std::string>& ToldAlone();

}  // namespace pexa_test
