// Punching checks worked by hand from the published codes, one table per
// rule: the column face of EN 1992-1-1 6.4.5 (3) before the control
// perimeter, a failed check stated as failed, the ground pressure inside the
// perimeter counted once, the shadow of a circular opening between its
// tangents, the German annex's wall factors, column heads measured from the
// face of the loaded area, the values the report prints, and inputs the
// other tables do not reach (DIN 1045 edge and corner columns, v_min
// governing, DIN 1045-1 with d >= 40 cm). Every value was worked out on paper
// (or with a pocket calculator) from the clause named beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "PexaTestSupport.h"
#include "RecordingRtfOutput.h"
#include "TempDir.h"
#include "pexa/CPexaData.h"
#include "pexacalc/PexaCalc.h"
#include "pexa/PexaEntry.h"
#include "pexacalc/PexaGeometry.h"
#include "win/msgbox.h"
#include "frame/tests/ToldToCaller.h"

using kostra::testing::TempDir;

namespace {

constexpr double kPi = 3.14159265358979323846;

// One load case on a column; the moments hog so strongly that no minimum
// moment governs, or are none under EC2 (whose design then finds nothing).
struct Position {
    DesignCode norm = kPexaEc2;
    int fall = 0, lage = 0, beton = 4, ibTyp = 1, sauf = 2, typ = 0;
    double h = 25, cx = 4, cy = 5, B = 40, D = 40, as = 12;
    double V = 500, s = 0, rb = 0, rd = 0;
    double lx = 6, ly = 6;
    bool noMoments = false;  // none under every code, as under EC2
};

void setUp(PexaCalcRecord& r, const Position& p) {
    r.ein.Norm = p.norm, r.ein.Fall = p.fall, r.ein.Lage = p.lage, r.ein.BetonID = p.beton, r.ein.BetontahlID = 0;
    r.ein.IbTyp = p.ibTyp, r.ein.Sauf = p.sauf, r.ein.Typ = p.typ;
    r.ein.Plattendicke = p.h, r.ein.cx = p.cx, r.ein.cy = p.cy, r.ein.Breite = p.B, r.ein.Dicke = p.D;
    r.ein.Asx = p.as, r.ein.Asy = p.as, r.ein.Rb = p.rb, r.ein.Rd = p.rd, r.ein.Lx = p.lx, r.ein.Ly = p.ly;
    r.ein.AnzLf = 1;
    r.ein.Ved[0] = p.V;
    r.ein.Pressung[0] = p.s;
    const bool keine = p.norm == kPexaEc2 || p.noMoments;
    r.ein.mx[0] = r.ein.my[0] = keine ? 0.0 : -10.0 * p.V;
    r.ein.mxy[0] = 0.0;
}

std::vector<std::string> boxes() {
    // What the routine told its caller, then the message boxes shown.
    return kostra::testing::ToldAndShown();
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The paragraphs (ordinal 7) of a recorded report that contain the text.
int paragraphs(const RecordingRtfOutput& out, const std::string& part) {
    int n = 0;
    for (const std::string& l : out.Lines()) n += l.rfind("7 ", 0) == 0 && contains(l, part);
    return n;
}

// The calculation with its report recorded, as the frame runs it.
struct Reported {
    explicit Reported(CPexaData& data) {
        data.Ausgabe_Eingabe = 0;
        data.Ausgabe_Ergebnis = 1;
        doc = pexa_test::MakePosition(data, dir.file("pos.qvx"));
        data.m_hDoc = doc;
        // The routine calculates the record of the data object given to it.
        result = PexaCalcPosition(doc, 1, &out, &data);
    }
    ~Reported() { QVDOM_CloseDoc(doc); }
    TempDir dir;
    RecordingRtfOutput out;
    QVDOMHANDLE doc = 0;
    int result = 0;
};

class PexaHandCases : public ::testing::Test {
protected:
    void SetUp() override { kostra::testing::ForgetToldAndShown(); }
    // Nothing told is left waiting for a later test's calculation.
    void TearDown() override { kostra::testing::ForgetToldAndShown(); }
};

}  // namespace

// EN 1992-1-1 6.4.5 (3): v_Ed,0 = beta V_Ed / (u0 d) <= v_Rd,max = k nu f_cd,
// nu = 0.6 (1 - f_ck/250) (6.6N), checked in every case, before the control
// perimeter decides on shear reinforcement. k = 0.4 is the recommended value of
// the note as corrected in 2010 (EN 1992-1-1:2004/AC:2010); the French and British
// annexes keep 0.5, the German one replaces the check by 1.4 v_Rd,c at u1 (NA
// 6.4.5 (3)). Tolerance 0.01 kN/m².
TEST_F(PexaHandCases, TheColumnFaceIsCheckedBeforeTheControlPerimeter) {
    struct Case {
        const char* name;
        Position p;
        double u0, vEd0, vRdmax;
        bool fails;
    };
    // 20 x 20 cm column, slab 35 cm with the bars' axes 5 cm from the face (d = 30 cm),
    // C20/25, as = 60 cm²/m (rho at its cap 0.02), beta 1.15: u0 = min(2 (20 + 20), 11 d)
    // = 80 cm, nu f_cd = 0.6 0.92 13.33 = 7.36 MN/m²: v_Rd,max = 2944 kN/m² (EC2),
    // 3680 kN/m² (the French and British annexes). At u1 = 80 + 4 pi d = 456.99 cm
    // v_Ed = 1.15 870 / (4.5699 0.30) = 729.77 kN/m² < v_Rd,c = 0.12 1.8165 40^(1/3) =
    // 745.48 kN/m², so the control perimeter alone needs no shear reinforcement.
    auto small = [](DesignCode norm, double V) {
        Position p;
        p.norm = norm, p.B = p.D = 20, p.h = 35, p.cx = p.cy = 5, p.beton = 2, p.as = 60, p.V = V;
        return p;
    };
    // Edge column with the edge parallel to d (case 1), B = 40, D = 30, h 25, axes 5 cm
    // (d = 20 cm), C30/37, beta 1.4: u0 = min(3 d + D, 2 B + D, 5.5 d) = 90 cm and
    // v_Rd,max = 0.4 0.6 0.88 20 = 4224 kN/m², so the face holds up to
    // V = 4224 0.9 0.2 / 1.4 = 543.09 kN.
    auto edge = [](double V) {
        Position p;
        p.norm = kPexaEc2, p.fall = 1, p.B = 40, p.D = 30, p.cx = p.cy = 5, p.as = 40, p.V = V;
        return p;
    };
    const Case cases[] = {
        // 1.15 870 / (0.80 0.30) = 4168.75 > 2944: fails at the face.
        {"EC2 small column, V 870", small(kPexaEc2, 870), 80, 4168.75, 2944.0, true},
        // 1.15 600 / 0.24 = 2875.00 <= 2944.
        {"EC2 small column, V 600", small(kPexaEc2, 600), 80, 2875.0, 2944.0, false},
        {"EC2 NA (F) small column, V 870", small(kPexaEc2F, 870), 80, 4168.75, 3680.0, true},
        {"EC2 NA (GB) small column, V 870", small(kPexaEc2Gb, 870), 80, 4168.75, 3680.0, true},
        // 1.15 760 / 0.24 = 3641.67: above the recommended 2944, below the annexes' 3680.
        {"EC2 NA (F) small column, V 760", small(kPexaEc2F, 760), 80, 3641.67, 3680.0, false},
        {"EC2 NA (GB) small column, V 760", small(kPexaEc2Gb, 760), 80, 3641.67, 3680.0, false},
        // 1.4 530 / (0.90 0.20) = 4122.22 and 1.4 550 / 0.18 = 4277.78.
        {"EC2 edge column below the limit", edge(530), 90, 4122.22, 4224.0, false},
        {"EC2 edge column above the limit", edge(550), 90, 4277.78, 4224.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kostra::testing::ForgetToldAndShown();
        CPexaData d;
        PexaCalcRecord& r = d.m_record;
        setUp(r, c.p);
        ASSERT_EQ(RechneDurchstanzen(r), 0);
        EXPECT_NEAR(r.erg.u0, c.u0, 1e-9);
        EXPECT_NEAR(r.erg.vEd0, c.vEd0, 0.01);
        EXPECT_NEAR(r.erg.vRdmax, c.vRdmax, 0.01);
        EXPECT_EQ(PexaAnschnittUeberschritten(r.erg), c.fails);
        if (!c.fails) continue;
        // Failed: no reinforcement laid out, the summary and the message name v_Ed,0.
        EXPECT_EQ(r.erg.Asw, 0.0);
        EXPECT_EQ(r.erg.AnzReihen, 0);
        // The summary opens with the verdict and the failure.
        EXPECT_EQ(r.erg.ResultText.rfind("**** Durchstanznachweis nicht erfüllt ****\r\n**** Grenztragfähigkeit am "
                                         "Stützenanschnitt überschritten",
                                         0),
                  0u)
            << r.erg.ResultText;
        EXPECT_FALSE(contains(r.erg.ResultText, "keine Schubbewehrung")) << r.erg.ResultText;
        EXPECT_FALSE(contains(r.erg.ResultText, "Schubbewehrung erforderlich")) << r.erg.ResultText;
        char message[200];
        std::snprintf(message, sizeof message,
                      "Achtung am Stützenanschnitt: vEd,0 = %.2f kN/m² > vRdmax = %.2f kN/m² (Abmessungen verändern)!",
                      c.vEd0, c.vRdmax);
        EXPECT_EQ(boxes(), std::vector<std::string>{message});
    }

    // The German annex has no face check: the same small column is judged at u1
    // (v_Ed = 1.1 870 / 1.37097 = 698.1 kN/m² against 1.4 v_Rd,c).
    CPexaData de;
    setUp(de.m_record, small(kPexaEc2De, 870));
    ASSERT_EQ(RechneDurchstanzen(de.m_record), 0);
    EXPECT_EQ(de.m_record.erg.u0, 0.0);
    EXPECT_NEAR(de.m_record.erg.vEd, 1.1 * 870 / (4.5699111843 * 0.30), 0.01);
    EXPECT_FALSE(PexaAnschnittUeberschritten(de.m_record.erg));
}

// A failed check is stated in the report by the check's name, both values and
// its verdict, and no reinforcement is printed for a slab that fails.
TEST_F(PexaHandCases, AFailedCheckIsStatedInTheReport) {
    // The small EC2 column of the face table at 870 kN (4168.75 > 2944 kN/m²).
    CPexaData face;
    Position p;
    p.B = p.D = 20, p.h = 35, p.cx = p.cy = 5, p.beton = 2, p.as = 60, p.V = 870;
    setUp(face.m_record, p);
    Reported f(face);
    ASSERT_EQ(f.result, 1);
    EXPECT_EQ(paragraphs(f.out, "Nachweis am Stützenanschnitt: u{\\sub 0} = 0.80 m ⇒ v{\\sub Ed,0} = 4168.75 "
                                "kN/m² > v{\\sub Rd,max} = 2944.00 kN/m² - nicht erfüllt"),
              1);
    EXPECT_EQ(paragraphs(f.out, "\\b **** Grenztragfähigkeit am Stützenanschnitt überschritten, da v{\\sub Ed,0} = "
                                "4168.75 kN/m² > v{\\sub Rd,max} = 2944.00 kN/m² ****"),
              1);
    EXPECT_EQ(paragraphs(f.out, "keine Schubbewehrung"), 0);
    EXPECT_EQ(paragraphs(f.out, "Schubbewehrung erforderlich"), 0);
    // The closing verdict sets the face beside the perimeter and fails in words,
    // though the control perimeter alone would pass (729.77 < 745.48 kN/m²).
    EXPECT_EQ(paragraphs(f.out, "Stützenanschnitt: v{\\sub Ed,0} = 4168.75 kN/m² > v{\\sub Rd,max} = 2944.00 kN/m²"), 1);
    EXPECT_EQ(paragraphs(f.out, "\\cf6 \\b Durchstanznachweis nicht erfüllt"), 1);
    EXPECT_EQ(paragraphs(f.out, "\\b Durchstanznachweis erfüllt"), 0);
    EXPECT_EQ(paragraphs(f.out, "A{\\sub Sw} = 0.00"), 0);
    EXPECT_EQ(paragraphs(f.out, "Umfang = 0.00 m"), 0);

    // The edge column of the table at 690 kN needs shear reinforcement at u1
    // (2049.5 > 744.9 kN/m²) but fails at the face first (1.4 690 / 0.18 = 5366.67 >
    // 4224 kN/m²): no reinforcement printed.
    CPexaData edge;
    Position e;
    e.fall = 1, e.B = 40, e.D = 30, e.cx = e.cy = 5, e.as = 40, e.V = 690;
    setUp(edge.m_record, e);
    Reported g(edge);
    EXPECT_EQ(paragraphs(g.out, "v{\\sub Ed,0} = 5366.67 kN/m² > v{\\sub Rd,max} = 4224.00 kN/m² ****"), 1);
    EXPECT_EQ(paragraphs(g.out, "Schubbewehrung erforderlich"), 0);
    EXPECT_EQ(paragraphs(g.out, "erf. Schubbewehrung"), 0);
    // Below the limit the face check passes and says so; at 530 kN the control
    // perimeter needs shear reinforcement (2049.5 530 / 690 = 1574.3 > 744.9 kN/m²).
    CPexaData ok;
    e.V = 530;
    setUp(ok.m_record, e);
    Reported h(ok);
    EXPECT_EQ(paragraphs(h.out, "v{\\sub Ed,0} = 4122.22 kN/m² ≤ v{\\sub Rd,max} = 4224.00 kN/m² - erfüllt"), 1);
    EXPECT_EQ(paragraphs(h.out, "Schubbewehrung erforderlich"), 1);

    // Raising the bars alone (kind 0) is not enough: stated as such, with the
    // maximum resistance as computed and no exceeded capacity; said once, by
    // the check that does not hold, with what would help (no box besides).
    for (const DesignCode norm : {kPexaDin1045_1, kPexaEc2}) {
        SCOPED_TRACE(KernelCodeOf(norm));
        kostra::testing::ForgetToldAndShown();
        CPexaData k;
        Position q;
        q.norm = norm, q.ibTyp = 0, q.V = norm == kPexaEc2 ? 800 : 900;
        setUp(k.m_record, q);
        Reported rep(k);
        EXPECT_EQ(k.m_record.erg.AnzReihen, -1);
        EXPECT_GT(k.m_record.erg.vRdmax, k.m_record.erg.vEd);
        EXPECT_EQ(paragraphs(rep.out, "Nachweis nicht erbracht: die Erhöhung der Längsbewehrung allein reicht nicht aus"),
                  1);
        EXPECT_EQ(paragraphs(rep.out, "Grenztragfähigkeit"), 0);
        EXPECT_TRUE(contains(k.m_record.erg.ResultText, "Nachweis nicht erbracht")) << k.m_record.erg.ResultText;
        EXPECT_TRUE(boxes().empty()) << boxes().front();
        EXPECT_EQ(PexaNichtErfuellt(k.m_record.ein, k.m_record.erg),
                  std::vector<std::string>{"Durchstanzbewehrung: die Erhöhung der Längsbewehrung allein reicht nicht aus "
                                           "- abhelfen kann Schubbewehrung (unter \"Art der Durchstanzbewehrung\") oder "
                                           "eine dickere Platte"});
    }
}

// The ground pressure inside the perimeter is deducted once: Aload + Acrit is
// the area the perimeter encloses, Acrit the ring outside the loaded area.
TEST_F(PexaHandCases, TheGroundPressureCountsTheAreaInsideThePerimeterOnce) {
    struct Case {
        const char* name;
        Position p;
        double aload, acrit;  // of the perimeter the check ends on [cm²]
        double vEd;           // as stored: a force (DIN 1045-1) or a stress (EC2)
    };
    // DIN 1045-1, circular column 40 cm, slab 30 cm with axes 4 cm (d = 26 cm),
    // C30/37, as = 20 cm²/m, sigma0 = 200 kN/m², V = 830 kN, beta 1.05 (10.5.3,
    // Heft 525: 50 % of the pressure inside u at 1.5 d, or all of it at 1.0 d):
    // at 1.5 d: pi 59² = 10935.9 cm² gives (830 - 109.36) 1.05 = 756.67 kN; at
    // 1.0 d: pi 46² = 6647.6 cm² gives (830 - 132.95) 1.05 = 731.90 kN, which
    // governs: v_Sd = 731.90 / 2.8903 = 253.23 kN/m against v_R,ct f =
    // 194.52 x 1.2826 = 249.50 kN/m (v_R,ct = 0.14 1.87706 23.077^(1/3) 260 = 0.14
    // 1.87706 2.84703 260 = 194.52 kN/m): shear reinforcement. Counting the column's
    // 1256.6 cm² twice gave 244.10 kN/m and none.
    Position circle;
    circle.norm = kPexaDin1045_1, circle.fall = kFallKreisInnen, circle.B = circle.D = 40, circle.h = 30;
    circle.cx = circle.cy = 4, circle.as = 20, circle.s = 200, circle.V = 830, circle.typ = 1;
    // DIN 1045-1 wall corner (case 7), wall 25 cm, d = 20.5 cm: w = max(min(50, 28.7),
    // min(25, 57.4)) = 28.7 cm, loaded area (2 w - D) D = 810 cm²; the ring at 1.0 d is
    // 2 w a + pi a² / 4 = 1176.7 + 330.06 = 1506.76 cm². erg.beta 1.2, sigma0 150, V 200:
    // (200 - 150 2316.76e-4) 1.2 = 198.30 kN at 1.0 d (at 1.5 d: 210.14 kN).
    Position wall;
    wall.norm = kPexaDin1045_1, wall.fall = kFallWandecke, wall.lage = 3, wall.B = wall.D = 25, wall.s = 150;
    wall.V = 200, wall.typ = 1;
    // British annex, circular column 40 cm, d = 20.5 cm, sigma0 100 kN/m² (deducted
    // whatever its size), V 450 kN, beta 1.15: the ring at 2 d is pi (61² - 20²) =
    // 10433.23 cm², V_red = 450 - 104.33 = 345.67 kN, v_Ed = 345.67 1.15 /
    // (3.8327 0.205) = 505.93 kN/m² (the whole disc gave 487.54).
    Position gb;
    gb.norm = kPexaEc2Gb, gb.fall = kFallKreisInnen, gb.B = gb.D = 40, gb.s = 100, gb.V = 450, gb.typ = 1;
    const Case cases[] = {
        {"DIN 1045-1 circular column", circle, 1256.637, 5390.973, 731.900},
        {"DIN 1045-1 wall corner", wall, 810.0, 1506.764, 198.298},
        {"EC2 NA (GB) circular column", gb, 0.0, 10433.229, 505.933},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPexaData d;
        PexaCalcRecord& r = d.m_record;
        setUp(r, c.p);
        ASSERT_EQ(RechneDurchstanzen(r), 0);
        EXPECT_NEAR(r.erg.Aload, c.aload, 0.001);
        EXPECT_NEAR(r.erg.Acrit, c.acrit, 0.001);
        EXPECT_NEAR(r.erg.vEd, c.vEd, 0.001);
    }
    // The circular column's verdict: 731.90 kN > V_R,ct = 249.50 x 2.8903 = 721.11 kN.
    CPexaData d;
    setUp(d.m_record, circle);
    ASSERT_EQ(RechneDurchstanzen(d.m_record), 0);
    EXPECT_NEAR(d.m_record.erg.vRdc, 721.11, 0.01);
    EXPECT_GT(d.m_record.erg.Asw, 0.0);

    // The ratio of the shear reinforcement takes the same ring: EC2, 40 x 40 column,
    // d = 20.5 cm, the ring at 2 d is 2 a (B + D) + pi a² = 6560 + 5281.02 = 11841.02 cm².
    CPexaData e;
    Position q;
    q.V = 550;
    setUp(e.m_record, q);
    ASSERT_EQ(RechneDurchstanzen(e.m_record), 0);
    ASSERT_GT(e.m_record.erg.Asw, 0.0);
    EXPECT_NEAR(e.m_record.erg.Acrit, 11841.02, 0.01);
    EXPECT_NEAR(e.m_record.erg.rhow, 1000.0 * e.m_record.erg.Asw / 11841.02, 1e-6);
}

// The part of the perimeter a circular opening of radius r at the distance L
// from the column centre shadows lies between the two tangents from the centre:
// 2 asin(r / L) (EN 1992-1-1 6.4.2 (3), Fig. 6.14), and the length lost is the
// perimeter's own between them. Column 30 x 40 (the parts about the corners
// (+-15, +-20)), a = 2 d = 41 cm, u = 140 + 2 pi 41 = 397.611 cm:
//   r 10 at (60, 30): rays at -26.565° -+ 8.573°; one meets the face x = 56 at
//     y = -18.18, the other the arc about (15, -20) at -24.278°: 1.820 + 17.369
//     = 19.189 cm (the arc about the centre, (17.32 + 41) 17.146°, gave 17.45);
//   r 20 at (50, 0): rays at -+23.578° meet the arcs about (15, -+20) at
//     -+6.077°: 40 + 2 41 0.10607 = 48.696 cm;
//   r 5 at (0, -100): rays at 90° -+ 2.866° meet the face y = 61 at x = -+3.054:
//     6.108 cm.
TEST_F(PexaHandCases, ACircularOpeningShadowsTheAngleBetweenItsTangents) {
    struct Case {
        double r, X, Y;
        double angle;  // degrees
        double lost;   // cm
    };
    const Case cases[] = {
        {10, 60, 30, 17.1462, 19.1891},  // L = 67.082: 2 asin(0.14907); the former formula gave 16.779
        {20, 50, 0, 47.1564, 48.6960},   // 2 asin(0.4); formerly 41.117
        {5, 0, -100, 5.7320, 6.1076},    // 2 asin(0.05)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        PexaCalcRecord r;
        r.ein.Norm = kPexaEc2, r.ein.Fall = 0, r.ein.Plattendicke = 25.0, r.ein.cx = 4.0, r.ein.cy = 5.0,
        r.ein.Breite = 40.0, r.ein.Dicke = 30.0;
        r.ein.AnzAus = 1, r.ein.Typaus[0] = 1, r.ein.Baus[0] = 2 * c.r, r.ein.Xaus[0] = c.X, r.ein.Yaus[0] = c.Y;
        const double a = 2 * 20.5;
        const double u = RechneRundschnitt(r, 0.0, 2.0, 0);
        EXPECT_NEAR(r.erg.Sal.GetValue(), c.angle, 1e-4);
        EXPECT_NEAR(u, 140 + 2 * kPi * a - c.lost, 1e-3);
    }
}

// DIN EN 1992-1-1/NA Bild NA.6.21.1 (as DIN 1045-1 Bild 44): beta 1.35 at a wall
// end, 1.20 at a wall corner. Wall 25 cm, d = 20.5 cm, at 2 d = 41 cm: the end's
// perimeter 2 min(25, 28.7) + 25 + 41 pi = 203.805 cm, the corner's
// 2 x 28.7 + 41 pi / 2 = 121.803 cm. Tolerance 0.01 kN/m².
TEST_F(PexaHandCases, TheGermanAnnexTakesItsFiguresWallFactors) {
    struct Case {
        int fall;
        double V, beta, vEd;
    };
    const Case cases[] = {
        {kFallWandende, 300, 1.35, 969.36},  // 1.35 300 / (2.03805 0.205)
        {kFallWandecke, 150, 1.20, 720.88},  // 1.2 150 / (1.21803 0.205)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fall);
        CPexaData d;
        Position p;
        p.norm = kPexaEc2De, p.fall = c.fall, p.lage = 3, p.B = p.D = 25, p.V = c.V;
        setUp(d.m_record, p);
        ASSERT_EQ(RechneDurchstanzen(d.m_record), 0);
        EXPECT_DOUBLE_EQ(d.m_record.erg.beta, c.beta);
        EXPECT_NEAR(d.m_record.erg.vEd, c.vEd, 0.01);
    }
}

// Column heads: circles about the centre whose distance k d counts from the face
// of the loaded area (the column's for a flat head), the depth of the zone the
// perimeter lies in found from this position's own depths. Circular column 40 cm,
// slab 25 cm (hm = 20.5 cm), head 10 cm high (hmi = 30.5 cm), DIN 1045-1.
TEST_F(PexaHandCases, AColumnHeadsPerimetersCountFromTheFace) {
    auto head = [](PexaCalcRecord& r, double reach, int voute) {
        r.ein.Norm = kPexaDin1045_1, r.ein.Fall = kFallKreisInnen, r.ein.Plattendicke = 25.0, r.ein.cx = 4.0,
        r.ein.cy = 5.0;
        r.ein.Breite = r.ein.Dicke = 40.0, r.ein.Verstaerkung = 1, r.ein.voute = voute, r.ein.BetonID = 4,
        r.ein.IbTyp = 1, r.ein.Sauf = 2;
        r.ein.KopfHoehe = 10.0, r.ein.KopfBreite = reach, r.ein.KopfDicke = reach;
    };
    // Haunched head reaching 60 cm (zone from 20 to 80 cm, d falling by 10/60 per cm):
    // at k = 2.8 the distance t = 20 + 2.8 d(t) with d(t) = 30.5 - (t - 20)/6 gives
    // t = (20 + 2.8 (30.5 + 20/6)) / (1 + 2.8/6) = 78.227 cm and d = 20.7955 cm,
    // whatever perimeter came before.
    for (const double before : {0.5, 5.0}) {
        SCOPED_TRACE(before);
        PexaCalcRecord r;
        head(r, 60.0, 1);
        RechneRundschnitt(r, 0.0, before, 0);
        const double u = RechneRundschnitt(r, 0.0, 2.8, 0);
        EXPECT_NEAR(r.erg.dm, 20.7955, 1e-4);
        EXPECT_NEAR(u, 2 * kPi * 78.2273, 1e-3);
    }
    // Flat head (1.5 hs = 15 <= 20) reaching only 20 cm (zone 20 to 40 cm): the inner
    // critical perimeter 1.5 (hm + hs) = 45.75 cm from the face would lie outside the
    // head, so it is built in the slab, 20 + 1.5 x 20.5 = 50.75 cm from the centre,
    // and the report prints that depth.
    CPexaData flat;
    head(flat.m_record, 20.0, 0);
    flat.m_record.ein.AnzLf = 1, flat.m_record.ein.Ved[0] = 300.0,
    flat.m_record.ein.mx[0] = flat.m_record.ein.my[0] = -3000.0;
    flat.m_record.ein.Asx = flat.m_record.ein.Asy = 12.0;
    Reported rep(flat);
    ASSERT_EQ(rep.result, 1);
    EXPECT_NEAR(flat.m_record.erg.ucrit, 2 * kPi * 50.75, 1e-6);
    EXPECT_DOUBLE_EQ(flat.m_record.erg.dm, 20.5);
    EXPECT_EQ(paragraphs(rep.out, "krit. Rundschnitt u{\\sub i} = 3.19 m"), 1);
    EXPECT_EQ(paragraphs(rep.out, " ,Nutzhöhe d{\\sub m} = 20.50 cm"), 1);

    // Rows of shear reinforcement from the column face: a flat head reaching 60 cm,
    // V = 900 kN: the inner perimeter 20 + 1.5 x 30.5 = 65.75 cm (u = 413.12 cm,
    // v_Sd = 1.05 900 / 4.1312 = 228.75 kN/m above v_R,ct = 175.87 kN/m); the first
    // row at 0.5 d = 15.25 cm from the face, 35.25 cm from the centre (u = 2.2148 m).
    CPexaData rows;
    head(rows.m_record, 60.0, 0);
    rows.m_record.ein.AnzLf = 1, rows.m_record.ein.Ved[0] = 900.0,
    rows.m_record.ein.mx[0] = rows.m_record.ein.my[0] = -9000.0;
    rows.m_record.ein.Asx = rows.m_record.ein.Asy = 12.0;
    Reported withRows(rows);
    const PexaCalcRecord& r = rows.m_record;
    ASSERT_GT(r.erg.AnzReihen, 0);
    EXPECT_NEAR(r.erg.ucrit, 2 * kPi * 65.75, 1e-6);
    EXPECT_NEAR(r.erg.lReihe[0], 15.25, 1e-9);
    EXPECT_NEAR(r.erg.uReihe[0], 2 * kPi * 35.25 / 100, 1e-9);
    EXPECT_EQ(paragraphs(withRows.out, "vom Mittelpunkt"), 0);
    EXPECT_EQ(paragraphs(withRows.out, "vom Stützenrand:"), 1);
}

// The report prints the values the check worked with.
TEST_F(PexaHandCases, TheReportPrintsTheComputedValues) {
    // A redesign for the minimum moments (DIN 1045-1 10.5.6), "Neubemessung"
    // ticked: the check starts from the larger of entered and required bars,
    // and the report says so.
    for (const double entered : {2.0, 30.0}) {
        SCOPED_TRACE(entered);
        CPexaData d;
        Position p;
        p.norm = kPexaDin1045_1, p.as = entered, p.V = 300;
        setUp(d.m_record, p);
        d.m_record.ein.NeubemLf[0] = 1;
        d.m_record.ein.mx[0] = d.m_record.ein.my[0] = 0.0;  // the minimum moments 0.125 V govern
        Reported rep(d);
        const PexaCalcRecord& r = d.m_record;
        ASSERT_EQ(r.erg.Neubem, 1);
        ASSERT_EQ(r.erg.AsErh, 0);
        const double used = std::max(entered, r.erg.asxErf);
        EXPECT_DOUBLE_EQ(r.erg.asx0, used);
        char line[160];
        std::snprintf(line, sizeof line, "im Nachweis angesetzt: a{\\sub sx,o} = max(vorh., erf.) = %.2f", used);
        EXPECT_EQ(paragraphs(rep.out, line), 1) << line;
    }
    // Not ticked: the check takes the entered 2.00 cm²/m, and the report says
    // that the minimum moments need more, with the required bars.
    {
        CPexaData d;
        Position p;
        p.norm = kPexaDin1045_1, p.as = 2.0, p.V = 300;
        setUp(d.m_record, p);
        d.m_record.ein.mx[0] = d.m_record.ein.my[0] = 0.0;
        Reported rep(d);
        const PexaCalcRecord& r = d.m_record;
        ASSERT_EQ(r.erg.Neubem, 0);
        EXPECT_EQ(r.ein.NeubemLf[0], 0);
        EXPECT_DOUBLE_EQ(r.erg.asx0, 2.0);
        ASSERT_GT(r.erg.asxErf, 2.0);
        EXPECT_EQ(paragraphs(rep.out, "Die Bemessung für die vorhandenen Momente erfordert mehr Bewehrung (ohne "
                                      "Neubemessung nicht angesetzt):"),
                  1);
    }

    // DIN 1045 22.5.2, B 25 with BSt 420 S (alpha_s 1.3), tau_02 = 1.8 MN/m²: beyond the
    // limit at the largest ratio mu_g = min(1.5, 25 beta_WN / beta_S) = 25 25 / 420 =
    // 1.4881 % (22.5.1.1; beta_WN = 25 for B 25, not beta_R = 17.5, which gave 1.0417 %)
    // the printed kappa_2 is that ratio's, 0.45 1.3 sqrt(1.4881) = 0.71, and 0.71 x 1.80 =
    // tau_2 = 1.28 MN/m² (with the entered 0.585 % it read 0.45).
    CPexaData din;
    Position q;
    q.norm = kPexaDin1045, q.beton = 1, q.sauf = 0, q.V = 900;
    setUp(din.m_record, q);
    Reported rep(din);
    EXPECT_NEAR(din.m_record.erg.rholMax, 1.488095, 1e-6);
    EXPECT_NEAR(din.m_record.erg.kappa2, 0.713627, 1e-6);
    EXPECT_NEAR(din.m_record.erg.vRdmax * 10, 1.284528, 1e-6);
    EXPECT_EQ(paragraphs(rep.out, " , κ{\\sub 2} = 0.71 ⇒ τ{\\sub 2} = 1.28 MN/m{\\super 2}"), 1);
}

// DIN 1045 22.5.1 edge and corner columns: a sector of 216 and 108 degrees of the
// circle of 1.13 sqrt(B D) + d; tau_r = 1.4 V / (u h_m) (the 1.4 of edge and corner
// columns). 40 x 40 cm, d = 20.5 cm, B 25, BSt 420 S, as = 12 cm²/m: mu = 0.5854 %,
// tau_1 = 1.3 1.3 sqrt(mu) 0.5 = 0.6465, tau_2 = 0.45 1.3 sqrt(mu) 1.8 = 0.8056 MN/m².
// The outer zone: the first 0.05 d step whose sector brings tau below tau_1.
TEST_F(PexaHandCases, Din1045EdgeAndCornerColumns) {
    struct Case {
        int fall;
        double V;
        double u, tau;      // cm, MN/m²
        double kOuter, uOuter;  // outer zone in d, its length in m
    };
    // R = 22.6 + 10.25 = 32.85 cm: 216 pi R / 180 = 123.842 cm, 108 pi R / 180 = 61.921 cm.
    const Case cases[] = {
        {kFallRechteckRandD, 140, 123.8416, 1.4 * 140 / (123.8416 * 20.5) * 10, 0.85, 216 * kPi * (22.6 + 0.85 * 20.5) / 18000},
        {kFallRechteckEcke, 70, 61.9208, 1.4 * 70 / (61.9208 * 20.5) * 10, 0.85, 108 * kPi * (22.6 + 0.85 * 20.5) / 18000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fall);
        CPexaData d;
        Position p;
        p.norm = kPexaDin1045, p.fall = c.fall, p.beton = 1, p.sauf = 0, p.V = c.V, p.rb = 5, p.rd = 5;
        setUp(d.m_record, p);
        ASSERT_EQ(RechneDurchstanzen(d.m_record), 0);
        const PexaCalcRecord& r = d.m_record;
        EXPECT_NEAR(r.erg.ucrit, c.u, 1e-3);
        EXPECT_DOUBLE_EQ(r.erg.fakTau, 1.4);
        EXPECT_NEAR(r.erg.vEd * 10, c.tau, 1e-6);
        EXPECT_NEAR(r.erg.vRdc * 10, 0.646503, 1e-6);
        EXPECT_NEAR(r.erg.vRdmax * 10, 0.805642, 1e-6);
        EXPECT_NEAR(r.erg.lReihe[9], c.kOuter * 20.5, 1e-9);
        EXPECT_NEAR(r.erg.uReihe[9], c.uOuter, 1e-9);
        EXPECT_GT(r.erg.Asw, 0.0);
    }
}

// DIN 1045 works with service loads: 22.5.2.2 designs the punching shear
// reinforcement for 0.75 max Q_r at the steel stress beta_S / 1.75 (the
// global safety factor 17.5.5 gives every shear reinforcement). Inner column
// 40 x 40 cm, slab 25 cm, axes 4 and 5 cm (h_m = 20.5 cm), B 25, BSt 420 S
// (beta_S = 420, sigma_s = 240 MN/m²), as = 12 cm²/m, V = 300 kN:
// u = pi (1.13 sqrt(40 40) + 20.5) = 206.40 cm (22.5.1.1), tau_R = 300 /
// (206.40 20.5) = 0.709 MN/m² between tau_1 = 1.3 1.3 sqrt(0.5854) 0.5 = 0.647
// and tau_2 = 0.45 1.3 sqrt(0.5854) 1.8 = 0.806 MN/m²: shear reinforcement
// for 0.75 300 = 225 kN, A_s = 225 / (sin alpha 24.0 kN/cm²) with the module's
// sin alpha 0.707 (45°) and 0.866 (60°): 13.26, 10.83 and, for vertical
// stirrups, 9.38 cm² (with beta_S itself it read 7.58, 6.19 and 5.36).
// Through the position, the report and the summary; 0.01 cm².
TEST_F(PexaHandCases, Din1045ShearReinforcementAtTheServiceSteelStress) {
    struct Case {
        int sauf;
        double asw;  // cm²
        const char* art;
    };
    const Case cases[] = {
        {0, 225.0 / (0.707 * 24.0), "(Aufbiegungen unter 45°)"},
        {1, 225.0 / (0.866 * 24.0), "(Aufbiegungen unter 60°)"},
        {2, 225.0 / 24.0, "(senkrechte Bügel)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.art);
        CPexaData d;
        Position p;
        p.norm = kPexaDin1045, p.beton = 1, p.sauf = c.sauf, p.V = 300;
        setUp(d.m_record, p);
        Reported rep(d);
        ASSERT_EQ(rep.result, 1);
        const PexaCalcRecord& r = d.m_record;
        EXPECT_NEAR(r.erg.ucrit, kPi * 65.7, 1e-3);
        EXPECT_NEAR(r.erg.vEd * 10, 300.0 / (kPi * 65.7 * 20.5) * 10, 1e-6);
        EXPECT_NEAR(r.erg.Asw, c.asw, 0.01);
        char line[200];
        std::snprintf(line, sizeof line, "erf. Schubbewehrung im kritischen Rundschnitt A{\\sub Sw} = %.2f cm{\\super 2} %s",
                      c.asw, c.art);
        EXPECT_EQ(paragraphs(rep.out, line), 1) << line;
        EXPECT_EQ(paragraphs(rep.out, "bemessen für 0.75 · τ{\\sub R} · u{\\sub i} · d{\\sub m} = 0.75 · 300.00 kN mit "
                                      "σ{\\sub s} = β{\\sub S}/1.75 = 240.00 MN/m{\\super 2}"),
                  1);
        std::snprintf(line, sizeof line, "ASw = %.2f cm²", c.asw);
        EXPECT_TRUE(contains(r.erg.ResultText, line)) << r.erg.ResultText;
        EXPECT_TRUE(contains(r.erg.ResultText, "**** Durchstanznachweis erfüllt ****"));
    }
}

// EN 1992-1-1 6.4.4 (1): v_Rd,c = max(C_Rd,c k (100 rho f_ck)^(1/3), v_min) with
// v_min = 0.035 k^1.5 f_ck^0.5 (6.3N). 40 x 40 cm, d = 20.5 cm, C30/37, as = 4 cm²/m:
// rho = sqrt(0.04/21 x 0.04/20) = 0.19518 %, k = 1.98773, the formula gives 429.67 but
// v_min = 0.035 2.80245 5.47723 = 537.24 kN/m² governs; v_Ed = 1.15 350 /
// (4.17611 0.205) = 470.15 kN/m² needs no shear reinforcement.
TEST_F(PexaHandCases, Ec2MinimumShearResistanceGoverns) {
    CPexaData d;
    Position p;
    p.as = 4, p.V = 350;
    setUp(d.m_record, p);
    ASSERT_EQ(RechneDurchstanzen(d.m_record), 0);
    EXPECT_NEAR(d.m_record.erg.vRdc, 537.24, 0.01);
    EXPECT_NEAR(d.m_record.erg.vEd, 470.15, 0.01);
    EXPECT_EQ(d.m_record.erg.AnzReihen, 0);
    EXPECT_TRUE(contains(d.m_record.erg.ResultText, "keine Schubbewehrung nötig"));
}

// DIN 1045-1 with d >= 40 cm: kappa = 1 + sqrt(200/500) = 1.6325 below its cap of 2,
// and kappa_s = 0.7 + 0.3 (d - 400)/400 = 0.775 of (107). 40 x 40 cm, h 55, axes 5 cm
// (d = 50 cm), C30/37, as = 30 cm²/m (rho 0.6 %): v_R,ct = 0.14 1.6325 18^(1/3) 500 =
// 0.14 1.6325 2.62074 500 = 299.48 kN/m; at 1.5 d, u = 160 + 150 pi = 631.24 cm, v_Sd
// = 1.05 2200 / 6.3124 = 365.95 kN/m. The first row at 0.5 d (u = 317.08 cm, v =
// 728.52 kN/m) with vertical stirrups: (728.52 - 299.48) 317.08 0.1 / (0.775 434.78)
// = 40.37 cm².
TEST_F(PexaHandCases, Din10451DeepSlab) {
    CPexaData d;
    Position p;
    p.norm = kPexaDin1045_1, p.h = 55, p.cx = p.cy = 5, p.as = 30, p.V = 2200;
    setUp(d.m_record, p);
    ASSERT_EQ(RechneDurchstanzen(d.m_record), 0);
    const PexaCalcRecord& r = d.m_record;
    EXPECT_NEAR(r.erg.kappa, 1.632456, 1e-6);
    EXPECT_NEAR(r.erg.vRdc / (r.erg.ucrit / 100), 299.48, 0.01);
    EXPECT_NEAR(r.erg.vEd / (r.erg.ucrit / 100), 365.95, 0.01);
    EXPECT_NEAR(r.erg.AswReihe[0], 40.37, 0.01);
}

// The inner column, 20 x 20 cm in a 25 cm slab with the axes 3.5 and
// 4 cm from the face (d = 21.25 cm), C35/45, as = 20 cm²/m, V_Ed = 780 kN, by
// each code's own limit at the face (EN 1992-1-1 6.4.5 (3), nu from (6.6N)):
// nu = 0.6 (1 - 35/250) = 0.516, f_cd = 35/1.5 = 23.333 MN/m²;
//   EC2 recommended (note as corrected 2010): 0.4 nu f_cd = 4816.00 kN/m²,
//   French annex (NF EN 1992-1-1/NA) and British annex (NA to BS EN 1992-1-1,
//   Table NA.1): 0.5 nu f_cd = 6020.00 kN/m²;
//   v_Ed,0 = 1.15 780 / (0.80 0.2125) = 5276.47 kN/m² (beta 1.15, Fig. 6.21N).
// So the slab fails at the face by the recommended value and holds by the two
// annexes, which then need shear reinforcement at u1 = 80 + 4 pi 21.25 =
// 347.04 cm: v_Ed = 897 / (3.4704 0.2125) = 1216.35 > v_Rd,c = 0.12 k (100 rho
// f_ck)^(1/3) = 0.12 1.97014 32.9435^(1/3) = 0.12 1.97014 3.20570 = 757.88 kN/m²
// (k = 1.97014, rho = sqrt(0.2/21.5 x 0.2/21.0) = 0.94124 %). The German annex
// has no face check (DIN EN 1992-1-1/NA, NDP to 6.4.5 (3)): at u1, beta 1.10,
// v_Ed = 1163.47 kN/m² against v_Rd,max = 1.4 v_Rd,c = 1.4 740.05 = 1036.07
// kN/m², with C_Rd,c = 0.12 (0.1 80/21.25 + 0.6) =
// 0.117176 for u0/d < 4 (NDP to 6.4.4 (1)): it fails there.
TEST_F(PexaHandCases, TheColumnFaceTakesTheLimitOfTheCode) {
    struct Case {
        DesignCode norm;
        double u0, vEd0, vRdmax;
        bool faceFails, passes;
        const char* reportLine;  // the face or the limit, as the report states it
        const char* summaryStart;
        const char* message;  // the message box, "" for none
    };
    const Case cases[] = {
        {kPexaEc2, 80, 5276.47, 4816.00, true, false,
         "Nachweis am Stützenanschnitt: u{\\sub 0} = 0.80 m ⇒ v{\\sub Ed,0} = 5276.47 kN/m² > v{\\sub Rd,max} = "
         "4816.00 kN/m² - nicht erfüllt",
         "**** Durchstanznachweis nicht erfüllt ****\r\n**** Grenztragfähigkeit am Stützenanschnitt überschritten, da "
         "ved,0 = 5276.47 [kN/m²] > vRdmax = 4816.00 [kN/m²] ****\r\nDurchstanznachweis Deckenplatte",
         "Achtung am Stützenanschnitt: vEd,0 = 5276.47 kN/m² > vRdmax = 4816.00 kN/m² (Abmessungen verändern)!"},
        {kPexaEc2F, 80, 5276.47, 6020.00, false, true,
         "Nachweis am Stützenanschnitt: u{\\sub 0} = 0.80 m ⇒ v{\\sub Ed,0} = 5276.47 kN/m² ≤ v{\\sub Rd,max} = "
         "6020.00 kN/m² - erfüllt",
         "Durchstanznachweis Deckenplatte für maßgebende Einwirkung 1 mit:\r\n", ""},
        {kPexaEc2Gb, 80, 5276.47, 6020.00, false, true,
         "Nachweis am Stützenanschnitt: u{\\sub 0} = 0.80 m ⇒ v{\\sub Ed,0} = 5276.47 kN/m² ≤ v{\\sub Rd,max} = "
         "6020.00 kN/m² - erfüllt",
         "Durchstanznachweis Deckenplatte für maßgebende Einwirkung 1 mit:\r\n", ""},
        {kPexaEc2De, 0, 0, 1036.07, false, false,
         "\\b **** Grenztragfähigkeit überschritten, da V{\\sub Sd} = 1163.47 kN/m² > v{\\sub Rdmax} = 1036.07 kN/m² ****",
         "**** Durchstanznachweis nicht erfüllt ****\r\n**** Grenztragfähigkeit überschritten, da ved = 1163.47 [kN/m²] "
         "> vRdmax = 1036.07 [kN/m²] ****\r\nDurchstanznachweis Deckenplatte",
         "Achtung im krit. Rundschnitt: vsd = 1163.47 kN/m² > vRdmax(2%) = 1036.07 kN/m² (Abmessungen verändern)!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(KernelCodeOf(c.norm));
        kostra::testing::ForgetToldAndShown();
        CPexaData d;
        Position p;
        p.norm = c.norm, p.B = p.D = 20, p.h = 25, p.cx = 3.5, p.cy = 4, p.beton = 5, p.as = 20, p.V = 780;
        setUp(d.m_record, p);
        Reported rep(d);
        const PexaCalcRecord& r = d.m_record;
        ASSERT_DOUBLE_EQ(r.erg.fck, 35.0);  // C35/45
        EXPECT_NEAR(r.erg.u0, c.u0, 1e-9);
        EXPECT_NEAR(r.erg.vEd0, c.vEd0, 0.01);
        EXPECT_NEAR(r.erg.vRdmax, c.vRdmax, 0.01);
        EXPECT_EQ(PexaAnschnittUeberschritten(r.erg), c.faceFails);
        EXPECT_EQ(PexaNachweisErfuellt(r.ein, r.erg), c.passes);
        EXPECT_EQ(paragraphs(rep.out, c.reportLine), 1) << c.reportLine;
        EXPECT_EQ(r.erg.ResultText.rfind(c.summaryStart, 0), 0u) << r.erg.ResultText;
        EXPECT_FALSE(contains(r.erg.ResultText, "keine Schubbewehrung")) << r.erg.ResultText;
        if (c.passes) {
            // The annexes' control perimeter: 1216.35 > 757.88 kN/m².
            EXPECT_NEAR(r.erg.vEd, 1216.35, 0.01);
            EXPECT_NEAR(r.erg.vRdc, 757.88, 0.01);
            EXPECT_TRUE(contains(r.erg.ResultText,
                                 "**** Schubbewehrung erforderlich, da ved = 1216.35 [kN/m²] > vRd,c = "
                                 "757.88 [kN/m²] ****\r\n"))
                << r.erg.ResultText;
            const std::string schluss = "**** Durchstanznachweis erfüllt ****\r\n";
            EXPECT_EQ(r.erg.ResultText.rfind(schluss), r.erg.ResultText.size() - schluss.size()) << r.erg.ResultText;
            EXPECT_EQ(paragraphs(rep.out, "\\b Durchstanznachweis erfüllt"), 1);
        } else {
            EXPECT_EQ(paragraphs(rep.out, "\\cf6 \\b Durchstanznachweis nicht erfüllt"), 1);
        }
        if (*c.message) {
            EXPECT_EQ(boxes(), std::vector<std::string>{c.message});
        } else {
            EXPECT_TRUE(boxes().empty());
        }
    }
}

// A circular column has one size, its diameter "Dicke"; a width the position
// still stores (an older file, a case changed by hand) is no part of it.
// DIN 1045 (22.5.1.1; the opening rule 1 + 0.5 A_opening / A_column of the
// shear stress): circular inner column D = 40 cm with "Breite" 60 stored, slab
// 25 cm (h_m = 20.5 cm), B 25, BSt 420 S, as = 12 cm²/m, V = 200 kN, a 20 x 20 cm
// opening 35 cm from the column axis. The perimeter at 0.5 h_m is a circle of
// R = 20 + 10.25 = 30.25 cm, 2 pi R = 190.07 cm; the opening shadows 2 atan(10/35) =
// 31.891 degrees of it, R 0.55660 = 16.84 cm: u = 173.23 cm. A = pi 40² / 4 =
// 1256.64 cm² (not 60 x 40 = 2400), so the factor is 1 + 0.5 400 / 1256.64 = 1.1592
// (not 1.0833) and the opening exceeds A/4 = 314.16 cm²: tau_r = 1.1592 200 /
// (173.23 20.5) = 0.6528 MN/m² > tau_1 = 1.3 1.3 sqrt(0.5854) 0.5 = 0.6465 MN/m²:
// shear reinforcement (with B D it read 0.6101 and none).
TEST_F(PexaHandCases, ACircularColumnIsItsDiameterWhateverWidthIsStored) {
    auto din1045 = [](double breite) {
        Position p;
        p.norm = kPexaDin1045, p.fall = kFallKreisInnen, p.beton = 1, p.D = 40, p.B = breite, p.V = 200;
        return p;
    };
    auto opening = [](PexaCalcRecord& r) {
        r.ein.AnzAus = 1, r.ein.Typaus[0] = 0, r.ein.Baus[0] = 20.0, r.ein.Daus[0] = 20.0, r.ein.Xaus[0] = 45.0,
        r.ein.Yaus[0] = 0.0;
    };
    {
        const pexa_test::CheckLog log;
        CPexaData d;
        setUp(d.m_record, din1045(60));
        opening(d.m_record);
        Reported rep(d);
        const PexaCalcRecord& r = d.m_record;
        EXPECT_NEAR(r.erg.Sal.GetValue(), 31.8908, 1e-4);
        EXPECT_NEAR(r.erg.ucrit, 173.229, 1e-3);
        EXPECT_NEAR(r.erg.fakTau, 1.159155, 1e-6);
        EXPECT_NEAR(r.erg.vEd * 10, 0.652825, 1e-6);
        EXPECT_NEAR(r.erg.vRdc * 10, 0.646503, 1e-6);
        EXPECT_EQ(paragraphs(rep.out, "krit. Rundschnitt u{\\sub i} = 1.73 m ⇒ τ{\\sub R} = 0.65 MN/m{\\super 2} (Faktor "
                                      "für τ = 1.16) ,Nutzhöhe d{\\sub m} = 20.50 cm"),
                  1);
        EXPECT_EQ(paragraphs(rep.out, "\\b Schubbewehrung erforderlich, da τ{\\sub R} = 0.65 > τ{\\sub R,1}"), 1);
        EXPECT_EQ(paragraphs(rep.out, "keine Schubbewehrung"), 0);
        EXPECT_TRUE(contains(log.Text(), "Deckendurchbrüche > 1/4*Stützenfläche")) << log.Text();
    }

    // The diameter reaches every rule that takes the column's size, with the
    // slab of the tables above (d = 20.5 cm, C30/37, as = 12 cm²/m) and "Breite" 60:
    // EC2 6.4.5 (3): u0 = min(pi 40, 11 d) = 125.66 cm, v_Ed,0 = 1.15 500 /
    // (1.2566 0.205) = 2232.05 kN/m² (pi 60 gave 188.50 cm); British annex, circular
    // edge column: u0 = min(3 d + D, D + pi D / 2, 5.5 d) = 101.5 cm, v_Ed,0 = 1.4 300 /
    // (1.015 0.205) = 2018.50 kN/m² (with 60: 112.75 cm); German annex, D = 20 cm
    // ("Breite" 30): u0 / d = pi 20 / 20.5 = 3.065 < 4, C_Rd,c = 0.12 (0.3065 + 0.6)
    // = 0.108780 (NDP to 6.4.4 (1)), v_Rd,c = 0.108780 1.98773 (100 0.58554 % 30)^(1/3)
    // = 0.108780 1.98773 2.59952 = 562.08 kN/m² (pi 30 / 20.5 > 4 gave 620.06).
    struct Case {
        const char* name;
        DesignCode norm;
        int fall;
        double D, breite, V;
        double u0, vEd0, vRdc;  // 0: not the case's figure
    };
    const Case cases[] = {
        {"EC2 inner", kPexaEc2, kFallKreisInnen, 40, 60, 500, 125.664, 2232.05, 0},
        {"EC2 NA (GB) edge", kPexaEc2Gb, kFallKreisRand, 40, 60, 300, 101.5, 2018.50, 0},
        {"EC2 NA (DE) inner", kPexaEc2De, kFallKreisInnen, 20, 30, 200, 0, 0, 562.08},
        {"DIN 1045-1 corner", kPexaDin1045_1, kFallKreisEcke, 40, 60, 100, 0, 0, 0},
        {"SIA 262 edge", kPexaSia262, kFallKreisRand, 40, 60, 400, 0, 0, 0},
        {"DIN 1045 edge", kPexaDin1045, kFallKreisRand, 40, 60, 150, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same position with "Breite" equal to the diameter, with another width, with
        // none and with a negative one: the same results, whose values the hand figures
        // above give.
        std::vector<PexaCalcRecord> results;
        for (const double breite : {c.D, c.breite, 0.0, -5.0}) {
            CPexaData d;
            Position p;
            p.norm = c.norm, p.fall = c.fall, p.beton = c.norm == kPexaDin1045 ? 1 : 4, p.D = c.D, p.B = breite;
            p.V = c.V, p.rb = 10, p.rd = 10;
            setUp(d.m_record, p);
            opening(d.m_record);
            ASSERT_EQ(RechneDurchstanzen(d.m_record), 0) << breite << ::testing::PrintToString(boxes());
            results.push_back(d.m_record);
        }
        const PexaCalcRecord& r = results.front();
        if (c.u0 > 0) {
            EXPECT_NEAR(r.erg.u0, c.u0, 1e-3);
            EXPECT_NEAR(r.erg.vEd0, c.vEd0, 0.01);
        }
        if (c.vRdc > 0) {
            EXPECT_NEAR(r.erg.vRdc, c.vRdc, 0.01);
        }
        for (std::size_t i = 1; i < results.size(); ++i) {
            const PexaCalcRecord& o = results[i];
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(o.erg.ucrit, r.erg.ucrit);
            EXPECT_DOUBLE_EQ(o.erg.Sal.GetValue(), r.erg.Sal.GetValue());
            EXPECT_DOUBLE_EQ(o.erg.Acrit, r.erg.Acrit);
            EXPECT_DOUBLE_EQ(o.erg.Aload, r.erg.Aload);
            EXPECT_DOUBLE_EQ(o.erg.u0, r.erg.u0);
            EXPECT_DOUBLE_EQ(o.erg.vEd0, r.erg.vEd0);
            EXPECT_DOUBLE_EQ(o.erg.vEd, r.erg.vEd);
            EXPECT_DOUBLE_EQ(o.erg.vRdc, r.erg.vRdc);
            EXPECT_DOUBLE_EQ(o.erg.vRdmax, r.erg.vRdmax);
            EXPECT_DOUBLE_EQ(o.erg.Asw, r.erg.Asw);
            EXPECT_EQ(o.erg.ResultText, r.erg.ResultText);
        }
    }
}

// The area a perimeter encloses counts the loaded area once: a part circle of
// phi degrees (DIN 1045 22.5.1.1, edge columns 216 and corner columns 108 degrees
// of the circle) encloses phi/360 of the loaded circle, not all of it; a column
// head's circle about the centre encloses the head (Aload + Acrit = pi R²). Slab
// 25 cm, h_m = 20.5 cm:
//   DIN 1045 circular edge column D = 40: R = 20 + 10.25 = 30.25 cm, u = 0.6 2 pi R =
//     114.04 cm, Acrit = 0.6 pi (30.25² - 20²) = 970.87 cm² (the whole disc taken
//     out of the sector left 468.22);
//   DIN 1045 rectangular corner column 40 x 40: r0 = 1.13 40 / 2 = 22.6 cm, R = 32.85
//     cm, u = 0.3 2 pi R = 61.92 cm, Acrit = 0.3 pi (32.85² - 22.6²) = 535.67 cm²;
//   DIN 1045 circular inner column D = 40 with a head 10 cm high reaching 10 cm (22.5.1.1:
//     d_r = D + 2 l_s + h_m = 80.5 cm about the head of 60 cm): R = 40.25 cm, u =
//     252.90 cm, Acrit = pi (40.25² - 30²) = 2262.14 cm²;
//   EC2 circular inner column D = 40 with a steep head (h_H = 10, l_H = 15 < 2 h_H,
//     6.4.2 (8)): r_cont = 2 d + l_H + D/2 = 76 cm, u = 477.52 cm, Aload = pi 20² =
//     1256.64 cm², Acrit = pi 76² - Aload = 16889.20 cm².
TEST_F(PexaHandCases, APartOrHeadCircleEnclosesTheLoadedAreaOnce) {
    struct Case {
        const char* name;
        Position p;
        double kopfHoehe, kopfReichweite;
        double u, aload, acrit;
    };
    auto column = [](DesignCode norm, int fall, double B, double D) {
        Position p;
        p.norm = norm, p.fall = fall, p.beton = norm == kPexaDin1045 ? 1 : 4, p.B = B, p.D = D, p.V = 100;
        // A base slab, so that the summary states the area; under EC2 without a ground
        // pressure, which would move its control perimeter (6.4.4 (2)).
        p.rb = 10, p.rd = 10, p.typ = 1, p.s = norm == kPexaDin1045 ? 50 : 0;
        return p;
    };
    const Case cases[] = {
        {"DIN 1045 circular edge column", column(kPexaDin1045, kFallKreisRand, 40, 40), 0, 0, 114.040, 0, 970.870},
        {"DIN 1045 rectangular corner column", column(kPexaDin1045, kFallRechteckEcke, 40, 40), 0, 0, 61.921, 0,
         535.669},
        {"DIN 1045 circular column with a head", column(kPexaDin1045, kFallKreisInnen, 40, 40), 10, 10, 252.898, 0,
         2262.143},
        {"EC2 circular column with a steep head", column(kPexaEc2, kFallKreisInnen, 40, 40), 10, 15, 477.522,
         1256.637, 16889.202},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPexaData d;
        PexaCalcRecord& r = d.m_record;
        setUp(r, c.p);
        if (c.kopfHoehe > 0) {
            r.ein.Verstaerkung = 1, r.ein.KopfHoehe = c.kopfHoehe, r.ein.KopfBreite = c.kopfReichweite;
            r.ein.KopfDicke = c.kopfReichweite;
        }
        RechneMaterialwerte(r);
        EXPECT_NEAR(RechneRundschnitt(r, c.p.V, 0.0, 1), c.u, 1e-3);
        EXPECT_NEAR(r.erg.Aload, c.aload, 1e-3);
        EXPECT_NEAR(r.erg.Acrit, c.acrit, 1e-3);
        // Through the calculation: the summary of a base slab states the area.
        ASSERT_EQ(RechneDurchstanzen(r), 0);
        EXPECT_NEAR(r.erg.ucrit, c.u, 1e-3);
        char line[80];
        std::snprintf(line, sizeof line, "Sigma\t\t = %.2f[kN/m²]\tAcrit\t = %.2f m²\r\n", c.p.s, c.acrit * 1e-4);
        EXPECT_TRUE(contains(r.erg.ResultText, line)) << r.erg.ResultText;
    }
}

// The outer perimeter u_out beyond which no shear reinforcement is needed
// (EN 1992-1-1 6.4.5 (4)) ends at the first 0.05 d step where v_Rd,c carries
// beta V_Ed / (u d). The German annex takes v_Rd,c of (6.47) there with
// C_Rd,c = 0.15 / gamma_c (DIN EN 1992-1-1/NA, NCI to 6.4.5 (4)), v_min of
// (6.3DE) still the floor; EC2 keeps its 0.18 / gamma_c. Worked by hand:
//   Corner column 30 x 30 cm, slab 25 cm, axes 4 and 5 cm (d = 20.5 cm),
//   C30/37, as = 20 cm²/m (rho = sqrt(0.2/21 x 0.2/20) = 0.97590 %, k =
//   1.98773, (100 rho f_ck)^(1/3) = 29.2770^(1/3) = 3.08207), V = 150 kN, beta 1.5; the
//   perimeter along the two faces and a quarter circle, u(a) = 60 + pi a / 2:
//   at u1 (a = 2 d) v_Ed = 225 / (1.24403 0.205) = 882.26 kN/m² > v_Rd,c =
//   0.12 k 3.08207 = 735.16 kN/m² (v_min = 0.035 k^1.5 sqrt(30) = 537.24).
//   German annex: v_Rd,c,out = 0.10 k 3.08207 = 612.63 kN/m²; 225 / (u 0.205)
//   falls below it first at a = 3.75 d = 76.875 cm, u = 180.75 cm (607.21; at
//   3.70 d 612.67); rows from 0.5 d: r = 66.625 > 1.5 d, three further rows
//   at sw = (66.625 - 30.75) / 3 = 11.958 cm, four in all. With 0.12 the
//   search stopped at 2.80 d = 57.40 cm, u = 150.16 cm, three rows.
//   EC2 (code 2) on the same slab: v_Rd,c = 735.16 kN/m² stays the outer
//   resistance: 2.80 d = 57.40 cm (730.91; at 2.75 d 738.83).
//   The inner-column example (examples/pexa/innenstuetze.qvx, load case 2):
//   45 x 45 cm, slab 26 cm, axes 4 and 5.5 cm (d = 21.25 cm), C35/45, asx 15.7
//   and asy 14.1 cm²/m (rho = 0.70060 %), V = 690 kN, beta 1.1, u(a) = 180 +
//   2 pi a: v_Rd,c = 0.12 k 2.90522 = 686.84 kN/m² (k = 1.97014); outside,
//   0.10 k 2.90522 = 572.37 < v_min = 0.0525/1.5 k^1.5 sqrt(35) = 572.60
//   kN/m², which governs: a = 3.35 d = 71.19 cm, u = 627.28 cm (569.40; at
//   3.30 d 575.53), three rows at sw = (60.5625 - 31.875) / 2 = 14.34 cm
//   (with 0.12: 2.60 d = 55.25 cm, u = 527.15 cm, two rows).
TEST_F(PexaHandCases, TheGermanAnnexsOuterPerimeterTakesItsOwnCRdc) {
    struct Case {
        const char* name;
        Position p;
        double asy;          // cm²/m
        double vRdc;         // at u1 [kN/m²]
        double lw, u;        // cm
        int rows;
        double sw;           // cm, the last row's spacing
        const char* outer;   // the report's line of the outer perimeter
        const char* length;  // and of its length
    };
    auto corner = [](DesignCode norm) {
        Position p;
        p.norm = norm, p.fall = kFallRechteckEcke, p.B = p.D = 30, p.as = 20, p.V = 150;
        return p;
    };
    Position example;
    example.norm = kPexaEc2De, example.B = example.D = 45, example.h = 26, example.cx = 4, example.cy = 5.5;
    example.beton = 5, example.as = 15.7, example.V = 690;
    const Case cases[] = {
        {"EC2 NA (DE) corner column", corner(kPexaEc2De), 20, 735.16, 76.875, 180.755, 4, 11.9583,
         "Äuß. Schnitt im Abst. von 76.9 cm vom Stützenrand:", "Umfang = 1.81 m. "},
        {"EC2 corner column", corner(kPexaEc2), 20, 735.16, 57.40, 150.164, 3, 8.20,
         "Äuß. Schnitt im Abst. von 57.4 cm vom Stützenrand:", "Umfang = 1.50 m. "},
        {"EC2 NA (DE) inner column of the example", example, 14.1, 686.84, 71.1875, 627.284, 3, 14.34375,
         "Äuß. Schnitt im Abst. von 71.2 cm vom Stützenrand:", "Umfang = 6.27 m. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPexaData d;
        PexaCalcRecord& r = d.m_record;
        setUp(r, c.p);
        r.ein.Asy = c.asy;
        Reported rep(d);
        ASSERT_EQ(rep.result, 1);
        EXPECT_NEAR(r.erg.vRdc, c.vRdc, 0.01);
        ASSERT_GT(r.erg.vEd, r.erg.vRdc);
        EXPECT_NEAR(r.erg.lw, c.lw, 1e-6);
        EXPECT_NEAR(r.erg.lReihe[9], c.lw, 1e-6);
        EXPECT_NEAR(r.erg.uReihe[9] * 100.0, c.u, 0.001);
        EXPECT_EQ(r.erg.AnzReihen, c.rows);
        EXPECT_NEAR(r.erg.sw, c.sw, 1e-4);
        EXPECT_EQ(paragraphs(rep.out, c.outer), 1) << c.outer;
        EXPECT_EQ(paragraphs(rep.out, c.length), 1) << c.length;
    }
}

// DIN 1045-1 (105): the longitudinal ratio counts up to 0.40 f_cd / f_yd <=
// 0.02; C30/37 and BSt 500: 0.40 x 17.0 / 434.78 = 1.5640 % (0.5 f_cd / f_yd =
// 1.955 % is the German annex's limit, NDP to 6.4.4 (1)). Inner column 40 x 40,
// slab 25 cm with both axes 4 cm (d = 21 cm, rho = as / 2100), kappa = 1 +
// sqrt(20/21) = 1.97590, u at 1.5 d = 160 + 63 pi = 357.92 cm, beta 1.05:
//   as = 32.55 cm²/m: rho = 1.550 %, below the cap, kept;
//   as = 33.18 cm²/m: rho = 1.580 %, above it: 1.564 %, raised flag set;
//   as = 40 cm²/m, V = 740 kN: rho = 1.905 % counts as 1.564 %: V_R,ct = 0.14
//     kappa (46.92)^(1/3) 0.21 x 3.5792 MN = 0.14 1.97590 3.60678 0.21 3.5792 MN =
//     749.93 kN < V_Sd = 1.05 x 740 = 777.00 kN: shear reinforcement, where
//     1.905 % gave 800.85 kN and "keine
//     Schubbewehrung nötig". The German annex keeps 1.905 % on the same slab
//     (below its 1.955 %).
TEST_F(PexaHandCases, Din10451CapsTheRatioAtFourTenthsOfFcdOverFyd) {
    struct Case {
        const char* name;
        DesignCode norm;
        double as, V;
        double rhol, rholMax;  // %
        int asErh;
        bool reinforcement;
        const char* ratioLine;
    };
    const Case cases[] = {
        {"just below the cap", kPexaDin1045_1, 32.55, 500, 1.55, 1.564, 0, false,
         "Bewehrungsgrad ρ{\\sub l} = 1.55% < 1.56% und > 0.5% (mit ρ{\\sub xl} = 1.55% ρ{\\sub yl} = 1.55%)"},
        {"just above the cap", kPexaDin1045_1, 33.18, 500, 1.564, 1.564, 1, false,
         "Bewehrungsgrad ρ{\\sub l} = 1.56% = 1.56% und > 0.5% (mit ρ{\\sub xl} = 1.58% ρ{\\sub yl} = 1.58%)"},
        {"capped ratio needs shear reinforcement", kPexaDin1045_1, 40, 740, 1.564, 1.564, 1, true,
         "Bewehrungsgrad ρ{\\sub l} = 1.56% = 1.56% und > 0.5% (mit ρ{\\sub xl} = 1.90% ρ{\\sub yl} = 1.90%)"},
        {"German annex keeps 0.5 f_cd / f_yd", kPexaEc2De, 40, 740, 40 / 21.0, 1.955, 0, true,
         "Bewehrungsgrad ρ{\\sub l} = 1.90% < 1.9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPexaData d;
        PexaCalcRecord& r = d.m_record;
        Position p;
        p.norm = c.norm, p.cx = p.cy = 4, p.as = c.as, p.V = c.V;
        setUp(r, p);
        Reported rep(d);
        EXPECT_NEAR(r.erg.rholMax * 100.0, c.rholMax, 1e-9);
        EXPECT_NEAR(r.erg.rhol * 100.0, c.rhol, 1e-9);
        EXPECT_EQ(r.erg.AsErh, c.asErh);
        EXPECT_EQ(r.erg.Asw > 0.0, c.reinforcement);
        EXPECT_EQ(paragraphs(rep.out, c.ratioLine), 1) << c.ratioLine;
        if (c.norm != kPexaDin1045_1) continue;
        const double vSd = 1.05 * c.V;
        EXPECT_NEAR(r.erg.vEd, vSd, 1e-9);
        if (c.reinforcement) {
            EXPECT_NEAR(r.erg.vRdc, 749.93, 0.01);
            EXPECT_EQ(paragraphs(rep.out, "⇒ Grenzwerte V{\\sub R,ct} = 749.93 kN"), 1);
            EXPECT_EQ(paragraphs(rep.out, "\\b Schubbewehrung erforderlich, da V{\\sub Sd} > V{\\sub Rd,ct}"), 1);
            EXPECT_EQ(paragraphs(rep.out, "keine Schubbewehrung"), 0);
            EXPECT_FALSE(contains(r.erg.ResultText, "keine Schubbewehrung")) << r.erg.ResultText;
        } else {
            EXPECT_GT(r.erg.vRdc, vSd);
            EXPECT_EQ(paragraphs(rep.out, "keine Schubbewehrung nötig"), 1);
        }
    }
}

// DIN 1045-1 10.5.5: the first row takes (107), every further row the larger
// of (108), A_sw = (v_Ed,i - v_Rd,ct) u_i s_w / (kappa_s f_yd d), and the
// plates' minimum 0.6 min rho_w s_w u_i (13.3.3, min rho_w 0.70 per mille for
// C20/25, Tab. 29). Inner column 40 x 40, h 22 with the axes 4 and 4.5 cm
// from the face (d = 17.75 cm), C20/25, BSt 500 (f_yd 434.78 MN/m²), rho_l
// 1.41 % capped at 0.40 f_cd / f_yd = 0.40 11.333 / 434.78 = 1.0427 %
// (10.5.4 (105)), kappa = min(2, 1 + sqrt(20 / 17.75)) = 2: v_Rd,ct =
// 0.14 2 (100 0.010427 20)^(1/3) 177.5 = 0.14 2 2.75249 177.5 = 136.799 kN/m;
// kappa_s = 0.7
// (d < 40 cm); beta 1.05; u_i = 160 + 2 pi k d. The outer perimeter: the
// first 0.05 d step with kappa_a v_Rd,ct > beta V / u_a (kappa_a =
// 1 - 0.29 (l_w - 1.5 d) / (3.5 d)).
//   V 440: l_w = 1.65 d, rows at 0.5 d and 1.25 d (s_w 0.75 d = 13.3125 cm):
//     row 2 v = 462 / 2.99408 = 154.304 kN/m, (108) 1.2916 < minimum
//     0.42e-3 13.3125 299.408 = 1.6741 cm²: the minimum governs;
//   V 460: l_w = 1.85 d, the same rows: row 1 (107) (223.856 - 136.799)
//     215.763 0.1 / (0.7 434.78) = 6.1719 cm², row 2 (108) (161.318 -
//     136.799) 299.408 0.1 0.75 / (0.7 434.78) = 1.8091 > 1.6741 (the
//     minimum alone, which was all it got, is 7 % short);
//   V 560: l_w = 2.95 d (kappa_a = 0.87985, 0.87985 136.799 = 120.363 >
//     588 / 4.89011 = 120.245 kN/m; at 2.90 d 120.930 < 121.632), rows at
//     0.5, 0.975 and 1.45 d (s_w = (2.95 - 0.5 - 1.5) d / 2 = 0.475 d =
//     8.43125 cm): row 1 (272.521 - 136.799) 215.763 0.1 / 304.35 = 9.6219,
//     row 2 (218.800 - 136.799) 268.738 0.1 0.475 / (0.7 434.78) = 3.4393,
//     row 3 (182.771 - 136.799) 321.713 0.1 0.475 / 304.35 = 2.3083 (minimum
//     0.9516 and 1.1392);
//   V 620: l_w = 3.9 d, four rows at s_w = (3.9 - 0.5 - 1.5) d / 3 = 11.2417
//     cm: row 4 at 2.4 d, u = 427.664 cm, v = 152.222 kN/m: (108) 1.3726 <
//     minimum 0.42e-3 11.2417 427.664 = 2.0192 cm².
TEST_F(PexaHandCases, Din10451RowsBeyondTheFirstTakeTheLargerOfFormula108AndTheMinimum) {
    struct Case {
        double V;
        int rows;
        double asw[4];
    };
    const Case cases[] = {
        {440, 2, {5.4819, 1.6741}},
        {460, 2, {6.1719, 1.8091}},
        {560, 3, {9.6219, 3.4393, 2.3083}},
        {620, 4, {11.6919, 5.3941, 3.3834, 2.0192}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.V);
        CPexaData d;
        Position p;
        p.norm = kPexaDin1045_1, p.beton = 2, p.h = 22, p.cx = 4, p.cy = 4.5, p.as = 25.03, p.V = c.V;
        setUp(d.m_record, p);
        Reported rep(d);
        const PexaCalcRecord& r = d.m_record;
        ASSERT_EQ(rep.result, 1) << ::testing::PrintToString(boxes());
        EXPECT_NEAR(r.erg.dm, 17.75, 1e-9);
        EXPECT_NEAR(r.erg.rhol * 100, 1.042667, 1e-6);
        EXPECT_NEAR(r.erg.vRdc / (r.erg.ucrit / 100), 136.799, 0.001);
        ASSERT_EQ(r.erg.AnzReihen, c.rows);
        for (int k = 0; k < c.rows; ++k) EXPECT_NEAR(r.erg.AswReihe[k], c.asw[k], 0.0005) << "row " << k + 1;
        // The report's row table prints what was computed (a number cell "17 @2 value").
        bool found = false;
        for (const std::string& l : rep.out.Lines())
            if (l.rfind("17 @2 ", 0) == 0) found = found || std::fabs(std::stod(l.substr(6)) - c.asw[c.rows - 1]) < 0.0005;
        EXPECT_TRUE(found) << c.asw[c.rows - 1];
    }
    // Beyond the bound of 10.5.5 (1): at 750 kN v_Sd = 1.05 750 / 3.27290 =
    // 240.61 kN/m > 1.5 v_Rd,ct at the largest ratio 1.04 % = 1.5 136.799 =
    // 205.20 kN/m; the message names the bound as what it is (it read
    // "vRdmax(2%)", a ratio the slab does not reach).
    CPexaData d;
    Position p;
    p.norm = kPexaDin1045_1, p.beton = 2, p.h = 22, p.cx = 4, p.cy = 4.5, p.as = 25.03, p.V = 750;
    setUp(d.m_record, p);
    Reported rep(d);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Achtung: vSd = 240.61 kN/m > vRd,max = 1.5·vRd,ct(ρl = 1.04%) = "
                                                "205.20 kN/m (Abmessungen verändern)!"});
}

// EN 1992-1-1 6.4.2 (3), Fig. 6.14 (and DIN 1045-1 10.5.2, Bild 43): the part
// of the control perimeter between the two tangents from the column centre to
// an opening is lost, measured on the perimeter itself. Corner column 30 x 30
// at the slab's corner (the free edges along two faces), h 25 with the axes
// 3.5 and 4 cm from the face (d = 21.25 cm, a = 2 d = 42.5 cm): u1 = 30 + 30 +
// pi/2 42.5 = 126.76 cm. An opening 20 x 20 with its centre at 50 / 50 cm on
// the diagonal: its tangents are the rays at 45° -+ atan(10/50) = 33.690° and
// 56.310°; they meet the perimeter's quarter arc about the column corner
// (15, 15) at (52.50, 35.00) and (35.00, 52.50), i.e. at 28.072° and 61.928°
// about the corner: lost 42.5 (61.928 - 28.072) pi / 180 = 25.112 cm (the arc
// about the centre, 22.62° of (15 + 42.5), gave 22.70), u1 = 101.646 cm.
// The inner column 30 x 40 of the circular openings (d = 20.5 cm, a = 41 cm,
// u = 140 + 2 pi 41 = 397.61 cm) with a circle r 10 at (60, 30): tangents at
// -26.565° -+ 8.573°; the nearer meets the face x = 56 at y = -18.18, the
// other the arc about (15, -20) at -24.278°: lost 1.82 + 41 0.42373 = 19.19 cm
// (the arc about the centre gave 17.46).
// SIA 262 (4.3.6.2) keeps the arc about the centre: the angle the opening
// shadows times (sqrt(B D) / 2 + a). Inner column 45 x 45 with the axes 3.5
// and 4 cm from the face (d = 21.25 cm, a = 0.5 d = 10.625 cm, u = 180 + 2 pi
// 10.625 = 246.759 cm), an opening 20 x 10 with its centre at (60, -20): its
// corners (50, 15) .. (70, 25) seen at 12.095° and 26.565°, 14.470° of (22.5 +
// 10.625) pi / 180: lost 8.366 cm, u = 238.393 cm (between the tangents the
// face x = 33.125 lost 33.125 (tan 26.565° - tan 12.095°) = 9.46 cm).
TEST_F(PexaHandCases, AnOpeningCutsThePerimeterBetweenItsTangents) {
    struct Case {
        const char* name;
        DesignCode norm;
        int fall;
        double B, D, cx, cy;
        int typ;
        double b, h, X, Y;  // the opening: width (a circle's diameter), height, centre
        double lost, u;
    };
    const Case cases[] = {
        {"EC2 corner column", kPexaEc2, kFallRechteckEcke, 30, 30, 3.5, 4, 0, 20, 20, 50, -50, 25.112, 101.646},
        {"DIN 1045-1 corner column at 1.5 d", kPexaDin1045_1, kFallRechteckEcke, 30, 30, 3.5, 4, 0, 20, 20, 50, -50,
         0, 0},
        {"EC2 inner column, circle", kPexaEc2, kFallRechteckInnen, 40, 30, 4, 5, 1, 20, 20, 60, 30, 19.189, 378.422},
        {"SIA 262 inner column, the arc about the centre", kPexaSia262, kFallRechteckInnen, 45, 45, 3.5, 4, 0, 20, 10,
         60, -20, 8.366, 238.393},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PexaCalcRecord r;
        r.ein.Norm = c.norm, r.ein.Fall = c.fall, r.ein.Lage = 0, r.ein.Plattendicke = 25.0, r.ein.cx = c.cx,
        r.ein.cy = c.cy;
        r.ein.Breite = c.B, r.ein.Dicke = c.D, r.ein.Rb = 0.0, r.ein.Rd = 0.0;
        r.ein.AnzAus = 1, r.ein.Typaus[0] = c.typ, r.ein.Baus[0] = c.b, r.ein.Daus[0] = c.h, r.ein.Xaus[0] = c.X,
        r.ein.Yaus[0] = c.Y;
        const double u = RechneRundschnitt(r, 0.0, -1.0, 0);
        if (c.u > 0) {
            EXPECT_NEAR(u, c.u, 0.001);
            EXPECT_NEAR(r.erg.Slf.GetValue(), c.lost, 0.001);
        } else {
            // DIN 1045-1 at 1.5 d = 31.875 cm: the tangents meet the arc about (15, 15)
            // at (43.602, 29.068) and (29.068, 43.602), 26.191° and 63.809° about the
            // corner: lost 31.875 37.619 pi / 180 = 20.928 cm of 60 + pi/2 31.875 =
            // 110.069 cm.
            EXPECT_NEAR(u, 110.069 - 20.928, 0.001);
            EXPECT_NEAR(r.erg.Slf.GetValue(), 20.928, 0.001);
        }
    }

    // The inner-column example under SIA 262 with that opening, C35/45 (tau_cd =
    // 1.1832, f_cd = (30/35)^(1/3) 35 / 1.5 = 22.165 MN/m², SIA 262 4.2.1),
    // B500B (f_sd = 434.78), slab 26 cm with the axes 4 and 5.5 cm (d = 21.25
    // cm again), load case 2 (690 kN) governing: m_sd = 0.125 690 = 86.25
    // kNm/m both ways, m_Rd = a_s f_sd (d - 0.41 a_s f_sd / (0.81 f_cd)) =
    // 134.41 (x, 15.7 cm²/m) and 121.69 kNm/m (y, 14.1): the rotation term
    // 0.15 7.20 (86.25 / 121.69)^1.5 = 0.64444, k_r = 1 / (0.45 + 0.9 0.64444)
    // = 0.97087 (SIA 262 (58)), v_Rd = k_r tau_cd d = 244.11 kN/m, V_R =
    // 244.11 2.38393 = 581.94 kN (with the tangents' 237.29 cm, 579.26).
    CPexaData sia;
    PexaCalcRecord& r = sia.m_record;
    const QVDOMHANDLE doc = QVDOM_OpenDoc(std::string(KOSTRA_SOURCE_DIR) + "/examples/pexa/innenstuetze.qvx");
    ASSERT_NE(doc, 0);
    sia.ReadData(doc);
    QVDOM_CloseDoc(doc);
    r.ein.Norm = kPexaSia262, r.ein.BetonID = 5, r.ein.BetontahlID = 1;
    r.ein.AnzAus = 1, r.ein.Typaus[0] = 0, r.ein.Baus[0] = 20.0, r.ein.Daus[0] = 10.0, r.ein.Xaus[0] = 60.0,
    r.ein.Yaus[0] = -20.0;
    ASSERT_EQ(RechneDurchstanzen(r), 0);
    EXPECT_EQ(r.erg.MassgLf, 1);
    EXPECT_NEAR(r.erg.dm, 21.25, 1e-9);
    EXPECT_NEAR(r.erg.ucrit, 238.393, 0.001);
    EXPECT_NEAR(r.erg.kappa, 0.97087, 0.00001);
    EXPECT_NEAR(r.erg.vRdc, 581.94, 0.01);
}

// EN 1992-1-1 6.4.5 (1), (6.52): A_sw is the area of one perimeter of links
// around the column, the same for every perimeter inside u_out, found with
// the radial spacing s_r the perimeters are laid at:
//   A_sw = (v_Ed - 0.75 v_Rd,c) u1 s_r / (1.5 f_ywd,ef sin(alpha)),
// f_ywd,ef = 250 + 0.25 d [mm] = 303.125 MN/m² (vertical links).
// Inner column 40 x 40, h 25 with the axes 3.75 cm from the face (d = 21.25
// cm), C30/37, a_s 15/15 cm²/m (rho_l = 0.70588 %), V_Ed 700 kN, beta 1.15
// (Fig. 6.21N), opening 20 x 40 cm whose near edge is 15 cm from the face
// (x 35..55, y -20..20 about the column centre): its tangents pass the corner
// (35, 20) at atan(20/35) = 29.745°. At 2 d = 42.5 cm they meet the arcs about
// the column corners at 19.66°: lost 40 + 2 42.5 0.34306 = 69.16 cm of
// 160 + 2 pi 42.5 = 427.04 cm: u1 = 357.87 cm. v_Ed = 1.15 700 / (3.5787
// 0.2125) = 1058.55 kN/m²; k = 1 + sqrt(200/212.5) = 1.97014, v_Rd,c = 0.12
// 1.97014 (100 0.0070588 30)^(1/3) = 654.08 kN/m². u_out where v_Rd,c carries
// beta V: at 4.00 d (u = 580.72 cm, u d = 1.23403 > 805 / 654.08 = 1.23074;
// 3.95 d gives 575.17 cm). Rows (9.4.3 (1), the last 1.5 d inside u_out): 0.5
// d, then 3 more at (4.0 - 0.5 - 1.5) / 3 = 0.6667 d: s_r = 14.17 cm, and
// A_sw = (1058.55 - 490.56) 3.5787 0.14167 / (1.5 303125) = 6.33 cm² (with
// 0.75 d = 15.94 cm it read 7.12). The rows nearer the column keep what their
// own, shorter perimeter gives: row 1 at 0.5 d (the face line cut at y =
// 17.50: u = 191.76 cm) (1975.5 - 490.56) 3.5787 0.159375 / 454687.5 = 18.63;
// row 2 at 1.1667 d (u = 265.15) 10.46; row 3 at 1.8333 d (u = 339.31) 6.98;
// row 4 at 2.5 d (u = 413.57) gave 4.74 and now takes A_sw = 6.33. The
// minimum (9.11) of row 4, 0.08 sqrt(30) / 500 / 1.5 s_r u = 3.42 cm², does
// not govern. The French and British annexes lay the first row at 0.3 d
// and the three others (4.0 - 0.3 - 1.5) / 3 = 0.7333 d apart (s_r = 15.58
// cm): A_sw = 6.33 0.7333 / 0.6667 = 6.97 cm² in every row (7.12 before).
// Tolerance 0.01 cm².
TEST_F(PexaHandCases, Ec2RowsHoldTheAreaOfOnePerimeterAtTheSpacingLaid) {
    struct Case {
        const char* name;
        DesignCode norm;
        double sw;     // cm
        double asw;    // cm²
        double rows[4];
    };
    const Case cases[] = {
        {"EC2", kPexaEc2, 14.17, 6.33, {18.63, 10.46, 6.98, 6.33}},
        {"EC2 NA (F)", kPexaEc2F, 15.58, 6.97, {6.97, 6.97, 6.97, 6.97}},
        {"EC2 NA (GB)", kPexaEc2Gb, 15.58, 6.97, {6.97, 6.97, 6.97, 6.97}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPexaData d;
        Position p;
        p.norm = c.norm, p.beton = 4, p.h = 25, p.cx = p.cy = 3.75, p.as = 15, p.V = 700;
        setUp(d.m_record, p);
        PexaCalcRecord& in = d.m_record;
        in.ein.AnzAus = 1, in.ein.Typaus[0] = 0, in.ein.Baus[0] = 20, in.ein.Daus[0] = 40, in.ein.Xaus[0] = 45,
        in.ein.Yaus[0] = 0;
        Reported rep(d);
        const PexaCalcRecord& r = d.m_record;
        EXPECT_NEAR(r.erg.dm, 21.25, 1e-9);
        EXPECT_NEAR(r.erg.ucrit, 357.87, 0.01);
        EXPECT_NEAR(r.erg.vEd, 1058.55, 0.01);
        EXPECT_NEAR(r.erg.vRdc, 654.08, 0.01);
        EXPECT_NEAR(r.erg.lReihe[9], 85.0, 1e-6);
        EXPECT_NEAR(r.erg.sw, c.sw, 0.005);
        EXPECT_NEAR(r.erg.Asw, c.asw, 0.01);
        ASSERT_EQ(r.erg.AnzReihen, 4);
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(r.erg.AswReihe[k], c.rows[k], 0.01) << "row " << k + 1;
            // No perimeter inside u_out holds less than A_sw.
            EXPECT_GE(r.erg.AswReihe[k], r.erg.Asw - 1e-9) << "row " << k + 1;
        }
        char line[160];
        std::snprintf(line, sizeof line, "erf. Schubbewehrung im kritischen Rundschnitt A{\\sub Sw} = %.2f", c.asw);
        if (c.norm == kPexaEc2) {
            EXPECT_EQ(paragraphs(rep.out, line), 1) << line;
        }
    }
}

namespace {

// The body rows of the report's row table: the number cells after each row
// number ("15 @0 n" then "17 @2 value"), in order.
std::vector<std::vector<double>> rowTable(const RecordingRtfOutput& out) {
    std::vector<std::vector<double>> rows;
    bool inRow = false;
    for (const std::string& l : out.Lines()) {
        if (l.rfind("15 @0 ", 0) == 0) {
            rows.emplace_back();
            inRow = true;
        } else if (inRow && l.rfind("17 @2 ", 0) == 0) {
            rows.back().push_back(std::stod(l.substr(6)));
        } else {
            inRow = false;
        }
    }
    return rows;
}

}  // namespace

// EN 1992-1-1 9.4.3 (2), (9.11): links of at least A_sw,min (1.5 sin a + cos a)
// / (s_r s_t) >= 0.08 sqrt(f_ck) / f_yk along a perimeter u_k hold s_r u_k 0.08
// sqrt(f_ck) / f_yk / (1.5 sin a + cos a), whatever their tangential spacing
// s_t: an outer row's long perimeter can need more than the A_sw of one
// perimeter at u1 (6.4.5 (1)). Neither the French nor the British annex
// changes (9.11). Inner column 45 x 45, C35/45, f_yk 500 (f_yd 434.78 MN/m²),
// axes 4 and 5.5 cm, a_s 5/5 cm²/m, vertical links (0.08 sqrt(35) / 500 / 1.5
// = 6.3105e-4), beta 1.15 (Fig. 6.21N):
// - h 80 (d = 75.25 cm), V_Ed 5000 kN: k = 1 + sqrt(200/752.5) = 1.51554, rho_l
//   = 0.066 %: v_min = 0.035 k^1.5 sqrt(35) = 386.33 kN/m² governs (6.3N). u1 =
//   180 + 2 pi 150.5 = 1125.62 cm, v_Ed = 5750 / (11.2562 0.7525) = 678.84
//   kN/m². u_out = beta V / (v_Rd,c d) = 19.779 m (6.4.5 (4)) is passed at
//   3.85 d (19.99 m; 3.80 d gives 19.77). Rows (9.4.3 (1)): 0.5 d, then
//   int((3.35 - 1.5) / 0.75) + 1 = 3 more, 1.85 d / 3 = 46.40 cm apart; the
//   fourth at 2.35 d = 176.84 cm, u = 1291.11 cm. f_ywd,ef = min(250 + 0.25
//   752.5, 434.78) = 434.78 MN/m². A_sw at u1: (6.52) (678.84 - 289.75)
//   11.2562 0.46404 / (1.5 434783) = 31.16 cm² below its minimum 6.3105e-4
//   11.2562 0.46404 = 32.96 cm². The rows by (6.52) at their own perimeters:
//   150.52, 63.24, 38.02 and, for the fourth (v_Ed = 591.84 kN/m²), 24.20 cm²;
//   its own minimum 6.3105e-4 0.46404 12.9111 = 37.81 cm² governs (32.96
//   without it).
// - h 100 (d = 95.25 cm), V 7000: k = 1.45823, v_min = 364.62 kN/m², u1 =
//   1376.95 cm, v_Ed = 613.78 kN/m², u_out 23.179 m passed at 3.60 d; rows
//   0.5 d and three more 0.5333 d = 50.80 cm apart, the fourth at 2.1 d =
//   200.03 cm, u = 1436.80 cm. A_sw at u1: the minimum 6.3105e-4 13.7695
//   0.508 = 44.14 cm² ((6.52): 36.50); the fourth row's minimum 6.3105e-4
//   0.508 14.3680 = 46.06 cm².
// The French and British annexes lay the first row at 0.3 d and the others
// (lw - 1.8 d) / 3 apart (0.68333 d = 51.42 cm; 0.6 d = 57.15 cm): A_sw by
// (6.52) with that s_r, 34.53 (41.06) cm², stands in every row (their minimum
// of one link leg at 0.75 d by 1.5 d does not govern) but the fourth, again at
// 2.35 d (2.1 d), which needs its own minimum 6.3105e-4 0.51421 12.9111 =
// 41.90 (6.3105e-4 0.5715 14.3680 = 51.82) cm²; it was left at A_sw, 18 %
// (21 %) below (9.11). Through the position and the report's row table;
// 0.01 cm², 0.01 cm and 0.005 m.
TEST_F(PexaHandCases, TheOuterRowsHoldTheirOwnMinimum) {
    struct Case {
        const char* name;
        DesignCode norm;
        double h, V;
        double sw, asw;     // cm, cm²
        double rows[4];     // cm²
        double l4, u4;      // the fourth row: cm, m
    };
    const Case cases[] = {
        {"EC2 h 80", kPexaEc2, 80, 5000, 46.40, 32.96, {150.52, 63.24, 38.02, 37.81}, 176.84, 12.91},
        {"EC2 h 100", kPexaEc2, 100, 7000, 50.80, 44.14, {224.74, 84.20, 51.78, 46.06}, 200.03, 14.37},
        {"EC2 NA (F) h 80", kPexaEc2F, 80, 5000, 51.42, 34.53, {34.53, 34.53, 34.53, 41.90}, 176.84, 12.91},
        {"EC2 NA (GB) h 80", kPexaEc2Gb, 80, 5000, 51.42, 34.53, {34.53, 34.53, 34.53, 41.90}, 176.84, 12.91},
        {"EC2 NA (F) h 100", kPexaEc2F, 100, 7000, 57.15, 41.06, {41.06, 41.06, 41.06, 51.82}, 200.03, 14.37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPexaData d;
        Position p;
        p.norm = c.norm, p.beton = 5, p.h = c.h, p.cx = 4, p.cy = 5.5, p.B = p.D = 45, p.as = 5, p.V = c.V;
        p.noMoments = true;
        setUp(d.m_record, p);
        Reported rep(d);
        ASSERT_EQ(rep.result, 1);
        const PexaCalcRecord& r = d.m_record;
        ASSERT_DOUBLE_EQ(r.erg.fck, 35.0);
        EXPECT_NEAR(r.erg.sw, c.sw, 0.01);
        EXPECT_NEAR(r.erg.Asw, c.asw, 0.01);
        ASSERT_EQ(r.erg.AnzReihen, 4);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(r.erg.AswReihe[k], c.rows[k], 0.01) << "row " << k + 1;
        EXPECT_NEAR(r.erg.lReihe[3], c.l4, 0.01);
        EXPECT_NEAR(r.erg.uReihe[3], c.u4, 0.005);
        // The report's row table prints every row, the annexes' too.
        const std::vector<std::vector<double>> table = rowTable(rep.out);
        ASSERT_EQ(table.size(), 4u);
        ASSERT_EQ(table[3].size(), 3u);
        EXPECT_NEAR(table[3][0], c.l4, 0.01);
        EXPECT_NEAR(table[3][1], c.u4, 0.005);
        EXPECT_NEAR(table[3][2], c.rows[3], 0.01);
    }
}

// DIN EN 1992-1-1/NA, base slabs (6.4.4 (2), NCI to 6.4.5 (1)): the rows at
// 0.3 d and 0.8 d from the face carry beta V_Ed,red together, A_sw,1+2 =
// beta V_Ed,red / f_ywd,ef (vertical links, (NA.6.52.1)), each row at least
// that; further rows two thirds of it. The load less the ground pressure on
// the area the row's perimeter encloses, over the control perimeter u1 at
// 1.0 d (the footing 6.75 x 7.20 m is wide: no search). Inner column, h 26,
// axes 4 and 5.5 cm (d = 21.25 cm), C35/45, f_yk 500, ground pressure 150
// kN/m², beta 1.1 (Bild NA.6.21.1), the bars raised to the cap of 2 % (kind
// "Erhöhung ... und Schubbewehrung"): v_Rd,c = 2 d / a 0.12 1.97014 (100 0.02
// 35)^(1/3) = 2 974.34 = 1948.68 kN/m², v_Rd,max = 1.4 v_Rd,c = 2728.16; at the
// outer perimeter C_Rd,c = 0.15 / 1.5: 1623.90 kN/m². f_ywd,ef = 250 + 0.25
// 212.5 = 303.125 MN/m².
// - Column 45 x 45, V_Ed 1650 kN: u1 = 180 + 2 pi 21.25 = 313.52 cm, the area
//   inside 0.7269 m², v_Ed = (1650 - 109.03) 1.1 / (3.1352 0.2125) = 2544.29
//   kN/m²; A_sw,1+2 = 1695.07 / 303125 = 55.92 cm². u_out passed at 2.05 d =
//   43.56 cm; r = 1.75 d > 1.5 d, one more row: the rows at 0.3 d = 6.38 cm
//   (u = 220.05 cm, v_Ed = (1650 - 150 0.21677) 1.1 / 0.66623 = 2642.57) and
//   c1 + 0.5 d = 0.8 d = 17.00 cm (u = 286.81 cm, area 0.59929 m², v_Ed =
//   2575.88 kN/m²), s_w 0.5 d = 10.62 cm; both 55.92 cm².
// - Column 80 x 80, V_Ed 2600 kN: u1 = 453.52 cm, v_Ed = (2600 - 219.28) 1.1 /
//   0.96372 = 2717.36 kN/m²; A_sw,1+2 = 2618.79 / 303125 = 86.39 cm². u_out
//   passed at 2.65 d = 56.31 cm (2.60 d: 1625.49 > 1623.90); r = 2.35 d, two
//   more rows (2.35 - 1.5) / 2 = 0.425 d apart: 0.3 d (u 360.06 cm, 2820.96
//   kN/m², 86.39), 0.8 d = 17.00 cm (u 426.81 cm, 2749.39 kN/m², 86.39) and
//   c1 + 2 0.425 d = 1.15 d = 24.44 cm (u 473.55 cm, 2692.07 kN/m², two thirds
//   of 86.39 = 57.59 cm²), s_w 0.425 d = 9.03 cm.
// The second row stands at c1 + 0.5 d whatever the spacing of the others
// (with c1 + s_w it read 22.31 cm, u 3.20 m, 2535.95 kN/m² in the first case).
// Through the position and the report's row table; 0.01.
TEST_F(PexaHandCases, TheGermanAnnexBaseSlabsSecondRowLiesHalfADBeyondTheFirst) {
    struct Row {
        double l, u, vEd, asw;  // cm, m, kN/m², cm²
    };
    struct Case {
        double column, V;
        double vEd, asw12, lw, sw;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {45, 1650, 2544.29, 55.92, 43.56, 10.625, {{6.375, 2.2006, 2642.57, 55.92}, {17.0, 2.8681, 2575.88, 55.92}}},
        {80, 2600, 2717.36, 86.39, 56.31, 9.03125,
         {{6.375, 3.6006, 2820.96, 86.39}, {17.0, 4.2681, 2749.39, 86.39}, {24.4375, 4.7355, 2692.07, 57.59}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        CPexaData d;
        Position p;
        p.norm = kPexaEc2De, p.typ = 1, p.ibTyp = 2, p.beton = 5, p.h = 26, p.cx = 4, p.cy = 5.5, p.B = p.D = c.column,
        p.as = 15.7, p.V = c.V, p.s = 150, p.lx = 6.75, p.ly = 7.2, p.noMoments = true;
        setUp(d.m_record, p);
        Reported rep(d);
        ASSERT_EQ(rep.result, 1);
        const PexaCalcRecord& r = d.m_record;
        ASSERT_DOUBLE_EQ(r.erg.fck, 35.0);
        EXPECT_NEAR(r.erg.dm, 21.25, 1e-9);
        EXPECT_NEAR(r.erg.vRdc, 1948.68, 0.01);
        EXPECT_NEAR(r.erg.vRdmax, 2728.16, 0.01);
        EXPECT_NEAR(r.erg.vEd, c.vEd, 0.01);
        EXPECT_NEAR(r.erg.Asw, c.asw12, 0.01);
        EXPECT_NEAR(r.erg.lw, c.lw, 0.01);
        EXPECT_NEAR(r.erg.sw, c.sw, 0.001);
        const std::vector<std::vector<double>> table = rowTable(rep.out);
        ASSERT_EQ(r.erg.AnzReihen, static_cast<int>(c.rows.size()));
        ASSERT_EQ(table.size(), c.rows.size());
        for (std::size_t k = 0; k < c.rows.size(); ++k) {
            SCOPED_TRACE(k + 1);
            const Row& w = c.rows[k];
            EXPECT_NEAR(r.erg.lReihe[k], w.l, 0.001);
            EXPECT_NEAR(r.erg.uReihe[k], w.u, 0.0001);
            EXPECT_NEAR(r.erg.vEdReihe[k], w.vEd, 0.01);
            EXPECT_NEAR(r.erg.AswReihe[k], w.asw, 0.01);
            // Distance, perimeter, v_Ed and area as the table prints them.
            ASSERT_EQ(table[k].size(), 4u);
            EXPECT_NEAR(table[k][0], w.l, 0.001);
            EXPECT_NEAR(table[k][1], w.u, 0.0001);
            EXPECT_NEAR(table[k][2], w.vEd, 0.01);
            EXPECT_NEAR(table[k][3], w.asw, 0.01);
        }
    }
}

// DIN 1045-1 10.5.5: the outer perimeter u_a lies 1.5 d beyond the outermost
// row of shear reinforcement, where v_Ed,a = beta V / u_a <= kappa_a v_Rd,ct
// (109), kappa_a = 1 - 0.29 l_w / (3.5 d) >= 0.71 with l_w the width of the
// zone with reinforcement (the outermost row's distance from the face).
// Inner column 40 x 40, h 25, axes 3.75 cm (d = 21.25 cm), C30/37, a_s 15/15,
// beta 1.05: v_Rd,ct = 0.14 1.97014 (100 0.0070588 30)^(1/3) 0.2125 = 162.16
// kN/m at u_crit = 160 + 2 pi 31.875 = 360.28 cm. The search finds the first
// 0.05 d step where the resistance holds; rows: 0.5 d, then either a fixed
// second row 0.75 d further or the remaining width less 1.5 d shared.
// - V 600 (v_Ed = 630 / 3.6028 = 174.87 kN/m): the search ends at 1.80 d, so
//   the rows are 0.5 d and 1.25 d (10.63, 26.56 cm) and u_a moves out to
//   2.75 d = 58.44 cm (it lay 0.55 d = 11.69 cm beyond the last row): u_a =
//   160 + 2 pi 58.4375 = 527.17 cm, kappa_a = 1 - 0.29 1.25 / 3.5 = 0.89643,
//   v_Ed,a = 630 / 5.2717 = 119.51 <= kappa_a v_Rd,ct = 145.36 kN/m.
// - V 700: the search ends at 2.55 d, one further row at 0.75 d (1.25 d):
//   u_a again at 2.75 d, v_Ed,a = 735 / 5.2717 = 139.42 <= 145.36 kN/m.
// - V 780: the search ends at 3.25 d (3.20 d: 819 / (0.85914 5.8726) = 162.33
//   > 162.16), rows at 0.5, 1.125 and 1.75 d = 37.19 cm, 1.5 d inside u_a at
//   3.25 d = 69.06 cm: nothing moves.
// Tolerance 0.01.
TEST_F(PexaHandCases, Din10451OuterPerimeterLiesOneAndAHalfDBeyondTheLastRow) {
    struct Case {
        double V;
        int rows;
        double lw, ua, u, vEda, vRdcta;  // cm, cm, m, kN/m, kN/m
    };
    const Case cases[] = {
        {600, 2, 26.56, 58.44, 5.27, 119.51, 145.36},
        {700, 2, 26.56, 58.44, 5.27, 139.42, 145.36},
        {780, 3, 37.19, 69.06, 5.94, 819 / 5.939325, 0.855 * 162.157},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.V);
        CPexaData d;
        Position p;
        p.norm = kPexaDin1045_1, p.beton = 4, p.h = 25, p.cx = p.cy = 3.75, p.as = 15, p.V = c.V;
        setUp(d.m_record, p);
        Reported rep(d);
        const PexaCalcRecord& r = d.m_record;
        EXPECT_NEAR(r.erg.dm, 21.25, 1e-9);
        ASSERT_EQ(r.erg.AnzReihen, c.rows);
        EXPECT_NEAR(r.erg.lReihe[c.rows - 1], c.lw, 0.01);
        EXPECT_NEAR(r.erg.lw, c.lw, 0.01);
        EXPECT_NEAR(r.erg.lReihe[9], c.ua, 0.01);
        EXPECT_NEAR(r.erg.lReihe[9] - r.erg.lReihe[c.rows - 1], 1.5 * 21.25, 0.01);
        EXPECT_NEAR(r.erg.uReihe[9], c.u, 0.005);
        EXPECT_NEAR(r.erg.vEdReihe[9] * r.erg.kappaA, c.vEda, 0.01);
        EXPECT_NEAR(r.erg.vRdcta, c.vRdcta, 0.01);
        char line[200];
        std::snprintf(line, sizeof line, "Bewehrung in einzelnen Schnitten (l{\\sub w} = %.2f, s{\\sub w} =", c.lw);
        EXPECT_EQ(paragraphs(rep.out, line), 1) << line;
        std::snprintf(line, sizeof line, " im Abst. von %.1f cm vom Stützenrand:", c.ua);
        EXPECT_EQ(paragraphs(rep.out, line), 1) << line;
        // v_Rd,max = 1.5 v_Rd,ct (10.5.5), named as such.
        EXPECT_EQ(paragraphs(rep.out, "V{\\sub Rdmax} = 1.5·V{\\sub R,ct} = "), 1);
    }
}

// SIA 262 4.3.6.2: v_Rd = k_r tau_cd d with k_r = 1 / (0.45 + 0.9 r_y) (58),
// at least 1 / (1 + 2.2 d), and r_y = 0.15 l (m_sd / m_Rd)^1.5 the larger of
// both directions; the report states each step, so that a k_r above 1 can be
// followed. The design moments are the minimum moments eta V_d the module
// takes (inner column: eta = 1/8, DIN 1045-1 10.5.6 Tab. 14); m_Rd = a_s f_sd
// (d - 0.41 x), x = a_s f_sd / (0.81 f_cd), held to 0.5 to 4 m_sd. Inner
// column 45 x 45, h 26, axes 4 and 5.5 cm (d = 21.25 cm), C30/37 (f_cd =
// 20 MN/m²), f_sd = 434.78 MN/m², spans 6.75 and 7.20 m:
// - a_s 15.7 / 14.1 cm²/m, V_d 690 kN: m_sd = 86.25 kNm/m; x = 15.7e-4
//   434.78 / 16.2 = 4.214 cm, m_Rd,x = 682.61 (0.2125 - 0.01728) = 133.26,
//   m_Rd,y = 120.76 kNm/m; r_y = max(1.0125 0.64723^1.5, 1.08 0.71422^1.5) =
//   max(0.527, 0.652) m; k_r = 1 / (0.45 + 0.587) = 0.965 above 1 / (1 +
//   0.4675) = 0.681.
// - a_s 40 / 40, V_d 400: m_sd = 50, m_Rd = 293.02 held to 4 m_sd = 200 kNm/m;
//   r_y = max(1.0125, 1.08) 0.25^1.5 = 0.135 m, k_r = 1 / 0.5715 = 1.750.
// 0.005 kNm/m, 0.0005 m and 0.0005.
TEST_F(PexaHandCases, SiaKrIsStatedWithTheMomentsItComesFrom) {
    struct Case {
        double asx, asy, V;
        double ms, mRx, mRy, ryx, ryy, kr;
        const char* lines[4];
    };
    const Case cases[] = {
        {15.7, 14.1, 690, 86.25, 133.26, 120.76, 0.5272, 0.6519, 0.9646,
         {"Biegemomente über der Stütze: m{\\sub sd,x} = 86.25, m{\\sub sd,y} = 86.25 kNm/m (Mindestmomente "
          "η·V{\\sub d} nach der Lage der Stütze, DIN 1045-1 10.5.6 Tab. 14)",
          "Widerstandsmomente: m{\\sub Rd,x} = 133.26, m{\\sub Rd,y} = 120.76 kNm/m",
          ") = max(0.527; 0.652) = 0.652 m (SIA 262 4.3.6.2)",
          "k{\\sub r} = max(1 / (0.45 + 0.9 r{\\sub y}) = 0.965; 1 / (1 + 2.2 d) = 0.681) = 0.965 (SIA 262 4.3.6.2, "
          "(58))"}},
        {40, 40, 400, 50.0, 200.0, 200.0, 0.1266, 0.135, 1.7498,
         {"m{\\sub sd,x} = 50.00, m{\\sub sd,y} = 50.00 kNm/m",
          "Widerstandsmomente: m{\\sub Rd,x} = 200.00, m{\\sub Rd,y} = 200.00 kNm/m", ") = max(0.127; 0.135) = 0.135 m",
          "k{\\sub r} = max(1 / (0.45 + 0.9 r{\\sub y}) = 1.750; 1 / (1 + 2.2 d) = 0.681) = 1.750"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.V);
        CPexaData d;
        Position p;
        p.norm = kPexaSia262, p.h = 26, p.cx = 4, p.cy = 5.5, p.B = p.D = 45, p.as = c.asx, p.V = c.V, p.lx = 6.75,
        p.ly = 7.2;
        setUp(d.m_record, p);
        d.m_record.ein.Asy = c.asy;
        Reported rep(d);
        ASSERT_EQ(rep.result, 1);
        const PexaErgebnis::SiaRotation& k = d.m_record.erg.sia;
        EXPECT_NEAR(d.m_record.erg.dm, 21.25, 1e-9);
        EXPECT_NEAR(k.msx, c.ms, 0.005);
        EXPECT_NEAR(k.msy, c.ms, 0.005);
        EXPECT_NEAR(k.mRx, c.mRx, 0.005);
        EXPECT_NEAR(k.mRy, c.mRy, 0.005);
        EXPECT_NEAR(k.ryx, c.ryx, 0.0005);
        EXPECT_NEAR(k.ryy, c.ryy, 0.0005);
        EXPECT_NEAR(k.krMin, 1 / 1.4675, 0.0005);
        EXPECT_NEAR(d.m_record.erg.kappa, c.kr, 0.0005);
        for (const char* line : c.lines) EXPECT_EQ(paragraphs(rep.out, line), 1) << line;
    }
}

// DIN 1045 Tab. 13: tau_011 of slabs whose tension reinforcement is not
// staggered (line 1b) is 0.35, 0.50, 0.60, 0.70 and 0.80 MN/m² for B 15 to
// B 55 (line 1a, staggered: 0.25, 0.35, 0.40, 0.50, 0.55); tau_02 1.2, 1.8,
// 2.4, 2.7, 3.0. The report names the line the value is read from.
TEST_F(PexaHandCases, Din1045NamesTheLineOfTau011) {
    const double tau011[] = {0.35, 0.50, 0.60, 0.70, 0.80};
    const double tau02[] = {1.2, 1.8, 2.4, 2.7, 3.0};
    for (int beton = 0; beton < 5; ++beton) {
        SCOPED_TRACE(beton);
        CPexaData d;
        Position p;
        p.norm = kPexaDin1045, p.beton = beton, p.V = 300;
        setUp(d.m_record, p);
        Reported rep(d);
        ASSERT_EQ(rep.result, 1);
        EXPECT_NEAR(d.m_record.erg.tau012 * 10, tau011[beton], 1e-12);
        char line[240];
        std::snprintf(line, sizeof line,
                      "(τ{\\sub 011} = %.2f MN/m{\\super 2} nach DIN 1045 Tab. 13 Z. 1b, Platten mit nicht gestaffelter "
                      "Zugbewehrung, τ{\\sub 02} = %.2f MN/m{\\super 2})",
                      tau011[beton], tau02[beton]);
        EXPECT_EQ(paragraphs(rep.out, line), 1) << line;
    }
}
