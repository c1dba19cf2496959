// The stress-strain law of the section-design record and the exact section
// forces of a strain plane: polygons by a line integral over their edges with
// the closed-form stress block, bars and tendons by summation; the same
// integration with the derivatives of the forces by the plane. The parabola
// and the line integrate exactly with three points per edge segment; a
// non-integer exponent (high-strength grades) takes a rule of its own in the
// parabola band. Planes with a small gradient across z integrate each column
// by a three-point rule, which is not exact where a column crosses a kink of
// the law.
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "kernel/CSTB3D.h"

namespace {

// Three-point Gauss-Legendre rule on [0, 1]: exact for the cubic stress block
// of the parabola law along an edge.
constexpr double kGaussX[3] = {0.11270166537925831, 0.5, 0.8872983346207417};
constexpr double kGaussW[3] = {0.2777777777777778, 0.444444444444444, 0.2777777777777778};

// Divisor strain with its sign and a magnitude of at least 1e-9.
double Geschuetzt(double eps) { return (std::fabs(eps) < 1e-9) ? (eps < 0.0 ? -1e-9 : 1e-9) : eps; }

// x^n; the parabola (2), the line (1) and the block integral (3) by products.
inline double Potenz(double x, double n) {
    if (n == 2.0) return x * x;
    if (n == 1.0) return x;
    if (n == 3.0) return x * x * x;
    return std::pow(x, n);
}

// Exponents for which the stress block along an edge is a polynomial that the
// three-point rule integrates exactly (parabola, line, cubic).
inline bool Polynomgesetz(double n) { return n == 1.0 || n == 2.0 || n == 3.0; }

// Twelve-point Gauss-Legendre rule on [0, 1] for the power law with a
// non-integer exponent (EC2 Table 3.1 above C50/60), which has a weak
// singularity at its peak strain.
constexpr int kPotenzPunkte = 12;
constexpr double kGauss12X[kPotenzPunkte] = {
    0.0092196828766403782, 0.047941371814762601, 0.11504866290284765, 0.20634102285669126, 0.31608425050090994,
    0.43738329574426554, 0.5626167042557344, 0.68391574949909006, 0.79365897714330869, 0.88495133709715235,
    0.95205862818523745, 0.99078031712335957};
constexpr double kGauss12W[kPotenzPunkte] = {
    0.023587668193255917, 0.053469662997659283, 0.080039164271673166, 0.10158371336153292, 0.11674626826917739,
    0.12457352290670144, 0.12457352290670144, 0.11674626826917739, 0.10158371336153292, 0.080039164271673166,
    0.053469662997659283, 0.023587668193255917};

constexpr double kMitteX[1] = {0.5};
constexpr double kMitteW[1] = {1.0};

}  // namespace

namespace {

[[gnu::always_inline]] inline double Spannung(const CSTB3D::Gesetz& g, double eps) {
    if (eps < 0.0) return -g.f * (1.0 - Potenz(1.0 - std::min(eps / g.e1, 1.0), g.n));
    return g.ft * (1.0 - Potenz(1.0 - std::min(eps / g.et, 1.0), g.n));
}

}  // namespace

double CSTB3D::Gesetz::Sigma(double eps) const { return Spannung(*this, eps); }

double CSTB3D::Gesetz::Ableitung(double eps) const {
    if (eps < 0.0) {
        const double s = eps / e1;
        return s < 1.0 ? -f * n * Potenz(1.0 - s, n - 1.0) / e1 : 0.0;
    }
    const double s = eps / et;
    return s < 1.0 ? ft * n * Potenz(1.0 - s, n - 1.0) / et : 0.0;
}

CSTB3D::Gesetz CSTB3D::GetLaw(int mat, double eps2b, bool ohneVordehnung) const {
    Gesetz g{};
    g.f = Mat(0, mat);
    g.e1 = Geschuetzt(Mat(1, mat));
    g.ev = ohneVordehnung ? 0.0 : Mat(3, mat);
    g.et = Geschuetzt(Mat(4, mat));
    g.n = Mat(5, mat);
    if (m_beton[mat - 1] == 1) {
        if (Mat(4, mat) == 0.0) {
            g.ft = 0.0;  // concrete tension switched off
        } else {
            // The tension branch keeps its full height up to the tensile peak
            // strain and fades out linearly until the largest concrete strain
            // reaches 2 per mille.
            double c = (2.0 - eps2b - g.ev) / (2.0 - Mat(4, mat));
            c = std::max(0.0, std::min(1.0, c));
            g.ft = -g.f * Mat(4, mat) / g.e1 * c;
        }
    } else {
        g.ft = g.f;
    }
    return g;
}

