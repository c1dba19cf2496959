#include "kernel/MaterialWerte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Expectations.h"
#include "TempDir.h"
#include "geometry/Angles.h"
#include "kernel/CMquer.h"
#include "kernel/Kennlinien.h"
#include "materials/CMateHandler.h"
#include "KernelTold.h"

using kostra::testing::TempDir;

namespace {

void ReopenDatabases() {
    mateHandler.OpenStandardDb(FALSE);
    mateHandler.OpenUserDb(FALSE);
    mateHandler.OpenStandardDb(TRUE);
    mateHandler.OpenUserDb(TRUE);
}

std::vector<std::string> Meldungen() { return kerneltest::KernelTold(); }

// The shipped standard database and an empty user database of the test's own.
class MaterialWerteTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReopenDatabases();
        kerneltest::ForgetKernelTold();
    }
    void TearDown() override { kerneltest::ForgetKernelTold(); }
};

std::string Objekt(const std::string& name, int prioritaet, const std::vector<std::pair<const char*, const char*>>& p) {
    std::string e = "<Objekt Name=\"" + name + "\" Prioritaet=\"" + std::to_string(prioritaet) + "\">";
    for (const auto& [k, v] : p)
        e += std::string("<Eigenschaft Name=\"") + k + "\" Kurzname=\"" + k + "\" Wert01=\"" + v +
             "\" Formel=\"\" Einheit=\"\"/>";
    return e + "</Objekt>";
}

// A user database beside the shipped standard one: its objects follow the
// standard ones in the lists (their priorities come after), so that the
// cases the standard data do not hold can be looked up.
class UserDatabase {
public:
    explicit UserDatabase(const std::string& xml) : m_old(std::getenv("KOSTRA_SETTINGS")) {
        m_dir.write("user.material.dat", xml);
        setenv("KOSTRA_SETTINGS", m_dir.path().c_str(), 1);
        ReopenDatabases();
    }
    ~UserDatabase() {
        setenv("KOSTRA_SETTINGS", m_old.c_str(), 1);
        ReopenDatabases();
    }

private:
    TempDir m_dir;
    std::string m_old;
};

std::string Benutzerdaten() {
    std::string beton;
    beton += Objekt("Ohne tau", 9, {{"fck", "30"}, {"gamma_cg", "1.5"}, {"tau_cd", "0"}});
    beton += Objekt("Null gamma", 10, {{"fck", "30"}, {"gamma_cg", "0"}, {"Ecm", "33000"}});
    beton += Objekt("Beton C30/37 xyz", 11, {{"fck", "30"}, {"gamma_cg", "1.5"}});
    std::string stahl = Objekt("Null-Gamma-Stahl", 3, {{"fyk", "500"}, {"gamma_sg", "0"}, {"E", "200000"}});
    for (int i = 4; i < 29; ++i)
        stahl += Objekt("S" + std::to_string(i), i, {{"fyk", "500"}, {"gamma_sg", "1.15"}, {"E", "200000"}});
    const std::string ohneE = Objekt("Ohne E", 3, {{"beta_s", "500"}});
    return "<root><Kategorie Name=\"Beton\" Prioritaet=\"0\"><Unterkategorie Name=\"Normalbeton\" "
           "Prioritaet=\"0\"><Norm Name=\"SIA 262:2003\" Prioritaet=\"0\">" +
           beton +
           "</Norm></Unterkategorie></Kategorie><Kategorie Name=\"Stahl\" Prioritaet=\"1\"><Unterkategorie "
           "Name=\"Betonstahl\" Prioritaet=\"0\"><Norm Name=\"SIA 262:2003\" Prioritaet=\"0\">" +
           stahl + "</Norm><Norm Name=\"DIN 1045\" Prioritaet=\"1\">" + ohneE +
           "</Norm></Unterkategorie></Kategorie></root>";
}

}  // namespace

