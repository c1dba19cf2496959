// The points of the stairs sketches: side view and plan of a flight, plan of
// a landing, in metres. Every placement of the sketches is decided here: the
// dimension rows of the side view lie at multiples of the support width s
// below the slab, the landing's dimension chain 3.25 s below its flight edge.
#include <algorithm>

#include "stovcalc/StovSketch.h"

namespace stovcalc {
namespace {

XY at(double x, double y) { return XY{x, y}; }

using Skizze = SketchRecord;

// Reads the record's flight (depth h, run, rise, landing portions, soffit
// offset) and support width s; writes the side view's outline of the flight
// as the calculation has it, P[0] to P[7]: the lower landing portion from
// the outer end to lpu, the steps over the run, the upper landing portion
// lpo up to the total length; then the support blocks and the wall beyond
// them at both outer ends, P[8] to P[23].
void sideOutlineAndSupports(const Skizze& k, XY* P) {
    const double h = k.lh, s = k.std, L = k.run, H = k.lht, e = k.soffitOffset;
    P[0] = at(0, 0);
    P[1] = at(0, h);
    P[2] = at(k.lpu, h);
    P[3] = at(P[2].x + L, h + H);
    P[4] = at(P[3].x + k.lpo, P[3].y);
    P[5] = at(P[4].x, H);
    P[6] = at(P[3].x + e, H);
    P[7] = at(P[2].x + e, 0);
    // Without an upper landing portion the soffit meets the end face below
    // the top of the steps' slab: the kink would lie beyond the support.
    if (P[6].x > P[4].x && L > 0) {
        P[6] = at(P[4].x, H - (P[6].x - P[4].x) * H / L);
        P[5] = P[6];
    }
    // Support blocks and the wall beyond them.
    P[8] = at(0, 0);
    P[9] = at(-s / 2, 0);
    P[10] = at(-s / 2, h);
    P[11] = at(0, h);
    P[12] = P[4];
    P[13] = at(P[4].x + s / 2, P[4].y);
    P[14] = at(P[4].x + s / 2, H);
    P[15] = at(P[4].x, H);
    P[16] = at(-s / 2, h);
    P[17] = at(-3 * s / 2, h);
    P[18] = at(-3 * s / 2, 0);
    P[19] = at(-s / 2, 0);
    P[20] = at(P[4].x + s / 2, P[4].y);
    P[21] = at(P[4].x + 3 * s / 2, P[4].y);
    P[22] = at(P[4].x + 3 * s / 2, H);
    P[23] = at(P[4].x + s / 2, H);
}

// Reads the record's unloaded and loaded lengths and the outline's upper
// end P[4]; writes the side view's load boundaries, P[24] to P[31], and its
// dimension rows, P[32] to P[43].
void sideLoadBoundariesAndRows(const Skizze& k, XY* P) {
    const double h = k.lh, s = k.std, H = k.lht;
    // Boundaries between the loaded and unloaded parts: finishes and imposed
    // load act beyond the unloaded lengths measured from the outer ends (the
    // calculation has no other boundary; the loaded lengths of older files
    // are not used).
    P[24] = at(P[4].x - k.luo, H);
    P[25] = at(P[4].x - k.luo, P[4].y);
    P[26] = P[24];
    P[27] = P[25];
    P[28] = at(k.luu, 0);
    P[29] = at(k.luu, h);
    P[30] = P[28];
    P[31] = P[29];
    // Dimension rows: part lengths at -s, landing portions at -2s, overall at -3s.
    P[32] = at(0, -s);
    P[33] = at(k.luu, -s);
    P[34] = at(k.luu, -s);
    P[35] = at(k.luu + k.lbu, -s);
    P[36] = at(0, -3 * s);
    P[37] = at(P[4].x, -3 * s);
    P[38] = at(P[4].x, -s);
    P[39] = at(P[4].x - k.luo, -s);
    P[40] = at(P[4].x - k.luo, -s);
    P[41] = at(P[4].x - k.luo - k.lbo, -s);
    P[42] = at(P[4].x + 5 * s / 2, h);
    P[43] = at(P[4].x + 5 * s / 2, P[4].y);
}

// Reads the record's steps (count, tread, riser) and the outline's P[2];
// writes the side view's steps (nosing, then the end of the tread) and the
// riser and tread dimensions at the middle step, P[44] to P[47].
void sideSteps(const Skizze& k, FlightSketchGeometry& g) {
    const double h = k.lh, s = k.std, t = k.la, r = k.ls;
    const int n = k.stepCount;
    XY* P = g.P;
    for (int i = 0; i < n; ++i) {
        g.steps.push_back(at(P[2].x + i * t, h + (i + 1) * r));
        g.steps.push_back(at(P[2].x + (i + 1) * t, h + (i + 1) * r));
    }
    // Riser and tread dimensions at the middle step, step (n - 1) / 2.
    if (n > 0) {
        int j = static_cast<int>(g.steps.size()) / 2 - 1 - (n - 1) % 2;
        if (j < 0) j = 0;
        const XY A = g.steps[static_cast<std::size_t>(j)];
        P[44] = at(A.x - s / 2, A.y);
        P[45] = at(A.x - s / 2, A.y + r);
        // The tread one step further up, so that its value stands clear of
        // the riser's.
        const XY B = n > 1 ? g.steps[std::min(static_cast<std::size_t>(j) + 2, g.steps.size() - 2)] : A;
        P[46] = at(B.x, B.y + r + s / 2);
        P[47] = at(B.x + t, B.y + r + s / 2);
    } else {
        P[44] = P[45] = P[46] = P[47] = at(-1, -1);
    }
}

// Reads the record's landing portions and load distances and the outline's
// P[3], P[4] and P[7]; writes the side view's landing-portion row, P[48] to
// P[52], and the loads above the landing portions, P[53] to P[60].
void sideLandingRowAndLoads(const Skizze& k, XY* P) {
    const double h = k.lh, s = k.std;
    P[48] = at(P[7].x + 3 * s, 0);
    P[49] = at(0, -2 * s);
    P[50] = at(k.lpu, -2 * s);
    P[51] = at(P[3].x, -2 * s);
    P[52] = at(P[4].x, -2 * s);
    // Load distances s above the landing portions, the flight loads from there.
    P[53] = at(0, h + s);
    P[54] = at(k.alu, h + s);
    P[55] = at(P[4].x - k.alo, P[4].y + s);
    P[56] = at(P[4].x, P[4].y + s);
    P[57] = P[54];
    P[58] = at(P[54].x + k.geom_u_cl, P[54].y);
    P[59] = P[55];
    P[60] = at(P[55].x - k.geom_o_cl, P[55].y);
}

// Reads the record's flight (length, width, run, part lengths, steps) and
// support width; writes the plan, R[0] to R[35], with the flight between
// y = 0 and y = -lb, and its step lines.
void planView(const Skizze& k, FlightSketchGeometry& g) {
    const double s = k.std, L = k.run, t = k.la;
    const int n = k.stepCount;
    XY* R = g.R;
    const double lb = k.lb, ll = k.ll;
    R[0] = at(0, 0);
    R[1] = at(ll, 0);
    R[2] = at(ll, -lb);
    R[3] = at(0, -lb);
    R[4] = at(k.luu, 0);
    R[5] = at(k.luu, 0);
    R[6] = at(k.lpu, 0);
    R[7] = at(R[6].x + L, 0);
    R[8] = at(ll - k.luo, 0);
    R[9] = at(R[8].x, 0);
    R[10] = at(R[9].x, -lb);
    R[11] = at(R[8].x, -lb);
    R[12] = at(R[7].x, -lb);
    R[13] = at(R[6].x, -lb);
    R[14] = at(R[5].x, -lb);
    R[15] = at(R[4].x, -lb);
    R[16] = at(0, 0);
    R[17] = at(-s / 2, 0);
    R[18] = at(-s / 2, -lb);
    R[19] = at(0, -lb);
    R[20] = at(ll, 0);
    R[21] = at(ll + s / 2, 0);
    R[22] = at(ll + s / 2, -lb);
    R[23] = at(ll, -lb);
    R[24] = at(-s / 2, 0);
    R[25] = at(-3 * s / 2, 0);
    R[26] = at(-3 * s / 2, -lb);
    R[27] = at(-s / 2, -lb);
    R[28] = at(ll + s / 2, 0);
    R[29] = at(ll + 3 * s / 2, 0);
    R[30] = at(ll + 3 * s / 2, -lb);
    R[31] = at(ll + s / 2, -lb);
    R[32] = at(0, -lb - s);
    R[33] = at(ll, -lb - s);
    R[34] = at(ll + 5 * s / 2, -lb);
    R[35] = at(ll + 5 * s / 2, 0);
    for (int i = 0; i < n; ++i) {
        g.planSteps.push_back(at(R[6].x + i * t, 0));
        g.planSteps.push_back(at(R[6].x + i * t, -lb));
    }
}

}  // namespace

void ComputeFlightGeometry(SketchRecord k, FlightSketchGeometry& g) {
    sideOutlineAndSupports(k, g.P);
    sideLoadBoundariesAndRows(k, g.P);
    sideSteps(k, g);
    sideLandingRowAndLoads(k, g.P);
    planView(k, g);
}

void ComputeLandingGeometry(SketchRecord k, LandingSketchGeometry& g) {
    const double s = k.std, pl = k.pl, pb = k.pb, pbt = k.pbt, par = k.par;
    XY* Q = g.Q;
    Q[0] = at(0, 0);
    Q[1] = at(pl, 0);
    Q[2] = at(pl, -pb);
    Q[3] = at(0, -pb);
    Q[4] = at(-s / 2, -pb);
    Q[5] = at(-s / 2, 0);
    Q[6] = at(pl + s / 2, 0);
    Q[7] = at(pl + s / 2, -pb);
    Q[8] = at(0, s / 2);
    Q[9] = at(pl, s / 2);
    // The two flight stubs at the edge y = -pb, their far ends 2.25 s away.
    Q[10] = at(par, -pb);
    Q[11] = at(par + pbt, -pb);
    Q[12] = at(Q[10].x, -pb - 2.25 * s);
    Q[13] = at(Q[11].x, -pb - 2.25 * s);
    Q[14] = at(pl - par - pbt, -pb);
    Q[15] = at(pl - par, -pb);
    Q[16] = at(Q[14].x, -pb - 2.25 * s);
    Q[17] = at(Q[15].x, -pb - 2.25 * s);
    const double stepY[3] = {-pb - s, -pb - 1.5 * s, -pb - 2 * s};
    for (int i = 0; i < 3; ++i) {
        Q[18 + 2 * i] = at(Q[10].x, stepY[i]);
        Q[19 + 2 * i] = at(Q[11].x, stepY[i]);
        Q[24 + 2 * i] = at(Q[14].x, stepY[i]);
        Q[25 + 2 * i] = at(Q[15].x, stepY[i]);
    }
    const double y1 = -pb - 3.25 * s;
    Q[30] = at(0, y1);
    Q[31] = at(par, y1);
    Q[32] = at(par + pbt, y1);
    Q[33] = at(pl - par - pbt, y1);
    Q[34] = at(pl - par, y1);
    Q[35] = at(pl, y1);
    Q[36] = at(0, -pb - 4.25 * s);
    Q[37] = at(pl, -pb - 4.25 * s);
    Q[38] = at(pl + 5 * s / 2, -pb);
    Q[39] = at(pl + 5 * s / 2, 0);
}

}  // namespace stovcalc
