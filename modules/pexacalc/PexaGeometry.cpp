#include "pexacalc/PexaGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pexacalc/PexaText.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kKeinRand = 1000.0;  // edge distance meaning "no edge"
constexpr double kRandGrenze = 999.0;

double rad(double degrees) { return degrees * kPi / 180.0; }

// Origins of the four parts: p = 0 at +x/+y, 1 at -x/+y, 2 at -x/-y, 3 at +x/-y.
constexpr double kSignX[4] = {1.0, -1.0, -1.0, 1.0};
constexpr double kSignY[4] = {1.0, 1.0, -1.0, -1.0};

// The loaded area of the column case as one of the three perimeter types.
struct Belastungsflaeche {
    int art = kUmrissTeile;
    // circle or sector
    double r0 = 0.0;
    double phi = 360.0;
    bool eckSektor = false;
    // polygon around a circular edge (1) or corner (2) column
    int polygonArt = 1;
    double s = 0.0;
    // parts
    double hx[4] = {0, 0, 0, 0};
    double hy[4] = {0, 0, 0, 0};
    double aload = 0.0;
};

bool hatRand(double e) { return e < kRandGrenze; }

// Distance of the edge in a world direction: 0 +x, 1 +y, 2 -x, 3 -y.
double randInRichtung(const double ex[4], const double ey[4], int richtung) {
    switch (richtung & 3) {
        case 0: return ex[3];
        case 1: return ey[0];
        case 2: return ex[1];
        default: return ey[2];
    }
}

// Parts of an elongated rectangle with the 2.8 d / 5.6 d limits.
void rechteckTeile(Belastungsflaeche& f, double B, double D, double d, bool& langgestreckt) {
    double xe = D, ye = B;
    langgestreckt = false;
    if (B / D > 2.0) {
        xe = std::min(D, 2.8 * d);
        ye = std::min({B, 2.0 * D, 5.6 * d - xe});
        langgestreckt = true;
    } else if (D / B > 2.0) {
        ye = std::min(B, 2.8 * d);
        xe = std::min({D, 2.0 * B, 5.6 * d - ye});
        langgestreckt = true;
    }
    for (int p = 0; p < 4; ++p) f.hx[p] = xe / 2.0, f.hy[p] = ye / 2.0;
}

void wandTeile(Belastungsflaeche& f, int fall, int q, double w, double D) {
    if (fall == kFallWandecke) {
        f.hx[q & 3] = w, f.hy[q & 3] = w;
        return;
    }
    const double u = D / 2.0;
    auto set = [&](int p, double hx, double hy) { f.hx[p] = hx, f.hy[p] = hy; };
    switch (q) {
        case 0: set(0, u, w), set(1, u, w); break;
        case 2: set(2, u, w), set(3, u, w); break;
        case 1: set(1, w, u), set(2, w, u); break;
        default: set(0, w, u), set(3, w, u); break;
    }
}

double summeTeile(const Belastungsflaeche& f) {
    double a = 0.0;
    for (int p = 0; p < 4; ++p) a += f.hx[p] * f.hy[p];
    return a;
}

void leereUmriss(PexaErgebnis& erg) {
    std::fill(std::begin(erg.RsX), std::end(erg.RsX), 0.0);
    std::fill(std::begin(erg.RsY), std::end(erg.RsY), 0.0);
    std::fill(std::begin(erg.RsPktArt), std::end(erg.RsPktArt), 0);
    std::fill(std::begin(erg.RsPktAktiv), std::end(erg.RsPktAktiv), 0);
}

void kreisUmriss(PexaErgebnis& erg, const Belastungsflaeche& f, double a) {
    const double r0 = f.r0;
    const double R = r0 + a;
    erg.RsArt = 0;
    erg.RsX[3] = r0;
    erg.RsY[3] = R;
    if (f.phi >= 360.0) {
        erg.RsX[0] = R, erg.RsY[0] = 0.0, erg.RsX[1] = 0.0, erg.RsX[2] = 0.0, erg.RsY[1] = 360.0;
        return;
    }
    const double beta = erg.quadrant * 90.0 + (f.eckSektor ? 45.0 : 90.0) - f.phi / 2.0;
    erg.RsX[0] = R * std::cos(rad(beta));
    erg.RsY[0] = R * std::sin(rad(beta));
    erg.RsX[1] = beta;
    erg.RsY[1] = beta + f.phi;
    erg.RsX[2] = 1.0;
}

// Builds the outline of the loaded area with or without the free edges.
void baueUmriss(const PexaEingabe& ein, PexaErgebnis& erg, const Belastungsflaeche& f, double a, const double ex[4],
                const double ey[4], double a0, double alpha0, double D, double B) {
    leereUmriss(erg);
    erg.RsAnzTeile = 0;
    if (f.art == kUmrissKreis) {
        kreisUmriss(erg, f, a);
        return;
    }
    if (f.art == kUmrissPolygon) {
        erg.RsArt = 2;
        RundschnittKreis(erg, f.polygonArt, f.r0, f.s, a, erg.quadrant, ex, ey, a0, alpha0);
        return;
    }
    erg.RsArt = 1;
    erg.RsAnzTeile = 4;
    const bool wand = erg.FallRs == kFallWandecke || erg.FallRs == kFallWandende;
    const double by = wand ? D : B;
    for (int p = 0; p < 4; ++p) {
        erg.RsTeilX[p] = kSignX[p] * D / 2.0;
        erg.RsTeilY[p] = kSignY[p] * by / 2.0;
        erg.RsTeilAktiv[p] = f.hx[p] != 0.0 || f.hy[p] != 0.0 ? 1 : 0;
        if (erg.RsTeilAktiv[p]) RundschnittEcke(ein, erg, p, f.hx[p], f.hy[p], a, ex, ey, a0, alpha0);
    }
}

// SIA 262: the widened pieces of two neighbouring parts in use are cut at the
// column's centre line where they would cross it.
void schneideAnMittellinie(PexaErgebnis& erg, double D, double B) {
    auto aktiv = [&](int p) { return erg.RsTeilAktiv[p] != 0; };
    auto X5 = [&](int p) -> double& { return erg.RsX[10 * p + 5]; };
    auto Y2 = [&](int p) -> double& { return erg.RsY[10 * p + 2]; };
    if (aktiv(0) && aktiv(1) && X5(1) - X5(0) > D) X5(0) = -D / 2.0, X5(1) = D / 2.0;
    if (aktiv(1) && aktiv(2) && Y2(2) - Y2(1) > B) Y2(1) = -B / 2.0, Y2(2) = B / 2.0;
    if (aktiv(2) && aktiv(3) && X5(2) - X5(3) > D) X5(2) = D / 2.0, X5(3) = -D / 2.0;
    if (aktiv(3) && aktiv(0) && Y2(3) - Y2(0) > B) Y2(3) = B / 2.0, Y2(0) = -B / 2.0;
}

// SIA 262, outer perimeters: the free edges cut the far ends of the widened pieces.
void siaRaender(PexaErgebnis& erg, const double ex[4], const double ey[4]) {
    constexpr int kEx[4] = {1, 3, 3, 1};
    constexpr int kEy[4] = {2, 2, 0, 0};
    for (int p = 0; p < 4; ++p) {
        if (!erg.RsTeilAktiv[p]) continue;
        const double e1 = ex[kEx[p]], e2 = ey[kEy[p]];
        if (hatRand(e1)) erg.RsX[10 * p + 5] = kEx[p] == 1 ? -e1 : e1;
        if (hatRand(e2)) erg.RsY[10 * p + 2] = kEy[p] == 2 ? -e2 : e2;
    }
}

}  // namespace