TEST_F(MaterialWerteTest, ConcreteValuesPerCode) {
    // C30/37 of each code's material list. Hand values: f_cd = alpha f_ck /
    // gamma_c (DIN 1045-1 9.1.6, EC2 3.1.6 with the kernel's alpha), f_cm =
    // f_ck + 8; E_cm and gamma_c from DIN 1045-1 Tab. 9 and Tab. 2, EC2
    // Tab. 3.1 and Tab. 2.1N, SIA 262 Tab. 3 and 2.3.2.5 as stored.
    struct Case {
        int norm;
        double fcd, ecm, gammaFertig, gammaAusser, fcdAusser, fctm;
    };
    const Case cases[] = {
        {1, 0.85 * 30 / 1.5, 28300, 1.35, 1.3, 0.85 * 30 / 1.3, 2.9},
        {2, 30 / 1.5, 33000, 1.5, 1.2, 30 / 1.2, 2.9},
        {3, 30 / 1.5, 33619.8, 1.5, 1.2, 30 / 1.2, 2.89647},
        // German annex 3.1.6 (1)P: alpha_cc = 0.85, as DIN 1045-1.
        {11, 0.85 * 30 / 1.5, 33000, 1.35, 1.3, 0.85 * 30 / 1.3, 2.9},
        // The French and British annexes take the German annex's materials.
        {12, 30 / 1.5, 33000, 1.35, 1.3, 30 / 1.3, 2.9},
        {13, 30 / 1.5, 33000, 1.35, 1.3, 30 / 1.3, 2.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.norm);
        const int i = HoleBetonIndex(c.norm, "C30/37");
        EXPECT_EQ(i, 4);
        EXPECT_NEAR(HoleBetonWert(c.norm, i, 0, 1, 0, 1.0, 0), 30, 1e-12);
        EXPECT_NEAR(HoleBetonWert(c.norm, i, 1, 1, 0, 1.0, 0), c.fcd, 1e-9);
        EXPECT_NEAR(HoleBetonWert(c.norm, i, 2, 1, 0, 1.0, 0), 38, 1e-12);
        EXPECT_NEAR(HoleBetonWert(c.norm, i, 3, 1, 0, 1.0, 0), c.ecm, 1e-9);
        EXPECT_NEAR(HoleBetonWert(c.norm, i, 3, 2, 0, 1.0, 0), c.ecm, 1e-9);
        EXPECT_NEAR(HoleBetonWert(c.norm, i, 4, 1, 0, 1.0, 0), c.fctm, 1e-12);
        EXPECT_NEAR(HoleBetonWert(c.norm, i, 5, 1, 0, 1.0, 0), 0.7 * c.fctm, 1e-12);
        EXPECT_NEAR(HoleBetonWert(c.norm, i, 6, 1, 0, 1.0, 0), 1.3 * c.fctm, 1e-12);
        EXPECT_EQ(HoleBetonWert(c.norm, i, 7, 1, 0, 1.0, 0), 0);
        EXPECT_NEAR(HoleBetonWert(c.norm, i, 9, 1, 0, 1.0, 0), 1.5, 1e-12);
        EXPECT_NEAR(HoleBetonWert(c.norm, i, 9, 1, 1, 1.0, 0), c.gammaFertig, 1e-12);
        EXPECT_NEAR(HoleBetonWert(c.norm, i, 9, 1, 0, 1.0, 1), c.gammaAusser, 1e-12);
        EXPECT_NEAR(HoleBetonWert(c.norm, i, 9, 1, 1, 1.0, 1), c.gammaAusser, 1e-12);  // gamma_caf
        EXPECT_NEAR(HoleBetonWert(c.norm, i, 1, 1, 0, 1.0, 1), c.fcdAusser, 1e-9);
        // Only 1 is the accidental situation.
        EXPECT_NEAR(HoleBetonWert(c.norm, i, 9, 1, 0, 1.0, 2), 1.5, 1e-12);
        // gamma = gamma_c k; k below 0.1 acts as 1.
        EXPECT_NEAR(HoleBetonWert(c.norm, i, 9, 1, 0, 1.2, 0), 1.8, 1e-12);
        EXPECT_NEAR(HoleBetonWert(c.norm, i, 1, 1, 0, 1.2, 0), c.fcd / 1.2, 1e-9);
        EXPECT_NEAR(HoleBetonWert(c.norm, i, 1, 1, 0, 0.0, 0), c.fcd, 1e-9);
        EXPECT_NEAR(HoleBetonWert(c.norm, i, 1, 1, 0, -2.0, 0), c.fcd, 1e-9);
        EXPECT_NEAR(HoleBetonWert(c.norm, i, 10, 1, 0, 1.0, 0), 9500 * std::pow(38, 0.3333), 1e-9);
        EXPECT_EQ(HoleBetonWert(c.norm, i, 11, 1, 0, 1.0, 0), 0);
    }
    // Code 1: with creep after "Heft 525" E_cm = (0.8 + 0.2 f_cm/88) 9500 f_cm^0.3333,
    // which meets DIN 1045-1 Tab. 9 (E_cm 28300, E_c0m 31900) within 0.2 %.
    EXPECT_NEAR(HoleBetonWert(1, 4, 3, 0, 0, 1.0, 0), 28305.92871264699, 1e-6);
    EXPECT_NEAR(HoleBetonWert(1, 4, 3, 0, 0, 1.0, 0), 28300, 10);
    EXPECT_NEAR(HoleBetonWert(1, 4, 10, 1, 0, 1.0, 0), 31900, 60);
    EXPECT_NEAR(HoleBetonWert(1, 4, 3, 5, 0, 1.0, 0), 28300, 1e-9);  // creep model 5 acts as 1
    EXPECT_NEAR(HoleBetonWert(2, 4, 3, 0, 0, 1.0, 0), 33000, 1e-9);  // only code 1 derives it
    // Code 1: tau is f_cd; code 3: the stored tau_cd = 0.3 sqrt(f_ck)/gamma_c (SIA 262 (35)).
    EXPECT_NEAR(HoleBetonWert(1, 4, 8, 1, 0, 1.0, 0), 17.0, 1e-9);
    EXPECT_NEAR(HoleBetonWert(3, 4, 8, 1, 0, 1.0, 0), 0.3 * std::sqrt(30.0) / 1.5, 1e-5);
    // A grade index at or beyond the end takes the last grade (C100/115 of DIN 1045-1).
    EXPECT_NEAR(HoleBetonWert(1, 15, 0, 1, 0, 1.0, 0), 100, 1e-12);
    EXPECT_NEAR(HoleBetonWert(1, 99, 2, 1, 0, 1.0, 0), 108, 1e-12);
    // DIN 1045: B 25 with beta_R 17.5 (DIN 1045 Tab. 12) and E 30000 (Tab. 11); the
    // grades run B 15 to B 55, as the code's design tables are indexed.
    const int b25 = HoleBetonIndex(0, "B 25");
    EXPECT_EQ(b25, 1);
    EXPECT_NEAR(HoleBetonWert(0, b25, 0, 1, 0, 1.0, 0), 17.5, 1e-12);
    EXPECT_NEAR(HoleBetonWert(0, b25, 1, 1, 0, 1.0, 0), 17.5, 1e-12);
    EXPECT_NEAR(HoleBetonWert(0, b25, 3, 1, 0, 1.0, 0), 30000, 1e-9);
    EXPECT_EQ(HoleBetonWert(0, b25, 9, 1, 0, 1.0, 0), 0);
    // Codes without materials.
    for (int norm : {4, 10, 14, -1}) EXPECT_EQ(HoleBetonWert(norm, 0, 0, 1, 0, 1.0, 0), 0) << norm;
    EXPECT_TRUE(Meldungen().empty());

    CMquer q;
    q.norm = 1, q.ibeton = 4;
    EXPECT_NEAR(q.HoleEModul(), 28300, 1e-9);
}

