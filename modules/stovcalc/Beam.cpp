/*
 * Computes moments, shear forces and reactions of a strip by superposition: the simply supported
 * beam under its loads, plus the straight line between the two end moments. Add and AddPoint solve
 * again after each load they store, and Combined solves once for its new beam, so the queries can
 * read the end moments without any call in between. The end moments follow from the end rotations
 * of the simple beam and the flexibility of the springs. With a span of zero the moments, shear
 * forces and reactions are zero, which keeps the divisions by the span out of reach.
 */
#include "stovcalc/Beam.h"

#include <algorithm>
#include <cmath>

namespace stovcalc {
namespace {

// Equal bounds are the only mark of a point load, so a distributed load must never be stored with
// them.
bool isPoint(const BeamLoad& l) { return l.x1 <= l.x0; }

// Antiderivatives of xi (L - xi)(2L - xi) and xi (L² - xi²), the end rotations
// of a simply supported beam under a unit load at xi times 6 L EI.
double rotStart(double xi, double l) { return l * l * xi * xi - l * xi * xi * xi + xi * xi * xi * xi / 4.0; }
double rotEnd(double xi, double l) { return l * l * xi * xi / 2.0 - xi * xi * xi * xi / 4.0; }

}  // namespace

// A fixity above 1 would make the spring flexibility in solve negative, hence the clamping.
Beam::Beam(double span_m, double fixityStart, double fixityEnd)
    : m_l(span_m), m_etaStart(std::clamp(fixityStart, 0.0, 1.0)), m_etaEnd(std::clamp(fixityEnd, 0.0, 1.0)) {}

void Beam::Add(double x0, double x1, double value) {
    x0 = std::clamp(x0, 0.0, m_l);
    x1 = std::clamp(x1, 0.0, m_l);
    // A load wholly outside the span collapses to equal bounds when clamped and must go, or
    // isPoint would take its kN/m for a point load: on a span of 4, 5 to 6 becomes 4 to 4.
    if (x1 <= x0 || value == 0.0) return;
    m_loads.push_back({x0, x1, value});
    solve();
}

void Beam::AddPoint(double x, double value) {
    if (value == 0.0) return;
    // Unlike a distributed load, a point load outside the span is kept and moved to the nearer
    // end.
    x = std::clamp(x, 0.0, m_l);
    m_loads.push_back({x, x, value});
    solve();
}

Beam Beam::Combined(double f, const Beam& other, double g) const {
    Beam b(m_l, m_etaStart, m_etaEnd);
    for (const BeamLoad& l : m_loads) b.m_loads.push_back({l.x0, l.x1, l.value * f});
    for (const BeamLoad& l : other.m_loads) b.m_loads.push_back({l.x0, l.x1, l.value * g});
    b.solve();
    return b;
}

void Beam::SimpleEndRotations(double& start, double& end) const {
    start = end = 0.0;
    const double l = m_l;
    if (l <= 0.0) return;
    for (const BeamLoad& p : m_loads) {
        if (isPoint(p)) {
            const double xi = p.x0;
            start += p.value * xi * (l - xi) * (2.0 * l - xi) / (6.0 * l);
            end += p.value * xi * (l - xi) * (l + xi) / (6.0 * l);
        } else {
            // Over the full span both differences are l⁴/4, which gives q l³/24; with l = 4 and q
            // = 6 each rotation is 16.
            start += p.value * (rotStart(p.x1, l) - rotStart(p.x0, l)) / (6.0 * l);
            end += p.value * (rotEnd(p.x1, l) - rotEnd(p.x0, l)) / (6.0 * l);
        }
    }
}

// End moments X from the rotations: an end moment X_A turns the start by
// X_A l/3 EI and the far end by X_A l/6 EI; the spring takes X = c * rotation,
// so X/c + X_A l/3 + X_B l/6 = rotation of the simple beam (and likewise).
void Beam::solve() {
    m_xStart = m_xEnd = 0.0;
    const double l = m_l;
    if (l <= 0.0) return;
    double r0 = 0.0, r1 = 0.0;
    SimpleEndRotations(r0, r1);
    // Flexibility of a spring: 1/c = l/2 (1 - eta)/eta.
    auto flex = [l](double eta) { return l / 2.0 * (1.0 - eta) / eta; };
    // A pinned end stays out of the equations, as flex would divide by zero for it.
    const bool fixA = m_etaStart > 0.0, fixB = m_etaEnd > 0.0;
    if (fixA && fixB) {
        const double a11 = l / 3.0 + flex(m_etaStart), a22 = l / 3.0 + flex(m_etaEnd), a12 = l / 6.0;
        // Positive for any span above zero, since a11 and a22 are at least l/3 and a12 is l/6.
        // With l = 4, q = 6 and both fixities 0.5, a11 = 10/3 and a12 = 2/3, so each end moment is
        // 4, which is q l²/24.
        const double det = a11 * a22 - a12 * a12;
        m_xStart = (r0 * a22 - a12 * r1) / det;
        m_xEnd = (a11 * r1 - a12 * r0) / det;
    } else if (fixA) {
        m_xStart = r0 / (l / 3.0 + flex(m_etaStart));
    } else if (fixB) {
        m_xEnd = r1 / (l / 3.0 + flex(m_etaEnd));
    }
}

// Divides by the span unchecked; ReactionStart and Moment rule out zero before they get here.
double Beam::simpleReactionStart() const {
    double a = 0.0;
    for (const BeamLoad& p : m_loads) {
        if (isPoint(p)) {
            a += p.value * (m_l - p.x0) / m_l;
        } else {
            const double force = p.value * (p.x1 - p.x0);
            a += force * (m_l - (p.x0 + p.x1) / 2.0) / m_l;
        }
    }
    return a;
}

double Beam::TotalLoad() const {
    double sum = 0.0;
    for (const BeamLoad& p : m_loads) sum += isPoint(p) ? p.value : p.value * (p.x1 - p.x0);
    return sum;
}

double Beam::ReactionStart() const {
    if (m_l <= 0.0) return 0.0;
    // The larger hogging end moment draws load to its own end.
    return simpleReactionStart() + (m_xStart - m_xEnd) / m_l;
}

double Beam::ReactionEnd() const {
    if (m_l <= 0.0) return 0.0;
    return TotalLoad() - ReactionStart();
}

double Beam::simpleMoment(double x) const {
    double m = simpleReactionStart() * x;
    for (const BeamLoad& p : m_loads) {
        if (isPoint(p)) {
            if (p.x0 < x) m -= p.value * (x - p.x0);
        } else if (x > p.x0) {
            // Only the part of the load left of x counts, acting at its middle: for a load from 0
            // to 3 and x = 2, a length of 2 with a lever arm of 1.
            const double e = std::min(x, p.x1);
            m -= p.value * (e - p.x0) * (x - (p.x0 + e) / 2.0);
        }
    }
    return m;
}

double Beam::Moment(double x) const {
    if (m_l <= 0.0) return 0.0;
    x = std::clamp(x, 0.0, m_l);
    return simpleMoment(x) - m_xStart + (m_xStart - m_xEnd) * x / m_l;
}

double Beam::Shear(double x) const {
    if (m_l <= 0.0) return 0.0;
    // A point load at the very end is part of the end reaction but does not yet act just left of
    // it, so it is added back.
    if (x >= m_l) return -ReactionEnd() + [&] {
        double atEnd = 0.0;
        for (const BeamLoad& p : m_loads)
            if (isPoint(p) && p.x0 >= m_l) atEnd += p.value;
        return atEnd;
    }();
    double v = ReactionStart();
    for (const BeamLoad& p : m_loads) {
        if (isPoint(p)) {
            // Counting a load at x itself gives the value right of it, which MaxMoment needs at
            // the start of an interval.
            if (p.x0 <= x) v -= p.value;
        } else if (x > p.x0) {
            v -= p.value * (std::min(x, p.x1) - p.x0);
        }
    }
    return v;
}

// Between neighbouring load boundaries the distributed load is constant, so
// the moment is a parabola whose top lies where the shear force vanishes.
double Beam::MaxMoment(double& at) const {
    at = 0.0;
    if (m_l <= 0.0) return 0.0;
    std::vector<double> xs = {0.0, m_l};
    for (const BeamLoad& p : m_loads) {
        xs.push_back(p.x0);
        xs.push_back(p.x1);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    double best = Moment(0.0);
    auto consider = [&](double x) {
        const double m = Moment(x);
        if (m > best) {
            best = m;
            at = x;
        }
    };
    for (std::size_t i = 0; i < xs.size(); ++i) {
        consider(xs[i]);
        if (i + 1 == xs.size()) break;
        const double u = xs[i], v = xs[i + 1];
        double p = 0.0;
        // Every load boundary is in xs, so a distributed load covers an interval fully or not at
        // all.
        for (const BeamLoad& l : m_loads)
            if (!isPoint(l) && l.x0 <= u && l.x1 >= v) p += l.value;
        const double vu = Shear(u);
        if (p != 0.0) {
            // Shear falls by p per metre: a pinned span of 4 under 6 starts with 12 and reaches
            // zero at 2. Without p the moment is linear and the interval ends suffice.
            const double x = u + vu / p;
            if (x > u && x < v) consider(x);
        }
    }
    return best;
}

}  // namespace stovcalc
