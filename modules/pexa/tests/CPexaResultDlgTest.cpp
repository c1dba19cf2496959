// The summary of the results page, the one text the calculation stores
// (SchreibeErgebnistext): its lines per design code, worked by hand from the
// record's values, failures first, and the page that shows it.
#include "pexa/CPexaResultDlg.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogkit/TabbedDlgLayout.h"
#include "draw/CDC.h"
#include "pexa/CPexaData.h"
#include "pexacalc/PexaCalc.h"
#include "win/CEdit.h"
#include "win/Screen.h"

namespace {

bool Has(const std::string& text, const std::string& line) { return text.find(line) != std::string::npos; }

// The summary the calculation stores for the record as it stands.
std::string Summary(CPexaData& data) {
    SchreibeErgebnistext(data.m_pRecord->ein, data.m_pRecord->erg);
    return data.m_pRecord->erg.ResultText;
}

// A record after a calculation: inner column, governing load case 1 of 1.
void Calculated(CPexaData& data, int norm) {
    PexaCalcRecord& r = *data.m_pRecord;
    r.ein.Norm = StoredDesignCode(norm);
    r.ein.AnzLf = 1;
    r.erg.MassgLf = 0;
    r.ein.Ved[0] = 400.0;
    r.erg.beta = 1.15;
    r.erg.ucrit = 250.0;
    r.erg.vEd = 500.0;
    r.erg.vRdc = 600.0;
    r.erg.vRdmax = 900.0;
    r.erg.fck = 30.0;
    r.erg.kappa = 1.89;
    r.ein.Asx = 10.0;
    r.ein.Asy = 12.0;
    r.erg.Neubem = 0;
    r.ein.IbTyp = 0;
}

}  // namespace

