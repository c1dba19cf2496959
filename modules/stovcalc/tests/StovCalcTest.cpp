// The calculation routine on position documents: what it writes into
// "result", the landings and flights by hand, the load-combination factors,
// and the input it refuses with one message.
#include "stovcalc/StovCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "BeamSolver.h"
#include "CalcPositions.h"
#include "TempDir.h"
#include "stovcalc/LoadFactors.h"

using namespace stovcalc;
using kostra::testing::TempDir;

namespace {

// The element at a path of child names ("biegung/feld"); 0 when missing.
QVDOMHANDLE at(QVDOMHANDLE e, const std::string& path) {
    std::size_t from = 0;
    while (e && from <= path.size()) {
        const std::size_t slash = path.find('/', from);
        const std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        e = QVDOM_FindFirstChild(e, name);
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return e;
}

int countChildren(QVDOMHANDLE e) {
    int n = 0;
    for (QVDOMHANDLE c = QVDOM_GetFirstChild(e); c; c = QVDOM_GetNextChild(c)) ++n;
    return n;
}

// Two flights (the second with a fixed upper end and fire), a two-sided
// landing carrying both flights and a three-sided one with fire; cracks
// under load and restraint everywhere.
Position fullPosition() {
    Position p = calctest::TwoFlights();
    for (Flight& f : p.flights) f.risse = true;
    p.flights[1].brand = {true, 0, 1};
    Landing two = calctest::MakeLanding("P1");
    two.risse = true;
    two.left = {EndLoadKind::FromFlight, 0, 0, 0, 1};
    two.right = {EndLoadKind::FromFlight, 0, 0, 1, 0};
    Landing three = calctest::MakeLanding("P2");
    three.lagerungsart = 1;
    three.risse = true;
    three.brand = {true, 0, 2};
    three.left = {EndLoadKind::Given, 9.5, 5.1, 0, 0};
    p.landings = {two, three};
    p.risseLauf = {true, true, 1, 1, 10.0, 3.0, 0, false};
    p.rissePode = {true, true, 1, 1, 10.0, 3.0, 1, true};
    return p;
}

}  // namespace

// Every element and attribute the stairs module reads from "result", with
// the record's values; "vrd3" only where stirrups are needed, no "expo",
// no "nNode"/"nElem", no fire point at a pinned end.
TEST(StovCalc, ResultHoldsWhatTheModuleReads) {
    TempDir dir;
    const Position p = fullPosition();
    const QVDOMHANDLE doc = calctest::MakeDocument(p, dir.file("treppe.qvx"));
    ASSERT_EQ(CalcPosition(doc, 0), 1);
    const StovResult r = Calculate(p);
    ASSERT_FALSE(r.abbruch) << r.message;
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    ASSERT_NE(result, 0);
    EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 0);
    EXPECT_FALSE(QVDOM_HasAttr(result, "nNode"));
    EXPECT_FALSE(QVDOM_HasAttr(result, "nElem"));