namespace {

// The body of CSTB3D::Voelligkeit with the kind as a number d (0 or 1) and
// whether the centroid is wanted; inlined where d is a constant, so that its
// sums of constants fold.
[[gnu::always_inline]] inline void VoelligkeitArt(double& wert, double& schwerpunkt, double a, double n, double d,
                                                  bool schwer) {
    const double e = n + 1.0;
    if (a * n < 0.3 && !Polynomgesetz(n) && a < 0.5) {
        // The same binomial series for a non-integer exponent, where it does
        // not break off: summed from the inside out until the terms fall
        // below round-off (a < 0.5: thirty terms give 1e-9 of 1e-9).
        double t = 1.0, f = 1.0;
        for (int k = 30; k >= 1; --k) {
            t = 1.0 - (n - k) * a / (d + k + 1.0) * t;
            if (k == 2) f = t;
        }
        const double g = t;
        wert = a * n * g / (d + 1.0);
        schwerpunkt = schwer ? 1.0 - (e - (e * a + 1.0) * ((n - 1.0) / 3.0) * f) / (n + 2.0) / g : 0.0;
        return;
    }
    if (a * n < 0.3) {
        // Series of the power law; avoids the cancellation of 1 - (1 - a)^n.
        double f = (n - 3.0) * a *
                   (1.0 - (1.0 - (1.0 - (1.0 - (1.0 - (n - 8.0) * a / (d + 9.0)) * (n - 7.0) * a / (d + 8.0)) *
                                            (n - 6.0) * a / (d + 7.0)) *
                                     (n - 5.0) * a / (d + 6.0)) *
                              (n - 4.0) * a / (d + 5.0));
        f = 1.0 - (1.0 - f / (d + 4.0)) * (n - 2.0) * a / (d + 3.0);
        const double g = 1.0 - (n - 1.0) * a * f / (d + 2.0);
        wert = a * n * g / (d + 1.0);
        schwerpunkt = schwer ? 1.0 - (e - (e * a + 1.0) * ((n - 1.0) / 3.0) * f) / (n + 2.0) / g : 0.0;
        return;
    }
    const double f = (a < 1.0) ? Potenz(1.0 - a, d + n) : 0.0;
    wert = (1.0 - 2.0 * d) * (1.0 - f) / (d * e * a + (1.0 - d)) + d;
    schwerpunkt = schwer ? 1.0 - (0.5 - (1.0 - wert - f) / (e * a + a)) / wert : 0.0;
}

}  // namespace

void CSTB3D::Voelligkeit(double& wert, double& schwerpunkt, double a, double n, int art) {
    VoelligkeitArt(wert, schwerpunkt, a, n, art, art == 1);
}

int CSTB3D::MaxProjektion(double& maximum, const double* y, const double* z, double a, double b, int erster,
                          int letzter) {
    int index = -1;
    for (int i = erster; i <= letzter; ++i) {
        const double w = a * z[i - 1] + b * y[i - 1];
        if (w >= maximum) {
            maximum = w;
            index = i;
        }
    }
    return index;
}

double CSTB3D::Tausche(double& a, double& b) {
    const double alt = b;
    b = a;
    a = alt;
    return alt;
}

// The running sums of one integration, kept apart from the record so that
// they stay in registers: N, My, Mz and the compression and tension
// resultants (force, its moments about y and z).
struct CSTB3D::Summen {
    double n = 0.0, my = 0.0, mz = 0.0;
    double r[6] = {};
    // A contribution joins the compression or the tension resultant by the
    // sign of the stress it integrates, not by its own sign: a flange edge
    // walked backwards carries compression with a positive sign.
    void Resultante(double f, double hebel, double y, bool druck) {
        double* q = druck ? r : r + 3;
        q[0] += f;
        q[1] += f * hebel;
        q[2] -= f * y;
    }
};