double PexaKcrit(DesignCode norm) {
    switch (norm) {
        case kPexaDin1045:
        case kPexaSia262: return 0.5;
        case kPexaDin1045_1: return 1.5;
        case kPexaEc2:
        case kPexaEc2De:
        case kPexaEc2F:
        case kPexaEc2Gb: return 2.0;
        default: return 0.0;
    }
}

bool PexaIstEc2(DesignCode norm) { return IsEc2(norm); }

bool PexaIstKreisstuetze(int fall) { return fall >= kFallKreisInnen && fall <= kFallKreisEcke; }

double PexaStuetzenBreite(const PexaEingabe& ein) {
    return PexaIstKreisstuetze(ein.Fall) ? ein.Dicke.GetValue() : ein.Breite.GetValue();
}

namespace {

// A column head's radii [cm] from the column centre: ri of the inner
// perimeter (0 where none lies in the head), ra of the outer one, rLast of
// the loaded area they are measured from; rStuetze and rKopf bound a flat
// head's zone (0 for a steep head). DIN 1045 gives ri and ra as diameters.
struct Kopfradien {
    double ri = 0.0, ra = 0.0, rLast = 0.0;
    double rStuetze = 0.0, rKopf = 0.0;
};

// hm the slab's mean effective depth, hs the head's height [cm].
Kopfradien kopfradien(const PexaEingabe& ein, double hm, double hs) {
    const double D = ein.Dicke.GetValue(), B = ein.Breite.GetValue();
    const double lsx = ein.KopfBreite.GetValue(), lsy = ein.KopfDicke.GetValue();
    const bool kreis = ein.Fall == kFallKreisInnen;
    double ri = 0.0, ra = 0.0, rLast = 0.0, rStuetze = 0.0, rKopf = 0.0;
    const bool din1045 = ein.Norm == kPexaDin1045;
    const double f = din1045 ? 0.5 : 1.0;  // DIN 1045 measures diameters
    if (din1045) {
        // DIN 1045 22.5.1.1: ri and ra are diameters, each hm (or hr) beyond
        // the diameter of the area it surrounds.
        const double ds = std::min(D, 1.5 * B);
        const double bs = std::min(B, 1.5 * ds);
        ra = kreis ? D + 2.0 * lsx + hm : 1.13 * std::sqrt((ds + 2.0 * lsx) * (bs + 2.0 * lsy)) + hm;
        const double grenze = 1.5 * (hm + hs);
        if (hs < lsx && lsx <= grenze) {
            ra = kreis ? D + 2.0 * hs + hm : 1.13 * std::sqrt((bs + 2.0 * hs) * (ds + 2.0 * hs)) + hm;
        } else if (lsx > grenze) {
            double hr = (1.0 - hs / (2.0 * lsx)) * (hm + hs);
            if (lsy > grenze) hr = hm + hs;
            ri = kreis ? hr + D : hr + ds;
        }
        rLast = f * (ri > 0.0 ? (kreis ? D : ds) : ra - hm);
    } else {
        const bool ec2 = ein.Norm == kPexaEc2;
        const double c = ec2 ? 2.0 : 1.5;
        const double k2 = ein.Norm == kPexaDin1045_1 || ein.Norm == kPexaSia262 ? 0.64 : 0.69;
        const double lcx = D + 2.0 * lsx, lcy = B + 2.0 * lsy;
        if (c * hs > lsx && c * hs > lsy) {
            // Steep head: one perimeter outside it, c hm from its face.
            ra = kreis ? c * hm + lsx + D / 2.0
                       : c * hm + std::min(0.56 * std::sqrt(lcx * lcy), k2 * std::min(lcx, lcy));
            rLast = ra - c * hm;
        } else {
            const double rr = kreis ? D / 2.0 : 0.5 * std::sqrt(B * D);
            const double l = kreis ? lsx : std::max(lsx, lsy);
            ra = c * hm + l + rr;
            ri = c * (hm + hs) + rr;
            rStuetze = rr;
            rKopf = rr + l;
            rLast = rr;
        }
    }
    return {ri, ra, rLast, rStuetze, rKopf};
}

// Depths and head zones; returns the radius of the loaded area a head's
// perimeters are measured from (0 without a head that counts): the column's
// for a flat head, whose inner perimeter lies in the head, the head's own for
// a steep one, which acts as an enlarged column. Takes the whole record: a
// head without height switches the input's head off (`Verstaerkung`).
double rechneDma(PexaCalcRecord& r) {
    const double h = r.ein.Plattendicke.GetValue();
    const double cx = r.ein.cx.GetValue(), cy = r.ein.cy.GetValue();
    const double cm = (cx + cy) / 2.0;
    const double hm = h - cm;
    r.erg.dm = hm;
    r.erg.hmi = r.erg.hma = hm;
    r.erg.Dx = r.erg.Dy = r.erg.Dxbem = r.erg.Dybem = h;
    r.erg.dxSt = h - cx;
    r.erg.dySt = h - cy;
    r.erg.kcrit = PexaKcrit(r.ein.Norm);
    r.erg.dri = r.erg.dra = r.erg.kcrit;
    r.erg.rStuetze = r.erg.rKopf = 0.0;
    r.erg.FallRs = r.ein.Fall;

    if (r.ein.Verstaerkung == 0) return 0.0;
    const double hs = r.ein.KopfHoehe.GetValue();
    if (hs <= 0.0) {
        r.ein.Verstaerkung = 0;
        return 0.0;
    }
    if (r.ein.Fall != kFallRechteckInnen && r.ein.Fall != kFallKreisInnen) {
        if (!r.erg.kopfMeldungGezeigt) {
            r.erg.kopfMeldungGezeigt = true;
            PexaMessage(
                PexaFormat("Vesklar", "Dieser Fall ist mit Stützenkopfverstärkungen nicht erlaubt %d", r.ein.Fall));
        }
        return 0.0;
    }

    const Kopfradien k = kopfradien(r.ein, hm, hs);
    const double ri = k.ri, ra = k.ra, rLast = k.rLast;
    const double f = r.ein.Norm == kPexaDin1045 ? 0.5 : 1.0;
    r.erg.rStuetze = k.rStuetze;
    r.erg.rKopf = k.rKopf;

    // The distance factors count from the face of the loaded area, as every
    // other perimeter's: with d = hmi the inner perimeter lies at ri from the
    // centre (DIN 1045: at its half), with d = hma the outer one at ra.
    r.erg.FallRs = kFallKreisInnen;
    r.erg.hmi = h + hs - cm;
    r.erg.hma = h - cm;
    r.erg.dri = ri > 0.0 ? (f * ri - rLast) / r.erg.hmi : 0.0;
    r.erg.dra = (f * ra - rLast) / r.erg.hma;
    r.erg.Dx += hs, r.erg.Dy += hs, r.erg.Dxbem += hs, r.erg.Dybem += hs;
    r.erg.dxSt = r.erg.Dxbem - cx;
    r.erg.dySt = r.erg.Dybem - cy;
    r.erg.kcrit = ri > 0.000001 ? r.erg.dri : (f * ra - rLast) / hm;
    return rLast;
}

// The depth of the head zone in which a perimeter k d from the loaded area
// lies: the distance from the centre t = rLast + k d(t) is solved for the
// depth of this position's head, not taken from a previous perimeter.
double kopfZonenTiefe(const PexaEingabe& ein, const PexaErgebnis& erg, double rLast, double k) {
    const double hmi = erg.hmi, hma = erg.hma, rS = erg.rStuetze, rK = erg.rKopf;
    const double innen = rLast + k * hmi;
    if (innen < rS) return hmi;
    if (ein.voute != 0 && rK > rS) {
        // A haunched head: d falls linearly from hmi at rS to hma at rK.
        const double g = (hmi - hma) / (rK - rS);
        const double t = (rLast + k * (hmi + g * rS)) / (1.0 + k * g);
        return t <= rK ? hmi - g * (std::max(t, rS) - rS) : hma;
    }
    return innen <= rK ? hmi : hma;
}
}  // namespace