// SIA 262:2003 (2), (3): f_cd = eta_fc f_ck / gamma_c with eta_fc = (30 /
// f_ck)^(1/3) <= 1.0, for the value look-up and for the design curve alike
// (the curve in kN/m²). By hand, gamma_c 1.5 (1.2 accidental):
//   C25/30: eta_fc = 1.0 (the bound), f_cd = 16.667;
//   C30/37: eta_fc = 1.0 (where the bound ends), f_cd = 20.000;
//   C35/45: (30/35)^(1/3) = 0.949914, f_cd = 22.165;
//   C40/50: (30/40)^(1/3) = 0.908560, f_cd = 24.228 (not 26.667), 30.285 accidental;
//   C50/60: (30/50)^(1/3) = 0.843433, f_cd = 28.114.
TEST_F(MaterialWerteTest, SiaReducesTheDesignStrengthAboveC30) {
    struct Case {
        const char* beton;
        double fck, fcd, fcdAusser;
    };
    const Case cases[] = {
        {"C25/30", 25, 16.6667, 20.8333},
        {"C30/37", 30, 20.0000, 25.0000},
        {"C35/45", 35, 22.1647, 27.7058},
        {"C40/50", 40, 24.2283, 30.2853},
        {"C50/60", 50, 28.1144, 35.1430},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beton);
        const int i = HoleBetonIndex(3, c.beton);
        ASSERT_NEAR(HoleBetonWert(3, i, kBetonFck, 1, 0, 1.0, 0), c.fck, 1e-12);
        EXPECT_NEAR(HoleBetonWert(3, i, kBetonFcd, 1, 0, 1.0, 0), c.fcd, 1e-4);
        EXPECT_NEAR(HoleBetonWert(3, i, kBetonFcd, 1, 0, 1.0, 1), c.fcdAusser, 1e-4);
        for (const bool variante2 : {false, true}) {
            double fck = 0, fcd = 0, e2 = 0, e2u = 0, ecm = 0, n = 0;
            const int r = variante2 ? HoleBetonKennlinie2(3, 0, 0, 1, i, fck, fcd, e2, e2u, ecm, n, 1.0, 0)
                                    : HoleBetonKennlinie(3, 0, 0, 1, i, fck, fcd, e2, e2u, ecm, n, 1.0, 0);
            ASSERT_EQ(r, 0);
            EXPECT_NEAR(fcd, c.fcd * 1000.0, 0.1) << variante2;
        }
    }
    // The other codes take no such factor: EC2 C40/50 keeps 40 / 1.5.
    EXPECT_NEAR(HoleBetonWert(2, HoleBetonIndex(2, "C40/50"), kBetonFcd, 1, 0, 1.0, 0), 26.6667, 1e-4);
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(MaterialWerteTest, SteelValuesAndLists) {
    struct Case {
        int norm;
        const char* name;
        int index, anzahl;
        double fyd, fydAusser;
    };
    // f_yd = f_yk / gamma_s with gamma_s 1.15, accidental 1.0 (DIN 1045-1
    // Tab. 2, EC2 Tab. 2.1N); DIN 1045 designs with beta_S (Tab. 6).
    const Case cases[] = {
        {0, "BSt 500 S", 1, 3, 500, 500},          {1, "BSt 500 SB", 1, 4, 500 / 1.15, 500},
        {2, "B500C", 2, 3, 500 / 1.15, 500},       {3, "B500B", 1, 3, 500 / 1.15, 500},
        {11, "B500B", 1, 2, 500 / 1.15, 500},      {12, "B500A", 0, 2, 500 / 1.15, 500},
        {13, "B500B", 1, 2, 500 / 1.15, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.norm);
        EXPECT_EQ(HoleStahlIndex(c.norm, c.name), c.index);
        EXPECT_EQ(HoleAnzahlStaehle(c.norm), c.anzahl);
        std::string name;
        EXPECT_EQ(HoleStahlName(c.norm, c.index, name), 0);
        EXPECT_EQ(name, c.name);
        EXPECT_NEAR(HoleStahlWert(c.norm, c.index, 0, 0), c.fyd, 1e-9);
        EXPECT_NEAR(HoleStahlWert(c.norm, c.index, 0, 1), c.fydAusser, 1e-9);
        EXPECT_NEAR(HoleStahlWert(c.norm, c.index, 0, 2), c.fyd, 1e-9);
        EXPECT_NEAR(HoleStahlWert(c.norm, c.index, 1, 0), 500, 1e-12);
        EXPECT_EQ(HoleStahlWert(c.norm, c.index, 2, 0), 0);
        EXPECT_NEAR(HoleStahlWert(c.norm, 40, 1, 0), 500, 1e-12);  // beyond the end: the last steel
        EXPECT_EQ(HoleStahlName(c.norm, c.anzahl, name), 0);
        EXPECT_EQ(name, " ");
    }
    EXPECT_EQ(HoleStahlIndex(2, "BSt 999"), 0);
    EXPECT_EQ(HoleBetonIndex(2, "c30/37"), 0);  // exact and case-sensitive
    EXPECT_EQ(HoleAnzahlStaehle(7), 0);

    char beton[kMaxBetonNamen][kNamenLaenge], stahl[kMaxStahlNamen][kNamenLaenge];
    int nb = -1, ns = -1;
    EXPECT_EQ(HoleMaterialNamen(1, beton, stahl, nb, ns), 0);
    EXPECT_EQ(nb, 15);
    EXPECT_EQ(ns, 4);
    EXPECT_STREQ(beton[14], "C100/115");
    EXPECT_STREQ(stahl[3], "BSt 500 MB");
    EXPECT_EQ(HoleMaterialNamen(5, beton, stahl, nb, ns), 0);
    EXPECT_EQ(nb, 0);
    EXPECT_EQ(ns, 0);
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(MaterialWerteTest, BarLookUps) {
    // DIN 488 bars 6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 40; As = pi d²/4.
    struct Case {
        double dm;
        int index;
    };
    const Case cases[] = {{9.95, 2}, {9.8, -1}, {10, 2}, {6, 0}, {40, 10}, {11, -1}};
    for (const Case& c : cases) EXPECT_EQ(HoleStabIndex(c.dm), c.index) << c.dm;
    EXPECT_NEAR(HoleStabFlaeche(3), kPi * 1.2 * 1.2 / 4, 0.005);
    EXPECT_NEAR(HoleStabFlaeche(10), kPi * 4.0 * 4.0 / 4, 0.005);
    EXPECT_EQ(HoleStabFlaeche(11), 0);
    EXPECT_EQ(HoleStabFlaeche(-1), 0);
    EXPECT_EQ(HoleStabDurchmesser(3, 0, 0), 12);
    EXPECT_NEAR(HoleStabDurchmesser(3, 0, 1), 1.2, 1e-12);
    EXPECT_EQ(HoleStabDurchmesser(11, 0, 1), 0);
    std::string name;
    EXPECT_EQ(HoleStabName(6, name), 20);
    EXPECT_EQ(name, "20");
    EXPECT_EQ(HoleStabName(11, name), -1);
    EXPECT_EQ(name, " ");
    char namen[kMaxStabNamen][3];
    EXPECT_EQ(HoleStabNamen(namen), 11);
    EXPECT_STREQ(namen[0], "6");
    EXPECT_STREQ(namen[10], "40");
}

TEST_F(MaterialWerteTest, StressStrainParameters) {
    struct Beton {
        const char* what;
        bool variante2;
        int norm, fertigteil, form, kurve, ibeton;
        double k;
        int ausser;
        double fck, fcd, epsc2, epsc2u, ecm, n;
    };
    // kN/m² and per mille; hand values from the stored C30/37 and B 25.
    const Beton beton[] = {
        {"code 1, curve 1", false, 1, 0, 0, 1, 4, 1.0, 0, 30000, 0.85 * 30000 / 1.5, -2, -3.5, 28300, 2},
        {"code 1, curve 2", false, 1, 0, 0, 2, 4, 1.0, 0, 30000, 0.85 * 30000 / 1.5, -2.3, -3.5, 28300, 2},
        {"code 1, precast", false, 1, 1, 0, 1, 4, 1.0, 0, 30000, 0.85 * 30000 / 1.35, -2, -3.5, 28300, 2},
        {"code 0, curve 1", false, 0, 0, 0, 1, 1, 1.0, 0, 17500, 17500, -17500.0 / 30000, -3.5, 30000, 1},
        {"code 0, curve 2", false, 0, 0, 0, 2, 1, 1.0, 0, 17500, 17500, -1.35, -3.5, 30000, 1},
        {"code 0, curve 0", false, 0, 0, 0, 0, 1, 1.0, 0, 17500, 17500, -2, -3.5, 30000, 2},
        {"code 11, shape 2", false, 11, 0, 2, 1, 4, 1.0, 0, 30000, 0.80 * 30000 / 1.5, -2, -3.5, 33000, 2},
        {"code 11, shape 0", false, 11, 0, 0, 1, 4, 1.0, 0, 30000, 0.85 * 30000 / 1.5, -2, -3.5, 33000, 2},
        {"code 2, shape 2", false, 2, 0, 2, 1, 4, 1.0, 0, 30000, 30000 / 1.5, -2, -3.5, 33000, 2},
        {"code 3, k -0.05", false, 3, 0, 0, 1, 4, -0.05, 0, 30000, 30000 / 1.5, -2, -3, 33619.8, 2},
        {"code 2, accidental", false, 2, 0, 0, 1, 4, 1.0, 1, 30000, 30000 / 1.2, -2, -3.5, 33000, 2},
        {"variant, code 13 shape 2", true, 13, 0, 2, 1, 4, 1.0, 0, 30000, 0.8 * 30000 / 1.5, -2, -3.5, 33000, 2},
        {"variant, code 13 shape 0", true, 13, 0, 0, 1, 4, 1.0, 0, 30000, 30000 / 1.5, -2, -3.5, 33000, 2},
        {"variant, code 1 accidental 2", true, 1, 0, 0, 1, 4, 1.0, 2, 30000, 0.85 * 30000 / 1.3, -2, -3.5, 28300, 2},
        {"variant, code 1 curve 2", true, 1, 0, 0, 2, 4, 1.0, 0, 30000, 38000 / 1.5, -2.3, -3.5, 28300, 2},
        {"variant, code 2 accidental", true, 2, 0, 0, 1, 4, 1.0, 1, 30000, 30000 / 1.5, -2, -3.5, 33000, 2},
        // Above C50/60 the exponent falls: EC2 Table 3.1 n = 1.4 + 23.4 ((90 - fck) / 100)^4
        // (C60/75 1.58954, C90/105 1.4), DIN 1045-1 Table 9 (C70/85 1.8); curve 2 keeps the parabola.
        {"code 2, C60/75", false, 2, 0, 0, 1, 10, 1.0, 0, 60000, 60000 / 1.5, -2.3, -2.9, 39000, 1.58954},
        {"code 2, C90/105", false, 2, 0, 0, 1, 13, 1.0, 0, 90000, 90000 / 1.5, -2.6, -2.6, 44000, 1.4},
        {"code 11, C70/85", false, 11, 0, 0, 0, 11, 1.0, 0, 70000, 0.85 * 70000 / 1.5, -2.4, -2.7, 41000, 1.43744},
        {"code 1, C70/85", false, 1, 0, 0, 1, 11, 1.0, 0, 70000, 0.85 * 70000 / 1.5625, -2.1, -2.5, 39700, 1.8},
        {"code 1, C70/85 curve 2", false, 1, 0, 0, 2, 11, 1.0, 0, 70000, 0.85 * 70000 / 1.5625, -2.8, -3.2, 39700, 2},
    };
    for (const Beton& c : beton) {
        SCOPED_TRACE(c.what);
        double fck = 0, fcd = 0, e2 = 0, e2u = 0, ecm = 0, n = 0;
        const int r = c.variante2 ? HoleBetonKennlinie2(c.norm, c.fertigteil, c.form, c.kurve, c.ibeton, fck, fcd, e2,
                                                        e2u, ecm, n, c.k, c.ausser)
                                  : HoleBetonKennlinie(c.norm, c.fertigteil, c.form, c.kurve, c.ibeton, fck, fcd, e2,
                                                       e2u, ecm, n, c.k, c.ausser);
        EXPECT_EQ(r, 0);
        EXPECT_NEAR(fck, c.fck, 1e-9);
        EXPECT_NEAR(fcd, c.fcd, 1e-9);
        EXPECT_NEAR(e2, c.epsc2, 1e-12);
        EXPECT_NEAR(e2u, c.epsc2u, 1e-12);
        EXPECT_NEAR(ecm, c.ecm, 1e-9);
        EXPECT_EQ(n, c.n);
    }

    struct Stahl {
        const char* what;
        bool variante2;
        int norm, istahl;
        double k;
        int ausser;
        double fyd, epsyd, epssu, es, fyk;
    };
    // f_yd = f_yk / gamma_s in kN/m², eps_yd = -f_yd / E_s in per mille.
    const Stahl stahl[] = {
        {"code 1", false, 1, 1, 1.0, 0, 500000 / 1.15, -500000 / 1.15 / 200000, 25, 200000, 500},
        {"code 1, accidental", false, 1, 1, 1.0, 1, 500000, -2.5, 25, 200000, 500},
        {"code 2, k 1.1", false, 2, 1, 1.1, 0, 500000 / 1.265, -500000 / 1.265 / 200000, 45, 200000, 500},
        {"code 2, k -0.05", false, 2, 1, -0.05, 0, 500000 / 1.15, -500000 / 1.15 / 200000, 45, 200000, 500},
        // SIA 262: the stored design yield strain, negated.
        {"code 3", false, 3, 1, 1.0, 0, 500000 / 1.15, -2.12089, 45, 205000, 500},
        {"code 0 keeps f_yk", false, 0, 1, 1.0, 0, 500000, -500000.0 / 210000, 5, 210000, -7},
        {"variant, code 1 accidental 2", true, 1, 1, 1.1, 2, 500000, -2.5, 25, 200000, 500},
        {"variant, code 2 accidental", true, 2, 1, 1.0, 1, 500000 / 1.15, -500000 / 1.15 / 200000, 45, 200000, 500},
    };
    for (const Stahl& c : stahl) {
        SCOPED_TRACE(c.what);
        double fyd = 0, epsyd = 0, epssu = 0, es = 0, fyk = -7;
        const int r = c.variante2 ? HoleStahlKennlinie2(c.norm, c.istahl, fyd, epsyd, epssu, es, fyk, c.k, c.ausser)
                                  : HoleStahlKennlinie(c.norm, c.istahl, fyd, epsyd, epssu, es, fyk, c.k, c.ausser);
        EXPECT_EQ(r, 0);
        EXPECT_NEAR(fyd, c.fyd, 1e-6);
        EXPECT_NEAR(epsyd, c.epsyd, 1e-9);
        EXPECT_NEAR(epssu, c.epssu, 1e-12);
        EXPECT_NEAR(es, c.es, 1e-9);
        EXPECT_NEAR(fyk, c.fyk, 1e-12);
    }

    // An undefined code writes nothing but n.
    double a = 1, b = 2, c = 3, d = 4, e = 5, n = 0;
    EXPECT_EQ(HoleBetonKennlinie(7, 0, 0, 1, 0, a, b, c, d, e, n, 1.0, 0), 0);
    EXPECT_EQ(n, 2.0);
    EXPECT_EQ(a + b + c + d + e, 15);
    EXPECT_EQ(HoleStahlKennlinie(7, 0, a, b, c, d, e, 1.0, 0), 0);
    EXPECT_EQ(a + b + c + d + e, 15);
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(MaterialWerteTest, CasesOnlyAUserDatabaseHolds) {
    UserDatabase db(Benutzerdaten());
    // SIA 262 concrete: 9 shipped grades, then "Ohne tau", "Null gamma" and a 16-byte name.
    ASSERT_EQ(HoleBetonIndex(3, "Ohne tau"), 9);
    EXPECT_EQ(HoleBetonWert(3, 9, 8, 1, 0, 1.0, 0), 1.0);  // a stored tau_cd of 0 reads as 1.0

    char beton[kMaxBetonNamen][kNamenLaenge], stahl[kMaxStahlNamen][kNamenLaenge];
    int nb = 0, ns = 0;
    HoleMaterialNamen(3, beton, stahl, nb, ns);
    EXPECT_EQ(nb, 12);
    EXPECT_STREQ(beton[11], "Beton C30/37 x");  // cut to 14 bytes
    EXPECT_EQ(ns, 20);                          // 29 steels, 20 copied
    EXPECT_TRUE(Meldungen().empty());

    // 29 steels: the message, and 28.
    EXPECT_EQ(HoleAnzahlStaehle(3), 28);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Achtung Sie haben mehr als 28 Stahlmaterialien in Ihrer "
                                                    "Datenbank.\nEs werden nur die ersten 28 Stahlmaterialien "
                                                    "berücksichtigt!"});
}

