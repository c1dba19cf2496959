// The strut-and-tie models solved again from their node coordinates, the
// short corbel worked by hand after EC2 J.3 and DIN 1045-1, the code values
// and the bar counts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "BralTestPositions.h"
#include "StrutTieSolver.h"
#include "bralcalc/BralCalc.h"
#include "bralcalc/BralCodes.h"
#include "bralcalc/BralInput.h"
#include "bralcalc/BralModels.h"

using namespace bralcalc;
using bral_testing::MakeDocument;
using bral_testing::Position;

namespace {

BralDesign designOf(const Position& p, std::string* fault = nullptr) {
    const QVDOMHANDLE doc = MakeDocument(p);
    BralDesign d;
    const std::string f = Design(ReadInput(doc), &d);
    QVDOM_CloseDoc(doc);
    if (fault) *fault = f;
    EXPECT_EQ(f, "");
    return d;
}

int memberIndex(const StrutTieModel& m, const std::string& name) {
    for (int i = 0; i < static_cast<int>(m.members.size()); ++i)
        if (m.members[i].name == name) return i;
    return -1;
}

double near(double expected) { return 1e-9 * std::max(1.0, std::fabs(expected)); }

// Strength of strut and of the node with an anchored tie for C30/37 (MN/m²),
// worked by hand from the clauses: EC2 fcd 20, ν' 0.88: 0.6 ν' fcd, 0.85 ν' fcd;
// NA (DE) and DIN 1045-1 fcd 0.85·30/1.5 = 17: 0.75 fcd both; SIA 262 fcd 20
// (ηfc 1): kc 0.6 and 0.8.
struct FamilyCase {
    int norm;
    const char* name;
    double strut, node;
};
const FamilyCase kFamilies[] = {
    {0, "EC2", 10.56, 14.96}, {30, "EC2 NA (DE)", 12.75, 12.75}, {1, "DIN 1045-1", 12.75, 12.75}, {12, "SIA 262", 12.0, 16.0}};
constexpr double kFyd = 500.0 / 1.15;  // B500B, γs 1.15 in all four codes

}  // namespace

