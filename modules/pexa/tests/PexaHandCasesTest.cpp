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
#include "pexa/PexaCalc.h"
#include "pexa/PexaEntry.h"
#include "pexa/PexaGeometry.h"
#include "win/msgbox.h"

using kostra::testing::TempDir;

namespace {

constexpr double kPi = 3.14159265358979323846;

// One load case on a column; the moments hog so strongly that no minimum
// moment governs, or are none under EC2 (whose design then finds nothing).
struct Position {
    int norm = 2, fall = 0, lage = 0, beton = 4, ibTyp = 1, sauf = 2, typ = 0;
    double h = 25, cx = 4, cy = 5, B = 40, D = 40, as = 12;
    double V = 500, s = 0, rb = 0, rd = 0;
    double lx = 6, ly = 6;
};

void setUp(PexaCalcRecord& r, const Position& p) {
    r.Norm = p.norm, r.Fall = p.fall, r.Lage = p.lage, r.BetonID = p.beton, r.BetontahlID = 0;
    r.IbTyp = p.ibTyp, r.Sauf = p.sauf, r.Typ = p.typ;
    r.Plattendicke = p.h, r.cx = p.cx, r.cy = p.cy, r.Breite = p.B, r.Dicke = p.D;
    r.Asx = p.as, r.Asy = p.as, r.Rb = p.rb, r.Rd = p.rd, r.Lx = p.lx, r.Ly = p.ly;
    r.AnzLf = 1;
    r.Ved[0] = p.V;
    r.Pressung[0] = p.s;
    const bool keine = p.norm == kPexaEc2;
    r.mx[0] = r.my[0] = keine ? 0.0 : -10.0 * p.V;
    r.mxy[0] = 0.0;
}

std::vector<std::string> boxes() {
    std::vector<std::string> texts;
    for (const auto& b : win::test::MessageBoxLog()) texts.push_back(b.text);
    return texts;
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
        // The routine calculates the record of the data object handed to it.
        const CBaseData::HandOver handOver(data);
        result = PexaCalcPosition(doc, 1, &out);
    }
    ~Reported() { QVDOM_CloseDoc(doc); }
    TempDir dir;
    RecordingRtfOutput out;
    QVDOMHANDLE doc = 0;
    int result = 0;
};

class PexaHandCases : public ::testing::Test {
protected:
    void SetUp() override { win::test::ResetMessageBoxes(); }
};

}  // namespace