int CSTB3D::spareq(int mode, double winkel_grad, double x, double& n, double& my, double& mz) {
    if (mode != 2) {
        // Plane from a direction: the extreme compressed concrete point gets
        // m_eps1b, the extreme tension point m_eps2s.
        const double w = winkel_grad / 57.29577951;
        const double c = std::cos(w);
        const double s = std::sin(w);
        const bool betonZug = std::fabs(m_eps2b - m_eps2s) < 1e-9;
        double af1 = -1e9, af2 = -1e9;
        for (int g = 0; g < m_nqgr; ++g) {
            const int mat = m_isdlgr[g];
            if (mat < 1 || mat > kMaxMaterial || m_bnpgr[g] <= 0) continue;
            const int erster = m_bindexr[g];
            const int letzter = erster + m_bnpgr[g] - 1;
            const bool beton = m_beton[mat - 1] == 1;
            if (beton) MaxProjektion(af1, m_ypkt, m_zpkt, -s, -c, erster, letzter);
            if (beton == betonZug) MaxProjektion(af2, m_ypkt, m_zpkt, s, c, erster, letzter);
        }
        // A section without extent along the direction has no such plane; the
        // plane is then left as it is.
        if (af2 + af1 != 0.0) {
            const double k = (m_eps2s - m_eps1b) / (af2 + af1);
            m_eps0 = m_eps2s - k * af2;
            m_ky = c * k;
            m_kz = s * k;
        }
    }
    int schalter = 0;
    dehn12(x, schalter);
    IntegrateGroups<false>(schalter, n, my, mz, nullptr);
    return 0;
}

int CSTB3D::SpareqTangente(double& n, double& my, double& mz, double tangente[3][3]) {
    int schalter = 0;
    dehn12(99.0, schalter);
    IntegrateGroups<true>(schalter, n, my, mz, &tangente[0][0]);
    return 0;
}

template <bool Tangente>
void CSTB3D::IntegrateGroups(int schalter, double& n, double& my, double& mz, double* t) {
    ++m_integrationen;
    if constexpr (Tangente)
        for (int i = 0; i < 9; ++i) t[i] = 0.0;
    Summen s;
    const bool ohneVordehnung = (m_neu == 1 || m_neu == 2);
    // The law of each material under this plane, made once per integration
    // (every bar is a group of its own).
    Gesetz gesetze[kMaxMaterial];
    unsigned long bekannt = 0;
    auto gesetzVon = [&](int mat) -> const Gesetz& {
        const unsigned long bit = 1UL << (mat - 1);
        if (!(bekannt & bit)) {
            gesetze[mat - 1] = GetLaw(mat, m_eps2b, ohneVordehnung);
            bekannt |= bit;
        }
        return gesetze[mat - 1];
    };
    if (!m_nettoGueltig) FindNetConcrete();
    int letzte = 0;  // material of the last group integrated
    for (int g = 0; g < m_nqgr; ++g) {
        const int mat = m_isdlgr[g];
        if (mat < 1 || mat > kMaxMaterial || m_bnpgr[g] <= 0) continue;
        if (m_neu == 1 && m_beton[mat - 1] != 1) continue;
        const Gesetz& gesetz = gesetzVon(mat);
        letzte = mat;
        const int erster = m_bindexr[g];
        const int letzter = erster + m_bnpgr[g] - 1;
        if (m_flaech[g] == 1)
            IntegriereFlaecheT<Tangente>(s, gesetz, erster, letzter, schalter, t);
        else
            IntegrierePunkteT<Tangente>(s, gesetz, erster, letzter, m_bemgr[g] ? m_bwf : 1.0, t, gesetzVon);
    }
    // What IntegriereFlaeche and IntegrierePunkte take afterwards: the law
    // of the last group.
    if (letzte) {
        const Gesetz& g = gesetze[letzte - 1];
        m_matakt[0] = g.f;
        m_matakt[1] = g.ft;
        m_matakt[2] = Mat(1, letzte);
        m_matakt[3] = g.ev;
        m_matakt[4] = Mat(4, letzte);
    }
    n = s.n;
    my = s.my;
    mz = s.mz;
    for (int i = 0; i < 6; ++i) m_resultante[i] = s.r[i];
    if (!ohneVordehnung) {
        my -= m_zbez * n;
        mz += m_ybez * n;
        if constexpr (Tangente)
            for (int c = 0; c < 3; ++c) {
                t[3 + c] -= m_zbez * t[c];
                t[6 + c] += m_ybez * t[c];
            }
    }

    // Lever arm between the compression and the tension resultant.
    if (std::fabs(m_resultante[0]) < 1.0) m_resultante[0] = 1.0;
    if (std::fabs(m_resultante[3]) < 1.0) m_resultante[3] = 1.0;
    const double zc = m_resultante[1] / m_resultante[0], yc = m_resultante[2] / m_resultante[0];
    const double zt = m_resultante[4] / m_resultante[3], yt = m_resultante[5] / m_resultante[3];
    m_resultante[6] = std::hypot(zc - zt, yc - yt);
}