// For corbel and beam end, each code family, HEd 0 and 0.2 FEd, aufh 0 and
// 50 %: the members' forces solved from the node coordinates alone, every
// node in equilibrium, and the ties, strut and bearing as the design gives them.
TEST(BralModels, ForcesAgreeWithTheTrussSolvedFromItsNodes) {
    for (const bool corbel : {true, false})
        for (const FamilyCase& family : kFamilies)
            for (const double horizontal : {0.0, 0.2})
                for (const double aufh : {0.0, 50.0}) {
                    Position p = corbel ? bral_testing::ShortCorbel() : bral_testing::BeamEnd();
                    p.norm = family.norm;
                    p.last["fhg"] = horizontal * p.last["fvg"];
                    p.last["fhq"] = horizontal * p.last["fvq"];
                    p.geom["aufh"] = aufh;
                    SCOPED_TRACE(std::string(corbel ? "Konsole " : "Trägerende ") + family.name + " H " +
                                 std::to_string(horizontal) + " aufh " + std::to_string(aufh));
                    const BralDesign d = designOf(p);
                    const StrutTieModel& m = d.model;
                    const double fEd = 1.35 * p.last["fvg"] + 1.5 * p.last["fvq"];
                    ASSERT_NEAR(d.FEd, fEd, near(fEd));
                    ASSERT_NEAR(d.HEd, horizontal * fEd, near(fEd));

                    // The suspension's share is prescribed: α FEd over the sine of its own inclination.
                    std::map<int, double> prescribed;
                    const int suspension = memberIndex(m, "aufhaengung");
                    if (corbel && aufh > 0) {
                        ASSERT_GE(suspension, 0);
                        prescribed[suspension] =
                            aufh / 100 * fEd / std::sin(m.Inclination(m.members[suspension]) * M_PI / 180);
                    }
                    const bral_testing::TrussSolution s = bral_testing::SolveTruss(m, prescribed);
                    ASSERT_TRUE(s.solved);
                    for (std::size_t i = 0; i < m.members.size(); ++i)
                        EXPECT_NEAR(m.members[i].force, s.forces[i], near(s.forces[i])) << m.members[i].name;

                    // Every node: free ones balance, supports take the solver's reactions; the
                    // whole model balances in forces and moment.
                    EXPECT_LT(m.LargestResidual(), 1e-9);
                    bralcalc::Vec2 total;
                    double moment = 0;
                    for (const StLoad& l : m.loads) {
                        total.x += l.force.x, total.z += l.force.z;
                        moment += m.nodes[l.node].x * l.force.z - m.nodes[l.node].z * l.force.x;
                    }
                    for (const auto& [node, r] : s.reactions) {
                        const bralcalc::Vec2 mine = m.Reaction(node);
                        EXPECT_NEAR(mine.x, r.x, 1e-9 * fEd);
                        EXPECT_NEAR(mine.z, r.z, 1e-9 * fEd);
                        total.x += r.x, total.z += r.z;
                        moment += m.nodes[node].x * r.z - m.nodes[node].z * r.x;
                    }
                    EXPECT_NEAR(total.x, 0, 1e-9 * fEd);
                    EXPECT_NEAR(total.z, 0, 1e-9 * fEd);
                    EXPECT_NEAR(moment, 0, 1e-9 * fEd);

                    // Ties: As = F / fyd; the strut as inclined as the input says.
                    for (const TieDesign& t : d.ties) {
                        const int i = memberIndex(m, t.key);
                        ASSERT_GE(i, 0) << t.key;
                        EXPECT_NEAR(t.force, s.forces[i], near(s.forces[i])) << t.key;
                        EXPECT_NEAR(t.area, std::max(0.0, s.forces[i]) * 10 / kFyd, 1e-9) << t.key;
                    }
                    const int strut = memberIndex(m, "druckstrebe");
                    const double theta = m.Inclination(m.members[strut]) * M_PI / 180;
                    EXPECT_NEAR(theta * 180 / M_PI, corbel ? 60.0 : 45.0, 1e-9);
                    EXPECT_NEAR(d.strut.force, -s.forces[strut], near(s.forces[strut]));
                    // Strut width a1 sin θ + u cos θ: plate 20 cm (corbel), or the longest centred
                    // bearing 2 min(12, 30 - 12) = 24 cm (beam end); u = 2 x 5 cm.
                    const double width = (corbel ? 0.20 : 0.24) * std::sin(theta) + 0.10 * std::cos(theta);
                    const double sigma = std::min(family.strut, family.node);
                    EXPECT_NEAR(d.strut.capacity, sigma * width * (corbel ? 0.40 : 0.30) * 1000, 1e-6);
                    if (corbel) {
                        EXPECT_NEAR(d.bearing.vorh, fEd / 1000 / (0.20 * 0.30), 1e-9);
                        EXPECT_NEAR(d.bearing.zul, family.node, 1e-9);
                        // The suspension only for aufh > 0.
                        EXPECT_EQ(suspension >= 0, aufh > 0);
                    } else {
                        EXPECT_FALSE(d.hasBearing);
                        EXPECT_NEAR(d.strut.inBeam, -s.forces[memberIndex(m, "im_balken")], 1e-9 * fEd);
                        EXPECT_NEAR(s.forces[memberIndex(m, "aufhaengung")], fEd, 1e-9 * fEd);  // the hanger carries all
                    }
                }
}