    auto expectShear = [](QVDOMHANDLE e, const ShearPoint& s) {
        ASSERT_NE(e, 0) << s.key;
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(e, "ved"), s.shear.ved);
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(e, "vrd1"), s.shear.vrd1);
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(e, "vrd2"), s.shear.vrd2);
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(e, "asw"), s.shear.asw);
        EXPECT_EQ(QVDOM_HasAttr(e, "vrd3") != 0, s.shear.asw > 0.0);
    };
    auto expectCrack = [](QVDOMHANDLE e, const Place& place) {
        ASSERT_NE(e, 0) << place.key;
        const QVDOMHANDLE last = QVDOM_FindFirstChild(e, "last");
        ASSERT_NE(last, 0);
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(last, "m_quasistaendig"), place.last.mPerm);
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(last, "sigma_s"), place.last.sigmaS);
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(last, "ds1_stern"), place.last.dsStern);
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(last, "ds1"), place.last.ds);
        const QVDOMHANDLE zwang = QVDOM_FindFirstChild(e, "zwang");
        ASSERT_NE(zwang, 0);
        EXPECT_EQ(QVDOM_GetString(zwang, "typ"), place.zwang.typ);
        for (const char* key : {"sigma_s", "ds1_stern", "ds1", "asz"}) EXPECT_TRUE(QVDOM_HasAttr(zwang, key)) << key;
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(zwang, "asz"), place.zwang.asz);
    };
    auto expectFire = [](QVDOMHANDLE e, const FirePoint& f, bool utilisation, bool umin) {
        ASSERT_NE(e, 0);
        EXPECT_EQ(QVDOM_GetString(e, "ort"), f.ort);
        EXPECT_EQ(QVDOM_GetString(e, "fwk"), f.fwk);
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(e, "mdfi"), f.mdfi);
        EXPECT_EQ(QVDOM_HasAttr(e, "ausnutzungsgrad") != 0, utilisation);
        EXPECT_EQ(QVDOM_HasAttr(e, "t_crit") != 0, utilisation);
        EXPECT_EQ(QVDOM_HasAttr(e, "u_min") != 0, umin);
        EXPECT_FALSE(QVDOM_HasAttr(e, "expo"));
    };

    const QVDOMHANDLE lauf = QVDOM_FindFirstChild(result, "lauf");
    ASSERT_EQ(countChildren(lauf), 2);
    QVDOMHANDLE l = QVDOM_FindFirstChild(lauf, "laufgruppe");
    for (const FlightResult& f : r.flights) {
        SCOPED_TRACE(f.name);
        ASSERT_NE(l, 0);
        EXPECT_EQ(QVDOM_GetString(l, "bezeichnung"), f.name);
        for (const Place* place : {&f.feld, &f.unten, &f.oben}) {
            EXPECT_DOUBLE_EQ(QVDOM_GetDouble(at(l, "biegung/" + place->key), "as1"), place->bending.as1);
            EXPECT_DOUBLE_EQ(QVDOM_GetDouble(at(l, "biegung/" + place->key), "as2"), place->bending.as2);
        }
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(at(l, "biegung/duktilitaet"), "as_min"), f.asMin);
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(at(l, "auflager/unten"), "g"), f.au.g);
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(at(l, "auflager/unten"), "q"), f.au.q);
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(at(l, "auflager/oben"), "g"), f.ao.g);
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(at(l, "auflager/oben"), "q"), f.ao.q);
        expectShear(at(l, "schub/unten"), f.su);
        expectShear(at(l, "schub/oben"), f.so);
        expectCrack(at(l, "risse/feld"), f.feld);
        l = QVDOM_FindNextChild(l, "laufgruppe");
    }
    // The first flight is pinned at both ends: no crack or fire point there.
    const QVDOMHANDLE l1 = QVDOM_FindFirstChild(lauf, "laufgruppe");
    EXPECT_EQ(at(l1, "risse/einspannung_oben"), 0);
    EXPECT_EQ(at(l1, "brand"), 0);
    // The second is fixed at its upper end (50 %), with fire F 60-A.
    const QVDOMHANDLE l2 = QVDOM_FindNextChild(l1, "laufgruppe");
    expectCrack(at(l2, "risse/einspannung_oben"), r.flights[1].oben);
    EXPECT_EQ(at(l2, "risse/einspannung_unten"), 0);
    expectFire(at(l2, "brand/feld"), r.flights[1].feld.firePoint, true, true);
    expectFire(at(l2, "brand/oben_rechts"), r.flights[1].oben.firePoint, true, false);
    EXPECT_EQ(at(l2, "brand/unten_links"), 0);

    const QVDOMHANDLE podest = QVDOM_FindFirstChild(result, "podest");
    ASSERT_EQ(countChildren(podest), 2);
    const QVDOMHANDLE p1 = QVDOM_FindFirstChild(podest, "podestgruppe");
    const LandingResult& two = r.landings[0];
    EXPECT_EQ(QVDOM_GetString(p1, "bezeichnung"), "P1");
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(at(p1, "biegung/ohne_lauf"), "as1"), two.places[0].bending.as1);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(at(p1, "biegung/mit_lauf"), "as1"), two.places[1].bending.as1);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(at(p1, "biegung/duktilitaet"), "as_min"), two.asMin);
    EXPECT_EQ(at(p1, "biegung/mx_rand"), 0);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(at(p1, "auflager/ohne_lauf"), "g_ohne"), two.supports[0].g);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(at(p1, "auflager/ohne_lauf"), "q_ohne"), two.supports[0].q);
    const QVDOMHANDLE mit = at(p1, "auflager/mit_lauf");
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(mit, "g_links_mit"), two.supports[1].g);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(mit, "q_links_mit"), two.supports[1].q);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(mit, "g_rechts_mit"), two.supports[2].g);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(mit, "q_rechts_mit"), two.supports[2].q);
    expectShear(at(p1, "schub/ohne_lauf"), two.shears[0]);
    expectShear(at(p1, "schub/links"), two.shears[1]);
    expectShear(at(p1, "schub/rechts"), two.shears[2]);
    expectCrack(at(p1, "risse/ohne_lauf"), two.places[0]);
    expectCrack(at(p1, "risse/mit_lauf"), two.places[1]);
    EXPECT_EQ(at(p1, "brand"), 0);

    const QVDOMHANDLE p2 = QVDOM_FindNextChild(p1, "podestgruppe");
    const LandingResult& three = r.landings[1];
    const char* const plateKeys[] = {"mx_rand", "mx_mitte", "my_mitte", "m1_drill", "m2_drill"};
    const char* const fireKeys[] = {"mxr", "mxm", "mym", "mdrill1", "mdrill2"};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(plateKeys[k]);
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(at(p2, std::string("biegung/") + plateKeys[k]), "as1"),
                         three.places[k].bending.as1);
        EXPECT_DOUBLE_EQ(QVDOM_GetDouble(at(p2, std::string("biegung/") + plateKeys[k]), "as2"),
                         three.places[k].bending.as2);
        expectCrack(at(p2, std::string("risse/") + plateKeys[k]), three.places[k]);
        expectFire(at(p2, std::string("brand/") + fireKeys[k]), three.places[k].firePoint, true, true);
    }
    EXPECT_EQ(at(p2, "biegung/mit_lauf"), 0);
    EXPECT_EQ(at(p2, "auflager/mit_lauf"), 0);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(at(p2, "auflager/seitlich"), "g"), three.supports[0].g);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(at(p2, "auflager/hinten"), "q"), three.supports[1].q);
    expectShear(at(p2, "schub/seitlich"), three.shears[0]);
    expectShear(at(p2, "schub/hinten"), three.shears[1]);
    QVDOM_CloseDoc(doc);
}