namespace {

// DIN 1045-1 10.5.2 (Bild 43) and EN 1992-1-1 6.4.2 (3) (Fig. 6.14): the part
// of the perimeter lost to an opening is the part between the two tangents
// from the column centre to the opening. DIN 1045 and SIA 262 keep their
// arc about the centre.
bool schneidetZwischenTangenten(DesignCode norm) { return norm != kPexaDin1045 && norm != kPexaSia262; }

// The shadow of one opening: its angle [degrees], its area [cm²] and the two
// directions from the column centre that bound it (ccw from the first to the
// second), all 0 for an opening that does not count.
struct Schatten {
    double winkel = 0.0;
    double flaeche = 0.0;
    double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
};

Schatten schattenDerAussparung(const PexaEingabe& ein, const PexaErgebnis& erg, int i) {
    // A circular column's shadows count from its radius (sqrt(B D)/2 with B = D).
    const double B = PexaStuetzenBreite(ein), D = ein.Dicke.GetValue();
    double tx = D / 2.0, ty = B / 2.0;
    if (ein.Fall == kFallWandecke || ein.Fall == kFallWandende) ty = D;
    const double d = erg.dm;
    const double bd = std::sqrt(B * D) / 2.0;
    const double rrel = (ein.Norm == kPexaDin1045 ? 1.5 : 6.0) * d + bd;
    const double b = ein.Baus[i].GetValue(), h = ein.Daus[i].GetValue();
    const double X = ein.Xaus[i].GetValue(), Y = ein.Yaus[i].GetValue();
    Schatten s;
    if (ein.Typaus[i] == 0) {
        const double x1 = X - b / 2.0, x2 = X + b / 2.0;
        const double y1 = -Y - h / 2.0, y2 = h / 2.0 - Y;
        const double mx = std::min(std::fabs(x1), std::fabs(x2)), my = std::min(std::fabs(y1), std::fabs(y2));
        if (std::sqrt(mx * mx + my * my) < rrel) {
            double xo[2] = {0, 0}, yo[2] = {0, 0};
            s.winkel = OpeningShadowAngle(xo, yo, x1, y1, x2, y2, tx, ty);
            s.flaeche = b * h;
            s.ax = xo[0], s.ay = yo[0], s.bx = xo[1], s.by = yo[1];
        }
    } else {
        const double ra = b / 2.0;
        const double ax = std::fabs(X) - ra, ay = std::fabs(Y) - ra;
        const double L = std::hypot(X, Y);
        if (std::sqrt(ax * ax + ay * ay) < rrel && L > ra) {
            // The part lost lies between the two tangents from the column
            // centre to the opening (EC2 6.4.2 (3), Bild 6.14): 2 asin(r / L).
            const double halb = std::asin(ra / L);
            const double mitte = std::atan2(-Y, X);
            s.winkel = 2.0 * halb * 180.0 / kPi;
            s.flaeche = kPi * ra * ra;
            s.ax = std::cos(mitte - halb), s.ay = std::sin(mitte - halb);
            s.bx = std::cos(mitte + halb), s.by = std::sin(mitte + halb);
        }
    }
    if (s.ax * s.by - s.ay * s.bx < 0.0) std::swap(s.ax, s.bx), std::swap(s.ay, s.by);
    return s;
}

// The length of the straight piece p -> q that lies in the shadow: the piece
// is cut where it crosses either tangent (both bounds are linear along it).
double streckeImSchatten(const Schatten& s, double px, double py, double qx, double qy) {
    double t0 = 0.0, t1 = 1.0;
    // cross(a, p + t (q - p)) >= 0 and cross(p + t (q - p), b) >= 0
    auto schneide = [&](double f0, double f1) {
        // f(t) = f0 + t (f1 - f0) >= 0 on [t0, t1]
        if (f0 < 0.0 && f1 < 0.0) {
            t1 = -1.0;
            return;
        }
        if (f0 >= 0.0 && f1 >= 0.0) return;
        const double t = f0 / (f0 - f1);
        if (f0 < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    };
    schneide(s.ax * py - s.ay * px, s.ax * qy - s.ay * qx);
    schneide(px * s.by - py * s.bx, qx * s.by - qy * s.bx);
    if (t1 <= t0) return 0.0;
    return (t1 - t0) * std::hypot(qx - px, qy - py);
}

// The same for an arc about (cx, cy) of radius R from angle w0 over dw
// [radians]: chords of at most 0.2° each, every chord counted at the length of
// its arc.
double bogenImSchatten(const Schatten& s, double cx, double cy, double R, double w0, double dw) {
    const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(dw) / (kPi / 900.0))));
    const double schritt = dw / n;
    const double zuBogen = std::fabs(schritt) / (2.0 * std::sin(std::fabs(schritt) / 2.0));
    double l = 0.0;
    for (int j = 0; j < n; ++j) {
        const double w1 = w0 + j * schritt, w2 = w1 + schritt;
        l += streckeImSchatten(s, cx + R * std::cos(w1), cy + R * std::sin(w1), cx + R * std::cos(w2),
                               cy + R * std::sin(w2));
    }
    return l * zuBogen;
}

// The length of the stored outline (RechneUkr's pieces) in the shadow.
double umrissImSchatten(const PexaErgebnis& erg, int kind, const Schatten& s) {
    if (kind == kUmrissKreis) {
        const double w0 = rad(erg.RsX[1]), dw = rad(erg.RsY[1] - erg.RsX[1]);
        return bogenImSchatten(s, 0.0, 0.0, erg.RsY[3], w0, dw);
    }
    auto stueck = [&](int i, double ox, double oy) {
        if (!erg.RsPktAktiv[i]) return 0.0;
        const double px = erg.RsX[i], py = erg.RsY[i], qx = erg.RsX[i + 1], qy = erg.RsY[i + 1];
        if (erg.RsPktArt[i] == 0) return streckeImSchatten(s, ox + px, oy + py, ox + qx, oy + qy);
        if (erg.RsPktArt[i] < 0) return 0.0;
        // A quarter arc about the part's origin from this vertex to the next.
        const double w0 = std::atan2(py, px);
        double dw = std::atan2(qy, qx) - w0;
        while (dw > kPi) dw -= 2.0 * kPi;
        while (dw <= -kPi) dw += 2.0 * kPi;
        return bogenImSchatten(s, ox, oy, std::hypot(px, py), w0, dw);
    };
    double l = 0.0;
    if (kind == kUmrissPolygon) {
        for (int i = 0; i <= 4; ++i) l += stueck(i, 0.0, 0.0);
        return l;
    }
    for (int p = 0; p < std::min(erg.RsAnzTeile, 4); ++p) {
        if (!erg.RsTeilAktiv[p]) continue;
        for (int i = 10 * p; i <= 10 * p + 6; ++i) l += stueck(i, erg.RsTeilX[p], erg.RsTeilY[p]);
    }
    return l;
}