// The perimeter line: a force per metre of perimeter under DIN 1045-1 and
// SIA 262 (500 kN / 2.50 m = 200 kN/m), the stress itself under the EC2
// codes. The resistance and verdict lines of the French and British annexes
// print their stresses as stresses, as EC2 and the German annex do.
TEST(CPexaResultDlg, ShearValuesInTheUnitsOfTheCode) {
    struct Case {
        int norm;
        const char* perimeter;
        const char* resistance;
        const char* verdict;
    };
    const Case cases[] = {
        {1, "ui\t\t\t = 2.50 m\t\tvsd\t\t = 200.00 kN/m\r\n", "VR,ct\t\t = 600.00 kN\t\tVRdmax\t = 900.00 kN\r\n",
         "**** keine Schubbewehrung nötig, da VSd = 500.00 [kN] < VR,ct = 600.00 [kN] ****\r\n"},
        {3, "ui\t\t\t = 2.50 m\t\tvsd\t\t = 200.00 kN/m\r\n", "VR,ct\t\t = 600.00 kN\t\tVRdmax\t = 900.00 kN\r\n",
         "**** keine Schubbewehrung nötig, da VSd = 500.00 [kN] < VR,ct = 600.00 [kN] ****\r\n"},
        {2, "ui\t\t\t = 2.50 m\t\tved\t\t = 500.00 kN/m²\r\n",
         "vRd,c\t\t = 600.00 kN/m²\t\tvRdmax\t = 900.00 kN/m²\r\n",
         "**** keine Schubbewehrung nötig, da ved = 500.00 [kN/m²] < vRd,c = 600.00 [kN/m²] ****\r\n"},
        {11, "ui\t\t\t = 2.50 m\t\tved\t\t = 500.00 kN/m²\r\n",
         "vRd,c\t\t = 600.00 kN/m²\t\tvRdmax\t = 900.00 kN/m²\r\n",
         "**** keine Schubbewehrung nötig, da ved = 500.00 [kN/m²] < vRd,c = 600.00 [kN/m²] ****\r\n"},
        {12, "ui\t\t\t = 2.50 m\t\tved\t\t = 500.00 kN/m²\r\n",
         "vRd,c\t\t = 600.00 kN/m²\t\tvRdmax\t = 900.00 kN/m²\r\n",
         "**** keine Schubbewehrung nötig, da ved = 500.00 [kN/m²] < vRd,c = 600.00 [kN/m²] ****\r\n"},
        {13, "ui\t\t\t = 2.50 m\t\tved\t\t = 500.00 kN/m²\r\n",
         "vRd,c\t\t = 600.00 kN/m²\t\tvRdmax\t = 900.00 kN/m²\r\n",
         "**** keine Schubbewehrung nötig, da ved = 500.00 [kN/m²] < vRd,c = 600.00 [kN/m²] ****\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.norm);
        CPexaData data;
        Calculated(data, c.norm);
        const std::string text = Summary(data);
        EXPECT_TRUE(Has(text, std::string("Kritischer Rundschnitt:\r\n") + c.perimeter)) << text;
        EXPECT_TRUE(Has(text, c.resistance)) << text;
        EXPECT_TRUE(Has(text, c.verdict)) << text;
        EXPECT_FALSE(c.norm >= 12 && Has(text, "[kN] ")) << text;
    }
}

// Beyond the maximum resistance the French annex names a stress as well,
// right after the verdict that opens the summary.
TEST(CPexaResultDlg, ExceededMaximumUnderTheFrenchAnnexIsAStress) {
    CPexaData data;
    Calculated(data, 12);
    data.m_pRecord->erg.vEd = 950.0;
    const std::string text = Summary(data);
    EXPECT_EQ(text.rfind("**** Durchstanznachweis nicht erfüllt ****\r\n**** Grenztragfähigkeit überschritten, da ved "
                         "= 950.00 [kN/m²] > vRdmax = 900.00 [kN/m²] ****\r\nDurchstanznachweis Deckenplatte",
                         0),
              0u)
        << text;
}

// Every failure opens the summary, after the verdict, before the values; the
// lines that would tell of a slab without need of shear reinforcement are not
// there. At the column face (EC2 6.4.5 (3)): u0 0.80 m, v_Ed,0 5276.47 kN/m² >
// v_Rd,max 4816.00 kN/m², though the control perimeter (500 < 600 kN/m²) would
// need none; raising the bars alone not enough (kind 0, AnzReihen -1).
TEST(CPexaResultDlg, FailuresComeFirst) {
    struct Case {
        const char* name;
        void (*set)(PexaCalcRecord&);
        const char* start;
        const char* absent;
    };
    const Case cases[] = {
        {"the column face", [](PexaCalcRecord& r) { r.erg.u0 = 80.0, r.erg.vEd0 = 5276.47, r.erg.vRdmax = 4816.0; },
         "**** Durchstanznachweis nicht erfüllt ****\r\n**** Grenztragfähigkeit am Stützenanschnitt überschritten, da "
         "ved,0 = 5276.47 [kN/m²] > vRdmax = 4816.00 [kN/m²] ****\r\nDurchstanznachweis Deckenplatte für maßgebende "
         "Einwirkung 1 mit:\r\n",
         "keine Schubbewehrung"},
        {"raising the bars alone", [](PexaCalcRecord& r) { r.erg.vRdc = 300.0, r.erg.AnzReihen = -1, r.erg.AsErh = 1; },
         "**** Durchstanznachweis nicht erfüllt ****\r\n**** Nachweis nicht erbracht: nur Erhöhung der "
         "Längsbewehrung reicht nicht aus ****\r\nDurchstanznachweis Deckenplatte",
         "Schubbewehrung erforderlich"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPexaData data;
        Calculated(data, 2);
        c.set(*data.m_pRecord);
        const std::string text = Summary(data);
        EXPECT_EQ(text.rfind(c.start, 0), 0u) << text;
        EXPECT_FALSE(Has(text, c.absent)) << text;
        EXPECT_FALSE(Has(text, "**** Durchstanznachweis erfüllt")) << text;
    }
}

// A base slab whose second load case governs: the header names the base
// slab and case 2, the ground pressure follows the force line
// (Acrit 25000 cm² = 2.50 m²; Vsd = 400 kN x 1.15 = 460 kN); every line
// ends in CR LF.
TEST(CPexaResultDlg, BaseSlabWithTheSecondCaseGoverning) {
    CPexaData data;
    Calculated(data, 2);
    data.m_Typ = 1;
    PexaCalcRecord& r = *data.m_pRecord;
    r.ein.Typ = 1;
    r.ein.AnzLf = 2;
    r.erg.MassgLf = 1;
    r.ein.Ved[0] = 100.0;
    r.ein.Ved[1] = 400.0;
    r.ein.Pressung[1] = 150.0;
    r.erg.Acrit = 25000.0;
    const std::string text = Summary(data);
    EXPECT_EQ(text.rfind("Durchstanznachweis Bodenplatte für maßgebende Einwirkung 2 mit:\r\n"
                         "Ved\t\t\t = 400.00[kN]\tVsd\t\t = 460.00[kN]\r\n"
                         "Sigma\t\t = 150.00[kN/m²]\tAcrit\t = 2.50 m²\r\n"
                         "vorhandene Bewehrung ohne Neubemessung für vorhandene Momente:\r\n"
                         "unten: as,x\t = 10.00 [cm²/m]\tas,y\t\t = 12.00 [cm²/m]\r\n",
                         0),
              0u)
        << text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << i;
        if (text[i] == '\r') EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << i;
    }
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

// Stud rails (DIN 1045-1) between the two resistances. VRd,sy = m n Aa fyd / eta:
// 10 rails x 2 anchors x 79 mm² (10 mm) x 435 N/mm² = 687.3 kN, with dm 50 cm
// eta = 1 + 0.6 (50 - 20) / 60 = 1.3, so 528.69 kN > 400 kN.
// 100 rails x 10 anchors x 79 mm² x 435 N/mm² = 34365 kN with eta 1 (dm
// below 20 cm) equals VSd 34365 kN: not sufficient, said first.
TEST(CPexaResultDlg, StudRailResistance) {
    CPexaData data;
    Calculated(data, 1);
    PexaCalcRecord& r = *data.m_pRecord;
    r.ein.IbTyp = 3;
    r.erg.vRdc = 300.0;
    r.erg.vRdmax = 800.0;
    r.ein.Bdur = 0;
    r.erg.nLeisten = 10;
    r.erg.nC = 2;
    r.erg.nD = 1;
    r.erg.lEinbau = 54.0;
    r.erg.dm = 50.0;
    r.erg.beta = 1.0;
    std::string text = Summary(data);
    EXPECT_TRUE(Has(text, "gewählte Ausführung mit Ankerdurchmesser 10 mm Einbaulänge = 54.0 cm\r\n"
                          "10 Dübelleisten mit je 2 Ankern im Bereich C und je 1 Ankern im Bereich D\r\n"
                          "VRd,sy = m*n*Aa*fyd/eta = 528.69 kN > 400.00 kN = VSd\r\n"))
        << text;

    r.erg.nLeisten = 100;
    r.erg.nC = 10;
    r.erg.dm = 15.0;
    r.ein.Ved[0] = 34365.0;
    text = Summary(data);
    EXPECT_EQ(text.rfind("**** Durchstanznachweis nicht erfüllt ****\r\nVRd,sy = m*n*Aa*fyd/eta = 34365.00 kN < "
                         "34365.00 kN = VSd. Nachweis nicht erbracht!\r\nDurchstanznachweis",
                         0),
              0u)
        << text;
}

// Shear reinforcement needed: the verdict and the area by the bend-up angle.
TEST(CPexaResultDlg, ShearReinforcementByBendUpAngle) {
    const char* areas[] = {"ASw = 12.50 cm² (Aufbiegungen unter 45°)\r\n", "ASw = 12.50 cm² (Aufbiegungen unter 60°)\r\n",
                           "ASw = 12.50 cm² (senkrechte Bügel)\r\n"};
    for (int sauf = 0; sauf < 3; ++sauf) {
        CPexaData data;
        Calculated(data, 1);
        PexaCalcRecord& r = *data.m_pRecord;
        r.ein.IbTyp = 1;
        r.erg.vRdc = 300.0;
        r.erg.AnzReihen = 2;
        r.erg.Asw = 12.5;
        r.ein.Sauf = sauf;
        const std::string text = Summary(data);
        EXPECT_TRUE(Has(text, "**** Schubbewehrung erforderlich, da VSd = 500.00 [kN] > VRd,ct = 300.00 [kN] ****\r\n"
                              "erf. Schubbewehrung im kritischen Rundschnitt "))
            << text;
        EXPECT_TRUE(Has(text, areas[sauf])) << text;
    }
}

// The page shows the summary the calculation stored in its control, a single
// blank when asked to or when there is none; it builds no text of its own.
TEST(CPexaResultDlg, PageShowsTheSummary) {
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 900, 600), "Host", WS_VISIBLE));
    CPexaData data;
    Calculated(data, 2);
    CPexaResultDlg page;
    page.m_pData = &data;
    ASSERT_TRUE(page.Create(CPexaResultDlg::IDD, &host));
    page.UpdateResultText(FALSE);
    std::string shown = page.GetDlgItem(CPexaResultDlg::kTextId)->GetWindowText();
    EXPECT_EQ(shown, " ");
    const std::string stored = Summary(data);
    page.UpdateResultText(FALSE);
    shown = page.GetDlgItem(CPexaResultDlg::kTextId)->GetWindowText();
    EXPECT_EQ(shown, stored);
    data.m_pRecord->erg.ResultText = "Zusammenfassung\r\n";
    page.UpdateResultText(FALSE);
    EXPECT_EQ(page.GetDlgItem(CPexaResultDlg::kTextId)->GetWindowText(), "Zusammenfassung\r\n");
    page.UpdateResultText(TRUE);
    shown = page.GetDlgItem(CPexaResultDlg::kTextId)->GetWindowText();
    EXPECT_EQ(shown, " ");
    page.DestroyWindow();
    host.DestroyWindow();
}