// The two-sided landing without the flights by hand: l = 2.6 m, g = 25 ·
// 0.18 + 1.2 = 5.7 kN/m², q = 3.0 kN/m²: M = w l²/8, A = w l/2; with them,
// the flights' reactions spread over the stair width on the edge strip
// b_R = 1 m, against the independent beam solver. Design values under "EC"
// (γ_G = 1.35, γ_Q = 1.5, ψ_2 = 0.3).
TEST(StovCalc, TwoSidedLandingByHand) {
    Position p = calctest::TwoFlights();
    Landing l = calctest::MakeLanding("P1");
    l.left = {EndLoadKind::Given, 14.0, 4.8, 0, 0};
    l.right = {EndLoadKind::FromFlight, 0, 0, 1, 0};
    p.landings = {l};
    const StovResult r = Calculate(p);
    ASSERT_FALSE(r.abbruch) << r.message;
    const LandingResult& out = r.landings[0];
    const double len = 2.6, g = 5.7, q = 3.0;
    EXPECT_NEAR(out.places[0].mG, g * len * len / 8.0, 1e-9);
    EXPECT_NEAR(out.places[0].mQ, q * len * len / 8.0, 1e-9);
    EXPECT_NEAR(out.places[0].mEd, 1.35 * g * len * len / 8.0 + 1.5 * q * len * len / 8.0, 1e-9);
    EXPECT_NEAR(out.places[0].mPerm, (g + 0.3 * q) * len * len / 8.0, 1e-9);
    EXPECT_NEAR(out.supports[0].g, g * len / 2.0, 1e-9);
    EXPECT_NEAR(out.supports[0].q, q * len / 2.0, 1e-9);
    EXPECT_NEAR(out.shears[0].vEd, 1.35 * g * len / 2.0 + 1.5 * q * len / 2.0, 1e-9);

    const double rG = r.flights[1].au.g, rQ = r.flights[1].au.q;
    const std::vector<beamtest::Load> gLoads = {{0, len, g}, {0.05, 1.25, 14.0}, {1.35, 2.55, rG}};
    const std::vector<beamtest::Load> qLoads = {{0, len, q}, {0.05, 1.25, 4.8}, {1.35, 2.55, rQ}};
    const beamtest::Solution sg = beamtest::Solve(len, 0, 0, gLoads), sq = beamtest::Solve(len, 0, 0, qLoads);
    // The solver samples its cells at their middle: 5e-3 kN/m.
    EXPECT_NEAR(out.supports[1].g, sg.reactionStart, 5e-3);
    EXPECT_NEAR(out.supports[2].g, sg.reactionEnd, 5e-3);
    EXPECT_NEAR(out.supports[1].q, sq.reactionStart, 5e-3);
    EXPECT_NEAR(out.supports[2].q, sq.reactionEnd, 5e-3);
    // The governing span moment of the design combination, where it occurs.
    const std::vector<beamtest::Load> ed = {{0, len, 1.35 * g + 1.5 * q},
                                            {0.05, 1.25, 1.35 * 14.0 + 1.5 * 4.8},
                                            {1.35, 2.55, 1.35 * rG + 1.5 * rQ}};
    EXPECT_NEAR(out.places[1].mEd, beamtest::Solve(len, 0, 0, ed).maxMoment, 5e-3);
}