// The short corbel by hand (FEd = 1.35·300 + 1.5·200 = 705 kN, θ = 60°, no HEd):
// Ftd = FEd / tan θ = 407.03 kN, As = 407.03 / 434.78 = 9.3617 cm²; strut
// 814.06 kN, width 0.20 sin 60° + 0.10 cos 60° = 0.22321 m over 0.40 m;
// bearing 0.705 MN / (0.20 · 0.30 m²) = 11.75 MN/m²; ac = 20 <= 0.5 hc = 30:
// horizontal links k1 As. EC2: 0.6·0.88·20 = 10.56 MN/m² gives 942.82 kN,
// node 0.85·0.88·20 = 14.96; k1 = 0.25. DIN 1045-1: 0.75·17 = 12.75 MN/m²
// gives 1138.35 kN, node 12.75; horizontal links 0.5 As (DAfStb Heft 525).
// Rounded to 0.01 kN and 0.0001 cm², so the tolerance is 0.01.
TEST(BralModels, ShortCorbelByHandAfterEc2AndDin1045) {
    const struct {
        int norm;
        double capacity, zul, links;
    } cases[] = {{0, 942.82, 14.96, 2.3404}, {1, 1138.35, 12.75, 4.6809}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.norm);
        Position p = bral_testing::ShortCorbel();
        p.norm = c.norm;
        const BralDesign d = designOf(p);
        EXPECT_EQ(d.typ, "kurze Konsole");
        EXPECT_NEAR(d.ties.at(0).force, 407.03, 0.01);
        EXPECT_NEAR(d.ties.at(0).area, 9.3617, 0.0001);
        EXPECT_NEAR(d.strut.force, 814.06, 0.01);
        EXPECT_NEAR(d.strut.capacity, c.capacity, 0.01);
        EXPECT_NEAR(d.bearing.vorh, 11.75, 1e-9);
        EXPECT_NEAR(d.bearing.zul, c.zul, 1e-9);
        EXPECT_EQ(d.links.richtung, 2);
        EXPECT_NEAR(d.links.horizontal.area, c.links, 0.0001);
        EXPECT_EQ(d.links.vertical.area, 0);
    }
}

// The same corbel with the load at ac = 35 cm on a 50 cm corbel, θ = 45°:
// Ftd = 705 kN, As = 16.215 cm²; ac > 0.5 hc: vertical links when FEd > VRd,c.
// EC2 (6.2a): d = 550 mm, k = 1 + sqrt(200/550) = 1.6030, ρl = 16.215/(40·55)
// = 0.73705 %, 0.12·1.6030·(0.73705·30)^(1/3) = 0.53992 MN/m² → VRd,c = 118.78 kN;
// links 0.5 · 705 / 434.78 = 8.1075 cm². DIN 1045-1 (70): 0.10·1.6030·(0.73705·30)^(1/3)
// = 0.44993 MN/m², above (70a) 0.0525/1.5 · sqrt(1.6030³ · 30) = 0.38908 → VRd,ct =
// 98.98 kN; links 0.7 · 705 / 434.78 = 11.3505 cm². Tolerance 0.01.
TEST(BralModels, LongCorbelGetsVerticalLinksAboveVRdc) {
    const struct {
        int norm;
        double resistance, links;
    } cases[] = {{0, 118.78, 8.1075}, {1, 98.98, 11.3505}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.norm);
        Position p = bral_testing::ShortCorbel();
        p.norm = c.norm;
        p.geom["ausk_k"] = 50;
        p.geom["a_k"] = 35;
        p.geom["dsn_k"] = 45;
        const BralDesign d = designOf(p);
        EXPECT_EQ(d.typ, "lange Konsole");
        EXPECT_NEAR(d.ties.at(0).area, 16.215, 0.0001);
        EXPECT_EQ(d.links.richtung, 1);
        EXPECT_TRUE(d.links.resistanceUsed);
        EXPECT_NEAR(d.links.resistance, c.resistance, 0.01);
        EXPECT_NEAR(d.links.vertical.area, c.links, 0.0001);
    }
    // A light load below VRd,c needs no vertical links.
    Position p = bral_testing::ShortCorbel();
    p.geom["ausk_k"] = 50;
    p.geom["a_k"] = 35;
    p.geom["dsn_k"] = 45;
    p.last = {{"gamg", 1.35}, {"gamq", 1.5}, {"fvg", 30}, {"fvq", 20}};
    const BralDesign d = designOf(p);
    EXPECT_EQ(d.links.richtung, 1);
    EXPECT_FALSE(d.links.required);
    EXPECT_EQ(d.links.vertical.area, 0);
}

