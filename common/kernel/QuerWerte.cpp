/*
 * Computes the section values of a polygon with cutouts from sums over its edges, and provides
 * helpers for point lists and for placing bars along an edge. QuerWerte runs outline and cutouts
 * through Kontur into one set of sums about the origin, then shifts the second moments to the
 * centroid. TrafoKante sets an edge in by a distance and takes the number of bars from StabAnzahl.
 */
#include "kernel/QuerWerte.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstdio>

#include "kernel/KernelGlobals.h"
#include "kernel/Umriss.h"

namespace {

constexpr double kDoppelpunkt = 0.001;

// Signed sums about the origin: the area, the integrals of y and z, and those of y² (jyy) and z²
// (jzz).
struct Summen {
    double a = 0.0, sy = 0.0, sz = 0.0, jyy = 0.0, jzz = 0.0;
};

// Adds one closed contour to the sums; returns its edge length.
double Kontur(Summen& s, int n, const double* y, const double* z) {
    double laenge = 0.0;
    for (int i = 0; i < n; ++i) {
        const int k = (i + 1) % n;
        // Twice the signed area of the triangle from the origin to this edge. The direction of
        // travel sets the sign: (0,0), (1,0), (1,1), (0,1) gives +1 for the area, the reverse
        // order -1.
        const double c = y[i] * z[k] - y[k] * z[i];
        s.a += c / 2;
        s.sy += (y[i] + y[k]) * c / 6;
        s.sz += (z[i] + z[k]) * c / 6;
        s.jzz += (z[i] * z[i] + z[i] * z[k] + z[k] * z[k]) * c / 12;
        s.jyy += (y[i] * y[i] + y[i] * y[k] + y[k] * y[k]) * c / 12;
        laenge += std::hypot(y[k] - y[i], z[k] - z[i]);
    }
    return laenge;
}

}  // namespace

int QuerWerte(QuerWerteRec& rec, int n, const double* y, const double* z, int nausp, const int* auspAnz,
              const double* auspY, const double* auspZ) {
    assert(nausp >= 0 && nausp <= kMaxAusp);
    Summen s;
    rec.u = Kontur(s, n, y, z);
    rec.uausp = 0.0;
    for (int k = 0; k < nausp; ++k) {
        assert(auspAnz[k] >= 0 && auspAnz[k] <= kAuspMaxPunkte);
        // Cutouts are added with their own sign, so they reduce the section only when they run
        // opposite to the outline. Each one starts at a fixed stride in the arrays, however few
        // points it has.
        rec.uausp += Kontur(s, auspAnz[k], auspY + k * kAuspMaxPunkte, auspZ + k * kAuspMaxPunkte);
    }
    rec.a = s.a;
    // An empty outline has no centroid; it is reported at the origin.
    rec.ys = s.a != 0.0 ? s.sy / s.a : 0.0;
    rec.zs = s.a != 0.0 ? s.sz / s.a : 0.0;
    // Parallel axis theorem; iy comes from the z² sum. A rectangle 2 wide in y and 3 high in z
    // with a corner at the origin gives 18 - 6 * 1.5² = 4.5.
    rec.iy = s.jzz - s.a * rec.zs * rec.zs;
    rec.iz = s.jyy - s.a * rec.ys * rec.ys;
    // The extremes come from the outline alone; with no points these start values remain.
    rec.ymin = rec.zmin = 1e10;
    rec.ymax = rec.zmax = -1e10;
    for (int i = 0; i < n; ++i) {
        rec.ymin = std::fmin(rec.ymin, y[i]);
        rec.ymax = std::fmax(rec.ymax, y[i]);
        rec.zmin = std::fmin(rec.zmin, z[i]);
        rec.zmax = std::fmax(rec.zmax, z[i]);
    }
    return 0;
}

int EntferneDoppelpunkte(int n, double* y, double* z) {
    if (n <= 0) return 0;
    int behalten = 1;
    double yVor = y[0], zVor = z[0];
    for (int i = 1; i < n; ++i) {
        const double yi = y[i], zi = z[i];
        if (std::hypot(yi - yVor, zi - zVor) >= kDoppelpunkt) {
            y[behalten] = yi;
            z[behalten] = zi;
            ++behalten;
        }
        // The comparison point advances even when a point is dropped, so distances are measured
        // between neighbours of the input, not from the last kept point. Writing in place works
        // because the write index never passes the read index.
        yVor = yi;
        zVor = zi;
    }
    return behalten;
}

void KopierePunkte(const double* quelle, double* ziel, int n) {
    for (int i = 0; i < 2 * n; ++i) ziel[i] = quelle[i];
}

void Tausche(double& a, double& b) {
    const double t = a;
    a = b;
    b = t;
}

int StabAnzahl(double d, double s) {
    if (!std::isfinite(d) || !std::isfinite(s) || !(s > 0.0)) return -1;
    // A line shorter than nothing by more than the rounding holds no bar.
    if (d < -kStabRundung) return 0;
    // A spacing within its rounding of nothing counts as given.
    const double schritt = s > kStabRundung ? s - kStabRundung : s;
    const double intervalle = std::floor(std::max(d, 0.0) / schritt);
    // The limit is tested before the cast, since converting a double beyond the int range is
    // undefined.
    return intervalle >= INT_MAX - 1 ? INT_MAX : static_cast<int>(intervalle) + 1;
}

int TrafoKante(double y1, double z1, double y2, double z2, double& ya, double& za, double& ye, double& ze,
               double& dy, double& dz, double c, double s, int reverse) {
    if (g_kernelTrace) std::fprintf(g_kernelTrace, "---> TrafoKante\n");
    ya = za = ye = ze = dy = dz = 0.0;
    const double l = std::hypot(y2 - y1, z2 - z1);
    // A coordinate or an edge distance that is no number places nothing.
    if (!(l >= 0.001) || !std::isfinite(l) || !std::isfinite(c) || std::isnan(s)) return -1;
    const double yS = reverse ? y2 : y1;
    const double zS = reverse ? z2 : z1;
    const double uy = (reverse ? y1 - y2 : y2 - y1) / l;
    const double uz = (reverse ? z1 - z2 : z2 - z1) / l;
    // Reversing the edge flips its direction vector; flipping this sign as well keeps the offset
    // on the same side, so only start and end change places.
    const double seite = reverse ? -c : c;
    // y is mirrored in the result. The edge (0,0) to (10,0) with c = 1 gives the start (-1,1) and
    // the end (-9,1); s = 2 then places 5 bars with dy = -2.
    ya = -yS - c * uy + seite * uz;
    za = zS + c * uz + seite * uy;
    ye = -yS - (l - c) * uy + seite * uz;
    ze = zS + (l - c) * uz + seite * uy;
    const double d = std::hypot(ye - ya, ze - za);
    // Without a positive spacing only the two end points are delivered, and the steps stay 0.
    if (s <= 0.0) return 0;
    // A spacing so small that the count leaves the int range is cut there.
    const int n = StabAnzahl(d, s);
    if (n < 0) return -1;
    // The step is stretched so that the first and last bar sit on the end points: a length of 9 at
    // spacing 2 gives 5 bars 2.25 apart.
    const double schritt = n > 1 ? d / (n - 1) : d;
    dy = -schritt * uy;
    dz = schritt * uz;
    if (g_kernelTrace) std::fprintf(g_kernelTrace, "<--- TrafoKante mit n = %d\n", n);
    return n;
}
