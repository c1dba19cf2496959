// The driver: materials and defaults, bending design with the minimum
// moments, the governing load case and its second pass, the summary, the
// check log, stud rails and the input it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "PexaTestSupport.h"
#include "kernel/KernelGlobals.h"
#include "pexa/CPexaData.h"
#include "pexacalc/PexaCalc.h"
#include "pexa/PexaEntry.h"
#include "win/msgbox.h"

namespace {

// A DIN 1045-1 inner column 40 x 40 cm in a 25 cm slab (d = 20.5 cm), C30/37, BSt 500.
void basis(PexaCalcRecord& r, int norm = 1) {
    r.ein.Norm = StoredDesignCode(norm);
    r.ein.Fall = 0;
    r.ein.BetonID = norm == 0 ? 1 : 4;
    r.ein.BetontahlID = 0;
    r.ein.IbTyp = 1;
    r.ein.Sauf = 2;
    r.ein.Plattendicke = 25.0;
    r.ein.cx = 4.0;
    r.ein.cy = 5.0;
    r.ein.Breite = 40.0;
    r.ein.Dicke = 40.0;
    r.ein.Lx = 6.0;
    r.ein.Ly = 6.0;
    r.ein.AnzLf = 1;
    r.ein.Ved[0] = 500.0;
    r.ein.mx[0] = -100.0;
    r.ein.my[0] = -100.0;
}

std::vector<std::string> boxes() {
    std::vector<std::string> texts;
    for (const auto& b : win::test::MessageBoxLog()) texts.push_back(b.text);
    return texts;
}

using pexa_test::CheckLog;

class PexaDriver : public ::testing::Test {
protected:
    void SetUp() override { win::test::ResetMessageBoxes(); }
};

}  // namespace

TEST_F(PexaDriver, EnteredBarsDefaultToHalfAPercentOfTheDepth) {
    CPexaData d;
    basis(d.m_record);
    ASSERT_EQ(RechneDurchstanzen(d.m_record), 0);
    EXPECT_EQ(d.m_record.erg.AsVorh, 0);
    EXPECT_DOUBLE_EQ(d.m_record.ein.Asx.GetValue(), 10.25);  // 0.5 x 20.5
    EXPECT_DOUBLE_EQ(d.m_record.ein.Asy.GetValue(), 10.25);
    EXPECT_DOUBLE_EQ(d.m_record.erg.fck, 30.0);
    EXPECT_DOUBLE_EQ(d.m_record.erg.fcdGrenz, 17.0);
    EXPECT_NEAR(d.m_record.erg.fyd, 434.7826, 1e-4);
    d.m_record.ein.Asx = 12.0;
    ASSERT_EQ(RechneDurchstanzen(d.m_record), 0);
    EXPECT_EQ(d.m_record.erg.AsVorh, 1);
    // DIN 1045: the shear stress limits of the grade (B 25: 0.5 and 1.8 MN/m²).
    CPexaData din;
    basis(din.m_record, 0);
    ASSERT_EQ(RechneDurchstanzen(din.m_record), 0);
    EXPECT_DOUBLE_EQ(din.m_record.erg.tau012, 0.05);
    EXPECT_DOUBLE_EQ(din.m_record.erg.tau02, 0.18);
}