// EN 1992-1-1 6.4.5 (3): v_Ed,0 = beta V_Ed / (u0 d) <= v_Rd,max = 0.5 nu f_cd,
// nu = 0.6 (1 - f_ck/250), checked in every case, before the control perimeter
// decides on shear reinforcement; the French and British annexes keep it, the
// German one replaces it by 1.4 v_Rd,c at u1 (NA 6.4.5 (3)). Tolerance 0.01 kN/m².
TEST_F(PexaHandCases, TheColumnFaceIsCheckedBeforeTheControlPerimeter) {
    struct Case {
        const char* name;
        Position p;
        double u0, vEd0, vRdmax;
        bool fails;
    };
    // 20 x 20 cm column, slab 35 cm with the bars' axes 5 cm from the face (d = 30 cm),
    // C20/25, as = 60 cm²/m (rho at its cap 0.02), beta 1.15: u0 = min(2 (20 + 20), 11 d)
    // = 80 cm, v_Rd,max = 0.5 0.6 0.92 13.33 = 3680 kN/m². At u1 = 80 + 4 pi d = 456.99 cm
    // v_Ed = 1.15 870 / (4.5699 0.30) = 729.77 kN/m² < v_Rd,c = 0.12 1.8165 40^0.333 =
    // 744.56 kN/m², so the control perimeter alone needs no shear reinforcement.
    auto small = [](int norm, double V) {
        Position p;
        p.norm = norm, p.B = p.D = 20, p.h = 35, p.cx = p.cy = 5, p.beton = 2, p.as = 60, p.V = V;
        return p;
    };
    // Edge column with the edge parallel to d (case 1), B = 40, D = 30, h 25, axes 5 cm
    // (d = 20 cm), C30/37, beta 1.4: u0 = min(3 d + D, 2 B + D, 5.5 d) = 90 cm and
    // v_Rd,max = 0.5 0.6 0.88 20 = 5280 kN/m², so the face holds up to
    // V = 5280 0.9 0.2 / 1.4 = 678.86 kN.
    auto edge = [](double V) {
        Position p;
        p.norm = 2, p.fall = 1, p.B = 40, p.D = 30, p.cx = p.cy = 5, p.as = 40, p.V = V;
        return p;
    };
    const Case cases[] = {
        // 1.15 870 / (0.80 0.30) = 4168.75 > 3680: fails at the face.
        {"EC2 small column, V 870", small(kPexaEc2, 870), 80, 4168.75, 3680.0, true},
        // 1.15 760 / 0.24 = 3641.67 <= 3680.
        {"EC2 small column, V 760", small(kPexaEc2, 760), 80, 3641.67, 3680.0, false},
        {"EC2 NA (F) small column, V 870", small(kPexaEc2F, 870), 80, 4168.75, 3680.0, true},
        {"EC2 NA (GB) small column, V 870", small(kPexaEc2Gb, 870), 80, 4168.75, 3680.0, true},
        // 1.4 670 / (0.90 0.20) = 5211.11 and 1.4 690 / 0.18 = 5366.67.
        {"EC2 edge column below the limit", edge(670), 90, 5211.11, 5280.0, false},
        {"EC2 edge column above the limit", edge(690), 90, 5366.67, 5280.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        win::test::ResetMessageBoxes();
        CPexaData d;
        PexaCalcRecord& r = d.m_record;
        setUp(r, c.p);
        ASSERT_EQ(RechneDurchstanzen(r), 0);
        EXPECT_NEAR(r.u0, c.u0, 1e-9);
        EXPECT_NEAR(r.vEd0, c.vEd0, 0.01);
        EXPECT_NEAR(r.vRdmax, c.vRdmax, 0.01);
        EXPECT_EQ(PexaAnschnittUeberschritten(r), c.fails);
        if (!c.fails) continue;
        // Failed: no reinforcement laid out, the summary and the message name v_Ed,0.
        EXPECT_EQ(r.Asw, 0.0);
        EXPECT_EQ(r.AnzReihen, 0);
        EXPECT_TRUE(contains(r.ResultText, "**** Grenztragfähigkeit am Stützenanschnitt überschritten")) << r.ResultText;
        EXPECT_FALSE(contains(r.ResultText, "keine Schubbewehrung")) << r.ResultText;
        EXPECT_FALSE(contains(r.ResultText, "Schubbewehrung erforderlich")) << r.ResultText;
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
    EXPECT_EQ(de.m_record.u0, 0.0);
    EXPECT_NEAR(de.m_record.vEd, 1.1 * 870 / (4.5699111843 * 0.30), 0.01);
    EXPECT_FALSE(PexaAnschnittUeberschritten(de.m_record));
}

// A failed check is stated in the report by the check's name, both values and
// its verdict, and no reinforcement is printed for a slab that fails.
TEST_F(PexaHandCases, AFailedCheckIsStatedInTheReport) {
    // The small EC2 column of the face table at 870 kN (4168.75 > 3680 kN/m²).
    CPexaData face;
    Position p;
    p.B = p.D = 20, p.h = 35, p.cx = p.cy = 5, p.beton = 2, p.as = 60, p.V = 870;
    setUp(face.m_record, p);
    Reported f(face);
    ASSERT_EQ(f.result, 1);
    EXPECT_EQ(paragraphs(f.out, "Nachweis am Stützenanschnitt: u{\\sub 0} = 0.80 m ⇒ v{\\sub Ed,0} = 4168.75 "
                                "kN/m² > v{\\sub Rd,max} = 3680.00 kN/m² - nicht erfüllt"),
              1);
    EXPECT_EQ(paragraphs(f.out, "\\b **** Grenztragfähigkeit am Stützenanschnitt überschritten, da v{\\sub Ed,0} = "
                                "4168.75 kN/m² > v{\\sub Rd,max} = 3680.00 kN/m² ****"),
              1);
    EXPECT_EQ(paragraphs(f.out, "keine Schubbewehrung"), 0);
    EXPECT_EQ(paragraphs(f.out, "Schubbewehrung erforderlich"), 0);
    // The closing verdict sets the face beside the perimeter and fails in words,
    // though the control perimeter alone would pass (729.77 < 744.56 kN/m²).
    EXPECT_EQ(paragraphs(f.out, "Stützenanschnitt: v{\\sub Ed,0} = 4168.75 kN/m² > v{\\sub Rd,max} = 3680.00 kN/m²"), 1);
    EXPECT_EQ(paragraphs(f.out, "\\cf6 \\b Durchstanznachweis nicht erfüllt"), 1);
    EXPECT_EQ(paragraphs(f.out, "\\b Durchstanznachweis erfüllt"), 0);
    EXPECT_EQ(paragraphs(f.out, "A{\\sub Sw} = 0.00"), 0);
    EXPECT_EQ(paragraphs(f.out, "Umfang = 0.00 m"), 0);

    // The edge column of the table at 690 kN needs shear reinforcement at u1
    // (2049.5 > 744.9 kN/m²) but fails at the face first: no reinforcement printed.
    CPexaData edge;
    Position e;
    e.fall = 1, e.B = 40, e.D = 30, e.cx = e.cy = 5, e.as = 40, e.V = 690;
    setUp(edge.m_record, e);
    Reported g(edge);
    EXPECT_EQ(paragraphs(g.out, "v{\\sub Ed,0} = 5366.67 kN/m² > v{\\sub Rd,max} = 5280.00 kN/m² ****"), 1);
    EXPECT_EQ(paragraphs(g.out, "Schubbewehrung erforderlich"), 0);
    EXPECT_EQ(paragraphs(g.out, "erf. Schubbewehrung"), 0);
    // Below the limit the face check passes and says so.
    CPexaData ok;
    e.V = 670;
    setUp(ok.m_record, e);
    Reported h(ok);
    EXPECT_EQ(paragraphs(h.out, "v{\\sub Ed,0} = 5211.11 kN/m² ≤ v{\\sub Rd,max} = 5280.00 kN/m² - erfüllt"), 1);
    EXPECT_EQ(paragraphs(h.out, "Schubbewehrung erforderlich"), 1);

    // Raising the bars alone (kind 0) is not enough: stated as such, with the
    // maximum resistance as computed and no exceeded capacity.
    for (const int norm : {kPexaDin1045_1, kPexaEc2}) {
        SCOPED_TRACE(norm);
        CPexaData k;
        Position q;
        q.norm = norm, q.ibTyp = 0, q.V = norm == kPexaEc2 ? 800 : 900;
        setUp(k.m_record, q);
        Reported rep(k);
        EXPECT_EQ(k.m_record.AnzReihen, -1);
        EXPECT_GT(k.m_record.vRdmax, k.m_record.vEd);
        EXPECT_EQ(paragraphs(rep.out, "Nachweis nicht erbracht: die Erhöhung der Längsbewehrung allein reicht nicht aus"),
                  1);
        EXPECT_EQ(paragraphs(rep.out, "Grenztragfähigkeit"), 0);
        EXPECT_TRUE(contains(k.m_record.ResultText, "Nachweis nicht erbracht")) << k.m_record.ResultText;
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
    // 194.32 x 1.2826 = 249.24 kN/m: shear reinforcement. Counting the column's
    // 1256.6 cm² twice gave 244.10 kN/m and none.
    Position circle;
    circle.norm = kPexaDin1045_1, circle.fall = kFallKreisInnen, circle.B = circle.D = 40, circle.h = 30;
    circle.cx = circle.cy = 4, circle.as = 20, circle.s = 200, circle.V = 830, circle.typ = 1;
    // DIN 1045-1 wall corner (case 7), wall 25 cm, d = 20.5 cm: w = max(min(50, 28.7),
    // min(25, 57.4)) = 28.7 cm, loaded area (2 w - D) D = 810 cm²; the ring at 1.0 d is
    // 2 w a + pi a² / 4 = 1176.7 + 330.06 = 1506.76 cm². beta 1.2, sigma0 150, V 200:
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
        EXPECT_NEAR(r.Aload, c.aload, 0.001);
        EXPECT_NEAR(r.Acrit, c.acrit, 0.001);
        EXPECT_NEAR(r.vEd, c.vEd, 0.001);
    }
    // The circular column's verdict: 731.90 kN > V_R,ct = 249.24 x 2.8903 = 720.36 kN.
    CPexaData d;
    setUp(d.m_record, circle);
    ASSERT_EQ(RechneDurchstanzen(d.m_record), 0);
    EXPECT_NEAR(d.m_record.vRdc, 720.36, 0.01);
    EXPECT_GT(d.m_record.Asw, 0.0);

    // The ratio of the shear reinforcement takes the same ring: EC2, 40 x 40 column,
    // d = 20.5 cm, the ring at 2 d is 2 a (B + D) + pi a² = 6560 + 5281.02 = 11841.02 cm².
    CPexaData e;
    Position q;
    q.V = 550;
    setUp(e.m_record, q);
    ASSERT_EQ(RechneDurchstanzen(e.m_record), 0);
    ASSERT_GT(e.m_record.Asw, 0.0);
    EXPECT_NEAR(e.m_record.Acrit, 11841.02, 0.01);
    EXPECT_NEAR(e.m_record.rhow, 1000.0 * e.m_record.Asw / 11841.02, 1e-6);
}

// The part of the perimeter a circular opening of radius r at the distance L
// from the column centre shadows lies between the two tangents from the centre:
// 2 asin(r / L) (EN 1992-1-1 6.4.2 (3), Fig. 6.14), times sqrt(B D)/2 + a.
TEST_F(PexaHandCases, ACircularOpeningShadowsTheAngleBetweenItsTangents) {
    struct Case {
        double r, X, Y;
        double angle;  // degrees
    };
    const Case cases[] = {
        {10, 60, 30, 17.1462},  // L = 67.082: 2 asin(0.14907); the former formula gave 16.779
        {20, 50, 0, 47.1564},   // 2 asin(0.4); formerly 41.117
        {5, 0, -100, 5.7320},   // 2 asin(0.05)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        PexaCalcRecord r;
        r.Norm = kPexaEc2, r.Fall = 0, r.Plattendicke = 25.0, r.cx = 4.0, r.cy = 5.0, r.Breite = 40.0, r.Dicke = 30.0;
        r.AnzAus = 1, r.Typaus[0] = 1, r.Baus[0] = 2 * c.r, r.Xaus[0] = c.X, r.Yaus[0] = c.Y;
        const double a = 2 * 20.5;
        const double u = RechneRundschnitt(r, 0.0, 2.0, 0);
        EXPECT_NEAR(r.Sal.GetValue(), c.angle, 1e-4);
        EXPECT_NEAR(u, 140 + 2 * kPi * a - c.angle * kPi / 180 * (std::sqrt(1200.0) / 2 + a), 1e-3);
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
        EXPECT_DOUBLE_EQ(d.m_record.beta, c.beta);
        EXPECT_NEAR(d.m_record.vEd, c.vEd, 0.01);
    }
}

// Column heads: circles about the centre whose distance k d counts from the face
// of the loaded area (the column's for a flat head), the depth of the zone the
// perimeter lies in found from this position's own depths. Circular column 40 cm,
// slab 25 cm (hm = 20.5 cm), head 10 cm high (hmi = 30.5 cm), DIN 1045-1.
TEST_F(PexaHandCases, AColumnHeadsPerimetersCountFromTheFace) {
    auto head = [](PexaCalcRecord& r, double reach, int voute) {
        r.Norm = kPexaDin1045_1, r.Fall = kFallKreisInnen, r.Plattendicke = 25.0, r.cx = 4.0, r.cy = 5.0;
        r.Breite = r.Dicke = 40.0, r.Verstaerkung = 1, r.voute = voute, r.BetonID = 4, r.IbTyp = 1, r.Sauf = 2;
        r.KopfHoehe = 10.0, r.KopfBreite = reach, r.KopfDicke = reach;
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
        EXPECT_NEAR(r.dm, 20.7955, 1e-4);
        EXPECT_NEAR(u, 2 * kPi * 78.2273, 1e-3);
    }
    // Flat head (1.5 hs = 15 <= 20) reaching only 20 cm (zone 20 to 40 cm): the inner
    // critical perimeter 1.5 (hm + hs) = 45.75 cm from the face would lie outside the
    // head, so it is built in the slab, 20 + 1.5 x 20.5 = 50.75 cm from the centre,
    // and the report prints that depth.
    CPexaData flat;
    head(flat.m_record, 20.0, 0);
    flat.m_record.AnzLf = 1, flat.m_record.Ved[0] = 300.0, flat.m_record.mx[0] = flat.m_record.my[0] = -3000.0;
    flat.m_record.Asx = flat.m_record.Asy = 12.0;
    Reported rep(flat);
    ASSERT_EQ(rep.result, 1);
    EXPECT_NEAR(flat.m_record.ucrit, 2 * kPi * 50.75, 1e-6);
    EXPECT_DOUBLE_EQ(flat.m_record.dm, 20.5);
    EXPECT_EQ(paragraphs(rep.out, "krit. Rundschnitt u{\\sub i} = 3.19 m"), 1);
    EXPECT_EQ(paragraphs(rep.out, " ,Nutzhöhe d{\\sub m} = 20.50 cm"), 1);

    // Rows of shear reinforcement from the column face: a flat head reaching 60 cm,
    // V = 900 kN: the inner perimeter 20 + 1.5 x 30.5 = 65.75 cm (u = 413.12 cm,
    // v_Sd = 1.05 900 / 4.1312 = 228.75 kN/m above v_R,ct = 175.87 kN/m); the first
    // row at 0.5 d = 15.25 cm from the face, 35.25 cm from the centre (u = 2.2148 m).
    CPexaData rows;
    head(rows.m_record, 60.0, 0);
    rows.m_record.AnzLf = 1, rows.m_record.Ved[0] = 900.0, rows.m_record.mx[0] = rows.m_record.my[0] = -9000.0;
    rows.m_record.Asx = rows.m_record.Asy = 12.0;
    Reported withRows(rows);
    const PexaCalcRecord& r = rows.m_record;
    ASSERT_GT(r.AnzReihen, 0);
    EXPECT_NEAR(r.ucrit, 2 * kPi * 65.75, 1e-6);
    EXPECT_NEAR(r.lReihe[0], 15.25, 1e-9);
    EXPECT_NEAR(r.uReihe[0], 2 * kPi * 35.25 / 100, 1e-9);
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
        d.m_record.NeubemLf[0] = 1;
        d.m_record.mx[0] = d.m_record.my[0] = 0.0;  // the minimum moments 0.125 V govern
        Reported rep(d);
        const PexaCalcRecord& r = d.m_record;
        ASSERT_EQ(r.Neubem, 1);
        ASSERT_EQ(r.AsErh, 0);
        const double used = std::max(entered, r.asxErf);
        EXPECT_DOUBLE_EQ(r.asx0, used);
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
        d.m_record.mx[0] = d.m_record.my[0] = 0.0;
        Reported rep(d);
        const PexaCalcRecord& r = d.m_record;
        ASSERT_EQ(r.Neubem, 0);
        EXPECT_EQ(r.NeubemLf[0], 0);
        EXPECT_DOUBLE_EQ(r.asx0, 2.0);
        ASSERT_GT(r.asxErf, 2.0);
        EXPECT_EQ(paragraphs(rep.out, "Die Bemessung für die vorhandenen Momente erfordert mehr Bewehrung (ohne "
                                      "Neubemessung nicht angesetzt):"),
                  1);
    }

    // DIN 1045 22.5.2, B 25 with BSt 420 S (alpha_s 1.3), tau_02 = 1.8 MN/m²: beyond the
    // limit at the largest ratio mu_g = min(1.5, 25 17.5 / 420) = 1.0417 % the printed
    // kappa_2 is that ratio's, 0.45 1.3 sqrt(1.0417) = 0.60, and 0.60 x 1.80 = tau_2 =
    // 1.07 MN/m² (with the entered 0.585 % it read 0.45).
    CPexaData din;
    Position q;
    q.norm = kPexaDin1045, q.beton = 1, q.sauf = 0, q.V = 900;
    setUp(din.m_record, q);
    Reported rep(din);
    EXPECT_NEAR(din.m_record.kappa2, 0.597063, 1e-6);
    EXPECT_NEAR(din.m_record.vRdmax * 10, 1.074714, 1e-6);
    EXPECT_EQ(paragraphs(rep.out, " , κ{\\sub 2} = 0.60 ⇒ τ{\\sub 2} = 1.07 MN/m{\\super 2}"), 1);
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
        EXPECT_NEAR(r.ucrit, c.u, 1e-3);
        EXPECT_DOUBLE_EQ(r.fakTau, 1.4);
        EXPECT_NEAR(r.vEd * 10, c.tau, 1e-6);
        EXPECT_NEAR(r.vRdc * 10, 0.646503, 1e-6);
        EXPECT_NEAR(r.vRdmax * 10, 0.805642, 1e-6);
        EXPECT_NEAR(r.lReihe[9], c.kOuter * 20.5, 1e-9);
        EXPECT_NEAR(r.uReihe[9], c.uOuter, 1e-9);
        EXPECT_GT(r.Asw, 0.0);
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
    EXPECT_NEAR(d.m_record.vRdc, 537.24, 0.01);
    EXPECT_NEAR(d.m_record.vEd, 470.15, 0.01);
    EXPECT_EQ(d.m_record.AnzReihen, 0);
    EXPECT_TRUE(contains(d.m_record.ResultText, "keine Schubbewehrung nötig"));
}

// DIN 1045-1 with d >= 40 cm: kappa = 1 + sqrt(200/500) = 1.6325 below its cap of 2,
// and kappa_s = 0.7 + 0.3 (d - 400)/400 = 0.775 of (107). 40 x 40 cm, h 55, axes 5 cm
// (d = 50 cm), C30/37, as = 30 cm²/m (rho 0.6 %): v_R,ct = 0.14 1.6325 18^0.333 500 =
// 299.19 kN/m; at 1.5 d, u = 160 + 150 pi = 631.24 cm, v_Sd = 1.05 2200 / 6.3124 =
// 365.95 kN/m. The first row at 0.5 d (u = 317.08 cm, v = 728.52 kN/m) with vertical
// stirrups: (728.52 - 299.19) 317.08 0.1 / (0.775 434.78) = 40.40 cm².
TEST_F(PexaHandCases, Din10451DeepSlab) {
    CPexaData d;
    Position p;
    p.norm = kPexaDin1045_1, p.h = 55, p.cx = p.cy = 5, p.as = 30, p.V = 2200;
    setUp(d.m_record, p);
    ASSERT_EQ(RechneDurchstanzen(d.m_record), 0);
    const PexaCalcRecord& r = d.m_record;
    EXPECT_NEAR(r.kappa, 1.632456, 1e-6);
    EXPECT_NEAR(r.vRdc / (r.ucrit / 100), 299.19, 0.01);
    EXPECT_NEAR(r.vEd / (r.ucrit / 100), 365.95, 0.01);
    EXPECT_NEAR(r.AswReihe[0], 40.40, 0.01);
}
