#pragma once
// Positions, perimeters and materials the punching-shear tests share.
#include <cstdio>
#include <string>

#include "PexaEvaluator.h"
#include "pexa/CPexaData.h"
#include "qvdom/qvdom.h"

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

// A position document (root names, "info", "input" with "system") of the data object.
QVDOMHANDLE MakePosition(CPexaData& data, const std::string& path, const std::string& module = "B1");

// The module's program record with this process's calculation as its
// routine, so that a data object of the test process finds its record when
// the frame calculates (the plug-in library has records of its own).
void CalculateInThisProcess();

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

}  // namespace pexa_test