namespace {

// Adds the derivative of the contribution f(eps0, ky, kz) = d * (1, y, z)
// weighted by faktor to the rows N, My (lever) and Mz (-y) of the tangent.
inline void AddiereTangente(double* t, double dn[3], double hebel, double y) {
    for (int c = 0; c < 3; ++c) {
        t[c] += dn[c];
        t[3 + c] += dn[c] * hebel;
        t[6 + c] -= dn[c] * y;
    }
}

}  // namespace

template <bool Tangente>
void CSTB3D::IntegrateSegment(Summen& s, const Gesetz& g, const Regel& regel, double vorzeichen, double ya,
                              double za, double ea, double ye, double ze, double ee, double faktor, double bezug,
                              int schalter, double* t) {
    const double dy = ye - ya;
    const double eps0 = m_eps0, ky = m_ky, kz = m_kz;
    for (int i = 0; i < regel.anzahl; ++i) {
        const double xi = regel.x[i];
        const double wi = regel.w[i];
        const double y = ya + xi * (ye - ya);
        const double z = za + xi * (ze - za);
        const double eps = ea + xi * (ee - ea);
        if (schalter) {
            // Closed-form stress block from the zero line to the point.
            double alpha = 0.0, ka = 0.0;
            VoelligkeitArt(alpha, ka, eps / bezug, g.n, 1.0, true);
            const double h = eps / kz;
            const double f = vorzeichen * wi * alpha * faktor * h * dy;
            const double hebel = z - ka * h;
            s.n += f;
            s.my += f * hebel;
            s.mz -= f * y;
            s.Resultante(f, hebel, y, faktor < 0.0);
            if constexpr (Tangente) {
                // f = c Q(eps)/kz and f hebel = c (z Q/kz - R/kz^2) with Q the
                // integral of the stress from strain 0 and R that of Q:
                // dQ = sigma (1, y, z), dR = Q (1, y, z).
                const double c = vorzeichen * wi * dy;
                const double q = alpha * faktor * eps;
                const double r = q * ka * eps;
                const double sig = g.Sigma(eps);
                const double phi[3] = {1.0, y, z};
                const double ikz = 1.0 / kz;
                const double csk = c * sig * ikz;
                const double cqk2 = c * q * ikz * ikz;
                for (int k = 0; k < 3; ++k) {
                    double dn = csk * phi[k];
                    double dm = z * csk * phi[k] - cqk2 * phi[k];
                    if (k == 2) {
                        dn -= cqk2;
                        dm += -z * cqk2 + 2.0 * c * r * ikz * ikz * ikz;
                    }
                    t[k] += dn;
                    t[3 + k] += dm;
                    t[6 + k] -= dn * y;
                }
            }
        } else if (Tangente || std::fabs(kz) >= 1e-9) {
            // Gauss rule across z from z = 0 to the point; without a gradient
            // across z it gives the forces of the column's middle, and the
            // tangent needs its moments in z as well.
            const double eps00 = eps0 + ky * y + g.ev;
            for (int j = 0; j < 3; ++j) {
                const double zj = z * kGaussX[j];
                const double sig = Spannung(g, eps00 + kz * zj);
                const double f = vorzeichen * wi * kGaussW[j] * sig * z * dy;
                s.n += f;
                s.my += f * zj;
                s.mz -= f * y;
                s.Resultante(f, zj, y, sig < 0.0);
                if constexpr (Tangente) {
                    const double ds = vorzeichen * wi * kGaussW[j] * g.Ableitung(eps00 + kz * zj) * z * dy;
                    double d[3] = {ds, ds * y, ds * zj};
                    AddiereTangente(t, d, zj, y);
                }
            }
        } else {
            // No gradient across z: the stress is constant along the column.
            const double e = eps0 + ky * y + kz * z / 2.0 + g.ev;
            const double sig = Spannung(g, e);
            const double f = vorzeichen * wi * sig * z * dy;
            s.n += f;
            s.my += f * z / 2.0;
            s.mz -= f * y;
            s.Resultante(f, z / 2.0, y, sig < 0.0);
            if constexpr (Tangente) {
                const double ds = vorzeichen * wi * g.Ableitung(e) * z * dy;
                double d[3] = {ds, ds * y, ds * z / 2.0};
                AddiereTangente(t, d, z / 2.0, y);
            }
        }
    }
}