TEST_F(MaterialWerteTest, NonPositiveDivisorsFromTheDatabaseAreRefused) {
    UserDatabase db(Benutzerdaten());
    const std::string tail = " ist nicht größer als 0.\nDie davon abhängigen Bemessungswerte werden nicht berechnet.";
    const int nullGamma = HoleBetonIndex(3, "Null gamma");
    ASSERT_EQ(nullGamma, 10);
    // Values that do not divide by gamma_c come without a message.
    EXPECT_EQ(HoleBetonWert(3, nullGamma, 0, 1, 0, 1.0, 0), 30);
    EXPECT_EQ(HoleBetonWert(3, nullGamma, 9, 1, 0, 1.0, 0), 0);
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(HoleBetonWert(3, nullGamma, 1, 1, 0, 1.0, 0), 0);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Der Wert gamma_cg des Materials Null gamma (SIA 262:2003)" + tail});

    kerneltest::ForgetKernelTold();
    double fck = -1, fcd = -1, e2 = -1, e2u = -1, ecm = -1, n = 0;
    EXPECT_EQ(HoleBetonKennlinie(3, 0, 0, 1, nullGamma, fck, fcd, e2, e2u, ecm, n, 1.0, 0), -1);
    EXPECT_EQ(fcd, -1);
    EXPECT_EQ(fck, -1);
    EXPECT_EQ(n, 2.0);
    EXPECT_EQ(Meldungen().size(), 1u);

    kerneltest::ForgetKernelTold();
    const int nullStahl = HoleStahlIndex(3, "Null-Gamma-Stahl");
    ASSERT_EQ(nullStahl, 3);
    EXPECT_EQ(HoleStahlWert(3, nullStahl, 1, 0), 500);
    EXPECT_EQ(HoleStahlWert(3, nullStahl, 0, 0), 0);
    double fyd = -1, epsyd = -1, epssu = -1, es = -1, fyk = -1;
    EXPECT_EQ(HoleStahlKennlinie(3, nullStahl, fyd, epsyd, epssu, es, fyk, 1.0, 0), -1);
    EXPECT_EQ(fyd, -1);
    // DIN 1045 steel without a modulus: eps_yd would divide by 0.
    const int ohneE = HoleStahlIndex(0, "Ohne E");
    ASSERT_EQ(ohneE, 3);
    EXPECT_EQ(HoleStahlKennlinie(0, ohneE, fyd, epsyd, epssu, es, fyk, 1.0, 0), -1);
    EXPECT_EQ(epsyd, -1);
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{
                               "Der Wert gamma_sg des Materials Null-Gamma-Stahl (SIA 262:2003)" + tail,
                               "Der Wert gamma_sg des Materials Null-Gamma-Stahl (SIA 262:2003)" + tail,
                               "Der Wert E des Materials Ohne E (DIN 1045)" + tail,
                           }));
}