// The self-weight of a flight: 25 kN/m³ times h on the landing portions and the
// vertical depth h / cos α plus half a riser on the incline, by hand for
// 17.5/28 cm steps and h = 18 cm: α = 32.005°, 25 (0.18 / 0.8480 + 0.0875) =
// 7.494 kN/m²; the reactions of a pinned flight carry the whole load.
TEST(StovCalc, FlightSelfWeightByHand) {
    Position p = calctest::TwoFlights();
    const StovResult r = Calculate(p);
    ASSERT_FALSE(r.abbruch) << r.message;
    const FlightResult& f = r.flights[0];
    EXPECT_NEAR(f.alphaDeg, 32.005, 1e-3);
    EXPECT_NEAR(f.gSwLanding, 4.5, 1e-12);
    EXPECT_NEAR(f.gSwIncline, 7.494, 1e-3);
    const double total = 0.4 * (4.5 + 1.2) + 2.8 * (f.gSwIncline + 1.5);
    EXPECT_NEAR(f.au.g + f.ao.g, total, 1e-9);
    EXPECT_NEAR(f.au.q + f.ao.q, 3.0 * 3.2, 1e-9);
}

// The shear at a support takes as longitudinal reinforcement the half of the
// span reinforcement that reaches the support (EN 1992-1-1 9.3.1.2 (1) with
// 9.2.1.4 (1)): with 30 cm²/m chosen in the span of the first flight (EC2 NA
// (DE), C25/30, h = 18 cm, d = 15 cm) 15 cm²/m, rho_l = 15 / (100 x 15) = 1 %.
// DIN EN 1992-1-1/NA 6.2.2 (1): k = 1 + sqrt(200/150) = 2.15, so 2;
// V_Rd,c = 0.15/1.5 x 2 x (100 x 0.01 x 25)^(1/3) x 1000 x 0.15 = 87.72 kN/m,
// above v_min b d = 0.0525/1.5 x 2^1.5 x 5 x 150 = 74.25 kN/m (the whole
// 30 cm²/m would give 110.52 kN/m). Tolerance 0.1 %.
TEST(StovCalc, SupportShearWithTheReinforcementReachingTheSupport) {
    Position p = calctest::TwoFlights();
    p.flights[0].mitte.as1 = 30.0;
    const StovResult r = Calculate(p);
    ASSERT_FALSE(r.abbruch) << r.message;
    const FlightResult& f = r.flights[0];
    EXPECT_DOUBLE_EQ(f.feld.asProv, 30.0);
    for (const ShearPoint* s : {&f.su, &f.so}) {
        SCOPED_TRACE(s->key);
        EXPECT_DOUBLE_EQ(s->asUnten, 15.0);
        ASSERT_TRUE(s->shear.ok);
        EXPECT_FALSE(s->shear.needsReinforcement);
        EXPECT_NEAR(s->shear.vrd1, 87.72, 0.001 * 87.72);
    }
}