CSTB3D::Gesetz CSTB3D::GesetzAusMatakt(int mat) const {
    return {m_matakt[0], m_matakt[1], Geschuetzt(m_matakt[2]), m_matakt[3], Geschuetzt(m_matakt[4]), Mat(5, mat)};
}

// Rule for the segment [anfang, ende] of the power law with a non-integer
// exponent whose peak strain is spitze: Gauss points in w = (1 - eps /
// spitze)^(1/4). The law's terms (1 - eps/spitze)^n and ^(n+1) become
// w^(4n) and w^(4n+4), smooth on the segment and at the peak itself, and its
// polynomial terms stay polynomials of degree 23 at most, so twelve points
// reach round-off wherever the segment lies in the band. Positions and
// weights on [0, 1] of the segment go to x and w.
CSTB3D::Regel CSTB3D::PotenzRegel(double anfang, double ende, double spitze, double* x, double* w) {
    const double wa = std::sqrt(std::sqrt(std::max(0.0, 1.0 - anfang / spitze)));
    const double wb = std::sqrt(std::sqrt(std::max(0.0, 1.0 - ende / spitze)));
    if (std::fabs(wb - wa) < 1e-6 || ende - anfang <= 0.0) return {3, kGaussX, kGaussW};
    for (int i = 0; i < kPotenzPunkte; ++i) {
        const double wi = wa + (wb - wa) * kGauss12X[i];
        const double w2 = wi * wi;
        const double eps = spitze * (1.0 - w2 * w2);
        x[i] = (eps - anfang) / (ende - anfang);
        w[i] = kGauss12W[i] * (wb - wa) * (-4.0 * spitze * w2 * wi) / (ende - anfang);
    }
    return {kPotenzPunkte, x, w};
}

void CSTB3D::IntegriereFlaeche(double& n, double& my, double& mz, int mat, int erster, int letzter, int schalter) {
    Summen s{n, my, mz, {}};
    for (int i = 0; i < 6; ++i) s.r[i] = m_resultante[i];
    IntegriereFlaecheT<false>(s, GesetzAusMatakt(mat), erster, letzter, schalter, nullptr);
    n = s.n, my = s.my, mz = s.mz;
    for (int i = 0; i < 6; ++i) m_resultante[i] = s.r[i];
}