// A horizontal force on the bearing plate, HEd = 1.35·60 + 1.5·40 = 141 kN
// (0.2 FEd), acts aH = d2 + hL = 7 cm above the tie (EC2 J.3, Bild J.5): the
// load's line of action meets the tie level at x1 = ac + aH HEd / FEd, so the
// load node moves out by 0.07·141/705 = 1.4 cm, and with the strut at θ the tie
// grows by HEd: Ftd = FEd/tan θ + HEd = FEd (x1 + d3)/z0 + HEd, which is EC2's
// FEd ac/z0 + HEd (aH + z0)/z0 with ac measured to the node.
// Short corbel (θ = 60°): x1 = 21.4 cm, z0 = (0.214 + 0.05) tan 60° = 45.726 cm,
// Ftd = 407.03 + 141 = 548.03 kN, As = 12.6047 cm²; the strut keeps 814.06 kN.
// Long corbel (ac = 35 cm, θ = 45°): x1 = 36.4 cm, z0 = 41.4 cm, Ftd = 846 kN,
// As = 19.458 cm², ρl = 19.458/(40·55) = 0.88445 %; the concrete's shear
// resistance takes the tension σ = HEd / (b hc) = 0.141/(0.40·0.60) = 0.5875 MN/m²
// with its term: EC2 (6.2a) [0.12·1.6030·(0.88445·30)^(1/3) - 0.15·0.5875]·0.40·0.55
// = (0.57375 - 0.08813)·220 = 106.84 kN (126.22 without it); DIN 1045-1 (70)
// (0.47812 - 0.12·0.5875)·220 = 89.68 kN. FEd = 705 kN above it: vertical links.
// Tolerance 0.01 kN, 0.0001 cm², 1e-9 m.
TEST(BralModels, HorizontalForceMovesTheLoadNodeAndGrowsTheTie) {
    Position p = bral_testing::ShortCorbel();
    p.last["fhg"] = 60;
    p.last["fhq"] = 40;
    const BralDesign s = designOf(p);
    EXPECT_NEAR(s.HEd, 141.0, 1e-9);
    EXPECT_NEAR(s.loadNodeX, 0.214, 1e-9);
    EXPECT_NEAR(s.leverHorizontal, 0.07, 1e-9);
    EXPECT_NEAR(s.leverArm, 0.457261, 1e-6);
    EXPECT_NEAR(s.ties.at(0).force, 548.03, 0.01);
    EXPECT_NEAR(s.ties.at(0).area, 12.6047, 0.0001);
    EXPECT_NEAR(s.strut.force, 814.06, 0.01);

    const struct {
        int norm;
        double resistance, links;
    } cases[] = {{0, 106.84, 8.1075}, {1, 89.68, 11.3505}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.norm);
        Position l = bral_testing::ShortCorbel();
        l.norm = c.norm;
        l.geom["ausk_k"] = 50;
        l.geom["a_k"] = 35;
        l.geom["dsn_k"] = 45;
        l.last["fhg"] = 60;
        l.last["fhq"] = 40;
        const BralDesign d = designOf(l);
        EXPECT_NEAR(d.loadNodeX, 0.364, 1e-9);
        EXPECT_NEAR(d.leverArm, 0.414, 1e-9);
        EXPECT_NEAR(d.ties.at(0).force, 846.0, 0.01);
        EXPECT_NEAR(d.ties.at(0).area, 19.458, 0.0001);
        EXPECT_EQ(d.links.richtung, 1);
        EXPECT_TRUE(d.links.resistanceUsed);
        EXPECT_NEAR(d.links.resistance, c.resistance, 0.01);
        EXPECT_TRUE(d.links.required);
        EXPECT_NEAR(d.links.vertical.area, c.links, 0.0001);
    }
}

// The beam end by hand: R = 1.35·150 + 1.5·100 = 352.5 kN at 12 cm before the
// corner of a 30 cm nib, struts at 45°: nib tie and beam tie R / tan 45° =
// 352.5 kN (8.1075 cm²), hanger R (8.1075 cm²), struts R / sin 45° = 498.51 kN;
// the hanger stands at xA + (35 - 2·5)/tan 45° = 18 + 25 = 43 cm from the end
// face. EC2: 10.56 · (0.24 sin 45° + 0.10 cos 45°) · 0.30 · 1000 = 761.64 kN.
TEST(BralModels, BeamEndByHand) {
    const BralDesign d = designOf(bral_testing::BeamEnd());
    ASSERT_EQ(d.ties.size(), 3u);
    EXPECT_EQ(d.ties[0].key, "unten");
    EXPECT_NEAR(d.ties[0].force, 352.5, 1e-9);
    EXPECT_NEAR(d.ties[0].area, 8.1075, 1e-9);
    EXPECT_EQ(d.ties[1].key, "unten_balken");
    EXPECT_NEAR(d.ties[1].force, 352.5, 1e-9);
    EXPECT_EQ(d.ties[2].key, "aufhaengung");
    EXPECT_NEAR(d.ties[2].area, 8.1075, 1e-9);
    EXPECT_NEAR(d.strut.force, 498.51, 0.01);
    EXPECT_NEAR(d.strut.inBeam, 498.51, 0.01);
    EXPECT_NEAR(d.strut.capacity, 761.64, 0.01);
    EXPECT_NEAR(d.model.nodes.at(1).x, 0.43, 1e-12);
    EXPECT_EQ(d.links.richtung, 2);  // aA = 12 <= 0.5 hA = 17.5
    EXPECT_NEAR(d.links.horizontal.area, 0.25 * 8.1075, 1e-9);
}