// The shadows of the openings near the column: each one's angle [degrees],
// their sum sal, the length slf of the arc it takes at the critical distance
// and the openings' area fehlf [cm²].
struct Oeffnungsschatten {
    double winkel[kPexaMaxAussparungen]{};
    double sal = 0.0, slf = 0.0, fehlf = 0.0;
};

Oeffnungsschatten schattenDerOeffnungen(const PexaEingabe& ein, const PexaErgebnis& erg) {
    const double B = PexaStuetzenBreite(ein), D = ein.Dicke.GetValue();
    const double d = erg.dm;
    const double bd = std::sqrt(B * D) / 2.0;
    Oeffnungsschatten o;
    for (int i = 0; i < ein.AussparungAnzahl(); ++i) {
        const Schatten s = schattenDerAussparung(ein, erg, i);
        o.winkel[i] = s.winkel;
        o.sal += std::fabs(s.winkel);
        o.fehlf += s.flaeche;
    }
    double fak = 2.0;
    if (ein.Norm == kPexaDin1045 || ein.Norm == kPexaSia262) fak = 0.5;
    if (ein.Norm == kPexaDin1045_1) fak = 1.5;
    o.slf = (fak * d + bd) * o.sal * kPi / 180.0;
    return o;
}

// The free edges of the column case: ex[1] on the negative x side, ex[3] on
// the positive, ey[0] on the positive y side, ey[2] on the negative (kKeinRand
// where there is none); the column's sides that lie at an edge and the
// quadrant the outline turns to.
struct FreieRaender {
    double ex[4] = {kKeinRand, kKeinRand, kKeinRand, kKeinRand};
    double ey[4] = {kKeinRand, kKeinRand, kKeinRand, kKeinRand};
    int links = 0, rechts = 0, oben = 0, unten = 0;
    int quadrant = 0;
};

FreieRaender freieRaender(const PexaEingabe& ein) {
    const double Rb = ein.Rb.GetValue(), Rd = ein.Rd.GetValue();
    FreieRaender e;
    const int lage = ein.Lage;
    switch (ein.Fall) {
        case kFallRechteckRandD:
            if (lage == 1)
                e.ey[0] = Rb, e.unten = 1, e.quadrant = 2;
            else
                e.ey[2] = Rb, e.oben = 1, e.quadrant = 0;
            break;
        case kFallRechteckRandB:
            if (lage == 0)
                e.ex[1] = Rd, e.links = 1, e.quadrant = 3;
            else
                e.ex[3] = Rd, e.rechts = 1, e.quadrant = 1;
            break;
        case kFallRechteckEcke:
        case kFallKreisEcke:
            switch (lage) {
                case 0: e.ex[1] = Rd, e.ey[2] = Rb, e.links = e.oben = 1, e.quadrant = 0; break;
                case 1: e.ex[3] = Rd, e.ey[2] = Rb, e.rechts = e.oben = 1, e.quadrant = 1; break;
                case 2: e.ex[1] = Rd, e.ey[0] = Rb, e.links = e.unten = 1, e.quadrant = 3; break;
                default: e.ex[3] = Rd, e.ey[0] = Rb, e.rechts = e.unten = 1, e.quadrant = 2; break;
            }
            break;
        case kFallKreisRand:
            switch (lage) {
                case 0: e.ex[1] = Rb, e.links = 1, e.quadrant = 3; break;
                case 1: e.ex[3] = Rb, e.rechts = 1, e.quadrant = 1; break;
                case 2: e.ey[2] = Rb, e.oben = 1, e.quadrant = 0; break;
                default: e.ey[0] = Rb, e.unten = 1, e.quadrant = 2; break;
            }
            break;
        case kFallWandecke:
            switch (lage) {
                case 0: e.oben = e.links = 1, e.quadrant = 2; break;
                case 1: e.oben = e.rechts = 1, e.quadrant = 3; break;
                case 2: e.links = e.unten = 1, e.quadrant = 1; break;
                default: e.rechts = e.unten = 1, e.quadrant = 0; break;
            }
            break;
        case kFallWandende:
            switch (lage) {
                case 0: e.links = 1, e.quadrant = 1; break;
                case 1: e.rechts = 1, e.quadrant = 3; break;
                case 2: e.oben = 1, e.quadrant = 2; break;
                default: e.unten = 1, e.quadrant = 0; break;
            }
            break;
        default: break;
    }
    return e;
}

// What the loaded area of a perimeter is found from: the case as the depths
// left it (a head acts as an inner circular column), the column's sizes
// [cm], the effective depth, the load of the load case (SIA 262), the radius
// of a head's loaded area (0 without one) and the quadrant of the edges.
struct Lastbezug {
    int fall = 0;
    double B = 0.0, D = 0.0, d = 0.0, V = 0.0, rLast = 0.0;
    bool kopf = false;
    int quadrant = 0;
};

// The loaded area a design code builds its perimeter around and what it
// decides beside it: the case the outline is built for, whether DIN 1045
// took DIN 1045-1's shapes, SIA 262's load-introduction sizes and the free
// edges, which SIA 262 moves out by the column's size.
struct Lastflaeche {
    Belastungsflaeche f;
    int fallRs = 0;
    int nicht1045 = 0;
    double dsd = 0.0, dsb = 0.0;
    FreieRaender rand;
};

// A circular column's loaded area: a circle about an inner one, else the
// polygon whose straight pieces of length s run towards the edges.
void kreisOderPolygon(Belastungsflaeche& f, int fall, double D, double s) {
    if (fall == kFallKreisInnen) {
        f.art = kUmrissKreis, f.r0 = D / 2.0, f.phi = 360.0;
    } else {
        f.art = kUmrissPolygon, f.r0 = D / 2.0, f.s = s, f.polygonArt = fall == kFallKreisRand ? 1 : 2;
    }
}

bool istKreisFall(int fall) { return fall == kFallKreisInnen || fall == kFallKreisRand || fall == kFallKreisEcke; }
bool istWandFall(int fall) { return fall == kFallWandecke || fall == kFallWandende; }

