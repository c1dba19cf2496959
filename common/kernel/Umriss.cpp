/*
 * Turns dimension values into corner points: an outline, optional topping points behind it in the
 * same arrays, and hole polygons in separate blocks. QuerUmriss picks the builder by section type,
 * then thins close points if asked, and builds the holes last, because a hole may be placed
 * relative to an outline point. The builders append through Punkte, or write the arrays directly,
 * into buffers the caller owns. The rectangle, T-beam and I-section have their top at z = 0,
 * extend into negative z and share Aufbeton for the topping. PlattenbalkenMasse goes the other
 * way, from T-beam points back to values.
 */
#include "kernel/Umriss.h"

#include "geometry/Angles.h"
#include "kernel/QuerWerte.h"

#include <cmath>

namespace {

// A topping is present above this thickness.
constexpr double kMinAufbeton = 0.01;

// Appends to the caller's arrays without a bounds check, so they must hold the outline plus four
// topping points. The largest user here is the subdivided I-section with 16 + 4 = 20. Punkte p{y,
// z} starts at n = 0.
struct Punkte {
    double* y;
    double* z;
    int n = 0;
    void Add(double py, double pz) {
        y[n] = py;
        z[n] = pz;
        ++n;
    }
};

// The topping below the bottom edge between two outline points: both points
// and their copies shifted down by d, as a closed quadrilateral.
void Aufbeton(Punkte& p, int links, int rechts, double d, int& aufbetonStart, int& nZusatz, int& n) {
    // Taken before the topping is appended, so n counts outline points only and is also the index
    // where the topping begins.
    n = p.n;
    if (d > kMinAufbeton) {
        const double yl = p.y[links], zl = p.z[links], yr = p.y[rechts], zr = p.z[rechts];
        aufbetonStart = n;
        p.Add(yl, zl);
        p.Add(yl, zl - d);
        p.Add(yr, zr - d);
        p.Add(yr, zr);
        nZusatz = 4;
    } else {
        aufbetonStart = -1;
        nZusatz = 0;
    }
}

}  // namespace

int UmrissRechteck(int, const double* w, double* y, double* z, int& aufbetonStart, int& n, int& nZusatz,
                   int zwischenpunkte) {
    const double b = w[0], h = w[1];
    Punkte p{y, z};
    p.Add(-b / 2, 0.0);
    p.Add(-b / 2, -h);
    if (zwischenpunkte) p.Add(0.0, -h);
    p.Add(b / 2, -h);
    p.Add(b / 2, 0.0);
    // Index 1 is the bottom left corner; p.n - 2 is the bottom right one with or without the
    // midpoint (2 of 4 points, 3 of 5). With b = 30, h = 50 and d = 5 the topping spans y = -15 to
    // 15 and z = -50 to -55.
    Aufbeton(p, 1, p.n - 2, w[2], aufbetonStart, nZusatz, n);
    return 0;
}

int UmrissPlattenbalken(int, const double* w, double* y, double* z, int& aufbetonStart, int& n, int& nZusatz,
                        int zwischenpunkte) {
    // w1 ... w13 of the dimension table are w[0] ... w[12].
    const double a = w[6] / 2;
    // The right side defines the full height; the left side is measured up from the bottom with
    // w[11] and w[10]. With w[0], w[1], w[2] = 50, 5, 15, h is 70 and the right side has points at
    // z = -70, -20, -15; with w[11] = 40 and w[10] = 10 the left has -20, -30, -70.
    const double h = w[0] + w[1] + w[2];
    Punkte p{y, z};
    p.Add(-a, 0.0);
    p.Add(-(a + w[7]), -(h - w[11] - w[10]));
    p.Add(-(a + w[7] + w[8]), -(h - w[11]));
    p.Add(-(a + w[7] + w[8] + w[9]), -(h - w[11]));
    p.Add(-(a + w[7] + w[8] + w[9]), -h);
    const int links = p.n - 1;
    if (zwischenpunkte) {
        p.Add(-(a + w[7]), -h);
        p.Add(a + w[5], -h);
    }
    // Index of the point added next, the bottom right corner: 5, or 7 when the two subdivision
    // points come first.
    const int rechts = p.n;
    p.Add(a + w[5] + w[4] + w[3], -h);
    p.Add(a + w[5] + w[4] + w[3], -(w[1] + w[2]));
    p.Add(a + w[5] + w[4], -(w[1] + w[2]));
    p.Add(a + w[5], -w[2]);
    p.Add(a, 0.0);
    Aufbeton(p, links, rechts, w[12], aufbetonStart, nZusatz, n);
    return 0;
}

