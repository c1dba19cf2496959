/*
 * Builds the inputs for the punching-shear tests and compares results. A test fills a record from
 * an evaluator case, runs the calculation on it, and sets the outcome against EvaluateByCode,
 * which gets the same case, a material and a perimeter function. Perimeter functions take k, the
 * distance as a multiple of d, and return lengths in cm. Messages told outside a check log collect
 * in one list shared by all tests.
 */
#include "PexaCalcTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "pexacalc/PexaCalcRun.h"

namespace pexa_test {

namespace {
constexpr double kPi = 3.14159265358979323846;
bool withLoadedArea(int norm) { return norm == 1 || norm == 2 || norm == 11; }
}  // namespace

pexa_eval::Material MaterialOf(int norm) {
    pexa_eval::Material m;
    m.fck = 30, m.gc = 1.5, m.fyk = 500, m.fyd = 500 / 1.15;
    switch (norm) {
        case 0:
            // B 25 (beta_R 17.5, beta_WN 25; the ratio's bound 25 beta_WN / beta_S of
            // DIN 1045 22.5.1.1 takes beta_WN), BSt 420 S.
            m.fck = 17.5, m.fcd = 25.0, m.fyd = 420, m.tau011 = 0.5, m.tau02 = 1.8;
            break;
        case 1:
        // The factor 0.85 gives 17 here, against 20 for the codes that fall to the default.
        case 11: m.fcd = 0.85 * 30 / 1.5; break;
        case 3:
            m.fcd = 20, m.fcdSia = 20, m.tcd = 1.09545;  // 0.3 sqrt(30) / 1.5 as the database keeps it
            break;
        default: m.fcd = 20; break;
    }
    return m;
}

int ConcreteIndex(int norm) { return norm == 0 ? 1 : 4; }

void SetUpRecord(PexaCalcRecord& r, const pexa_eval::Case& c, int lage) {
    r.ein.Norm = StoredDesignCode(c.norm);
    r.ein.Fall = c.fall;
    r.ein.Lage = lage;
    r.ein.BetonID = c.beton;
    r.ein.BetontahlID = 0;
    r.ein.IbTyp = c.ibTyp;
    r.ein.Sauf = c.sauf;
    r.ein.Bdur = c.bdur;
    r.ein.Bolbild = c.bolbild;
    r.ein.Plattendicke = c.h;
    r.ein.cx = c.cx;
    r.ein.cy = c.cy;
    r.ein.Breite = c.B;
    r.ein.Dicke = c.D;
    r.ein.Asx = c.asx;
    r.ein.Asy = c.asy;
    r.ein.Lx = c.Lx;
    r.ein.Ly = c.Ly;
    r.ein.AnzLf = 1;
    r.ein.Ved[0] = c.V;
    r.ein.fakt[0] = c.fakt;
    r.ein.Pressung[0] = c.s;
    // Only norm 2 goes without moments; the other codes get -10 |V|, so 300 kN gives -3000.
    const bool keineMomente = c.norm == 2;
    r.ein.mx[0] = keineMomente ? 0.0 : -10.0 * std::fabs(c.V);
    r.ein.my[0] = keineMomente ? 0.0 : -10.0 * std::fabs(c.V);
    r.ein.mxy[0] = 0.0;
    r.ein.NeubemLf[0] = 0;
}

pexa_eval::PerimeterFn InnerRectangle(const pexa_eval::Case& c) {
    // The case is captured by value, so the function stays valid after the caller's case is gone.
    // With B = D = 40, d = 20.5 and k = 2, a is 41 and u = 160 + 257.61 = 417.61 cm.
    return [c](double k) {
        const double a = k * c.d();
        pexa_eval::Perimeter p;
        p.u = 2 * (c.B + c.D) + 2 * kPi * a;
        p.acrit = 2 * a * (c.B + c.D) + kPi * a * a;
        p.aload = withLoadedArea(c.norm) ? c.B * c.D : 0.0;
        return p;
    };
}

pexa_eval::PerimeterFn InnerCircle(const pexa_eval::Case& c) {
    return [c](double k) {
        const double R = c.D / 2 + k * c.d();
        pexa_eval::Perimeter p;
        p.u = 2 * kPi * R;
        // The ring leaves out the column's own area, which aload carries separately for the codes
        // that count it.
        p.acrit = kPi * (R * R - c.D * c.D / 4);
        p.aload = withLoadedArea(c.norm) ? kPi * c.D * c.D / 4 : 0.0;
        return p;
    };
}

CheckLog::CheckLog() : m_file(std::tmpfile()) { PexaSetCheckLogFile(m_file); }

CheckLog::~CheckLog() {
    // Unregister before closing, so that the log never holds a closed file.
    PexaSetCheckLogFile(nullptr);
    std::fclose(m_file);
}

std::string CheckLog::Text() const {
    // C requires a flush or reposition between writing and reading one stream. Reading to the end
    // leaves the position there, so later log lines are appended.
    std::fflush(m_file);
    std::rewind(m_file);
    std::string s;
    char buf[512];
    while (std::fgets(buf, sizeof buf, m_file)) s += buf;
    return s;
}

std::function<pexa_eval::PerimeterFn(const pexa_eval::Case&)> EdgeAcrossX(double e) {
    return [e](const pexa_eval::Case& c) -> pexa_eval::PerimeterFn {
        return [c, e](double k) {
            const double a = k * c.d();
            pexa_eval::Perimeter p;
            // With B = D = 40, a = 41 and e = 10 the edge form gives 268.81 cm against the ring's
            // 417.61; from e = 84.4 on the ring governs. No areas are set here.
            p.u = std::min(c.B + 2 * c.D + kPi * a + 2 * e, 2 * (c.B + c.D) + 2 * kPi * a);
            return p;
        };
    };
}

pexa_eval::Result EvaluateByCode(const pexa_eval::Case& c, const pexa_eval::PerimeterFn& u,
                                 const pexa_eval::Material& m) {
    switch (c.norm) {
        case 0: return pexa_eval::Din1045(c, m, u);
        case 1: return pexa_eval::Din1045_1(c, m, u);
        case 3: return pexa_eval::Sia262(c, m, u);
        default: return pexa_eval::Ec2(c, m, u);
    }
}

void ExpectNear(const char* what, double module, double want) {
    // The tolerance is relative above 1 and absolute below, so an expected zero still allows 1e-7.
    EXPECT_NEAR(module, want, 1e-7 * std::max(1.0, std::fabs(want))) << what;
}

std::vector<std::string>& ToldAlone() {
    // A local static exists from the first call, whatever the order of static initialization.
    static std::vector<std::string> told;
    return told;
}

namespace {
// A check run alone tells its message to whoever the caller set; the tests
// keep what it told (the module shows it in a message box).
void keep(const std::string& text) { ToldAlone().push_back(text); }
// The initializer matters only for its side effect: it registers keep without any test having to
// do so.
[[maybe_unused]] const bool kKept = (PexaSetUnscopedTeller(keep), true);
}  // namespace

}  // namespace pexa_test