// DIN 1045 22.5.1.1: a circle of the equivalent diameter 1.13 sqrt(B D) (a
// sector of 216° at an edge, 108° at a corner); DIN 1045-1's parts for an
// elongated column and a wall, for which DIN 1045 has no rule.
Lastflaeche flaecheDin1045(const Lastbezug& b, const FreieRaender& rand) {
    Lastflaeche l;
    l.fallRs = b.fall;
    l.rand = rand;
    Belastungsflaeche& f = l.f;
    const int fall = b.fall;
    const double B = b.B, D = b.D, d = b.d;
    if (fall <= kFallRechteckEcke) {
        bool lang = false;
        rechteckTeile(f, B, D, d, lang);
        if (lang) {
            l.fallRs = kFallRechteckInnen;
            l.nicht1045 = 1;
        } else {
            double deq = 1.13 * std::sqrt(B * D);
            if (B / D > 1.5 && B / D <= 2.0) deq = 1.13 * std::sqrt(1.5 * D * D);
            if (D / B > 1.5 && D / B <= 2.0) deq = 1.13 * std::sqrt(1.5 * B * B);
            f.art = kUmrissKreis;
            f.r0 = deq / 2.0;
            f.phi = fall == kFallRechteckInnen ? 360.0 : fall == kFallRechteckEcke ? 108.0 : 216.0;
            f.eckSektor = fall == kFallRechteckEcke;
            l.fallRs = kFallKreisInnen;
        }
    } else if (istKreisFall(fall)) {
        f.art = kUmrissKreis;
        f.r0 = D / 2.0;
        f.phi = fall == kFallKreisInnen ? 360.0 : fall == kFallKreisEcke ? 108.0 : 216.0;
        f.eckSektor = fall == kFallKreisEcke;
    } else if (istWandFall(fall)) {
        l.nicht1045 = 1;
        wandTeile(f, fall, b.quadrant, std::min(2.0 * D, 2.8 * d), D);
    }
    return l;
}

// DIN 1045-1 10.5.2 and EN 1992-1-1 6.4.2 with its annexes: the parts around
// a rectangle (an elongated one limited to 2.8 d and 5.6 d), a circle or the
// polygon around a circular column, the parts of a wall; the loaded area as
// DIN 1045-1, the German annex and EC2 with its recommended values take it.
Lastflaeche flaecheEc2(const Lastbezug& b, const FreieRaender& rand, DesignCode norm) {
    Lastflaeche l;
    l.fallRs = b.fall;
    l.rand = rand;
    Belastungsflaeche& f = l.f;
    const int fall = b.fall;
    const double B = b.B, D = b.D, d = b.d;
    const bool dinArt = norm == kPexaDin1045_1 || norm == kPexaEc2De;
    if (fall <= kFallRechteckEcke) {
        bool lang = false;
        rechteckTeile(f, B, D, d, lang);
        f.aload = summeTeile(f);
    } else if (istKreisFall(fall)) {
        kreisOderPolygon(f, fall, D, D / 2.0);
        f.aload = kPi * D * D / 4.0;
    } else if (istWandFall(fall)) {
        double w = std::min(2.0 * D, 2.8 * d);
        if (dinArt)
            w = fall == kFallWandecke ? std::max(std::min(2.0 * D, 1.4 * d), std::min(D, 2.8 * d))
                                      : std::min(D, 1.4 * d);
        wandTeile(f, fall, b.quadrant, w, D);
        f.aload = fall == kFallWandecke ? (2.0 * w - D) * D : summeTeile(f);
    }
    if (!dinArt && norm != kPexaEc2) f.aload = 0.0;
    return l;
}

// SIA 262 4.3.3: the parts around the reduced load-introduction area; at an
// edge or corner the free edges move out by the column's size.
Lastflaeche flaecheSia(const PexaEingabe& ein, const PexaErgebnis& erg, const Lastbezug& b, const FreieRaender& rand) {
    Lastflaeche l;
    l.fallRs = b.fall;
    l.rand = rand;
    Belastungsflaeche& f = l.f;
    const int fall = b.fall;
    const double B = b.B, D = b.D, d = b.d;
    double ared = 0.0;
    RechneLasteinleitung(ein, erg, b.V, ared, l.dsd, l.dsb);
    const double dsd = l.dsd, dsb = l.dsb;
    f.aload = ared;
    const bool langB = B / D > 2.0, langD = D / B > 2.0;
    auto zweiTeile = [&](double u, double v) {
        switch (b.quadrant) {
            case 0: f.hx[0] = f.hx[1] = v / 2.0, f.hy[0] = f.hy[1] = u; break;
            case 2: f.hx[2] = f.hx[3] = v / 2.0, f.hy[2] = f.hy[3] = u; break;
            case 1: f.hx[1] = f.hx[2] = u, f.hy[1] = f.hy[2] = v / 2.0; break;
            default: f.hx[0] = f.hx[3] = u, f.hy[0] = f.hy[3] = v / 2.0; break;
        }
    };
    auto einTeil = [&](double u, double v) {
        const int q = b.quadrant & 3;
        if (q <= 1)
            f.hx[q] = v, f.hy[q] = u;
        else
            f.hx[q] = u, f.hy[q] = v;
    };
    auto wachse = [](double& e, double um) {
        if (hatRand(e)) e += um;
    };
    double* ex = l.rand.ex;
    double* ey = l.rand.ey;
    switch (fall) {
        case kFallRechteckInnen: {
            double xe = D, ye = B;
            if (langB)
                xe = 3.0 * d, ye = D;
            else if (langD)
                xe = 3.0 * d, ye = B;
            for (int p = 0; p < 4; ++p) f.hx[p] = xe / 2.0, f.hy[p] = ye / 2.0;
            break;
        }
        case kFallRechteckRandD:
        case kFallRechteckRandB: {
            double u = dsb + d, v = dsd;
            if (langB)
                u = D, v = 3.0 * d;
            else if (langD)
                u = B, v = 3.0 * d;
            zweiTeile(u, v);
            if (fall == kFallRechteckRandD)
                wachse(ey[0], B), wachse(ey[2], B);
            else
                wachse(ex[1], D), wachse(ex[3], D);
            break;
        }
        case kFallRechteckEcke: {
            double u = dsb + d, v = dsd + d;
            if (langB)
                u = D, v = 3.0 * d;
            else if (langD)
                u = B, v = 3.0 * d;
            einTeil(u, v);
            wachse(ex[1], D), wachse(ex[3], D), wachse(ey[0], B), wachse(ey[2], B);
            break;
        }
        case kFallWandecke: einTeil(dsb + d, dsd + d); break;
        case kFallWandende: wandTeile(f, fall, b.quadrant, dsb + d, dsd); break;
        default: kreisOderPolygon(f, fall, D, d); break;
    }
    return l;
}

// The loaded area of the record's design code; a head's circles and a code
// without rules (no part in use) as circles about the centre.
Lastflaeche lastflaeche(const PexaEingabe& ein, const PexaErgebnis& erg, const Lastbezug& b, const FreieRaender& rand) {
    Lastflaeche l;
    l.fallRs = b.fall;
    l.rand = rand;
    switch (ein.Norm) {
        case kPexaDin1045: l = flaecheDin1045(b, rand); break;
        case kPexaDin1045_1:
        case kPexaEc2De:
        case kPexaEc2:
        case kPexaEc2F:
        case kPexaEc2Gb: l = flaecheEc2(b, rand, ein.Norm); break;
        case kPexaSia262: l = flaecheSia(ein, erg, b, rand); break;
        default: break;
    }
    Belastungsflaeche& f = l.f;
    if (ein.Verstaerkung != 0 && f.art == kUmrissKreis) {
        // A head's circles lie about the centre, measured from the face of the
        // loaded area; a head the case does not allow leaves them at the centre.
        f.r0 = b.rLast;
        if (b.kopf && ein.Fall == kFallRechteckInnen && f.aload > 0.0 && ein.Norm != kPexaSia262) f.aload = b.B * b.D;
    }
    if (f.art == kUmrissTeile) {
        bool benutzt = false;
        for (int p = 0; p < 4; ++p) benutzt = benutzt || f.hx[p] != 0.0 || f.hy[p] != 0.0;
        // No loaded area (a code without rules): a circle of radius a about the centre.
        if (!benutzt) f.art = kUmrissKreis, f.r0 = 0.0, f.phi = 360.0;
    }
    return l;
}