int UmrissKreis(int, const double* w, double* y, double* z, int& aufbetonStart, int& n, int& nZusatz) {
    const double r = w[0] / 2;
    for (int j = 0; j < 20; ++j) {
        // The negative angle makes the points run from the top (0, r) towards negative y,
        // counter-clockwise like the rectangle. The centre is the origin.
        y[j] = r * std::sin(-j * kPi / 10);
        z[j] = r * std::cos(-j * kPi / 10);
    }
    n = 20;
    nZusatz = 0;
    aufbetonStart = -1;
    return 0;
}

int UmrissDoppelT(int, const double* w, double* y, double* z, int& aufbetonStart, int& n, int& nZusatz,
                  int zwischenpunkte) {
    // w1 ... w16 of the dimension table are w[0] ... w[15].
    const double h = w[7] + w[8] + w[9] + w[10] + w[11];
    Punkte p{y, z};
    if (zwischenpunkte) p.Add(-w[5] / 2, 0.0);
    p.Add(-w[5] / 2 - w[6], 0.0);
    p.Add(-w[5] / 2 - w[6], -w[7]);
    p.Add(-w[5] / 2, -w[7] - w[8]);
    p.Add(-w[14] / 2, -w[7] - w[8] - w[9]);
    p.Add(-w[14] / 2 - w[13], -w[7] - w[8] - w[9] - w[10]);
    p.Add(-w[14] / 2 - w[13], -h);
    const int links = p.n - 1;
    if (zwischenpunkte) {
        p.Add(-w[14] / 2, -h);
        p.Add(w[14] / 2, -h);
    }
    const int rechts = p.n;
    p.Add(w[14] / 2 + w[15], -h);
    // The right side is measured from the bottom up, the left from the top down. With w[7] to
    // w[11] = 10, 5, 40, 5, 20, h is 80; w[0] to w[3] = 20, 5, 40, 5 then give z = -60, -55, -15,
    // -10, matching the left side. The top edge stays at 0, so the right flange edge takes what
    // height remains.
    p.Add(w[14] / 2 + w[15], w[0] - h);
    p.Add(w[14] / 2, w[0] - h + w[1]);
    p.Add(w[5] / 2, w[0] - h + w[1] + w[2]);
    p.Add(w[5] / 2 + w[4], w[0] - h + w[1] + w[2] + w[3]);
    p.Add(w[5] / 2 + w[4], 0.0);
    if (zwischenpunkte) p.Add(w[5] / 2, 0.0);
    Aufbeton(p, links, rechts, w[12], aufbetonStart, nZusatz, n);
    return 0;
}

int UmrissPolygon(int, int anzahl, const double* paare, double* y, double* z, int& aufbetonStart, int& n,
                  int& nZusatz) {
    aufbetonStart = -1;
    nZusatz = 0;
    if (anzahl < 0 || anzahl > kUmrissMaxPunkte) {
        n = 0;
        return -1;
    }
    for (int i = 0; i < anzahl; ++i) {
        y[i] = paare[2 * i];
        z[i] = paare[2 * i + 1];
    }
    n = anzahl;
    return 0;
}

int UmrissKappe(int, const double* w, double* y, double* z, int& aufbetonStart, int& n, int& nZusatz,
                int kappenseite) {
    const double w1 = w[0], w2 = w[1], w3 = w[2], w4 = w[3], w8 = w[7];
    Punkte p{y, z};
    if (kappenseite) {
        p.Add(0.0, 0.0);
        p.Add(0.0, w4);
        p.Add(-w2, w4);
        p.Add(-w2, w4 - w3);
        p.Add(w1 - w8, w4 - w3);
        p.Add(w1, 0.0);
    } else {
        // Mirrored: y negated and, after the first point, in reverse order,
        // so that the outline keeps its sense of rotation.
        p.Add(0.0, 0.0);
        p.Add(-w1, 0.0);
        p.Add(-(w1 - w8), w4 - w3);
        p.Add(w2, w4 - w3);
        p.Add(w2, w4);
        p.Add(0.0, w4);
    }
    n = p.n;
    nZusatz = 0;
    aufbetonStart = -1;
    return 0;
}