TEST_F(PexaDriver, MinimumMomentsByColumnCase) {
    const struct {
        int fall, lage;
        double xo, xu, yo, yu;
    } cases[] = {{0, 0, 0.125, 0, 0.125, 0},   {4, 0, 0.125, 0, 0.125, 0},     {1, 0, 0.25, 0, 0.125, 0.125},
                 {2, 0, 0.125, 0.125, 0.25, 0}, {3, 2, 0.5, 0.5, 0.5, 0.5},     {6, 0, 0.5, 0.5, 0.5, 0.5},
                 {7, 1, 0.5, 0.5, 0.5, 0.5},    {8, 3, 0.5, 0.5, 0.5, 0.5},     {5, 1, 0.25, 0, 0.125, 0.125},
                 {5, 2, 0.125, 0.125, 0.25, 0}};
    for (const auto& c : cases) {
        PexaCalcRecord r;
        r.ein.Fall = c.fall;
        r.ein.Lage = c.lage;
        RechneMindestmomente(r.ein, r.erg, -400.0);
        EXPECT_DOUBLE_EQ(r.erg.msdxOben, c.xo * 400) << c.fall;
        EXPECT_DOUBLE_EQ(r.erg.msdxUnten, c.xu * 400) << c.fall;
        EXPECT_DOUBLE_EQ(r.erg.msdyOben, c.yo * 400) << c.fall;
        EXPECT_DOUBLE_EQ(r.erg.msdyUnten, c.yu * 400) << c.fall;
    }
}

TEST_F(PexaDriver, BendingDesignWhereTheCodeAsksForIt) {
    // The kernel's work arrays, as the driver allocates them.
    std::vector<int> ints(kKernelWorkInts);
    std::vector<double> doubles(kKernelWorkDoubles);
    g_kernelWorkInts = ints.data();
    g_kernelWorkDoubles = doubles.data();
    // DIN 1045-1: the minimum moment 0.125 V = 62.5 kNm/m exceeds |mx| + |mxy| = 40: designed for -62.5.
    CPexaData a;
    basis(a.m_record);
    a.m_record.ein.mx[0] = -40.0;
    a.m_record.ein.my[0] = -100.0;
    RechneBiegung(a.m_record.ein, a.m_record.erg, 0);
    EXPECT_EQ(a.m_record.ein.NeubemLf[0], 0);  // the person's "Neubemessung" is never changed
    EXPECT_GT(a.m_record.erg.asxErf, 0.0);     // hogging: the top layer
    EXPECT_EQ(a.m_record.erg.asxErf2, 0.0);
    // A larger moment than the minimum: no design.
    CPexaData b;
    basis(b.m_record);
    RechneBiegung(b.m_record.ein, b.m_record.erg, 0);
    EXPECT_EQ(b.m_record.ein.NeubemLf[0], 0);
    EXPECT_EQ(b.m_record.erg.asxErf, 0.0);
    // EC2 designs every load case, for its own moments; DIN 1045 never.
    CPexaData e;
    basis(e.m_record, 2);
    e.m_record.ein.mx[0] = 80.0;
    e.m_record.ein.my[0] = -60.0;
    RechneBiegung(e.m_record.ein, e.m_record.erg, 0);
    EXPECT_EQ(e.m_record.ein.NeubemLf[0], 0);
    EXPECT_GT(e.m_record.erg.asxErf, 0.0);  // sagging in x: bottom layer first
    EXPECT_GT(e.m_record.erg.asyErf, 0.0);
    EXPECT_GT(e.m_record.erg.asxErf, e.m_record.erg.asyErf);
    CPexaData din;
    basis(din.m_record, 0);
    din.m_record.ein.mx[0] = 0.0;
    RechneBiegung(din.m_record.ein, din.m_record.erg, 0);
    EXPECT_EQ(din.m_record.ein.NeubemLf[0], 0);

    // With "Neubemessung" the check takes the larger of entered and designed
    // bars; without it the entered ones, and the summary says that the design
    // needs more. The flag stays as the person set it, either way.
    for (const int neubem : {1, 0}) {
        SCOPED_TRACE(neubem);
        CPexaData f;
        basis(f.m_record);
        f.m_record.ein.Asx = 2.0;
        f.m_record.ein.mx[0] = -10.0;
        f.m_record.ein.NeubemLf[0] = neubem;
        ASSERT_EQ(RechneDurchstanzen(f.m_record), 0);
        EXPECT_EQ(f.m_record.ein.NeubemLf[0], neubem);
        EXPECT_EQ(f.m_record.erg.Neubem, neubem);
        EXPECT_EQ(f.m_record.erg.AsErh, 0);
        EXPECT_GT(f.m_record.erg.asxErf, 2.0);
        EXPECT_DOUBLE_EQ(f.m_record.erg.asx0, neubem ? f.m_record.erg.asxErf : 2.0);
        const std::string& text = f.m_record.erg.ResultText;
        EXPECT_EQ(text.find("Neubemessung für vorhandene Momente unter") != std::string::npos, neubem == 1) << text;
        EXPECT_EQ(text.find("erfordert mehr Bewehrung") != std::string::npos, neubem == 0) << text;
    }
    g_kernelWorkInts = nullptr;
    g_kernelWorkDoubles = nullptr;
}