// The text's one tab stop (300 average characters over the pixels of 100
// dialog units of the page, about three characters): the three tabs after
// "Ved" take the value two stops and more beyond the label, and no tab is
// drawn as a character.
TEST(CPexaResultDlg, TabsOfTheTextGoToItsStops) {
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 900, 600), "Host", WS_VISIBLE));
    CPexaData data;
    Calculated(data, 2);
    SchreibeErgebnistext(data.m_pRecord->ein, data.m_pRecord->erg);
    CPexaResultDlg page;
    page.m_pData = &data;
    ASSERT_TRUE(page.Create(CPexaResultDlg::IDD, &host));
    page.UpdateResultText(FALSE);
    auto* text = static_cast<CEdit*>(page.GetDlgItem(CPexaResultDlg::kTextId));
    EXPECT_GT(SetResultTextTabStop(page, *text), 0);
    const std::string shown = text->GetWindowText();
    auto valueAt = [&](const std::string& label) {
        const std::size_t at = shown.find(label);
        EXPECT_NE(at, std::string::npos) << label;
        return text->PosFromChar(static_cast<UINT>(shown.find('=', at))).x;
    };
    const int ved = valueAt("Ved\t\t\t");
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(text->GetFont());
    EXPECT_GT(ved - text->PosFromChar(static_cast<UINT>(shown.find("Ved"))).x, dc.GetTextExtent("Ved").cx + 2 * 5);
    EXPECT_EQ(win::WindowPicture(text->m_hWnd).Dump().find('\t'), std::string::npos);
    page.DestroyWindow();
    host.DestroyWindow();
}