// The design reads a database value as the database's check reads it, and
// as a position's numbers are read: "1,15" is 1.15 (it was read as 1, so
// f_yd = 500.00 instead of 500 / 1.15 = 434.78 MN/m²).
TEST_F(MaterialWerteTest, ValuesAreReadAsThePositionsNumbersAre) {
    const struct {
        const char* gamma;
        double fyd;  // f_yd = f_yk / gamma_s, f_yk = 500 MN/m² (EC2 3.2.7 (2))
    } cases[] = {{"1,15", 500.0 / 1.15}, {" 1.15 ", 500.0 / 1.15}, {"1,5", 500.0 / 1.5}, {"1.0", 500.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gamma);
        UserDatabase db("<root><Kategorie Name=\"Stahl\" Prioritaet=\"1\"><Unterkategorie Name=\"Betonstahl\" "
                        "Prioritaet=\"0\"><Norm Name=\"SIA 262:2003\" Prioritaet=\"0\">" +
                        Objekt("Komma", 9, {{"fyk", "500"}, {"gamma_sg", c.gamma}, {"E", "200000"}}) +
                        "</Norm></Unterkategorie></Kategorie></root>");
        const int index = HoleStahlIndex(3, "Komma");
        ASSERT_GT(index, 0);
        EXPECT_NEAR(HoleStahlWert(3, index, 0, 0), c.fyd, 1e-9);
    }
    kerneltest::ForgetKernelTold();
}