// A hole that fails its check does not stop the loop: it gets zero points, the others are still
// built, and the result is -1 at the end. For types 2 and 3 auspAnz is input as well as output, so
// a rejected count is overwritten and must be set again before another call.
int UmrissAussparungen(int nausp, const int* ausptyp, const double* auspwerte, int* auspAnz, double* auspY,
                       double* auspZ, const double* yUmriss, const double* zUmriss, int nUmriss) {
    if (nausp < 0 || nausp > kMaxAusp) return -1;
    int result = 0;
    for (int k = 0; k < nausp; ++k) {
        const double* a = auspwerte + k * kAuspWerte;
        double* y = auspY + k * kAuspMaxPunkte;
        double* z = auspZ + k * kAuspMaxPunkte;
        switch (ausptyp[k]) {
        case 0:
            // Positive angles: the hole runs against the outline, so that its
            // signed area counts negative.
            for (int j = 0; j < 20; ++j) {
                // a[2] is the radius here, whereas UmrissKreis takes a diameter.
                y[j] = a[0] + a[2] * std::sin(j * kPi / 10);
                z[j] = a[1] + a[2] * std::cos(j * kPi / 10);
            }
            auspAnz[k] = 20;
            break;
        case 1:
            // Centre a[0], a[1], width a[2], height a[3]. The corners run clockwise from the top
            // right, against the outline as the circle does.
            y[0] = a[0] + a[2] / 2, z[0] = a[1] + a[3] / 2;
            y[1] = a[0] + a[2] / 2, z[1] = a[1] - a[3] / 2;
            y[2] = a[0] - a[2] / 2, z[2] = a[1] - a[3] / 2;
            y[3] = a[0] - a[2] / 2, z[3] = a[1] + a[3] / 2;
            auspAnz[k] = 4;
            break;
        case 2:
            // Ten pairs fill the 20 values of the block. The points keep the order given, so their
            // sense of rotation is up to the caller.
            if (auspAnz[k] < 0 || auspAnz[k] > 10) {
                auspAnz[k] = 0;
                result = -1;
                break;
            }
            for (int i = 0; i < auspAnz[k]; ++i) {
                y[i] = a[2 * i];
                z[i] = a[2 * i + 1];
            }
            break;
        case 3: {
            // Nine pairs at most: the tenth pair holds the reference point.
            const int ref = static_cast<int>(a[18]);
            if (auspAnz[k] < 0 || auspAnz[k] > 9 || ref < 1 || ref > nUmriss) {
                auspAnz[k] = 0;
                result = -1;
                break;
            }
            for (int i = 0; i < auspAnz[k]; ++i) {
                // ref counts from 1, hence ref - 1. The pairs are offsets from that outline point:
                // with the point at (15, -50), the pair (-5, 10) becomes (10, -40).
                y[i] = yUmriss[ref - 1] + a[2 * i];
                z[i] = zUmriss[ref - 1] + a[2 * i + 1];
            }
            break;
        }
        default:
            // No polygon for an unknown hole type.
            auspAnz[k] = 0;
            break;
        }
    }
    return result;
}

// Both directions start at (ym, zm + r); the sign decides the side. At j = 5 the angle is a
// quarter turn, giving y = ym + r for a non-zero flag and ym - r for 0.
int KreisPunkte(int richtung, double ym, double zm, double r, double* y, double* z) {
    const double s = richtung ? 1.0 : -1.0;
    for (int j = 0; j < 20; ++j) {
        const double winkel = s * j * kPi / 10;
        y[j] = ym + r * std::sin(winkel);
        z[j] = zm + r * std::cos(winkel);
    }
    return 20;
}