// Where a perimeter lies: the effective depth d, its distance a from the
// loaded area, the critical perimeter's a0 and SIA 262's spread angle
// alpha0 [degrees] beyond it.
struct Abstand {
    double d = 0.0, a = 0.0, a0 = 0.0, alpha0 = 0.0;
};

// The outline's length and the loaded area it was built around.
struct Umrisslaenge {
    double laenge = 0.0;
    Belastungsflaeche f;
};

// Builds the perimeter into the record's stored outline (which the sketch
// draws) and measures it.
Umrisslaenge baueRundschnitt(const PexaEingabe& ein, PexaErgebnis& erg, const Lastflaeche& l, const Lastbezug& b,
                             const Abstand& ab) {
    const double a = ab.a, a0 = ab.a0, alpha0 = ab.alpha0, D = b.D, B = b.B;
    const double* ex = l.rand.ex;
    const double* ey = l.rand.ey;
    Umrisslaenge u;
    u.f = l.f;
    const int kind = u.f.art;
    if (ein.Norm == kPexaSia262) {
        baueUmriss(ein, erg, u.f, a, ex, ey, a0, alpha0, D, B);
        if (kind == kUmrissTeile) {
            schneideAnMittellinie(erg, D, B);
            if (a - a0 > 1.0) siaRaender(erg, ex, ey);
        }
        RundschnittSIA(erg, b.fall, erg.quadrant, l.dsd, l.dsb, D, B);
        u.laenge = RechneUkr(erg, kind);
        return u;
    }
    // EC2 6.4.2 (4), DIN 1045-1 10.5.2 (3): near a free edge the perimeter
    // running to the edge is taken only where it is shorter than the basic one.
    bool rand = false;
    for (int i = 0; i < 4; ++i) rand = rand || hatRand(ex[i]) || hatRand(ey[i]);
    if (rand && kind != kUmrissKreis) {
        const double ohne[4] = {kKeinRand, kKeinRand, kKeinRand, kKeinRand};
        Belastungsflaeche g = u.f;
        if (kind == kUmrissPolygon) g.art = kUmrissKreis, g.phi = 360.0;
        baueUmriss(ein, erg, g, a, ohne, ohne, a0, alpha0, D, B);
        const double basis = RechneUkr(erg, g.art);
        baueUmriss(ein, erg, u.f, a, ex, ey, a0, alpha0, D, B);
        u.laenge = RechneUkr(erg, kind);
        if (basis < u.laenge) {
            baueUmriss(ein, erg, g, a, ohne, ohne, a0, alpha0, D, B);
            u.laenge = basis;
            u.f = g;
        }
    } else {
        baueUmriss(ein, erg, u.f, a, ex, ey, a0, alpha0, D, B);
        u.laenge = RechneUkr(erg, kind);
    }
    return u;
}

// The length of the perimeter the openings take away; amKritischen when it
// was measured between the tangents on the critical perimeter itself.
struct Oeffnungsverlust {
    double verlust = 0.0;
    bool amKritischen = false;
};

// The openings' shadows on the stored outline: DIN 1045-1 10.5.2 (Bild 43),
// EN 1992-1-1 6.4.2 (3) between the tangents; DIN 1045 and SIA 262 the arc of
// the shadow angle sal [degrees], SIA 262 beyond that what exceeds 2 d of
// each opening's arc near an inner column.
Oeffnungsverlust verlustDurchOeffnungen(const PexaEingabe& ein, const PexaErgebnis& erg, const Belastungsflaeche& f,
                                        const Lastbezug& b, const Abstand& ab, double sal) {
    const double a = ab.a, a0 = ab.a0, d = ab.d;
    const double bd = std::sqrt(b.B * b.D) / 2.0;
    Oeffnungsverlust o;
    if (schneidetZwischenTangenten(ein.Norm)) {
        for (int i = 0; i < ein.AussparungAnzahl(); ++i)
            if (erg.SalAus[i] > 0.0) o.verlust += umrissImSchatten(erg, f.art, schattenDerAussparung(ein, erg, i));
        o.amKritischen = std::fabs(a - a0) < 1e-9;
    } else {
        o.verlust = sal * kPi / 180.0 * (bd + a);
    }
    const int fall = b.fall;
    if (ein.Norm == kPexaSia262 && b.V != 0.0 && (fall == kFallRechteckInnen || fall == kFallKreisInnen) &&
        ein.AussparungAnzahl() > 0) {
        const double bezug = fall == kFallKreisInnen ? b.D / 2.0 : a0;
        if (a - bezug <= 1.0) {
            for (int i = 0; i < ein.AussparungAnzahl(); ++i) {
                const double teil = erg.SalAus[i] * kPi / 180.0 * (bd + a);
                if (teil > 2.0 * d) o.verlust += teil - 2.0 * d;
            }
        }
    }
    return o;
}

struct Flaechen {
    double aload = 0.0;
    double acrit = 0.0;
};

// Acrit is the ring the perimeter encloses outside the loaded area, so that
// Aload + Acrit counts the area inside the perimeter once: the parts around
// a rectangle or a wall leave the loaded area out, a circle or the polygon
// around a circular column enclose it.
Flaechen flaechenDesRundschnitts(const PexaErgebnis& erg, const Belastungsflaeche& f) {
    double ring = RechneFlaeche(erg, f.art);
    if (f.art != kUmrissTeile) {
        const double anteil = f.art == kUmrissKreis ? std::min(f.phi, 360.0) / 360.0 : 1.0;
        const double innen = f.aload > 0.0 ? f.aload : anteil * kPi * f.r0 * f.r0;
        ring = std::max(0.0, ring - innen);
    }
    return {f.aload, ring};
}

}  // namespace

void RechneDma(PexaCalcRecord& r) { rechneDma(r); }

double RechneRundschnitt(PexaCalcRecord& r, double V, double k, int withAreas) {
    const double rLast = rechneDma(r);
    const bool kopf = rLast > 0.0;
    if (kopf && r.erg.dri > 0.000001) r.erg.dm = kopfZonenTiefe(r.ein, r.erg, rLast, k > 0.0 ? k : r.erg.kcrit);

    const double sal = RechneAussparungen(r.ein, r.erg);

    const FreieRaender rand = freieRaender(r.ein);
    r.erg.links = rand.links, r.erg.rechts = rand.rechts, r.erg.oben = rand.oben, r.erg.unten = rand.unten;
    r.erg.quadrant = rand.quadrant;
    for (int& a : r.erg.RsTeilAktiv) a = 1;

    const double d = r.erg.dm;
    const Abstand ab{d, k > 0.0 ? k * d : r.erg.kcrit * d, r.erg.kcrit * d, r.ein.Norm == kPexaSia262 ? 30.0 : 0.0};
    const Lastbezug b{r.erg.FallRs,  PexaStuetzenBreite(r.ein), r.ein.Dicke.GetValue(), d, V, rLast, kopf,
                      r.erg.quadrant};
    const Lastflaeche last = lastflaeche(r.ein, r.erg, b, rand);
    r.erg.FallRs = last.fallRs;
    r.erg.Nicht1045 = last.nicht1045;
    if (r.ein.Norm == kPexaSia262) r.erg.dsd = last.dsd, r.erg.dsb = last.dsb;

    const Umrisslaenge umriss = baueRundschnitt(r.ein, r.erg, last, b, ab);
    const Oeffnungsverlust oeffnungen = verlustDurchOeffnungen(r.ein, r.erg, umriss.f, b, ab, sal);
    if (oeffnungen.amKritischen) r.erg.Slf = oeffnungen.verlust;
    double ergebnis = umriss.laenge - oeffnungen.verlust;
    if (ergebnis < 0.0) ergebnis = 0.01;
    if (withAreas) {
        const Flaechen flaechen = flaechenDesRundschnitts(r.erg, umriss.f);
        r.erg.Acrit = flaechen.acrit;
        r.erg.Aload = flaechen.aload;
    }
    return ergebnis;
}

