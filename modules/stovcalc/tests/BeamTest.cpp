// The strip statics against an independent solver that integrates the
// bending line (tests/BeamSolver): pinned, fixed and partly fixed ends,
// landing portions, flight loads, and a flight resting on another.
#include "stovcalc/Beam.h"

#include <gtest/gtest.h>

#include <cmath>

#include "BeamSolver.h"
#include "CalcPositions.h"
#include "stovcalc/StovCalc.h"

using stovcalc::Beam;

namespace {

struct Case {
    const char* what;
    double l, etaA, etaB;
    std::vector<beamtest::Load> loads;
    // Closed forms where a textbook gives them (0: compare with the solver only).
    double momentA, momentB, maxMoment;
};

Beam build(const Case& c) {
    Beam b(c.l, c.etaA, c.etaB);
    for (const beamtest::Load& p : c.loads) {
        if (p.x1 > p.x0)
            b.Add(p.x0, p.x1, p.value);
        else
            b.AddPoint(p.x0, p.value);
    }
    return b;
}

constexpr double q = 10.0, l = 4.0;
const double ql2 = q * l * l;

}  // namespace

// Uniform load q = 10 kN/m on l = 4 m: q l²/8 (pinned), q l²/12 and q l²/24
// (fixed: ends and span), q l²/24 and q l²/12 (50 % at both ends: ends and
// span), q l²/8 at the fixed end of a propped cantilever (Schneider,
// Bautabellen, Durchlaufträger und Einfeldträger mit Einspannung).
TEST(Beam, MomentsAndReactionsAgreeWithTheBendingLine) {
    const std::vector<Case> cases = {
        {"pinned", l, 0.0, 0.0, {{0, l, q}}, 0.0, 0.0, ql2 / 8.0},
        {"fixed", l, 1.0, 1.0, {{0, l, q}}, -ql2 / 12.0, -ql2 / 12.0, ql2 / 24.0},
        {"50 %", l, 0.5, 0.5, {{0, l, q}}, -ql2 / 24.0, -ql2 / 24.0, ql2 / 12.0},
        {"fixed and pinned", l, 1.0, 0.0, {{0, l, q}}, -ql2 / 8.0, 0.0, 9.0 * ql2 / 128.0},
        {"landing portions, 30 % and 70 %", 3.6, 0.3, 0.7, {{0, 0.5, 5.1}, {0.5, 2.9, 9.4}, {2.9, 3.6, 5.1}}, 0, 0, 0},
        {"flight load spread over its length", 3.6, 0.0, 0.4, {{0, 3.6, 7.0}, {0.2, 0.6, 12.5 / 0.4}}, 0, 0, 0},
        {"flight load without length", 3.6, 0.2, 0.0, {{0, 3.6, 7.0}, {0.3, 0.3, 14.0}}, 0, 0, 0},
        {"load at the support", 3.0, 0.0, 0.0, {{0, 3.0, 7.0}, {0.0, 0.0, 9.0}}, 0, 0, 7.0 * 9.0 / 8.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Beam b = build(c);
        const beamtest::Solution s = beamtest::Solve(c.l, c.etaA, c.etaB, c.loads);
        const double tol = 1e-3 * std::max(1.0, std::fabs(s.maxMoment));
        EXPECT_NEAR(b.MomentStart(), s.momentStart, tol);
        EXPECT_NEAR(b.MomentEnd(), s.momentEnd, tol);
        EXPECT_NEAR(b.ReactionStart(), s.reactionStart, tol);
        EXPECT_NEAR(b.ReactionEnd(), s.reactionEnd, tol);
        double at = 0.0;
        EXPECT_NEAR(b.MaxMoment(at), s.maxMoment, tol);
        EXPECT_NEAR(at, s.maxAt, 1e-2);
        for (std::size_t k = 0; k < s.x.size(); k += 997) EXPECT_NEAR(b.Moment(s.x[k]), s.m[k], tol);
        if (c.maxMoment != 0.0) {
            EXPECT_NEAR(b.MomentStart(), c.momentA, 1e-9);
            EXPECT_NEAR(b.MomentEnd(), c.momentB, 1e-9);
            EXPECT_NEAR(b.MaxMoment(at), c.maxMoment, 1e-9);
        }
    }
}

// A combined beam is the superposition of its parts.
TEST(Beam, CombinedBeamScalesEachPart) {
    Beam g(3.0, 0.3, 0.0), p(3.0, 0.3, 0.0);
    g.Add(0, 3, 6.0);
    p.Add(1, 2, 4.0);
    p.AddPoint(0.5, 3.0);
    const Beam c = g.Combined(1.35, p, 1.5);
    EXPECT_NEAR(c.MomentStart(), 1.35 * g.MomentStart() + 1.5 * p.MomentStart(), 1e-12);
    EXPECT_NEAR(c.ReactionEnd(), 1.35 * g.ReactionEnd() + 1.5 * p.ReactionEnd(), 1e-12);
    EXPECT_NEAR(c.Moment(1.7), 1.35 * g.Moment(1.7) + 1.5 * p.Moment(1.7), 1e-12);
}

// Two flights: the second carries the upper reaction of the first on its
// lower landing portion, spread over 0.3 m at 0.2 m from its end. The second
// flight's reactions and moments follow from the independent solver with the
// first flight's reaction, itself from the solver.
TEST(Beam, FlightRestingOnAnotherCarriesItsReaction) {
    using namespace stovcalc;
    Position p = calctest::TwoFlights();
    p.flights[1].lower = {EndLoadKind::FromFlight, 0, 0, 0, 1};
    p.flights[1].alu = 0.2;
    p.flights[1].lastlaengeU = 0.3;
    const StovResult r = Calculate(p);
    ASSERT_FALSE(r.abbruch) << r.message;

    // The permanent loads as the model defines them (self-weight 25 kN/m³:
    // h on the landing portions, h / cos α + s/2 on the incline; finishes).
    auto permanent = [](const Flight& f) {
        const double alpha = std::atan(f.steigung / f.auftritt);
        const double h = f.h / 100.0;
        const double a = f.lpu, b = f.laenge - f.lpo, l = f.laenge;
        const std::vector<beamtest::Load> parts = {
            {0, a, 25 * h + f.putzPodest},
            {a, b, 25 * (h / std::cos(alpha) + f.steigung / 200.0) + f.putzLauf},
            {b, l, 25 * h + f.putzPodest}};
        // A landing portion of no length carries nothing (the solver would take it for a line load).
        std::vector<beamtest::Load> g;
        for (const beamtest::Load& part : parts)
            if (part.x1 > part.x0) g.push_back(part);
        return g;
    };
    const Flight& f1 = p.flights[0];
    const beamtest::Solution s1 =
        beamtest::Solve(f1.laenge, f1.einspU / 100.0, f1.einspO / 100.0, permanent(f1));
    EXPECT_NEAR(r.flights[0].ao.g, s1.reactionEnd, 1e-3);

    const Flight& f2 = p.flights[1];
    std::vector<beamtest::Load> g2 = permanent(f2);
    g2.push_back({0.2, 0.5, s1.reactionEnd / 0.3});
    const beamtest::Solution s2 = beamtest::Solve(f2.laenge, f2.einspU / 100.0, f2.einspO / 100.0, g2);
    EXPECT_NEAR(r.flights[1].au.g, s2.reactionStart, 2e-3);
    EXPECT_NEAR(r.flights[1].ao.g, s2.reactionEnd, 2e-3);
    EXPECT_NEAR(r.flights[1].oben.mG, s2.momentEnd, 2e-3);
}