// Restraint cracks of a flight 40 cm thick, beyond the 30 cm up to which the
// height factor keeps its upper value: k = 0.8 - 0.3 (400 - 300)/500 = 0.74
// (DIN EN 1992-1-1/NA 7.3.2 (2)), 1.0 - 0.35 x 100/500 = 0.93 (EN 1992-1-1
// 7.3.2 (2)). d = 36 cm, ds = 10 mm, f_ct,eff = 3.0 MN/m², w_k = 0.3 mm,
// bending restraint (k_c 0.4, h_t = 20 cm, A_ct = 2000 cm²/m): (7.7DE) k_c k
// h_t / (4 (h - d)) = 0.37 < 1 and (7.6N) 3.0/2.9 x 0.4 x 0.2 / 0.08 = 1.0345
// both give ds* = 10 x 2.9/3.0 = 9.667 mm, sigma_s = 320 + 0.333/2 x 40 =
// 326.67 MN/m² (Tables 7.2DE and 7.2N); A_s = k_c k f_ct,eff A_ct / sigma_s
// (7.1) = 0.4 x 0.74 x 3.0 x 2000 / 326.67 = 5.437 cm²/m (NA) and 6.833 (EC2).
TEST(StovCalc, RestraintCracksOfAThickFlight) {
    const struct {
        DesignCode norm;
        double k, as;
    } cases[] = {{DesignCode::Ec2De, 0.74, 5.437}, {DesignCode::Ec2, 0.93, 6.833}};
    for (const auto& c : cases) {
        SCOPED_TRACE(KernelCodeOf(c.norm));
        Position p = calctest::TwoFlights();
        p.norm = DocumentCode(c.norm);
        p.flights[0].h = 40.0, p.flights[0].d = 36.0, p.flights[0].risse = true;
        p.risseLauf.zwang = true, p.risseLauf.ds_mm = 10.0, p.risseLauf.fcteff = 3.0, p.risseLauf.kc = 0;
        const StovResult r = Calculate(p);
        ASSERT_FALSE(r.abbruch) << r.message;
        const CrackRestraint& z = r.flights[0].feld.zwang;
        ASSERT_TRUE(z.inTable);
        EXPECT_NEAR(z.k, c.k, 1e-12);
        EXPECT_NEAR(z.dsStern, 10.0 * 2.9 / 3.0, 1e-9);
        EXPECT_NEAR(z.asz, c.as, 0.001);
    }
}

// The factors the load-combination generator gives for "EC" (EN 1990 Table
// A1.2(B) and A1.1, category A): γ_G,sup = 1.35, γ_Q = 1.5, ψ = 0.7, 0.5,
// 0.3; the combinations hold 1.35 G + 1.5 Q, G + 0.3 Q and the fire
// combination G + 0.5 Q.
TEST(StovCalc, LoadFactorsFromTheGenerator) {
    const LoadFactors f = FindLoadFactors(3);
    ASSERT_TRUE(f.ok) << f.message;
    EXPECT_EQ(f.code, "EC");
    EXPECT_DOUBLE_EQ(f.gammaGsup, 1.35);
    EXPECT_DOUBLE_EQ(f.gammaQ, 1.5);
    EXPECT_DOUBLE_EQ(f.psi0, 0.7);
    EXPECT_DOUBLE_EQ(f.psi1, 0.5);
    EXPECT_DOUBLE_EQ(f.psi2, 0.3);
    EXPECT_DOUBLE_EQ(LoadFactors::Extreme(f.ultimate, 10.0, 4.0), 1.35 * 10.0 + 1.5 * 4.0);
    EXPECT_DOUBLE_EQ(LoadFactors::Extreme(f.quasiPermanent, 10.0, 4.0), 10.0 + 0.3 * 4.0);
    EXPECT_DOUBLE_EQ(LoadFactors::Extreme(f.fire, 10.0, 4.0), 10.0 + 0.5 * 4.0);
    // A hogging moment keeps its sign.
    EXPECT_DOUBLE_EQ(LoadFactors::Extreme(f.ultimate, -10.0, -4.0), -(1.35 * 10.0 + 1.5 * 4.0));
    EXPECT_FALSE(FindLoadFactors(9).ok);
}