PexaCalcRecord PexaRundschnittAuszug(const PexaEingabe& ein, const PexaErgebnis& erg) {
    PexaCalcRecord a = PexaCalcRecord::Leer();
    auto wert = [](CDouble& ziel, const CDouble& quelle) { ziel = quelle.GetValue(); };
    a.ein.Norm = ein.Norm, a.ein.Fall = ein.Fall, a.ein.Lage = ein.Lage;
    a.ein.Verstaerkung = ein.Verstaerkung, a.ein.voute = ein.voute;
    wert(a.ein.Plattendicke, ein.Plattendicke), wert(a.ein.cx, ein.cx), wert(a.ein.cy, ein.cy);
    wert(a.ein.Breite, ein.Breite), wert(a.ein.Dicke, ein.Dicke);
    wert(a.ein.KopfHoehe, ein.KopfHoehe), wert(a.ein.KopfBreite, ein.KopfBreite), wert(a.ein.KopfDicke, ein.KopfDicke);
    wert(a.ein.Rd, ein.Rd), wert(a.ein.Rb, ein.Rb);
    a.ein.AnzAus = ein.AnzAus;
    for (int i = 0; i < kPexaMaxAussparungen; ++i) {
        a.ein.Typaus[i] = ein.Typaus[i];
        wert(a.ein.Baus[i], ein.Baus[i]), wert(a.ein.Daus[i], ein.Daus[i]);
        wert(a.ein.Xaus[i], ein.Xaus[i]), wert(a.ein.Yaus[i], ein.Yaus[i]);
    }
    a.erg.fcdGrenz = erg.fcdGrenz;
    a.erg.kopfMeldungGezeigt = erg.kopfMeldungGezeigt;
    return a;
}

bool PexaOeffnungsSchatten(const PexaEingabe& ein, const PexaErgebnis& erg, int i, double& ax, double& ay, double& bx,
                           double& by) {
    if (!schneidetZwischenTangenten(ein.Norm) || i < 0 || i >= ein.AussparungAnzahl()) return false;
    const Schatten s = schattenDerAussparung(ein, erg, i);
    if (!(s.winkel > 0.0)) return false;
    ax = s.ax, ay = s.ay, bx = s.bx, by = s.by;
    return true;
}

double RechneAussparungen(const PexaEingabe& ein, PexaErgebnis& erg) {
    const Oeffnungsschatten s = schattenDerOeffnungen(ein, erg);
    std::copy(std::begin(s.winkel), std::end(s.winkel), std::begin(erg.SalAus));
    erg.Sal = s.sal;
    // The codes that cut the perimeter between the tangents state the length
    // lost at the critical perimeter, which RechneRundschnitt measures on it.
    if (!schneidetZwischenTangenten(ein.Norm)) erg.Slf = s.slf;
    erg.Fehlf = s.fehlf;
    return s.sal;
}

void RundschnittEcke(const PexaEingabe& ein, PexaErgebnis& erg, int p, double hx, double hy, double a,
                     const double ex[4], const double ey[4], double a0, double alpha0) {
    const double dy = std::sin(rad(alpha0)) * (a - a0);
    double x[7] = {0.0, 0.0, a, a, 0.0, -hx - dy, -hx};
    double y[7] = {0.0, -hy, -hy - dy, 0.0, a, a, 0.0};
    int art[7] = {0, 0, 0, 1, 0, 0, 0};
    int aktiv[7] = {0, 0, 1, 1, 1, 0, 0};
    if (ein.Norm != kPexaSia262) {
        constexpr int kEx[4] = {3, 1, 1, 3};
        constexpr int kEy[4] = {0, 0, 2, 2};
        const double e1 = ex[kEx[p]], e2 = ey[kEy[p]];
        if (hatRand(e1) || hatRand(e2)) {
            if (hatRand(e1)) {
                x[2] = x[3] = e1;
                aktiv[2] = 0;
            }
            if (hatRand(e2)) {
                y[4] = y[5] = y[3] = e2;
                aktiv[4] = 0;
            }
            art[3] = 0;
            aktiv[3] = 0;
            x[4] = x[3];
        }
    }
    const int base = 10 * p;
    for (int i = 0; i < 7; ++i) {
        erg.RsX[base + i] = kSignX[p] * x[i];
        erg.RsY[base + i] = kSignY[p] * y[i];
        erg.RsPktArt[base + i] = art[i];
        erg.RsPktAktiv[base + i] = aktiv[i];
    }
}

void RundschnittKreis(PexaErgebnis& erg, int kind, double r0, double s, double a, int q, const double ex[4],
                      const double ey[4], double a0, double alpha0) {
    const double R = r0 + a;
    const double dy = std::sin(rad(alpha0)) * (a - a0);
    const double l = s + dy;
    double x[5], y[5];
    int art[5] = {0, 0, 0, 0, 0};
    int aktiv[5] = {0, 0, 0, 0, 0};
    // Straight pieces point in the local -y direction (and -x for a corner),
    // which turn with the quadrant into world directions 3 + q and 2 + q.
    const double randY = randInRichtung(ex, ey, 3 + q), randX = randInRichtung(ex, ey, 2 + q);
    if (kind == 1) {
        double ende = -l;
        if (hatRand(randY) && l < randY + r0) ende = -(randY + r0);
        const double px[5] = {R, R, 0.0, -R, -R}, py[5] = {ende, 0.0, R, 0.0, ende};
        std::copy(px, px + 5, x), std::copy(py, py + 5, y);
        art[1] = 1, art[2] = 2;
        aktiv[0] = aktiv[1] = aktiv[2] = aktiv[3] = 1;
    } else {
        double endeY = -l, endeX = -l;
        if (hatRand(randY) && l < randY + r0) endeY = -(randY + r0);
        if (hatRand(randX) && l < randX + r0) endeX = -(randX + r0);
        const double px[5] = {R, R, 0.0, endeX, endeX}, py[5] = {endeY, 0.0, R, R, endeY};
        std::copy(px, px + 5, x), std::copy(py, py + 5, y);
        art[1] = 1;
        aktiv[0] = aktiv[1] = aktiv[2] = 1;
    }
    const double th = rad(q * 90.0);
    const double c = std::round(std::cos(th)), sn = std::round(std::sin(th));
    for (int i = 0; i < 5; ++i) {
        erg.RsX[i] = x[i] * c - y[i] * sn;
        erg.RsY[i] = y[i] * c + x[i] * sn;
        erg.RsPktArt[i] = art[i] > 0 ? (art[i] - 1 + q) % 4 + 1 : art[i];
        erg.RsPktAktiv[i] = aktiv[i];
    }
}