TEST_F(PexaDriver, TheGoverningLoadCaseIsCalculatedLast) {
    CPexaData d;
    PexaCalcRecord& r = d.m_record;
    basis(r);
    r.ein.AnzLf = 3;
    r.ein.Ved[0] = 400.0, r.ein.Ved[1] = 650.0, r.ein.Ved[2] = 500.0;
    for (int i = 0; i < 3; ++i) r.ein.mx[i] = r.ein.my[i] = -200.0;
    ASSERT_EQ(RechneDurchstanzen(r), 0);
    EXPECT_EQ(r.erg.MassgLf, 1);
    // Every per-load-case value belongs to it.
    EXPECT_NEAR(r.erg.vEd, 650.0 * 1.05, 1e-9);
    EXPECT_GT(r.erg.Asw, 0.0);
    // A tie keeps the earlier one.
    r.ein.Ved[2] = 650.0;
    ASSERT_EQ(RechneDurchstanzen(r), 0);
    EXPECT_EQ(r.erg.MassgLf, 1);
    r.ein.Ved[0] = 650.0;
    ASSERT_EQ(RechneDurchstanzen(r), 0);
    EXPECT_EQ(r.erg.MassgLf, 0);
    // No load case: nothing calculated, the summary still names load case 1.
    r.ein.AnzLf = 0;
    ASSERT_EQ(RechneDurchstanzen(r), 0);
    EXPECT_EQ(r.erg.MassgLf, 0);
    EXPECT_EQ(r.erg.ResultText.rfind("Durchstanznachweis Deckenplatte für maßgebende Einwirkung 1 mit:\r\n", 0), 0u);
}