template <bool Tangente>
void CSTB3D::IntegriereFlaecheT(Summen& s, const Gesetz& g, int erster, int letzter, int schalter, double* t) {
    if (m_eps1b + g.ev >= 0.0 && g.ft <= 0.0) return;
    const double eps0 = m_eps0, ky = m_ky, kz = m_kz;
    const bool polynom = Polynomgesetz(g.n);
    const Regel drei{3, kGaussX, kGaussW};
    const Regel eins{1, kMitteX, kMitteW};
    double bandX[kPotenzPunkte], bandW[kPotenzPunkte];
    for (int i = erster; i <= letzter; ++i) {
        const int j = (i < letzter) ? i + 1 : erster;
        double ya = m_ypkt[i - 1], za = m_zpkt[i - 1];
        double yb = m_ypkt[j - 1], zb = m_zpkt[j - 1];
        if (std::fabs(yb - ya) < 1e-9) continue;
        double ea = eps0 + ky * ya + kz * za + g.ev;
        double eb = eps0 + ky * yb + kz * zb + g.ev;
        if (std::fabs(ea) < 1e-9 && std::fabs(eb) < 1e-9) continue;
        // The tangent integrates y² and z² along constant edges: three points.
        const Regel& regel =
            (Tangente || std::fabs(ea - eb) >= 1e-9 || (kz == 0.0 && std::fabs(zb - za) >= 1e-9)) ? drei : eins;
        // Walk the edge in the direction of growing strain.
        double vorzeichen = -1.0;
        if (ea > eb) {
            Tausche(ea, eb);
            Tausche(ya, yb);
            Tausche(za, zb);
            vorzeichen = 1.0;
        }
        const bool konstant = std::fabs(eb - ea) < 1e-9;
        // Segments between the strains where the law changes: e1, 0, et.
        double anfang = ea;
        while (anfang < 0.0 || g.ft > 0.0) {
            double ende, faktor, bezug;
            Regel segmentRegel = regel;
            if (anfang < g.e1) {
                ende = std::min(g.e1, eb);
                faktor = -g.f;
                bezug = g.e1;
            } else if (anfang < 0.0) {
                ende = std::min(0.0, eb);
                faktor = -g.f;
                bezug = g.e1;
                if (!polynom && regel.anzahl == 3) segmentRegel = PotenzRegel(anfang, ende, g.e1, bandX, bandW);
            } else if (anfang < g.et) {
                ende = std::min(g.et, eb);
                faktor = g.ft;
                bezug = g.et;
                if (!polynom && regel.anzahl == 3) segmentRegel = PotenzRegel(anfang, ende, g.et, bandX, bandW);
            } else {
                ende = eb;
                faktor = g.ft;
                bezug = g.et;
            }
            if (konstant) {
                IntegrateSegment<Tangente>(s, g, regel, vorzeichen, ya, za, ea, yb, zb, eb, faktor, bezug,
                                           schalter, t);
                break;
            }
            const double ts = (anfang - ea) / (eb - ea);
            const double te = (ende - ea) / (eb - ea);
            IntegrateSegment<Tangente>(s, g, segmentRegel, vorzeichen, ya + ts * (yb - ya), za + ts * (zb - za),
                                       anfang, ya + te * (yb - ya), za + te * (zb - za), ende, faktor, bezug,
                                       schalter, t);
            if (!(ende < eb)) break;
            anfang = ende;
        }
    }
}

void CSTB3D::IntegrierePunkte(double& n, double& my, double& mz, int mat, int erster, int letzter, double faktor) {
    Summen s{n, my, mz, {}};
    for (int i = 0; i < 6; ++i) s.r[i] = m_resultante[i];
    // One group alone knows no concrete around it: the gross section.
    auto ohneBeton = [](int) -> const Gesetz* { return nullptr; };
    IntegrierePunkteT<false>(s, GesetzAusMatakt(mat), erster, letzter, faktor, nullptr, ohneBeton);
    n = s.n, my = s.my, mz = s.mz;
    for (int i = 0; i < 6; ++i) m_resultante[i] = s.r[i];
}