void RundschnittSIA(PexaErgebnis& erg, int fall, int q, double dsd, double dsb, double D, double B) {
    std::fill(std::begin(erg.RsSiaX), std::end(erg.RsSiaX), 0.0);
    std::fill(std::begin(erg.RsSiaY), std::end(erg.RsSiaY), 0.0);
    switch (fall) {
        case kFallRechteckEcke:
        case kFallWandecke:
        case kFallRechteckRandD:
        case kFallRechteckRandB:
        case kFallWandende: {
            const bool drei = fall == kFallRechteckEcke || fall == kFallWandecke;
            const double px[4] = {0.0, -dsd, -dsd, 0.0}, py[4] = {0.0, 0.0, -dsb, -dsb};
            const double dreiX[3] = {0.0, -dsd, 0.0}, dreiY[3] = {0.0, 0.0, -dsb};
            const int n = drei ? 3 : 4;
            const int p = q & 3;
            for (int i = 0; i < n; ++i) {
                const double xi = drei ? dreiX[i] : px[i], yi = drei ? dreiY[i] : py[i];
                erg.RsSiaX[i] = kSignX[p] * xi + kSignX[p] * D / 2.0;
                erg.RsSiaY[i] = kSignY[p] * yi + kSignY[p] * B / 2.0;
            }
            erg.RsAnzSia = n;
            break;
        }
        case kFallKreisRand:
        case kFallKreisEcke: {
            const double g = q * 90.0 + (fall == kFallKreisRand ? 90.0 : 45.0) - dsb / 2.0;
            erg.RsAnzSia = -1;
            erg.RsSiaX[0] = std::cos(rad(g));
            erg.RsSiaY[0] = std::sin(rad(g));
            erg.RsSiaX[1] = g;
            erg.RsSiaY[1] = g + dsb;
            erg.RsSiaX[2] = 1.0;
            break;
        }
        default: erg.RsAnzSia = 0; break;
    }
}

double RechneLasteinleitung(const PexaEingabe& ein, const PexaErgebnis& erg, double V, double& ared, double& dsd,
                            double& dsb) {
    const double B = ein.Breite.GetValue(), D = ein.Dicke.GetValue();
    const int fall = erg.FallRs;
    double a0 = B * D;
    if (PexaIstKreisstuetze(fall)) a0 = kPi * D * D / 4.0;
    if (fall == kFallWandecke || fall == kFallWandende) a0 = D * D;
    // SIA 262 4.3.3.2.?: the area needed to bring the load in at f_cd.
    ared = V > 0.0 ? V * 10.0 / erg.fcdGrenz : a0 / 4.0;
    ared = std::min(ared, a0);
    dsd = dsb = 0.0;
    switch (fall) {
        case kFallRechteckInnen:
        case kFallRechteckRandD:
            dsb = std::min(ared / D, B);
            dsd = D;
            break;
        case kFallRechteckRandB:
            dsd = std::min(ared / B, D);
            dsb = B;
            break;
        case kFallRechteckEcke: {
            const double s = std::sqrt(2.0 * ared);
            if (B > s && D > s) dsd = dsb = s;
            break;
        }
        case kFallKreisRand:
        case kFallKreisEcke: {
            int i = 1;
            for (; i <= 3600; ++i) {
                const double phi = i * kPi / 1800.0;
                if ((phi - std::sin(phi)) * D * D / 8.0 > ared) break;
            }
            dsd = dsb = i / 10.0;
            break;
        }
        case kFallWandecke:
        case kFallWandende: dsd = dsb = std::sqrt(2.0 * ared); break;
        default: break;
    }
    return a0;
}

double RechneUkr(const PexaErgebnis& erg, int kind) {
    if (kind == kUmrissKreis) return (erg.RsY[1] - erg.RsX[1]) * kPi * erg.RsY[3] / 180.0;
    auto segment = [&](int i, double ox, double oy) {
        if (!erg.RsPktAktiv[i]) return 0.0;
        if (erg.RsPktArt[i] == 0) return std::hypot(erg.RsX[i + 1] - erg.RsX[i], erg.RsY[i + 1] - erg.RsY[i]);
        if (erg.RsPktArt[i] > 0) return kPi / 2.0 * std::hypot(erg.RsX[i] - ox, erg.RsY[i] - oy);
        return 0.0;
    };
    double l = 0.0;
    if (kind == kUmrissPolygon) {
        for (int i = 0; i <= 4; ++i) l += segment(i, 0.0, 0.0);
        return l;
    }
    for (int p = 0; p < std::min(erg.RsAnzTeile, 4); ++p)
        for (int i = 10 * p; i <= 10 * p + 6; ++i) l += segment(i, 0.0, 0.0);
    return l;
}

double RechnePolygonflaeche(const PexaErgebnis& erg, int part, int n) {
    const int base = 10 * part;
    double a = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = base + i, k = base + (i + 1) % n;
        a += erg.RsX[j] * erg.RsY[k] - erg.RsX[k] * erg.RsY[j];
    }
    a = std::fabs(a) / 2.0;
    for (int i = 0; i < n - 1; ++i) {
        const int j = base + i;
        if (erg.RsPktArt[j] > 0) {
            const double rr = std::hypot(erg.RsX[j], erg.RsY[j]);
            a += (kPi / 4.0 - 0.5) * rr * rr;
        }
    }
    return a;
}

double RechneFlaeche(const PexaErgebnis& erg, int kind) {
    if (kind == kUmrissKreis) return (erg.RsY[1] - erg.RsX[1]) * kPi * erg.RsY[3] * erg.RsY[3] / 360.0;
    if (kind == kUmrissPolygon) return RechnePolygonflaeche(erg, 0, 5);
    double a = 0.0;
    for (int p = 0; p < std::min(erg.RsAnzTeile, 4); ++p) a += RechnePolygonflaeche(erg, p, 7);
    return a;
}

double OpeningShadowAngle(double x[2], double y[2], double x1, double y1, double x2, double y2, double tolX,
                          double tolY) {
    const double cx[4] = {x1, x1, x2, x2}, cy[4] = {y1, y2, y1, y2};
    bool nutzbar[4];
    for (int i = 0; i < 4; ++i) nutzbar[i] = !(std::fabs(cx[i]) < tolX && std::fabs(cy[i]) < tolY);
    double best = 0.0;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (i == j || !nutzbar[i] || !nutzbar[j]) continue;
            const double li = std::hypot(cx[i], cy[i]), lj = std::hypot(cx[j], cy[j]);
            if (li <= 0.0 || lj <= 0.0) continue;
            const double c = std::clamp((cx[i] * cx[j] + cy[i] * cy[j]) / (li * lj), -1.0, 1.0);
            const double w = std::acos(c) * 180.0 / kPi;
            if (w > best) {
                best = w;
                x[0] = cx[i], y[0] = cy[i], x[1] = cx[j], y[1] = cy[j];
            }
        }
    }
    return best;
}