// Input that cannot be calculated: "abbruch" 1, one message, no result
// items, and nothing else of the document changed.
TEST(StovCalc, InputItCannotCalculateStopsWithOneMessage) {
    struct Case {
        const char* message;
        std::function<void(Position&)> change;
    };
    const Case cases[] = {
        {"Die Position enthält weder Läufe noch Podeste.", [](Position& p) { p.flights.clear(); }},
        {"Lauf \"L1\": Die Gesamtlänge ist nicht größer als 0.", [](Position& p) { p.flights[0].laenge = 0.0; }},
        {"Lauf \"L2\": Die Gesamthöhe h ist nicht größer als 0.", [](Position& p) { p.flights[1].h = -1.0; }},
        {"Lauf \"L1\": Die statische Höhe d ist nicht größer als 0.", [](Position& p) { p.flights[0].d = 0.0; }},
        // d = h: the bars would lie on the slab's face.
        {"Lauf \"L1\": Der Querschnitt ist zu klein für seine Bewehrung: Gesamthöhe h = 18 cm ist nicht größer als "
         "statische Nutzhöhe d = 18 cm.",
         [](Position& p) { p.flights[0].d = p.flights[0].h; }},
        {"Lauf \"L1\": Die Lauflast verweist auf den Lauf selbst oder einen späteren Lauf (Nr. 1).",
         [](Position& p) { p.flights[0].lower = {EndLoadKind::FromFlight, 0, 0, 0, 1}; }},
        {"Lauf \"L1\": Die Lauflast verweist auf den Lauf selbst oder einen späteren Lauf (Nr. 2).",
         [](Position& p) { p.flights[0].upper = {EndLoadKind::FromFlight, 0, 0, 1, 0}; }},
        {"Podest \"P1\": Die Länge ist nicht größer als 0.",
         [](Position& p) {
             p.landings = {calctest::MakeLanding("P1")};
             p.landings[0].laenge = 0.0;
         }},
        {"Podest \"P1\": Der Querschnitt ist zu klein für seine Bewehrung: Gesamthöhe h = 18 cm ist nicht größer als "
         "statische Nutzhöhe d = 20 cm.",
         [](Position& p) {
             p.landings = {calctest::MakeLanding("P1")};
             p.landings[0].d = 20.0;
         }},
        {"Podest \"P1\": Die Randlast verweist auf einen Lauf, den es nicht gibt (Nr. 5).",
         [](Position& p) {
             p.landings = {calctest::MakeLanding("P1")};
             p.landings[0].right = {EndLoadKind::FromFlight, 0, 0, 4, 0};
         }},
        {"Läufe: Der Beton \"C99/115\" fehlt in der Materialdatenbank.",
         [](Position& p) { p.betonLauf.spez = "C99/115"; }},
        {"Podeste: Der Betonstahl \"\" fehlt in der Materialdatenbank.",
         [](Position& p) {
             p.landings = {calctest::MakeLanding("P1")};
             p.stahlPode.spez = "";
         }},
        // A code the stairs are not designed by is refused by its name and
        // number as stored, never read as another: 29 is named "DIN 1045-1"
        // only as every number without an entry of its own is.
        {"Die Bemessungsnorm \"SIA 162\" (Nr. 2) wird von der Treppenberechnung nicht unterstützt.",
         [](Position& p) { p.norm = DocumentCode::FromNumber(2); }},
        {"Die Bemessungsnorm \"DIN 1045-1\" (Nr. 29) wird von der Treppenberechnung nicht unterstützt.",
         [](Position& p) { p.norm = DocumentCode::FromNumber(29); }},
        {"Die Bemessungsnorm \"DIN 1045\" (Nr. 6) wird von der Treppenberechnung nicht unterstützt.",
         [](Position& p) { p.norm = DocumentCode::FromNumber(6); }},
        {"Die Bemessungsnorm \"unbekannt (EC2)\" wird von der Treppenberechnung nicht unterstützt.",
         [](Position& p) { p.norm = DocumentCode::FromText("EC2"); }},
        {"Die Lastkombinationsnorm Nr. 7 ist unbekannt.", [](Position& p) { p.lknorm = 7; }},
        {"Lauf \"L1\": Die Biegebemessung (Feld, M_Ed = 510.43 kNm/m) ist nicht möglich.",
         [](Position& p) {
             p.flights[0].h = 10.0;
             p.flights[0].d = 7.0;
             p.flights[0].nutzLauf = 300.0;
         }},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Position p = calctest::TwoFlights();
        c.change(p);
        const QVDOMHANDLE doc = calctest::MakeDocument(p, dir.file("treppe.qvx"));
        const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
        // An earlier result is replaced.
        QVDOM_SetInt(QVDOM_AddChildElement(root, "result"), "abbruch", 0);
        QVDOM_DeleteAllElements(root, "result");
        const std::string before = QVDOM_ToXml(doc);
        QVDOM_SetString(QVDOM_AddChildElement(QVDOM_AddChildElement(root, "result"), "lauf"), "alt", "x");
        EXPECT_EQ(CalcPosition(doc, 0), 0);
        const QVDOMHANDLE result = QVDOM_FindFirstChild(root, "result");
        ASSERT_NE(result, 0);
        EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 1);
        EXPECT_EQ(QVDOM_GetString(result, "message"), c.message);
        EXPECT_EQ(countChildren(result), 0);
        QVDOM_DeleteElement(result);
        EXPECT_EQ(QVDOM_ToXml(doc), before);
        QVDOM_CloseDoc(doc);
    }

    // A document without "input".
    const QVDOMHANDLE doc = QVDOM_CreateDoc(dir.file("leer.qvx"));
    EXPECT_EQ(CalcPosition(doc, 1), 0);
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 1);
    EXPECT_EQ(QVDOM_GetString(result, "message"), "Die Position enthält keine Eingabe (\"input\").");
    QVDOM_CloseDoc(doc);
}

