#include "stovcalc/StripDesign.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kernel/CFlaeBemQuerschnitt.h"
#include "kernel/FlaeBem.h"
#include "kernel/KernelMaterial.h"
#include "kernel/MaterialWerte.h"
#include "stovcalc/StovInput.h"
#include "stovcalc/StovText.h"

namespace stovcalc {
namespace {

// The strip of the front end: 100 cm wide (cm).
constexpr double kBreite = 100.0;
// Moments and forces below these count as none.
constexpr double kKeinMoment = 0.01;  // kNm/m
constexpr double kKeineKraft = 0.01;  // kN/m
// The moment that marks the tension face of a support without moment for the
// kernel's shear check (kNm/m); the strain state of smaller ones does not
// converge reliably.
constexpr double kStuetzMoment = 0.1;
// Layer area the bending design starts from (cm²/m): small, so that the
// design raises it (an area of 0 would start from two 12 mm bars, which a
// small moment does not need, and the design then has nothing to design).
constexpr double kStartFlaeche = 0.1;

// Steel stresses (MN/m²) of the limit-diameter tables and the limit
// diameters (mm) for wk 0.2, 0.3, 0.4 mm; 0 where a table gives none.
const double kSigma[8] = {160, 200, 240, 280, 320, 360, 400, 450};
// EN 1992-1-1 Table 7.2N.
const double kEc2[3][8] = {{25, 16, 12, 8, 6, 5, 4, 0}, {32, 25, 16, 12, 10, 8, 6, 5}, {40, 32, 20, 16, 12, 10, 8, 6}};
// DIN EN 1992-1-1/NA Table 7.2DE.
const double kEc2De[3][8] = {
    {27, 17, 12, 9, 7, 5, 4, 3}, {41, 26, 18, 13, 10, 8, 7, 5}, {54, 35, 24, 18, 14, 11, 9, 7}};
// DIN 1045-1 Table 20.
const double kDin[3][8] = {{28, 18, 13, 9, 7, 6, 5, 4}, {42, 28, 19, 14, 11, 8, 7, 5}, {56, 36, 25, 18, 14, 11, 9, 7}};

const double* tableRow(DesignCode norm, int rissweite) {
    const int r = std::clamp(rissweite, 0, 2);
    switch (norm) {
    case DesignCode::Ec2:
        return kEc2[r];
    case DesignCode::Ec2De:
        return kEc2De[r];
    case DesignCode::Din1045_1:
        return kDin[r];
    default:
        return nullptr;
    }
}

// Number of stresses the row covers (a trailing 0 is no value).
int rowLength(const double* row) {
    int n = 8;
    while (n > 0 && row[n - 1] <= 0.0) --n;
    return n;
}

// Reference tensile strength of the tables: 2.9 MN/m² (EC2 and the German
// annex), f_ct0 = 3.0 MN/m² (DIN 1045-1).
double reference(DesignCode norm) { return IsDin1045_1(norm) ? 3.0 : 2.9; }

// Height factor k of the minimum reinforcement: EC2 7.3.2 (2) 1.0 to 0.65,
// the German annex 7.3.2 (2) and DIN 1045-1 11.2.2 (5) 0.8 to 0.5, for h
// from 300 to 800 mm.
double heightFactor(DesignCode norm, double h_cm) {
    const double hi = IsEc2Recommended(norm) ? 1.0 : 0.8, lo = IsEc2Recommended(norm) ? 0.65 : 0.5;
    if (h_cm <= 30.0) return hi;
    if (h_cm >= 80.0) return lo;
    return hi + (lo - hi) * (h_cm - 30.0) / 50.0;
}

// The moment itself, then moments close to it, then multiples of it, for
// where the kernel's strain state of the cracked strip does not settle (it
// fails in bands of moments for some strips, mostly below a tenth of their
// capacity); the shear check hardly depends on the moment.
std::vector<double> Nachbarn(double m) {
    std::vector<double> list = {m};
    for (double d : {0.01, 0.03, 0.1}) {
        list.push_back(m * (1.0 + d));
        list.push_back(m * (1.0 - d));
    }
    for (double f : {0.5, 2.0, 0.25, 4.0, 8.0, 16.0}) list.push_back(m * f);
    return list;
}

void setUp(CFlaeBemQuerschnitt& f, int rissZeile) {
    f.SetzeParameter(1.0, 1.0, 1.0, 0, 0, 0, rissZeile, 0);
}

// Section block of the front end: both layers at the axis distance h - d,
// bars of unknown diameter and spacing.
void section(double* quer, double asUnten, double asOben, double a) {
    const double q[CFlaeBemQuerschnitt::kQuerWerte] = {asUnten, asOben, a, a, 0, 0, a, a, 0, 0, 0, 0};
    std::copy(std::begin(q), std::end(q), quer);
}

}  // namespace

bool DesignsBy(DesignCode norm) {
    return IsEc2Recommended(norm) || IsGermanAnnex(norm) || IsDin1045_1(norm) || IsSia262(norm);
}

bool FindMaterial(DesignCode norm, const std::string& beton, const std::string& stahl, Material& m,
                  std::string& message) {
    m = Material{};
    m.norm = norm;
    m.beton = beton;
    m.stahl = stahl;
    if (!DesignsBy(norm)) {
        message = TrF("Die Bemessungsnorm %s wird von der Treppenberechnung nicht unterstützt.",
                      DocumentCode(norm).Described());
        return false;
    }
    m.kernNorm = KernelCodeOf(norm);
    auto index = [](const std::vector<std::string>& names, const std::string& name) {
        const auto it = std::find(names.begin(), names.end(), name);
        return it == names.end() ? -1 : static_cast<int>(it - names.begin());
    };
    // An empty list names the database and its damage.
    if (KernelBetonNamen(m.kernNorm).empty() || KernelStahlNamen(m.kernNorm).empty()) {
        message = KernelMaterialMeldung(m.kernNorm, 0, 0);
        return false;
    }
    m.ibeton = index(KernelBetonNamen(m.kernNorm), beton);
    if (m.ibeton < 0) {
        message = TrF("Der Beton \"%s\" fehlt in der Materialdatenbank.", beton);
        return false;
    }
    m.istahl = index(KernelStahlNamen(m.kernNorm), stahl);
    if (m.istahl < 0) {
        message = TrF("Der Betonstahl \"%s\" fehlt in der Materialdatenbank.", stahl);
        return false;
    }
    // Values that are no positive numbers of the code tables' range are never designed with.
    if (std::string bad = KernelMaterialMeldung(m.kernNorm, m.ibeton, m.istahl); !bad.empty()) {
        message = bad;
        return false;
    }
    m.fck = HoleBetonWert(m.kernNorm, m.ibeton, kBetonFck, 1, 0, 1.0, 0);
    m.fctm = HoleBetonWert(m.kernNorm, m.ibeton, kBetonFctm, 1, 0, 1.0, 0);
    m.gammaC = HoleBetonWert(m.kernNorm, m.ibeton, kBetonGammaC, 1, 0, 1.0, 0);
    m.fyk = HoleStahlWert(m.kernNorm, m.istahl, kStahlFyk, 0);
    m.fyd = HoleStahlWert(m.kernNorm, m.istahl, kStahlFyd, 0);
    m.gammaS = m.fyd > 0.0 ? m.fyk / m.fyd : 0.0;
    if (m.fck <= 0.0 || m.fctm <= 0.0 || m.fyk <= 0.0 || m.fyd <= 0.0) {
        message = TrF("Die Materialwerte von \"%s\" und \"%s\" sind unvollständig.", beton, stahl);
        return false;
    }
    return true;
}

namespace {

// The parabola-rectangle diagram of EN 1992-1-1 3.1.7 (1) with n, ε_c2 and
// ε_cu2 of Table 3.1 (DIN 1045-1 9.1.6 and Table 9 alike; SIA 262 4.2.1 with
// ε_c2 = 2 ‰, ε_cu2 = 3 ‰): the compression force α_R f_cd b x and its
// distance k_a x from the compressed edge.
struct StressBlock {
    double alphaR = 0.0, ka = 0.0;
};

StressBlock stressBlock(const Material& m) {
    double n = 2.0, ec2 = 2.0, ecu2 = 3.5;  // ‰
    if (IsSia262(m.norm)) {
        ecu2 = 3.0;
    } else if (m.fck > 50.0) {
        const double r = (90.0 - m.fck) / 100.0;
        n = 1.4 + 23.4 * std::pow(r, 4.0);
        ec2 = 2.0 + 0.085 * std::pow(m.fck - 50.0, 0.53);
        ecu2 = 2.6 + 35.0 * std::pow(r, 4.0);
    }
    // Over the strain from the edge (ε_cu2) to the neutral axis (0): the
    // stress σ/f_cd = 1 - (1 - ε/ε_c2)^n up to ε_c2, then 1.
    constexpr int kSchritte = 4000;
    double force = 0.0, moment = 0.0;
    for (int i = 0; i < kSchritte; ++i) {
        const double e = ecu2 * (i + 0.5) / kSchritte;
        const double sigma = e < ec2 ? 1.0 - std::pow(1.0 - e / ec2, n) : 1.0;
        force += sigma;
        moment += sigma * e;
    }
    StressBlock b;
    b.alphaR = force / kSchritte;
    // The centroid lies e_s / ε_cu2 · x from the neutral axis.
    b.ka = 1.0 - moment / force / ecu2;
    return b;
}

// α_cc of the code for f_cd = α_cc f_ck / γ_c: EN 1992-1-1 3.1.6 (1)P
// recommends 1.0, the German annex and DIN 1045-1 9.1.6 (2) take 0.85;
// SIA 262:2003 4.2.1.2 (2) η_fc = (30 / f_ck)^(1/3) ≤ 1.
double alphaCc(const Material& m) {
    switch (m.norm) {
    case DesignCode::Ec2:
        return 1.0;
    case DesignCode::Sia262:
        return std::min(1.0, std::cbrt(30.0 / m.fck));
    default:
        return 0.85;
    }
}

// The limit of x/d of a section designed by linear analysis without
// redistribution: EN 1992-1-1 5.5 (4) with δ = 1, x/d ≤ (1 - k1) / k2 with
// k1 = 0.44, k2 = 1.25 (0.6 + 0.0014 / ε_cu2), above C50/60 k3 = 0.54 and
// k4 = k2; the German annex 5.5 (4) and DIN 1045-1 8.2 (3) 0.45, above
// C50/60 0.35; SIA 262:2003 4.1.4.2 0.5.
double xiLimit(const Material& m) {
    switch (m.norm) {
    case DesignCode::Ec2: {
        const double ecu2 = m.fck > 50.0 ? 2.6 + 35.0 * std::pow((90.0 - m.fck) / 100.0, 4.0) : 3.5;
        const double k2 = 1.25 * (0.6 + 1.4 / ecu2);
        return ((m.fck > 50.0 ? 1.0 - 0.54 : 1.0 - 0.44)) / k2;
    }
    case DesignCode::Sia262:
        return 0.5;
    default:
        return m.fck > 50.0 ? 0.35 : 0.45;
    }
}

}  // namespace

CompressionZone CheckCompressionZone(const Material& m, double d, double mEd) {
    CompressionZone z;
    if (m.gammaC <= 0.0 || d <= 0.0) {
        z.ok = false;
        return z;
    }
    z.fcd = alphaCc(m) * m.fck / m.gammaC;
    const StressBlock b = stressBlock(m);
    const double dm = d / 100.0;
    z.mu = std::fabs(mEd) / 1000.0 / (1.0 * dm * dm * z.fcd);
    z.xiLim = xiLimit(m);
    z.muLim = b.alphaR * z.xiLim * (1.0 - b.ka * z.xiLim);
    // μ = α_R ξ (1 - k_a ξ), the smaller root; none up to ξ = 1 beyond α_R (1 - k_a).
    const double disc = 1.0 - 4.0 * b.ka * z.mu / b.alphaR;
    if (disc >= 0.0) {
        const double xi = (1.0 - std::sqrt(disc)) / (2.0 * b.ka);
        if (xi <= 1.0) z.xi = xi;
    }
    z.ok = z.mu <= z.muLim + 1e-9;
    return z;
}

std::string CompressionZoneClause(DesignCode norm) {
    switch (norm) {
    case DesignCode::Ec2:
        return "f_cd = α_cc f_ck / γ_c mit α_cc = 1,0 (EN 1992-1-1, 3.1.6 (1)P); x/d ≤ (1 − k1)/k2 "
               "(EN 1992-1-1, 5.5 (4), δ = 1)";
    case DesignCode::Ec2De:
        return "f_cd = α_cc f_ck / γ_c mit α_cc = 0,85 (DIN EN 1992-1-1/NA, 3.1.6 (1)P); x/d ≤ 0,45 "
               "(DIN EN 1992-1-1/NA, 5.5 (4), δ = 1)";
    case DesignCode::Din1045_1:
        return "f_cd = α f_ck / γ_c mit α = 0,85 (DIN 1045-1, 9.1.6 (2)); x/d ≤ 0,45 (DIN 1045-1, 8.2 (3))";
    default:
        return "f_cd = η_fc f_ck / γ_c (SIA 262:2003, 4.2.1.2); x/d ≤ 0,5 (SIA 262:2003, 4.1.4.2)";
    }
}

double MaximumReinforcement(double h) { return 0.04 * kBreite * h; }

Bending DesignBending(const Material& m, double h, double d, double mEd) {
    Bending b;
    b.zone = CheckCompressionZone(m, d, mEd);
    if (std::fabs(mEd) < kKeinMoment) {
        b.ok = true;
        return b;
    }
    setUp(g_FlaeBemQuerschnitt, 1);
    double quer[CFlaeBemQuerschnitt::kQuerWerte];
    section(quer, kStartFlaeche, kStartFlaeche, h - d);
    const double last[kFlaeBemLastWerte] = {0.0, 0.0, 0.0, 0.0, mEd, 0.0};
    double as[2] = {0.0, 0.0};
    if (FlaeBem(m.kernNorm, m.ibeton, m.istahl, h, quer, 1, last, as) != 0) return b;
    b.ok = true;
    b.asUnten = as[0];
    b.asOben = as[1];
    b.as1 = mEd > 0.0 ? as[0] : as[1];
    b.as2 = mEd > 0.0 ? as[1] : as[0];
    return b;
}

Shear CheckShear(const Material& m, double h, double d, double vEd, double mEd, double asUnten, double asOben) {
    Shear s;
    if (std::fabs(vEd) < kKeineKraft) {
        s.ok = true;
        return s;
    }
    CFlaeBemQuerschnitt& f = g_FlaeBemQuerschnitt;
    const double abm[4] = {kBreite, h, 0.0, 0.0};
    double quer[CFlaeBemQuerschnitt::kQuerWerte];
    section(quer, asUnten, asOben, h - d);
    // A support without moment still has its tension face: a small sagging
    // moment gives the strip the neutral axis the kernel takes the width and
    // the effective depth from (without one it takes d = h).
    const double mSchub = std::fabs(mEd) < kStuetzMoment ? kStuetzMoment : mEd;
    auto run = [&](double v, double mom, double* out) {
        setUp(f, 1);
        f.m_ischub1 = 0;
        std::fill(out, out + CFlaeBemQuerschnitt::kSchubWerte, 0.0);
        out[10] = asUnten;
        out[11] = asOben;
        const double last[6] = {0.0, 0.0, v, 0.0, mom, 0.0};
        int zustand = 0;
        return f.BerechneSchub(m.kernNorm, 1, m.ibeton, m.istahl, 0, abm, 0, 1, last, zustand, out, quer) == 0;
    };
    // The kernel's strain state does not always settle; the shear check
    // hardly depends on the moment, so a neighbouring one stands in.
    auto attempt = [&](double v, double* out) {
        for (double mom : Nachbarn(mSchub))
            if (run(v, mom, out)) return true;
        return false;
    };
    double out[CFlaeBemQuerschnitt::kSchubWerte];
    if (!attempt(std::fabs(vEd), out)) return s;
    s.ok = true;
    s.ved = out[7];
    s.asw = out[1];
    s.vrd2 = out[6];
    s.cot = out[3];
    s.z = out[12];
    s.d = out[10];
    s.rhoL = out[14];
    s.vrd1 = out[5];
    const bool sia = IsSia262(m.norm);
    s.needsReinforcement = sia ? s.asw > 0.0 : out[0] >= 1.0;
    if (s.needsReinforcement && !sia) {
        // Beyond V_Rd,c the kernel reports the resistance of the longitudinal
        // ratio that would make stirrups unnecessary; the resistance of the
        // strip as it is comes from a shear force it still carries.
        double probe[CFlaeBemQuerschnitt::kSchubWerte];
        if (attempt(kKeineKraft, probe)) s.vrd1 = probe[5];
    }
    if (s.asw > 0.0) {
        // EC2 6.2.3 (3) (6.8), DIN 1045-1 (75), SIA 262 (43): V_Rd,s = a_sw z f_yd cot θ.
        s.vrd3 = s.asw * 1e-4 * s.z * m.fyd * s.cot * 1000.0;
    }
    return s;
}

double MinimumReinforcement(const Material& m, double h, double d) {
    if (IsEc2Recommended(m.norm)) return std::max(0.26 * m.fctm / m.fyk, 0.0013) * kBreite * d;
    // A_s = M_cr / (f_yk z) with M_cr = f_ctm b h²/6 and z = 0.9 d.
    const double mcr = m.fctm * (h / 100.0) * (h / 100.0) / 6.0;  // MNm/m
    return mcr / (m.fyk * 0.9 * d / 100.0) * 1e4;
}

std::string MinimumReinforcementClause(DesignCode norm) {
    switch (norm) {
    case DesignCode::Ec2:
        return "EN 1992-1-1, 9.3.1.1 (1) mit 9.2.1.1 (1), Gl. (9.1N)";
    case DesignCode::Ec2De:
        return "DIN EN 1992-1-1/NA, 9.2.1.1 (1): M_cr / (f_yk z)";
    case DesignCode::Din1045_1:
        return "DIN 1045-1, 13.1.1 (1): M_cr / (f_yk z)";
    default:
        return "SIA 262:2003, 4.4.2 (Rissmoment): M_cr / (f_sk z)";
    }
}

CrackedStress SteelStress(const Material& m, double h, double d, double mPerm, double as1, int rissweite) {
    CrackedStress r;
    if (std::fabs(mPerm) < kKeinMoment) {
        r.ok = true;
        r.as = as1;
        return r;
    }
    // DIN 1045-1 through the kernel's Fachbericht variant knows the crack
    // classes of wk 0.2 and 0.3 only; the steel stress does not depend on it.
    int zeile = std::clamp(rissweite, 0, 2) + 1;
    if (IsDin1045_1(m.norm)) zeile = std::min(zeile, 2);
    CFlaeBemQuerschnitt& f = g_FlaeBemQuerschnitt;
    const double abm[4] = {kBreite, h, 0.0, 0.0};
    const bool unten = mPerm > 0.0;
    auto run = [&](double mom, CrackedStress& c) {
        setUp(f, zeile);
        double quer[CFlaeBemQuerschnitt::kQuerWerte];
        section(quer, unten ? as1 : 0.0, unten ? 0.0 : as1, h - d);
        const double last[6] = {0.0, 0.0, 0.0, 0.0, mom, 0.0};
        double out[CFlaeBemQuerschnitt::kRissWerte];
        int zustand = 0;
        if (f.BerechneRiss(m.kernNorm, 1, m.ibeton, m.istahl, 0, abm, 0, 1, last, zustand, out, quer) != 0)
            return false;
        c.ok = true;
        c.sigmaS = out[6];
        c.as = out[1];
        // An area of 0 or less became two 12 mm bars (2.26 cm²/m) in the strip.
        const double start = std::max(as1, 2.26);
        c.raised = c.as > start * 1.0001;
        if (!c.raised) c.as = as1;
        return true;
    };
    if (run(mPerm, r)) return r;
    // Where the kernel's strain state does not settle: the mean of two
    // neighbouring moments, or a larger one scaled back, since the steel
    // stress of the cracked section grows in proportion to the moment while
    // the concrete stays elastic.
    for (double delta : {0.01, 0.03, 0.1}) {
        CrackedStress a, b;
        if (run(mPerm * (1.0 - delta), a) && run(mPerm * (1.0 + delta), b)) {
            r = b;
            r.sigmaS = (a.sigmaS + b.sigmaS) / 2.0;
            return r;
        }
    }
    // Small moments of thick strips settle only from a multiple on.
    for (double k : {0.5, 2.0, 0.25, 4.0, 8.0, 16.0, 32.0, 64.0}) {
        CrackedStress a;
        if (run(mPerm * k, a) && !a.raised) {
            r = a;
            r.sigmaS = a.sigmaS / k;
            return r;
        }
    }
    return r;
}

bool LimitDiameter(DesignCode norm, int rissweite, double sigmaS, double& dsStern) {
    dsStern = 0.0;
    const double* row = tableRow(norm, rissweite);
    if (!row) return false;
    const int n = rowLength(row);
    if (sigmaS > kSigma[n - 1]) return false;
    // Below the first stress the table's first diameter stands (on the safe side).
    if (sigmaS <= kSigma[0]) {
        dsStern = row[0];
        return true;
    }
    for (int i = 1; i < n; ++i) {
        if (sigmaS <= kSigma[i]) {
            const double t = (sigmaS - kSigma[i - 1]) / (kSigma[i] - kSigma[i - 1]);
            dsStern = row[i - 1] + t * (row[i] - row[i - 1]);
            return true;
        }
    }
    return false;
}

bool StressForLimitDiameter(DesignCode norm, int rissweite, double dsStern, double& sigmaS) {
    sigmaS = 0.0;
    const double* row = tableRow(norm, rissweite);
    if (!row || dsStern <= 0.0) return false;
    const int n = rowLength(row);
    if (dsStern > row[0]) return false;
    // Bars thinner than the table's last take its highest stress (on the safe side).
    if (dsStern <= row[n - 1]) {
        sigmaS = kSigma[n - 1];
        return true;
    }
    for (int i = 1; i < n; ++i) {
        if (dsStern >= row[i]) {
            const double t = (row[i - 1] - dsStern) / (row[i - 1] - row[i]);
            sigmaS = kSigma[i - 1] + t * (kSigma[i] - kSigma[i - 1]);
            return true;
        }
    }
    return false;
}

std::string LimitDiameterTable(DesignCode norm) {
    switch (norm) {
    case DesignCode::Ec2:
        return "EN 1992-1-1, Tabelle 7.2N";
    case DesignCode::Ec2De:
        return "DIN EN 1992-1-1/NA, Tabelle 7.2DE";
    case DesignCode::Din1045_1:
        return "DIN 1045-1, Tabelle 20";
    default:
        return "";
    }
}

CrackLoad CheckCrackLoad(const Material& m, double h, double d, double mPerm, double as1, int rissweite,
                         double fcteff) {
    CrackLoad c;
    c.mPerm = mPerm;
    const CrackedStress s = SteelStress(m, h, d, mPerm, as1, rissweite);
    if (!s.ok) return c;
    c.ok = true;
    c.sigmaS = s.sigmaS;
    c.as = s.as;
    c.raised = s.raised;
    if (IsSia262(m.norm)) return c;  // SIA 262 limits σs and spacings, not diameters
    c.inTable = LimitDiameter(m.norm, rissweite, c.sigmaS, c.dsStern);
    if (!c.inTable) return c;
    const double fct = fcteff > 0.0 ? fcteff : m.fctm;
    const double hd = (h - d) / 100.0;  // m
    const double r = reference(m.norm);
    if (IsEc2Recommended(m.norm)) {
        // EC2 7.3.3 (2) (7.6N) for bending: kc = 0.4, h_cr = h/2.
        c.ds = c.dsStern * fct / 2.9 * 0.4 * (h / 200.0) / (2.0 * hd);
        c.formula = "EN 1992-1-1 (7.6N): ds = ds* · f_ct,eff/2,9 · k_c h_cr / (2 (h - d))";
    } else {
        // German annex (7.6DE), DIN 1045-1 (130): ds = ds* σs As / (4 (h - d) b R) ≥ ds* f_ct,eff / R.
        const double mod = c.sigmaS * c.as * 1e-4 / (4.0 * hd * 1.0 * r);
        c.ds = c.dsStern * std::max(mod, fct / r);
        c.formula = IsGermanAnnex(m.norm)
                        ? "DIN EN 1992-1-1/NA (7.6DE): ds = ds* · σs As / (4 (h - d) b · 2,9) ≥ ds* · f_ct,eff / 2,9"
                        : "DIN 1045-1 (130): ds = ds* · σs As / (4 (h - d) b f_ct0) ≥ ds* · f_ct,eff / f_ct0";
    }
    return c;
}

CrackRestraint CheckCrackRestraint(const Material& m, double h, double d, double ds_mm, int kind, double fcteff,
                                   bool hydratation, int rissweite) {
    CrackRestraint c;
    c.typ = kind == 1 ? "zentrischer Zwang" : "Biegezwang";
    if (IsSia262(m.norm)) return c;
    c.fcteff = (fcteff > 0.0 ? fcteff : m.fctm) * (hydratation ? 0.5 : 1.0);
    c.kc = kind == 1 ? 1.0 : 0.4;
    c.k = heightFactor(m.norm, h);
    // Per face the tension zone before cracking: half the depth under
    // bending, and under centric restraint each face's half of the section.
    c.ht = h / 2.0;
    c.act = kBreite * h / 2.0;
    c.ds = ds_mm;
    c.ok = true;
    if (ds_mm <= 0.0) return c;
    const double hd = (h - d) / 100.0;
    const double r = reference(m.norm);
    double factor = 0.0;
    if (IsEc2Recommended(m.norm)) {
        // EN 1992-1-1 (7.6N) bending, (7.7N) tension with h_cr = h.
        factor = kind == 1 ? c.fcteff / 2.9 * (h / 100.0) / (8.0 * hd)
                           : c.fcteff / 2.9 * c.kc * (c.ht / 100.0) / (2.0 * hd);
    } else {
        // German annex (7.7DE), DIN 1045-1 (131): ds = ds* kc k ht / (4 (h - d)) f_ct,eff / R ≥ ds* f_ct,eff / R.
        factor = std::max(c.kc * c.k * (c.ht / 100.0) / (4.0 * hd), 1.0) * c.fcteff / r;
    }
    if (factor <= 0.0) return c;
    c.dsStern = ds_mm / factor;
    c.inTable = StressForLimitDiameter(m.norm, rissweite, c.dsStern, c.sigmaS);
    if (!c.inTable) return c;
    c.sigmaS = std::min(c.sigmaS, m.fyk);
    // EN 1992-1-1 (7.1), DIN 1045-1 (127): As = kc k f_ct,eff A_ct / σs.
    c.asz = c.kc * c.k * c.fcteff * c.act / c.sigmaS;
    return c;
}

}  // namespace stovcalc