TEST_F(PexaDriver, SummaryPerCodeFamily) {
    CPexaData f;  // DIN 1045-1: forces
    basis(f.m_record);
    f.m_record.ein.Ved[0] = 650.0;
    ASSERT_EQ(RechneDurchstanzen(f.m_record), 0);
    const std::string t = f.m_record.erg.ResultText;
    EXPECT_NE(t.find("Ved\t\t\t = 650.00[kN]\tVsd\t\t = 682.50[kN]\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("Kritischer Rundschnitt:\r\nui\t\t\t = 3.53 m\t\tvsd\t\t = 193.23 kN/m\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("**** Schubbewehrung erforderlich, da VSd = 682.50 [kN] > VRd,ct"), std::string::npos) << t;
    EXPECT_NE(t.find("(senkrechte Bügel)"), std::string::npos);
    EXPECT_EQ(t.find('\n', 0), t.find("\r\n") + 1);

    CPexaData e;  // EC2: stresses
    basis(e.m_record, 2);
    e.m_record.ein.mx[0] = e.m_record.ein.my[0] = 0.0;
    e.m_record.ein.Ved[0] = 250.0;
    ASSERT_EQ(RechneDurchstanzen(e.m_record), 0);
    EXPECT_NE(e.m_record.erg.ResultText.find("**** keine Schubbewehrung nötig, da ved = "), std::string::npos);
    EXPECT_NE(e.m_record.erg.ResultText.find("kN/m²\r\n"), std::string::npos);

    CPexaData din;  // DIN 1045: neither the perimeter line nor the resistances
    basis(din.m_record, 0);
    din.m_record.ein.Ved[0] = 150.0;
    ASSERT_EQ(RechneDurchstanzen(din.m_record), 0);
    EXPECT_EQ(din.m_record.erg.ResultText.find("ui\t"), std::string::npos);
    EXPECT_EQ(din.m_record.erg.ResultText.find("VR,ct"), std::string::npos);
    EXPECT_NE(din.m_record.erg.ResultText.find("mit fck"), std::string::npos);
    EXPECT_EQ(din.m_record.erg.ResultText.find("Grenztragfähigkeit"), std::string::npos);
    // ... but an exceeded capacity is stated, in MN/m² against tau_2 at the largest ratio.
    CPexaData dinX;
    basis(dinX.m_record, 0);
    dinX.m_record.ein.Ved[0] = 1500.0;
    ASSERT_EQ(RechneDurchstanzen(dinX.m_record), 0);
    const PexaCalcRecord& x = dinX.m_record;
    ASSERT_GT(x.erg.vEd, x.erg.vRdmax);
    EXPECT_NEAR(x.erg.vRdmax, x.erg.kappa2g * x.erg.tau02, 1e-12);
    char erwartet[160];
    std::snprintf(erwartet, sizeof erwartet,
                  "**** Grenztragfähigkeit überschritten, da tauR = %.2f [MN/m²] > tau2 = %.2f [MN/m²] ****\r\n",
                  x.erg.vEd * 10.0, x.erg.vRdmax * 10.0);
    EXPECT_NE(x.erg.ResultText.find(erwartet), std::string::npos) << x.erg.ResultText;

    CPexaData s;  // SIA 262: kr; a base slab's faces swap
    basis(s.m_record, 3);
    s.m_record.ein.Typ = 1;
    s.m_record.ein.Ved[0] = 900.0;
    ASSERT_EQ(RechneDurchstanzen(s.m_record), 0);
    const std::string st = s.m_record.erg.ResultText;
    EXPECT_NE(st.find("Durchstanznachweis Bodenplatte"), std::string::npos);
    EXPECT_NE(st.find("\tkr\t\t = "), std::string::npos);
    EXPECT_NE(st.find("unten: as,x"), std::string::npos);
    // An exceeded capacity is stated with the forces of this load case.
    EXPECT_NE(st.find("**** Grenztragfähigkeit überschritten, da VSd = 900.00 [kN] > VRdmax"), std::string::npos) << st;
    EXPECT_EQ(st.find("keine Schubbewehrung"), std::string::npos);
}

TEST_F(PexaDriver, WarningsGoToTheCheckLog) {
    const CheckLog log;
    CPexaData d;
    basis(d.m_record, 0);
    d.m_record.ein.Ved[0] = 330.0;
    d.m_record.ein.AnzAus = 1;
    d.m_record.ein.Typaus[0] = 0;
    d.m_record.ein.Baus[0] = 30.0;
    d.m_record.ein.Daus[0] = 20.0;
    d.m_record.ein.Xaus[0] = 40.0;
    const PexaCheckLogScope open;
    ASSERT_EQ(RechneDurchstanzen(d.m_record), 0);
    EXPECT_NE(log.Text().find("WARNUNG: Deckendurchbrüche > 1/4*Stützenfläche\n"), std::string::npos) << log.Text();
    EXPECT_GT(g_kernelLogCount, 0);
}

// DIN 1045 works with shear stresses: an exceeded limit is logged as stresses in
// MN/m². 40 x 40 column, d = 20.5 cm, B 25, BSt 420 S, 10.25 cm²/m: the circle of
// 1.13 x 40 + 20.5 = 65.7 cm gives u = 206.40 cm and at 900 kN tau_R = 900 /
// (206.40 x 20.5) = 0.21270 kN/cm² = 2.13 MN/m² above tau_2 = 0.45 x 1.3 x
// sqrt(1.4881) x 1.8 = 1.28 MN/m² at the largest ratio mu_g = 25 beta_WN /
// beta_S = 25 x 25 / 420 = 1.4881 % (DIN 1045 22.5.1.1, 22.5.2).
TEST_F(PexaDriver, Din1045LogsAnExceededLimitAsStresses) {
    const CheckLog log;
    CPexaData d;
    basis(d.m_record, 0);
    d.m_record.ein.Ved[0] = 900.0;
    const PexaCheckLogScope open;
    ASSERT_EQ(RechneDurchstanzen(d.m_record), 0);
    EXPECT_NE(log.Text().find("WARNUNG:  tauR = 2.13 MN/m² > tau2 = 1.28 MN/m² (Abmessungen verändern)!\n"),
              std::string::npos)
        << log.Text();
    EXPECT_EQ(log.Text().find("kN/m"), std::string::npos) << log.Text();
}

TEST_F(PexaDriver, StudRails) {
    CPexaData d;
    PexaCalcRecord& r = d.m_record;
    basis(r);
    r.ein.IbTyp = 3;
    r.ein.Bdur = 3;  // 16 mm, 201 mm²
    r.ein.Ved[0] = 700.0;
    ASSERT_EQ(RechneDurchstanzen(r), 0);
    // eta 1.005 (d = 20.5), F = beta V = 735 kN taken once (beta twice would give 10):
    // 16 mm: 1.005 x 735000 / (201 x 435) = 8.448 -> 8, + 1; 10 mm: 21.495 -> 21, + 1.
    EXPECT_EQ(r.erg.nic[3], 9);
    EXPECT_EQ(r.erg.nic[0], 22);
    EXPECT_EQ(r.erg.nC, 2);
    EXPECT_EQ(r.erg.nLeisten, 8);  // A8 carries 16 anchors
    EXPECT_NEAR(DuebelEta(20.0), 1.0, 1e-12);
    EXPECT_NEAR(DuebelEta(50.0), 1.3, 1e-12);
    EXPECT_NEAR(DuebelEta(80.0), 1.6, 1e-12);
    EXPECT_NEAR(DuebelEta(90.0), 1.6, 1e-12);

    // Patterns: 30 x 50 takes family B, 30 x 40 family A.
    PexaCalcRecord p;
    p.ein.Fall = 0, p.ein.Breite = 50.0, p.ein.Dicke = 30.0;
    int first = 0, n = 0;
    DuebelFamilie(p.ein, first, n);
    EXPECT_STREQ(DuebelMusterAt(first).name, "B10");
    p.ein.Breite = 40.0;
    DuebelFamilie(p.ein, first, n);
    EXPECT_STREQ(DuebelMusterAt(first).name, "A8");

    // A8 with 20 anchors needed: A12 is the first with 10 rails; the warning names it.
    const CheckLog log;
    const PexaCheckLogScope open;
    p.erg.dm = 20.0, p.erg.dra = 1.5, p.erg.ls = 1.5 * 20.0 + 1.05 * 20.0, p.ein.Bdur = 0, p.ein.Bolbild = 0;
    p.erg.nic[0] = 20;
    OrdneDuebelleistenAn(p);
    EXPECT_EQ(p.ein.Bolbild, 1);
    EXPECT_EQ(p.erg.nLeisten, 12);
    EXPECT_EQ(p.erg.nD, 0);  // zone width exactly 1.05 d
    EXPECT_DOUBLE_EQ(p.erg.lEinbau, 1.4 * 20.0);
    EXPECT_NE(log.Text().find("Leistenanordnung passt nicht, wird konstruktiv verändert zu A12"), std::string::npos);
    // A20 with 50 anchors: nothing fits; the message, the values of A20 stay.
    p.ein.Bolbild = 3;
    p.erg.nic[0] = 50;
    OrdneDuebelleistenAn(p);
    EXPECT_EQ(p.erg.nLeisten, 20);
    EXPECT_EQ(p.ein.Bolbild, 3);
    EXPECT_EQ(boxes().back(), "Leistenanordnung passt nicht! Bitte Anzahl oder Druchmesser erhöhern.");
}