// The fire check compares the axis distance the section has, h - d, with
// the one its class needs. A landing h = 20 cm, d = 17 cm has a = 30 mm;
// DIN 4102-4:1994 Table 10 asks u = 25 mm for F 60-A (kept) and 35 mm for
// F 90-A (not kept: once it passed silently).
TEST(StovCalc, FireChecksTheAxisDistanceOfTheSection) {
    struct Fall {
        int fwk;
        double umin_mm;
        bool ok;
    };
    for (const Fall& f : {Fall{1, 25.0, true}, Fall{2, 35.0, false}}) {
        SCOPED_TRACE(f.fwk);
        Position p = calctest::TwoFlights();
        p.norm = DocumentCode(DesignCode::Din1045_1);
        p.lknorm = 0;
        p.betonLauf = p.betonPode = {"Normalbeton", "C30/37"};
        p.stahlLauf = p.stahlPode = {"Betonstahl", "BSt 500 SB"};
        for (Flight& fl : p.flights) fl.brand = {false, 0, 0};
        Landing l = calctest::MakeLanding("P1");
        l.h = 20.0, l.d = 17.0;
        l.brand = {true, 0, f.fwk};
        p.landings = {l};
        const StovResult r = Calculate(p);
        ASSERT_FALSE(r.abbruch) << r.message;
        const FirePoint& fp = r.landings[0].places[0].firePoint;
        ASSERT_TRUE(fp.hasUmin);
        EXPECT_NEAR(fp.aVorh_mm, 30.0, 1e-9);
        EXPECT_NEAR(fp.umin_cm * 10.0, f.umin_mm, 1e-9);
        EXPECT_EQ(fp.axisOk, f.ok);
        const bool gewarnt = std::any_of(r.warnings.begin(), r.warnings.end(), [](const UnsatisfiedCheck& w) {
            return w.text.find("Achsabstand a = 30 mm kleiner als der für F 90-A erforderliche 35 mm") != std::string::npos;
        });
        EXPECT_EQ(gewarnt, !f.ok);
    }
}