// Design strengths by the clauses for C30/37 and C60/75 (MN/m²): EC2 fcd =
// fck/1.5, ν' = 1 - fck/250; NA (DE) fcd = 0.85 fck/1.5, ν2 = 1.1 - fck/500 <= 1;
// DIN 1045-1 with γc' = 1/(1.1 - fck/500) above C50/60; SIA 262 ηfc = (30/fck)^(1/3).
TEST(BralCodes, DesignStrengthsFollowTheClauses) {
    const struct {
        DesignCode family;
        double fck, fcd, strut, cct, ccc;
    } cases[] = {
        {DesignCode::Ec2, 30, 20.0, 10.56, 14.96, 17.6},
        {DesignCode::Ec2, 60, 40.0, 18.24, 25.84, 30.4},
        {DesignCode::Ec2De, 30, 17.0, 12.75, 12.75, 18.7},
        {DesignCode::Ec2De, 60, 34.0, 24.99, 24.99, 36.652},
        {DesignCode::Din1045_1, 30, 17.0, 12.75, 12.75, 18.7},
        {DesignCode::Din1045_1, 60, 33.32, 24.99, 24.99, 36.652},
        {DesignCode::Sia262, 30, 20.0, 12.0, 16.0, 20.0},
        {DesignCode::Sia262, 60, 31.748, 19.049, 25.398, 31.748},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ValuesOf(c.family).name + std::string(" fck ") + std::to_string(c.fck));
        const ConcreteDesign d = DesignConcrete(c.family, c.fck);
        EXPECT_NEAR(d.fcd, c.fcd, 0.001);
        EXPECT_NEAR(d.strut, c.strut, 0.001);
        EXPECT_NEAR(d.nodeCCT, c.cct, 0.001);
        EXPECT_NEAR(d.nodeCCC, c.ccc, 0.001);
    }
    EXPECT_NEAR(SteelDesign(DesignCode::Sia262, 500), 434.7826, 1e-4);
    EXPECT_TRUE(DesignsBy(DesignCodeOfNorm(30)));
    EXPECT_FALSE(DesignsBy(DesignCodeOfNorm(6)));  // DIN 1045 (1988)
    EXPECT_FALSE(DesignsBy(DesignCodeOfNorm(29)));
}

// n = ceil(As / (π ds² / 4)), asv = n · π ds² / 4; an exact multiple does not
// round up; no area, no bars.
TEST(BralModels, BarCountsRoundUp) {
    const struct {
        double area, diameter;
        int bars;
        double provided;
    } cases[] = {
        {9.3617, 20, 3, 9.4248}, {9.4248, 20, 3, 9.4248}, {9.43, 20, 4, 12.5664},
        {2.3404, 10, 3, 2.3562}, {0.01, 8, 1, 0.5027},    {0.0, 12, 0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.area) + " cm² / " + std::to_string(c.diameter) + " mm");
        const double exact = c.area == 9.4248 ? 3 * BarArea(20) : c.area;
        EXPECT_EQ(BarCount(exact, c.diameter), c.bars);
        EXPECT_NEAR(BarCount(exact, c.diameter) * BarArea(c.diameter), c.provided, 1e-4);
    }
    EXPECT_EQ(BarCount(5.0, 0), 0);
    // No count of bars an int holds: none at all rather than a wrapped one.
    EXPECT_EQ(BarCount(1e300, 20), -1);
    EXPECT_EQ(BarCount(std::numeric_limits<double>::infinity(), 20), -1);
    EXPECT_EQ(BarCount(std::numeric_limits<double>::quiet_NaN(), 20), -1);
}