template <bool Tangente, typename Beton>
void CSTB3D::IntegrierePunkteT(Summen& s, const Gesetz& g, int erster, int letzter, double faktor, double* t,
                               Beton&& beton) {
    const double eps0 = m_eps0, ky = m_ky, kz = m_kz;
    for (int i = erster; i <= letzter; ++i) {
        const double y = m_ypkt[i - 1], z = m_zpkt[i - 1];
        const double e = eps0 + ky * y + kz * z + g.ev;
        double sig = Spannung(g, e);
        double ds = 0.0;
        if constexpr (Tangente) ds = g.Ableitung(e);
        // Net concrete area: the polygons carry concrete over the whole
        // outline, the bar's own area included; the bar takes the place of
        // that concrete, so the concrete's stress there is taken off again
        // (sigma_s - sigma_c). Without it the bars of a heavily reinforced
        // column count twice in compression (A_c is the concrete area
        // without the bars: EC2 3.1.7, DIN 1045-1 10.2), and an uncracked
        // section has alpha_e A_s instead of (alpha_e - 1) A_s.
        const int mb = m_nettoMat[i - 1];
        if (mb > 0 && m_neu != 1) {
            if constexpr (std::is_pointer_v<std::invoke_result_t<Beton, int>>) {
                // The caller knows no concrete.
            } else {
                const Gesetz& c = beton(mb);
                const double ec = eps0 + ky * y + kz * z + c.ev;
                sig -= m_nettoGewicht[i - 1] * Spannung(c, ec);
                if constexpr (Tangente) ds -= m_nettoGewicht[i - 1] * c.Ableitung(ec);
            }
        }
        const double f = sig * m_pktas[i - 1] * faktor;
        s.n += f;
        s.my += f * z;
        s.mz -= f * y;
        s.Resultante(f, z, y, sig < 0.0);
        if constexpr (Tangente) {
            const double df = ds * m_pktas[i - 1] * faktor;
            double d[3] = {df, df * y, df * z};
            AddiereTangente(t, d, z, y);
        }
    }
}

int CSTB3D::Spannungen(double eps0, double eps2b) {
    double sigcmax = -1e10, sigcmin = 1e10, sigsmax = -1e10;
    m_aszug = 0.0;
    for (int g = 0; g < m_nqgr; ++g) {
        const int mat = m_isdlgr[g];
        if (mat < 1 || mat > kMaxMaterial) continue;
        const bool beton = m_beton[mat - 1] == 1;
        const Gesetz gesetz = GetLaw(mat, eps2b, false);
        // A tendon reports the stress increase over its prestress.
        const double sigv = (!beton && gesetz.ev > 0.0) ? gesetz.Sigma(gesetz.ev) : 0.0;
        for (int i = m_bindexr[g]; i < m_bindexr[g] + m_bnpgr[g]; ++i) {
            const double eps = eps0 + m_ky * m_ypkt[i - 1] + m_kz * m_zpkt[i - 1] + gesetz.ev;
            const double sig = gesetz.Sigma(eps) - sigv;
            m_epspkt[i - 1] = eps;
            m_sigpkt[i - 1] = sig;
            if (beton) {
                sigcmax = std::max(sigcmax, sig);
                sigcmin = std::min(sigcmin, sig);
            } else {
                sigsmax = std::max(sigsmax, sig);
            }
            if (gesetz.ev == 0.0 && sig > 0.0) m_aszug += m_pktas[i - 1];
        }
    }
    m_erg[21] = sigcmax / 1000.0;
    m_erg[22] = sigcmin / 1000.0;
    m_erg[23] = sigsmax / 1000.0;
    m_erg[24] = 0.0;
    return 0;
}

int CSTB3D::sigeps(double eps0, double eps2b, double ky, double kz, double& aszug, double& sigmax) {
    aszug = 0.0;
    sigmax = -1e10;
    for (int g = 0; g < m_nqgr; ++g) {
        const int mat = m_isdlgr[g];
        if (mat < 1 || mat > kMaxMaterial || m_beton[mat - 1] == 1) continue;
        const Gesetz gesetz = GetLaw(mat, eps2b, false);
        for (int i = m_bindexr[g]; i < m_bindexr[g] + m_bnpgr[g]; ++i) {
            const double eps = eps0 + ky * m_ypkt[i - 1] + kz * m_zpkt[i - 1] + gesetz.ev;
            if (eps > 0.0) aszug += m_pktas[i - 1];
            sigmax = std::max(sigmax, gesetz.Sigma(eps));
        }
    }
    return 0;
}

int CSTB3D::SpannungenAnPunkten(const double* y, const double* z, double* sig_MN, int anzahl) const {
    const int mat = m_isdlgr[0];
    if (mat < 1 || mat > kMaxMaterial) {
        for (int i = 0; i < anzahl; ++i) sig_MN[i] = 0.0;
        return 0;
    }
    const Gesetz g = GetLaw(mat, m_eps2b, false);
    for (int i = 0; i < anzahl; ++i)
        sig_MN[i] = g.Sigma(m_eps0 + m_ky * y[i] + m_kz * z[i] + g.ev) / 1000.0;
    return 0;
}