int QuerUmriss(int qtyp, int weiterreichen, int anzahlWerte, const double* werte, int nausp, const int* ausptyp,
               const double* auspwerte, double* y, double* z, int& n, int& nZusatz, int* auspAnz, double* auspY,
               double* auspZ, int modus, int kappenseite, int zwischenpunkte) {
    int nGebaut = 0, start = -1;
    nZusatz = 0;
    switch (qtyp) {
    case 1:
        UmrissRechteck(0, werte, y, z, start, nGebaut, nZusatz, zwischenpunkte);
        break;
    case 2:
        UmrissPlattenbalken(weiterreichen, werte, y, z, start, nGebaut, nZusatz, zwischenpunkte);
        break;
    case 3:
        UmrissKreis(0, werte, y, z, start, nGebaut, nZusatz);
        break;
    case 5:
        UmrissDoppelT(weiterreichen, werte, y, z, start, nGebaut, nZusatz, zwischenpunkte);
        break;
    case 6:
        if (UmrissPolygon(0, anzahlWerte, werte, y, z, start, nGebaut, nZusatz) != 0) {
            n = 0;
            return -1;
        }
        break;
    case 7:
        UmrissKappe(0, werte, y, z, start, nGebaut, nZusatz, kappenseite);
        break;
    default:
        break;
    }
    // Reached with no points for a type without a builder or a polygon of zero pairs. The return
    // comes before the hole step, so auspAnz keeps what the caller put there.
    if (nGebaut == 0) {
        n = 0;
        nZusatz = 0;
        return 0;
    }
    if (modus == 1) {
        // Compared with the predecessor as built, so that a run of close
        // points is thinned to its first.
        n = EntferneDoppelpunkte(nGebaut + nZusatz, y, z) - nZusatz;
    } else if (modus == 0) {
        n = nGebaut;
    }
    if (nausp > 0) {
        // A hole's reference number counts the points as they now stand in y and z, thus after
        // thinning in mode 1. Other modes use nGebaut, since n may still hold the caller's old
        // value.
        const int nRef = modus == 1 ? n : nGebaut;
        if (UmrissAussparungen(nausp, ausptyp, auspwerte, auspAnz, auspY, auspZ, y, z, nRef) != 0) return -1;
    }
    return 0;
}

// Inverse of UmrissPlattenbalken for non-negative values: each is the distance between
// neighbouring points, and w[6] is the full top width from P10 to P1. Absolute values make the
// result independent of the axis directions. A layout other than 0 or 1 leaves w untouched.
int PlattenbalkenMasse(const double* paare, double* w, int layout) {
    if (layout != 0 && layout != 1) return 0;
    // Points P1 ... P10 of layout 0; layout 1 has two subdivision points
    // after P5.
    auto Y = [&](int i) { return paare[2 * (i - 1 + (layout == 1 && i > 5 ? 2 : 0))]; };
    // Skips the two subdivision pairs from P6 on: in layout 1, P6 is pair 7 counted from 0, so its
    // z is paare[15] instead of paare[11].
    auto Z = [&](int i) { return paare[2 * (i - 1 + (layout == 1 && i > 5 ? 2 : 0)) + 1]; };
    w[0] = std::fabs(Z(7) - Z(6));
    w[1] = std::fabs(Z(9) - Z(8));
    w[2] = std::fabs(Z(10) - Z(9));
    w[3] = std::fabs(Y(8) - Y(7));
    w[4] = std::fabs(Y(9) - Y(8));
    w[5] = std::fabs(Y(10) - Y(9));
    w[6] = std::fabs(Y(1) - Y(10));
    w[7] = std::fabs(Y(2) - Y(1));
    w[8] = std::fabs(Y(3) - Y(2));
    w[9] = std::fabs(Y(4) - Y(3));
    w[10] = std::fabs(Z(3) - Z(2));
    w[11] = std::fabs(Z(5) - Z(4));
    // The ten points carry no topping, so its thickness cannot be recovered and is set to none.
    w[12] = 0.0;
    return 0;
}

int KreisringMasse(const double* w, double* out) {
    // out may be the same array as w, because w[1] is still unchanged when the next line reads it.
    out[0] = 2 * w[2];
    out[1] = std::fabs(w[1]);
    return 0;
}
