#include "kernel/CSPANNBETONBEMESSUNG.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Expectations.h"
#include "TempDir.h"
#include "geometry/Angles.h"
#include "kernel/CMquer.h"
#include "materials/CMateHandler.h"
#include "KernelTold.h"

using kostra::testing::TempDir;

namespace {

using Record = CSPANNBETONBEMESSUNG;

std::vector<std::string> Messages() { return kerneltest::KernelTold(); }

CMquer ReadSection(const std::string& name) {
    CMquer q;
    FILE* f = std::fopen((std::string(KOSTRA_TEST_DATA "/") + name).c_str(), "r");
    EXPECT_NE(f, nullptr) << name;
    int unten = 0, oben = 0;
    if (f) {
        EXPECT_EQ(q.Datei(f, 1, unten, oben), 0);
        std::fclose(f);
    }
    return q;
}

// A record set up as the cross-section module does it (factors 1.0, mode 0,
// control values 0), kept on the heap: it is large.
std::unique_ptr<Record> SetUpRecord(const CMquer& q, double kante = 0.0, int steuer1 = 0) {
    auto r = std::make_unique<Record>();
    const double faktoren[3] = {1.0, 1.0, 1.0};
    r->SetzeFaktoren(faktoren, 0);
    r->SetzeSteuerwerte(0, steuer1, 0, 1);
    r->SetzeQuerAusCq(q, 1.0, kante);
    return r;
}

// A rectangle b x h (cm) of EC2 C30/37 and B500B without rows.
CMquer Rectangle(double b, double h) {
    CMquer q;
    q.Loeschen();
    q.norm = 2;
    q.qtyp = 1;
    q.neckp = 3;
    q.zwischenpunkte = 0;
    q.ibeton = 4;
    q.istahl = 1;
    q.werte[0] = b;
    q.werte[1] = h;
    return q;
}

void AddRow(CMquer& q, int gruppe, int fall, double e, double as, double c0, int stahl = 1, int stab = 6) {
    const int k = q.nkant++;
    q.kstahl[k] = stahl;
    q.kgruppe[k] = gruppe;
    q.kstab[k] = stab;
    q.kwert5[k] = fall;
    q.ke[k] = e;
    q.kas[k] = as;
    q.kc0[k] = c0;
}

void AddBar(CMquer& q, double y, double z, double as, int stahl = 1, int gruppe = 0) {
    const int k = q.nstab++;
    q.stab1[k] = y;
    q.stab2[k] = z;
    q.stab3[k] = as;
    q.stabi1[k] = stahl;
    q.stabi2[k] = gruppe;
}

class CSPANNBETONBEMESSUNGTest : public ::testing::Test {
protected:
    void SetUp() override { kerneltest::ForgetKernelTold(); }
    void TearDown() override { kerneltest::ForgetKernelTold(); }
};

// The rectangle of the fixture: 30 x 60 cm, a skin bar of 0.79 cm² at the
// middle of each side (case 1, axis distance 5), 2 x 1.13 cm² at the top
// corners (case 3, axis distance 4.6) and 3 x 3.14 cm² at the bottom (case 4,
// spacing 10 over the 20 cm between the insets). y runs from -15 to 15, z
// from the bottom edge 0 to the top edge -60.
TEST_F(CSPANNBETONBEMESSUNGTest, PlacesTheFixtureRowsAlongTheEdges) {
    const CMquer q = ReadSection("RectangleRovaInput.dat");
    auto r = SetUpRecord(q);
    ASSERT_EQ(r->m_QuerFehler, 0);
    EXPECT_EQ(r->m_Norm, 2);
    EXPECT_EQ(r->m_Qtyp, 1);
    ASSERT_EQ(r->m_NeckF, 4);
    const double umriss[4][2] = {{-15, 0}, {-15, -60}, {15, -60}, {15, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(r->m_YquerF[i], umriss[i][0], 1e-12);
        EXPECT_NEAR(r->m_ZquerF[i], umriss[i][1], 1e-12);
    }
    EXPECT_NEAR(r->m_A[0], 0.18, 1e-12);
    EXPECT_NEAR(r->m_U[0], 1.8, 1e-12);
    // f_cm = f_ck + 8 (EC2 Tab. 3.1).
    EXPECT_NEAR(r->m_fcm, 38.0, 1e-12);

    struct Punkt {
        double y, z, a_cm2;
        int gruppe;
    };
    const Punkt erwartet[] = {
        {-10.0, -30.0, 0.79, 0},   {-10.4, -55.4, 1.13, 2}, {10.4, -55.4, 1.13, 2}, {10.0, -30.0, 0.79, 0},
        {10.0, -5.0, 3.14, 1},     {0.0, -5.0, 3.14, 1},    {-10.0, -5.0, 3.14, 1},
    };
    ASSERT_EQ(r->m_NSb, 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(r->m_Sb_Y[i], erwartet[i].y, 1e-9);
        EXPECT_NEAR(r->m_Sb_Z[i], erwartet[i].z, 1e-9);
        EXPECT_NEAR(r->m_Sb_A[i], erwartet[i].a_cm2 * 1e-4, 1e-12);
        EXPECT_EQ(r->m_Sb_Stgru[i], erwartet[i].gruppe);
        EXPECT_EQ(r->m_Sb_Stg[i], 1);
    }
    EXPECT_EQ(r->m_Sb_Stgru[7], -1);
    EXPECT_EQ(r->m_Sb_Stsor[0], -1);
    EXPECT_EQ(r->m_Sb_Stsor[1], 1);
    EXPECT_EQ(r->m_Sb_Stsor[2], -1);

    // Layers: bottom row (bar index 6 = 20 mm), top row (index 3 = 12 mm).
    ASSERT_EQ(r->SetzeBewehrungslagen(), 0);
    const double lagen[14] = {5.0, 4.6, 2.0, 1.2, 4.0, 4.0, 10.0, 20.0, 0.0, 0.001, 6.1, 3.1, 1.000001, 1.000001};
    for (int i = 0; i < 14; ++i) EXPECT_NEAR(r->m_Lagen[i], lagen[i], 1e-12) << i;
    // Torsion box of the shear line.
    EXPECT_EQ(r->m_NKern, 4);
    EXPECT_NEAR(r->m_KernT, 5.0, 1e-12);
    EXPECT_NEAR(r->m_Kern.m_akern, 0.25 * 0.55, 1e-12);
    EXPECT_EQ(r->m_Kern.m_ischub1, 1);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CSPANNBETONBEMESSUNGTest, SkipsThinRowsAndScalesByTheFactor) {
    CMquer q = Rectangle(30, 60);
    AddRow(q, 0, 1, 0, 0.05, 5, 2);  // left side: below 0.1 cm²
    AddRow(q, 2, 0, 0, 2.0, 5);      // top: one bar at the start of the line
    AddRow(q, 0, 2, 0, 1.0, 5);      // right side: one bar at the end
    AddRow(q, 1, 4, 0, 6.0, 5);      // bottom, case 4 without spacing: no bar
    AddBar(q, 0.0, -30.0, 0.09);     // below 0.1 cm²
    AddBar(q, 3.0, -20.0, 1.5, 0, 1);
    auto r = std::make_unique<Record>();
    r->SetzeSteuerwerte(0, 0, 0, 1);
    r->SetzeQuerAusCq(q, 2.0, 0.0);
    ASSERT_EQ(r->m_NSb, 3);
    // Top edge from (-15, -60) to (15, -60), inset 5: start (-10, -55).
    EXPECT_NEAR(r->m_Sb_Y[0], -10.0, 1e-9);
    EXPECT_NEAR(r->m_Sb_Z[0], -55.0, 1e-9);
    EXPECT_NEAR(r->m_Sb_A[0], 4.0e-4, 1e-12);
    // Right edge from (15, -60) to (15, 0): end (10, -5).
    EXPECT_NEAR(r->m_Sb_Y[1], 10.0, 1e-9);
    EXPECT_NEAR(r->m_Sb_Z[1], -5.0, 1e-9);
    EXPECT_NEAR(r->m_Sb_A[2], 3.0e-4, 1e-12);
    EXPECT_EQ(r->m_Sb_Stgru[2], 1);
    // The thin row does not mark its steel; the single bar marks its own.
    EXPECT_EQ(r->m_Sb_Stsor[2], -1);
    EXPECT_EQ(r->m_Sb_Stsor[0], 1);
    EXPECT_EQ(r->m_Sb_Stsor[1], 1);

    // The edge override puts bottom rows at -c0 and top rows at zmin + c0.
    CMquer k = Rectangle(30, 60);
    AddRow(k, 0, 0, 0, 1.0, 5);
    AddRow(k, 2, 1, 0, 1.0, 4);
    AddRow(k, 0, 0, 0, 1.0, 5);
    AddRow(k, 1, 1, 0, 1.0, 3);
    auto o = SetUpRecord(k, -50.0);
    ASSERT_EQ(o->m_NSb, 4);
    EXPECT_NEAR(o->m_Sb_Z[1], -46.0, 1e-9);
    EXPECT_NEAR(o->m_Sb_Z[3], -3.0, 1e-9);
    EXPECT_NEAR(o->m_Sb_Y[3], 0.0, 1e-9);
}

// Placements that do not fit the 100 points used to be dropped silently and
// the check went on with part of the section; now the set-up stops with one
// message and the check run refuses.
TEST_F(CSPANNBETONBEMESSUNGTest, RefusesReinforcementBeyondOneHundredPoints) {
    // Left side: 99 bars (inset 5 at both ends of 60 cm: 50 cm at 0.512 cm,
    // counted within its rounding as 0.507 -> 98 gaps).
    auto mitReihen = [](int fall2, int fall3) {
        CMquer q = Rectangle(30, 60);
        AddRow(q, 0, 4, 0.512, 9.9, 5);
        AddRow(q, 0, fall2, 0, 1.0, 5);
        AddRow(q, 0, fall3, 0, 1.0, 5);
        return q;
    };
    struct Case {
        const char* what;
        CMquer q;
        int punkte;
        const char* meldung;
    };
    CMquer bars = mitReihen(0, 5);
    AddBar(bars, 0, -30, 1.0);
    const Case cases[] = {
        {"case 0 places point 100", mitReihen(0, 5), 100, nullptr},
        {"case 3 needs two slots", mitReihen(3, 5), 99, "zu viele Bewehrungspunkte"},
        {"a second case 0 needs slot 101", mitReihen(0, 0), 100, "zu viele Bewehrungspunkte"},
        {"a single bar after 100 points", bars, 100, "zu viele Einzelstäbe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kerneltest::ForgetKernelTold();
        auto r = std::make_unique<Record>();
        r->SetzeSteuerwerte(0, 0, 0, 1);
        const int result = r->SetzeQuerAusCq(c.q, 1.0, 0.0);
        EXPECT_EQ(r->m_NSb, c.punkte);
        if (c.meldung) {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(r->m_QuerFehler, 1);
            EXPECT_EQ(Messages(), std::vector<std::string>{c.meldung});
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_TRUE(Messages().empty());
        }
    }
}

TEST_F(CSPANNBETONBEMESSUNGTest, BuildsGeneratedOutlinesWithoutCoincidentPoints) {
    // The T-beam of the section-record tests: web 30 x 60 under a flange
    // 100 x 20; its zero values make generated points coincide.
    const CMquer t = ReadSection("TBeamRovaInput.dat");
    struct Case {
        int unterteilung, punkte;
    };
    for (const Case c : {Case{0, 8}, Case{1, 10}}) {
        SCOPED_TRACE(c.unterteilung);
        auto r = SetUpRecord(t, 0.0, c.unterteilung);
        EXPECT_EQ(r->m_NeckF, c.punkte);
        EXPECT_NEAR(r->m_A[0], 0.30 * 0.60 + 1.00 * 0.20, 1e-12);
        EXPECT_EQ(r->m_Qtyp, 2);
    }

    // A general section of more than 20 points does not fit the record.
    CMquer p = Rectangle(30, 60);
    p.qtyp = 6;
    p.neckp = 25;
    for (int i = 0; i < 25; ++i) {
        p.werte[2 * i] = 20.0 * std::cos(2 * kPi * i / 25);
        p.werte[2 * i + 1] = 20.0 * std::sin(2 * kPi * i / 25);
    }
    auto r = SetUpRecord(p);
    EXPECT_EQ(r->m_QuerFehler, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Mehr als 20 Umrisspunkte"});

    // Without rows of group 1 or 2 the layers stay zero; without rows -1.
    kerneltest::ForgetKernelTold();
    CMquer s = Rectangle(30, 60);
    AddRow(s, 0, 0, 0, 1.0, 5);
    auto ohneGruppe = SetUpRecord(s);
    ohneGruppe->m_Lagen[3] = 7.0;
    EXPECT_EQ(ohneGruppe->SetzeBewehrungslagen(), 0);
    for (double v : ohneGruppe->m_Lagen) EXPECT_EQ(v, 0.0);
    auto ohneReihen = SetUpRecord(Rectangle(30, 60));
    EXPECT_EQ(ohneReihen->SetzeBewehrungslagen(), -1);
}

// Materials of the core: EC2 3.1.7 parabola-rectangle law of C30/37
// (f_cd = 30 / 1.5 MN/m², eps_c2 = -2, eps_cu2 = -3.5 per mille, n = 2) and
// B500B with a horizontal top branch (f_yd = 500 / 1.15, eps_yd = f_yd / E).
TEST_F(CSPANNBETONBEMESSUNGTest, DefinesMaterialsFromTheDesignCode) {
    auto r = SetUpRecord(ReadSection("RectangleRovaInput.dat"));
    r->m_StahlMat[0] = 77;
    ASSERT_EQ(r->SetzeMaterialGruppen(0, 1, -1, -1, 0), 0);
    const CSTB3D& k = r->m_Kern;
    const double fyd = 500000.0 / 1.15, epsyd = 500.0 / 1.15 / 200.0;
    const double beton[6] = {20000.0, -2.0, -3.5, 0.0, 1.9, 2.0};
    const double stahl[6] = {fyd, -epsyd, 25.0, 0.0, epsyd, 1.0};
    for (int v = 0; v < 6; ++v) {
        EXPECT_NEAR(k.Mat(v, 1), beton[v], 1e-9) << v;
        EXPECT_NEAR(k.Mat(v, 2), stahl[v], 1e-9) << v;
    }
    EXPECT_EQ(k.m_nmat, 2);
    EXPECT_EQ(r->m_StahlMat[1], 2);
    EXPECT_EQ(r->m_StahlMat[0], 77);  // a steel without points gets no material
    EXPECT_EQ(k.m_ebeton, 0.0);

    // Groups: the outline, then one group per point with its design group.
    EXPECT_EQ(k.m_nqgr, 8);
    EXPECT_EQ(k.m_btypgr[0], -1);
    EXPECT_EQ(k.m_bnpgr[0], 4);
    EXPECT_EQ(r->m_NpktQuer, 4);
    const int bemgr[7] = {0, 2, 2, 0, 1, 1, 1};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(k.m_btypgr[i + 1], 1);
        EXPECT_EQ(k.m_isdlgr[i + 1], 2);
        EXPECT_EQ(k.m_exbemgr[i + 1], bemgr[i]);
    }
    EXPECT_NEAR(k.m_abeton, 0.18, 1e-12);
    EXPECT_EQ(r->m_NvKraft, 0.0);
    EXPECT_TRUE(std::signbit(r->m_NvKraft));

    // Concrete tension: off, on, and capped when creep stretches the law.
    struct Case {
        double phi, eps;
        int zugAus, zeitpunkt;
        double werte[5];
    };
    const Case cases[] = {
        {0.0, 0.0, 1, -1, {20000.0, -2.0, -3.5, 0.0, 0.0}},
        {0.25, -40.0, 0, 0, {20000.0, -2.5, -4.375, 0.4, 1.99}},
        {0.05, -10.0, 0, 0, {20000.0, -2.1, -3.675, 0.1, 1.995}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phi);
        r->m_PhiF[0] = c.phi;
        r->m_EpsF[0] = c.eps;
        ASSERT_EQ(r->SetzeMaterialGruppen(0, 1, c.zeitpunkt, -1, c.zugAus), 0);
        for (int v = 0; v < 5; ++v) EXPECT_NEAR(r->m_Kern.Mat(v, 1), c.werte[v], 1e-9) << v;
    }
}

// The linear-elastic law of the service checks (gamma_M = 1.0, EC2 2.4.2.4
// (2), 7.1, 7.2), on the same section: C30/37 with E_cm = 33000 MN/m² (EC2
// Table 3.1) as a straight line up to eps_cu2 = -3.5 per mille, where it
// reaches 33000 x 0.0035 = 115.5 MN/m²; under creep phi = 1.5 the effective
// modulus E_cm / (1 + phi) = 13200 MN/m² (EC2 7.4.3 (5) eq. 7.20) up to
// -3.5 x 2.5 = -8.75 per mille (the same 115.5 MN/m²). B500B elastic with
// E_s = 200000 MN/m² (3.2.7 (4)) up to f_yk = 500 MN/m² (Annex C): eps_yk =
// 2.5 per mille. The record keeps the moduli for the report; a set-up with
// the design law clears them.
TEST_F(CSPANNBETONBEMESSUNGTest, DefinesTheLinearElasticServiceLaw) {
    auto r = SetUpRecord(ReadSection("RectangleRovaInput.dat"));
    const double stahl[6] = {500000.0, -2.5, 25.0, 0.0, 2.5, 1.0};
    struct Case {
        double phi;
        int zugAus, zeitpunkt;
        double beton[6];
        double ec;
    };
    const Case cases[] = {
        {0.0, 1, -1, {115500.0, -3.5, -3.5, 0.0, 0.0, 1.0}, 33000.0},
        {0.0, 0, -1, {115500.0, -3.5, -3.5, 0.0, 1.99, 1.0}, 33000.0},
        {1.5, 1, 0, {115500.0, -8.75, -8.75, 0.0, 0.0, 1.0}, 13200.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phi);
        r->m_PhiF[0] = c.phi;
        r->m_EpsF[0] = 0.0;
        ASSERT_EQ(r->SetzeMaterialGruppen(0, 1, c.zeitpunkt, -1, c.zugAus, CSPANNBETONBEMESSUNG::Gesetz::Gebrauch), 0);
        const CSTB3D& k = r->m_Kern;
        for (int v = 0; v < 6; ++v) {
            EXPECT_NEAR(k.Mat(v, 1), c.beton[v], 1e-9) << v;
            EXPECT_NEAR(k.Mat(v, 2), stahl[v], 1e-9) << v;
        }
        // The concrete stays concrete and the steel steel for the core.
        EXPECT_EQ(k.m_beton[0], 1);
        EXPECT_EQ(k.m_beton[1], 0);
        EXPECT_NEAR(r->m_GebrauchEc, c.ec, 1e-9);
        EXPECT_NEAR(r->m_GebrauchPhi, c.phi, 1e-12);
        EXPECT_NEAR(r->m_GebrauchEs, 200000.0, 1e-9);
        EXPECT_NEAR(r->m_GebrauchFyk, 500.0, 1e-9);
    }
    ASSERT_EQ(r->SetzeMaterialGruppen(0, 1, -1, -1, 1), 0);
    EXPECT_NEAR(r->m_Kern.Mat(0, 1), 20000.0, 1e-9);
    EXPECT_EQ(r->m_GebrauchEc, 0.0);
    EXPECT_EQ(r->m_GebrauchEs, 0.0);
}

TEST_F(CSPANNBETONBEMESSUNGTest, GivesEveryHoleItsOwnGroup) {
    CMquer q = Rectangle(60, 60);
    AddRow(q, 1, 4, 10, 6.0, 5);
    q.nausp = 3;
    const double zentren[3] = {-20.0, 0.0, 20.0};
    for (int h = 0; h < 3; ++h) {
        q.ausptyp[h] = 1;
        q.auspwerte[h][0] = zentren[h];
        q.auspwerte[h][1] = -30.0;
        q.auspwerte[h][2] = 10.0;
        q.auspwerte[h][3] = 20.0;
    }
    auto r = SetUpRecord(q);
    ASSERT_EQ(r->SetzeMaterialGruppen(0, 1, -1, -1, 1), 0);
    const CSTB3D& k = r->m_Kern;
    for (int h = 0; h < 3; ++h) {
        EXPECT_EQ(k.m_btypgr[h + 1], -11 - h);
        EXPECT_EQ(k.m_bnpgr[h + 1], 4);
        EXPECT_NEAR(k.m_ypkt[k.m_bindexr[h + 1] - 1], (zentren[h] + 5.0) * 0.01, 1e-12);
    }
    // Each rectangular hole of 10 x 20 cm subtracts 0.02 m².
    EXPECT_NEAR(k.m_abeton, 0.36 - 3 * 0.02, 1e-12);
    EXPECT_EQ(r->m_NpktQuer, 4 + 12);
}

// A group or material the core refuses used to leave the rest of the
// section set up as if nothing had happened; now the set-up stops with the
// one message and reports the failure.
TEST_F(CSPANNBETONBEMESSUNGTest, StopsAtTheFirstRefusedGroup) {
    CMquer q = Rectangle(300, 60);
    // 4 outline points + 98 bars exceed the 99 points of the core: 20 single
    // bars, 6 bars on each side (spacing 10) and 33 along the top and the
    // bottom (spacing 9 over 290 cm).
    for (int i = 0; i < 20; ++i) AddBar(q, -140.0 + 14.0 * i, -30.0, 1.0, 1, 0);
    AddRow(q, 0, 4, 10.0, 6.0, 5.0);
    AddRow(q, 2, 4, 9.0, 33.0, 5.0);
    AddRow(q, 0, 4, 10.0, 6.0, 5.0);
    AddRow(q, 1, 4, 9.0, 33.0, 5.0);
    auto r = SetUpRecord(q);
    ASSERT_EQ(r->m_QuerFehler, 0);
    ASSERT_EQ(r->m_NSb, 98);
    kerneltest::ForgetKernelTold();
    EXPECT_EQ(r->SetzeMaterialGruppen(0, 1, -1, -1, 1), -1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Mehr als 100 Eckpunkte"});
}

class UserSteels {
public:
    // A user database with 25 more reinforcing steels under EC2, so that the
    // code lists 28 steels.
    UserSteels() : m_old(std::getenv("KOSTRA_SETTINGS")) {
        std::string stahl;
        for (int i = 3; i < 28; ++i)
            stahl += "<Objekt Name=\"S" + std::to_string(i) + "\" Prioritaet=\"" + std::to_string(i) +
                     "\"><Eigenschaft Name=\"fyk\" Kurzname=\"fyk\" Wert01=\"500\" Formel=\"\" Einheit=\"\"/>"
                     "<Eigenschaft Name=\"g\" Kurzname=\"gamma_sg\" Wert01=\"1.15\" Formel=\"\" Einheit=\"\"/>"
                     "<Eigenschaft Name=\"E\" Kurzname=\"E\" Wert01=\"200000\" Formel=\"\" Einheit=\"\"/></Objekt>";
        m_dir.write("user.material.dat",
                    "<root><Kategorie Name=\"Stahl\" Prioritaet=\"1\"><Unterkategorie Name=\"Betonstahl\" "
                    "Prioritaet=\"0\"><Norm Name=\"EC2\" Prioritaet=\"0\">" +
                        stahl + "</Norm></Unterkategorie></Kategorie></root>");
        setenv("KOSTRA_SETTINGS", m_dir.path().c_str(), 1);
        Reopen();
    }
    ~UserSteels() {
        setenv("KOSTRA_SETTINGS", m_old.c_str(), 1);
        Reopen();
    }

private:
    static void Reopen() {
        mateHandler.OpenStandardDb(FALSE);
        mateHandler.OpenUserDb(FALSE);
        mateHandler.OpenStandardDb(TRUE);
        mateHandler.OpenUserDb(TRUE);
    }
    TempDir m_dir;
    std::string m_old;
};

TEST_F(CSPANNBETONBEMESSUNGTest, StopsWhenTheCoreRefusesAMaterial) {
    UserSteels steels;
    // 28 steels in use (20 single bars, 8 rows along the edges of a circle
    // of 200 cm), the concrete and five bonded tendons: 34 materials.
    CMquer q = Rectangle(300, 60);
    q.qtyp = 3;
    q.neckp = 1;
    q.werte[0] = 200.0;
    for (int s = 0; s < 20; ++s) AddBar(q, -50.0 + 5.0 * s, 0.0, 1.0, s, 1);
    for (int s = 0; s < 8; ++s) AddRow(q, 0, 1, 0.0, 1.0, 5.0, 20 + s);
    auto r = SetUpRecord(q);
    ASSERT_EQ(r->m_QuerFehler, 0);
    ASSERT_EQ(r->m_NSb, 28);
    const int mat[5] = {}, tag[5] = {}, anz[5] = {1, 1, 1, 1, 1};
    const double y[5] = {}, z[5] = {-10, -10, -10, -10, -10}, eps[5] = {}, w[5] = {};
    r->SetzeSpannSV(5, mat, tag, anz, y, z, eps, w);
    kerneltest::ForgetKernelTold();
    EXPECT_EQ(r->SetzeMaterialGruppen(0, 1, -1, -1, 1), -1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Mehr als 30 Materialien"});
}

// DIN 1045-1 with the DAfStb Heft 525 formulae as the kernel uses them
// (without the strength factors alpha_1 to alpha_3): class N cement,
// f_cm = 38 MN/m², the 30 x 50 cm rectangle (h_0 = 2 A / u = 187.5 mm),
// RH 50 %, t0 = 28, ts = 7, t = 36500 days: phi = 2.483 and eps = -62.36e-5,
// of which -6.55 autogenous and -55.80 drying shrinkage.
TEST_F(CSPANNBETONBEMESSUNGTest, CreepAndShrinkageOfTheExample) {
    double phi = 0.0, eps = 0.0;
    ASSERT_EQ(Record::KriechSchwindNeu(1, 38.0, 187.5, 50, 36500.0, 28.0, 7.0, phi, eps), 0);
    EXPECT_NEAR(phi, 2.4833, 5e-4);
    EXPECT_NEAR(eps, -62.355, 5e-3);
    // The autogenous part alone: drying needs t > ts, so ts = t leaves it.
    ASSERT_EQ(Record::KriechSchwindNeu(1, 38.0, 187.5, 50, 36500.0, 28.0, 36500.0, phi, eps), 0);
    EXPECT_NEAR(eps, -6.55, 5e-3);
    phi = eps = 7.0;
    EXPECT_EQ(Record::KriechSchwindNeu(1, 38.0, 187.5, 50, 0.5, 28.0, 7.0, phi, eps), -1);
    EXPECT_EQ(phi, 7.0);

    // The same through the record: a 30 x 50 rectangle of C30/37 after DIN 1045-1.
    CMquer q = Rectangle(30, 50);
    q.norm = 1;
    q.nkriech = 2;
    q.zement = 1;
    q.rh[0] = 50, q.tks[0] = 36500, q.t0[0] = 28, q.ts[0] = 7;
    q.rh[1] = 50, q.tks[1] = 0.5, q.t0[1] = 28, q.ts[1] = 7;
    auto r = SetUpRecord(q);
    EXPECT_NEAR(r->m_PhiF[0], 2.4833, 5e-4);
    EXPECT_NEAR(r->m_EpsF[0], -62.355, 5e-3);
    EXPECT_EQ(r->m_PhiF[1], 0.0);
    EXPECT_EQ(r->m_EpsF[1], 0.0);
    double p = 0.0, e = 0.0;
    r->HoleKriechwerte(0, p, e);
    EXPECT_EQ(p, r->m_PhiF[0]);

    // Swelling under water: RH 99 % with f_cm >= 35 gives beta_RH = 0.25,
    // so the drying part is positive.
    ASSERT_EQ(Record::KriechSchwindNeu(1, 38.0, 187.5, 99, 36500.0, 28.0, 7.0, phi, eps), 0);
    double auto_ = 0.0;
    ASSERT_EQ(Record::KriechSchwindNeu(1, 38.0, 187.5, 99, 36500.0, 28.0, 36500.0, phi, auto_), 0);
    EXPECT_GT(eps, auto_);
}

TEST_F(CSPANNBETONBEMESSUNGTest, CoefficientCurvesOfTheOlderMethod) {
    struct Case {
        const char* what;
        double got, expected;
    };
    const Case cases[] = {
        // d_ef 7.5 cm lies halfway between the curves of 5 and 10 cm.
        {"k_f normal cement t = 100", Record::BeiwertKf(1, 100.0, 7.5), (1.4 + 1.22) / 2},
        {"k_f slow cement t = 100", Record::BeiwertKf(0, 100.0, 7.5), (1.22 + 1.05) / 2},
        {"k_s t = 100", Record::BeiwertKs(100.0, 7.5), (0.91 + 0.67) / 2},
        {"k_s d_ef 200 takes 160", Record::BeiwertKs(100.0, 200.0), 0.056},
        // Between the thickest curves: d_ef 120 cm halfway between 80 and 160 cm,
        // 100 cm a quarter of the way (the curves' values at t = 100 days).
        {"k_f normal cement d_ef 120", Record::BeiwertKf(1, 100.0, 120.0), (0.6 + 0.43) / 2},
        {"k_f normal cement d_ef 100", Record::BeiwertKf(1, 100.0, 100.0), 0.6 - (0.6 - 0.43) / 4},
        {"k_f rapid cement d_ef 120", Record::BeiwertKf(2, 200.0, 120.0), (0.75 + 0.58) / 2},
        {"k_s d_ef 120", Record::BeiwertKs(100.0, 120.0), (0.08 + 0.056) / 2},
        {"k_s d_ef 100 t = 1000", Record::BeiwertKs(1000.0, 100.0), 0.35 - (0.35 - 0.19) / 4},
        {"k_v t - t0 = 30", Record::BeiwertKv(30.0), (0.46 + 0.53) / 2},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-12) << c.what;

    // phi = 0.4 k_v f + phi_f0 (k_f(t) - k_f(t0)) with k_v = 1 beyond 9999
    // days; open air (phi_f0 = 2.0, eps_s0 = -32, k_ef = 1.5), a 30 x 50
    // rectangle: d_ef = 1.5 * 2 A / u = 28.125 cm.
    double phi = 0.0, eps = 0.0;
    Record::KriechSchwindAlt(2, 1, 28.0, 20000.0, 1.0, 0.15, 1.6, phi, eps);
    const double d = 28.125;
    const double w = (40.0 - d) / 20.0;
    auto kf = [&](double k20, double k40) { return (k20 - k40) * w + k40; };
    // k_f of normal cement at t = 28 between 10 and 30 days, at 20000 beyond 10000.
    const double kf28_20 = 0.5 + (0.7 - 0.5) * 18 / 20, kf28_40 = 0.42 + (0.55 - 0.42) * 18 / 20;
    const double kft = kf(1.55, 1.4) - kf(kf28_20, kf28_40);
    EXPECT_NEAR(phi, 0.4 + 2.0 * kft, 1e-9);
    const double ks28_20 = 0.19 + (0.26 - 0.19) * 8 / 20, ks28_40 = 0.08 + (0.11 - 0.08) * 8 / 20;
    EXPECT_NEAR(eps, -32.0 * (kf(0.9, 0.8) - kf(ks28_20, ks28_40)), 1e-9);
}

TEST_F(CSPANNBETONBEMESSUNGTest, ConstructionStagesInDayOrder) {
    auto r = std::make_unique<Record>();
    r->SetzeBauzeiten(30, 60, 45, 90);
    const int mat[2] = {0, 1}, tag[2] = {3, 0}, anz[2] = {2, 2};
    const double null[2] = {};
    r->SetzeSpannSV(2, mat, tag, anz, null, null, null, null);
    const double anzNV[1] = {1.0};
    const int tagNV[1] = {45};
    r->SetzeSpannNV(1, mat, tagNV, anzNV, null, null, null, null);
    ASSERT_EQ(r->BauStufen(), 0);
    // Day 0 events after the first are not listed; on one day the order of
    // the event list holds (installation before end of storage, the topping
    // before unbonded tendon 1).
    const int tage[] = {0, 3, 30, 30, 45, 45, 60, 90};
    const int codes[] = {0, 1, 20, 19, 21, 31, 22, 40};
    ASSERT_EQ(r->m_NStufen, 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(r->m_StufeTag[i], tage[i]) << i;
        EXPECT_EQ(r->m_StufeCode[i], codes[i]) << i;
    }
    EXPECT_EQ(r->m_StufeTmax, 90);
    EXPECT_EQ(r->m_StufeArt, 3);

    // Unbonded pre-strains follow their base value.
    const double basis[1] = {4.0};
    r->SetzeSpannNV(1, mat, tagNV, anzNV, null, null, null, basis);
    r->SetzeVordehnungNV(0, 0.5);
    EXPECT_EQ(r->m_Nv_eps0[0], 2.0);
}

TEST_F(CSPANNBETONBEMESSUNGTest, ProtocolKeepsOneLoadCaseAndOneCheck) {
    auto r = std::make_unique<Record>();
    const double faktoren[3] = {1.0, 0.9, 1.1};
    r->SetzeFaktoren(faktoren, 1);
    EXPECT_EQ(r->m_Kern.m_aussergew, 1);
    EXPECT_EQ(r->m_FaktorStahl, 0.9);
    r->SetzeSteuerwerte(1, 0, 0, 2);
    EXPECT_EQ(r->m_Steuer[3], 2);

    const double lf[6] = {-100, 10, 20, 5, 80, -3};
    EXPECT_EQ(r->NeuerLastfall(1, lf), 0);
    EXPECT_EQ(r->NeuerLastfall(1, lf), -1);
    EXPECT_EQ(r->m_NLf, 1);
    EXPECT_EQ(r->m_Lf[0][4], 80.0);
    r->LoescheLastfaelle();
    EXPECT_EQ(r->m_NLf, 0);
    EXPECT_EQ(r->m_Lf[0][4], 0.0);

    std::string name = "unverändert";
    int tag = 0, lastfall = 0, gruppe = 0;
    EXPECT_EQ(r->HoleNachweis(-1, name, tag, lastfall, gruppe), 0);
    const int flags[7] = {0, 0, 0, 0, 0, 1, 0};
    const int tags[1] = {42};
    EXPECT_EQ(r->SetzeNachweise(1, flags, 7, tags), 1);
    EXPECT_EQ(r->HoleNachweis(-1, name, tag, lastfall, gruppe), 1);
    EXPECT_EQ(name, "unverändert");
    EXPECT_EQ(r->HoleNachweis(0, name, tag, lastfall, gruppe), 6);
    EXPECT_EQ(name, "Rissesicherung");
    EXPECT_EQ(tag, 42);
    EXPECT_EQ(lastfall, 1);
    EXPECT_EQ(gruppe, 2);
    // Room for one check: a second flag is refused.
    const int zwei[7] = {1, 0, 1, 0, 0, 0, 0};
    r->SetzeSteuerwerte(0, 0, 0, 1);
    EXPECT_EQ(r->SetzeNachweise(1, zwei, 7, tags), -1);
    EXPECT_EQ(r->HoleNachweis(0, name, tag, lastfall, gruppe), 1);
    EXPECT_EQ(name, "Bruchsicherheit");
    EXPECT_EQ(gruppe, 3);
}

}  // namespace
