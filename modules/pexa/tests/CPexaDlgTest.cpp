// The main dialog hosted in a plain window as the host holds it: a
// position read into it, its tabs clicked, values changed on the pages, the
// results tab entered.
#include "pexa/CPexaDlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PexaTestSupport.h"
#include "TempDir.h"
#include "frame/tests/ToldToCaller.h"
#include "qvdom/qvdom.h"
#include "win/CButton.h"
#include "win/Input.h"
#include "win/msgbox.h"

using kostra::testing::TempDir;

namespace {

class MainDialog : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        win::test::ResetMessageBoxes();
        // What a routine told outside a calculation of an earlier test is not
        // shown with this test's calculation.
        kostra::testing::ForgetToldAndShown();
        pexa_test::CalculateInThisProcess();
        ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 1100, 750), "Host", WS_VISIBLE));
    }
    void TearDown() override {
        if (dlg.m_hWnd) dlg.DestroyWindow();
        if (doc) QVDOM_CloseDoc(doc);
        host.DestroyWindow();
        win::test::Reset();
    }
    // The example position read as "SetData" reads it.
    void Open(const char* example) {
        ASSERT_TRUE(std::filesystem::copy_file(std::string(KOSTRA_SOURCE_DIR) + "/examples/pexa/" + example,
                                               dir.file("pos.qvx")));
        doc = QVDOM_OpenDoc(dir.file("pos.qvx"));
        ASSERT_NE(doc, 0);
        Show();
    }
    // The position of the data object, saved and read as "SetData" reads it.
    void Open(CPexaData& made) {
        doc = pexa_test::MakePosition(made, dir.file("pos.qvx"));
        ASSERT_NE(doc, 0);
        Show();
    }
    void Show() {
        ASSERT_TRUE(dlg.Create(CPexaDlg::IDD, &host));
        dlg.MoveWindow(0, 0, 1100, 750);
        dlg.ShowWindow(SW_SHOW);
        dlg.m_data.m_hDoc = doc;
        dlg.m_data.ReadData(doc);
        dlg.UpdateAllPages(FALSE);
        dlg.OnTabChanged();
    }
    void ClickTab(int tab) {
        CRect r;
        dlg.m_tab.GetItemRect(tab, &r);
        win::test::Click(dlg.m_tab.m_hWnd, r.CenterPoint());
    }
    void Click(CWnd& page, int id) {
        CWnd* c = page.GetDlgItem(id);
        ASSERT_NE(c, nullptr) << id;
        CRect r;
        c->GetClientRect(&r);
        win::test::Click(c->m_hWnd, r.CenterPoint());
    }
    PexaCalcRecord& R() { return *dlg.m_data.m_pRecord; }

    TempDir dir;
    CWnd host;
    CPexaDlg dlg;
    QVDOMHANDLE doc = 0;
};

}  // namespace

// Each tab shows its page alone, on the page area; the results tab
// calculates (without the document) and shows the summary of the governing
// load case.
TEST_F(MainDialog, TabsShowTheirPagesAndTheResultsTabCalculates) {
    Open("innenstuetze.qvx");
    EXPECT_EQ(dlg.m_tab.GetItemCount(), 5);
    for (int tab : {1, 2, 3, 0}) {
        SCOPED_TRACE(tab);
        ClickTab(tab);
        for (int t = 0; t < CPexaDlg::kTabs; ++t) EXPECT_EQ(dlg.PageOf(t)->IsWindowVisible() != FALSE, t == tab) << t;
    }
    ClickTab(CPexaDlg::kTabErgebnis);
    EXPECT_TRUE(dlg.m_resultPage.IsWindowVisible());
    const std::string text = dlg.m_resultPage.GetDlgItem(CPexaResultDlg::kTextId)->GetWindowText();
    EXPECT_EQ(text.rfind("Durchstanznachweis Deckenplatte für maßgebende Einwirkung ", 0), 0u) << text;
    EXPECT_EQ(text, R().erg.ResultText);  // the summary the calculation stored
    EXPECT_GT(R().erg.ucrit, 0.0);        // the summary is of this calculation
    EXPECT_GT(R().erg.beta, 1.0);
    EXPECT_FALSE(std::filesystem::exists(dir.file("pos.rtf")));  // no document on this road

    // A position the calculation refuses shows no results of before.
    ClickTab(CPexaDlg::kTabSystem);
    R().ein.Plattendicke = 0.0;
    dlg.m_sysPage.m_sysGrid.Exchange(FALSE);
    win::test::ResetMessageBoxes();
    ClickTab(CPexaDlg::kTabErgebnis);
    EXPECT_EQ(dlg.m_resultPage.GetDlgItem(CPexaResultDlg::kTextId)->GetWindowText(), " ");
}

// The results page shows the summary the calculation stored, failures first.
// The column (EC2 with the recommended values): 20 x 20 cm in a 25 cm slab, the
// axes 3.5 and 4 cm from the face (d = 21.25 cm), C35/45, as = 20 cm²/m, V_Ed =
// 780 kN: v_Ed,0 = 1.15 780 / (0.80 0.2125) = 5276.47 kN/m² > v_Rd,max = 0.4 nu
// f_cd = 0.4 0.516 23.333 = 4816.00 kN/m² (EN 1992-1-1 6.4.5 (3), the note as
// corrected in 2010; nu by (6.6N)). The control perimeter alone would ask for
// shear reinforcement only (1216.35 > 757.00 kN/m²): the page states the failure
// at the face first and never reads "keine Schubbewehrung nötig".
TEST_F(MainDialog, TheResultsPageShowsTheStoredSummaryFailuresFirst) {
    CPexaData made;
    PexaCalcRecord& m = made.m_record;
    m.ein.Norm = kPexaEc2, m.ein.Fall = kFallRechteckInnen, m.ein.BetonID = 5, m.ein.BetontahlID = 0, m.ein.IbTyp = 1,
    m.ein.Sauf = 2;
    m.ein.Plattendicke = 25.0, m.ein.cx = 3.5, m.ein.cy = 4.0, m.ein.Breite = 20.0, m.ein.Dicke = 20.0,
    m.ein.Asx = 20.0, m.ein.Asy = 20.0;
    m.ein.Lx = 6.0, m.ein.Ly = 6.0, m.ein.AnzLf = 1, m.ein.Ved[0] = 780.0;
    Open(made);
    win::test::ResetMessageBoxes();
    ClickTab(CPexaDlg::kTabErgebnis);
    const std::string text = dlg.m_resultPage.GetDlgItem(CPexaResultDlg::kTextId)->GetWindowText();
    EXPECT_EQ(text, R().erg.ResultText);
    EXPECT_EQ(text.rfind("**** Durchstanznachweis nicht erfüllt ****\r\n**** Grenztragfähigkeit am Stützenanschnitt "
                         "überschritten, da ved,0 = 5276.47 [kN/m²] > vRdmax = 4816.00 [kN/m²] ****\r\n"
                         "Durchstanznachweis Deckenplatte für maßgebende Einwirkung 1 mit:\r\n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("u0\t\t\t = 0.80 m\t\tved,0\t\t = 5276.47 kN/m²\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("keine Schubbewehrung"), std::string::npos) << text;
    EXPECT_EQ(text.find("Durchstanznachweis erfüllt"), std::string::npos) << text;
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog().front().text,
              "Achtung am Stützenanschnitt: vEd,0 = 5276.47 kN/m² > vRdmax = 4816.00 kN/m² (Abmessungen verändern)!");
}

// A change on the control page reaches the system page: DIN 1045-1 with
// stud rails shows the stud choice there; a rectangular edge column takes
// the edge distance row.
TEST_F(MainDialog, ControlPageChoicesReachTheSystemPage) {
    Open("innenstuetze.qvx");
    ClickTab(CPexaDlg::kTabSteuer);
    Click(dlg.m_steuerPage, CPexaSteuer::kNormId);
    Click(dlg.m_steuerPage, CPexaSteuer::kArtDuebelId);
    EXPECT_EQ(R().ein.Norm, kPexaDin1045_1);
    EXPECT_EQ(R().ein.IbTyp, 3);
    ClickTab(CPexaDlg::kTabSystem);
    EXPECT_TRUE(dlg.m_sysPage.GetDlgItem(CPexaSysDlg::kTypId)->IsWindowVisible());
    win::test::ScriptMessageBoxAnswer(IDNO);
    Click(dlg.m_sysPage, CPexaSysDlg::kFallId + kFallRechteckRandD);
    EXPECT_EQ(R().ein.Fall, kFallRechteckRandD);
    ClickTab(CPexaDlg::kTabSteuer);
    ClickTab(CPexaDlg::kTabSystem);
    EXPECT_EQ(R().ein.Fall, kFallRechteckRandD);
    EXPECT_EQ(dlg.m_sysPage.m_sysGrid.GetCellText(3, 0), "Randabstand b");
}

// The help: the base slab's own file, the topic of the tab.
TEST_F(MainDialog, HelpFileAndTopic) {
    Open("innenstuetze.qvx");
    dlg.m_data.m_Typ = 0;
    EXPECT_EQ(dlg.HelpFile(), "pexa.chm");
    dlg.m_data.m_Typ = 1;
    EXPECT_EQ(dlg.HelpFile(), "pexa-b2.chm");
    EXPECT_STREQ(dlg.HelpTopic(0), "Vortexttabellen.htm");
    EXPECT_STREQ(dlg.HelpTopic(3), "Belastung.htm");
    EXPECT_STREQ(dlg.HelpTopic(4), "Ergebnisse.htm");
    EXPECT_STREQ(dlg.HelpTopic(5), "");
}

// After a resize every page lies on the page area inside the tab control.
TEST_F(MainDialog, PagesFollowTheDialogsSize) {
    Open("innenstuetze.qvx");
    dlg.MoveWindow(0, 0, 800, 560);
    CRect area, tab, page;
    dlg.GetDlgItem(CPexaDlg::kFrameId)->GetWindowRect(&area);
    dlg.m_tab.GetWindowRect(&tab);
    for (int t = 0; t < CPexaDlg::kTabs; ++t) {
        dlg.PageOf(t)->GetWindowRect(&page);
        EXPECT_EQ(page, area) << t;
    }
    EXPECT_GT(area.top, tab.top);
    EXPECT_LT(area.right, tab.right);
    CRect client;
    dlg.GetClientRect(&client);
    EXPECT_EQ(tab.Width(), client.Width() - 2 * (tab.left - [&] {
                               CRect d;
                               dlg.GetWindowRect(&d);
                               return d.left;
                           }()));
}

// The host calculates a position with a data object of its own (as
// "SilentCalc" does), so the dialog's frame finds it up to date and does not
// calculate: the results tab still shows the results of that calculation, the
// same text the tab shows when it calculates itself, and the position stays
// up to date with its output. A stored stop shows no results and is not told again.
TEST_F(MainDialog, AnUpToDatePositionShowsTheResultsOfItsStoredCalculation) {
    Open("innenstuetze.qvx");
    {
        CPexaData host;
        host.m_hDoc = doc;
        host.ReadData(doc);
        ASSERT_EQ(host.SilentCalc(), CalcOutcome::Calculated);
    }
    const QVDOMHANDLE info = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "info");
    const std::vector<unsigned char> outputBefore = QVDOM_GetBinDataVector(info, "output_fingerprint");
    win::test::ResetMessageBoxes();
    ClickTab(CPexaDlg::kTabErgebnis);
    const std::string shown = dlg.m_resultPage.GetDlgItem(CPexaResultDlg::kTextId)->GetWindowText();
    EXPECT_EQ(shown.rfind("Durchstanznachweis Deckenplatte für maßgebende Einwirkung ", 0), 0u) << shown;
    EXPECT_FALSE(dlg.m_data.IsInputChanged());
    EXPECT_EQ(QVDOM_GetBinDataVector(info, "output_fingerprint"), outputBefore);
    EXPECT_TRUE(win::test::MessageBoxLog().empty());

    // The tab calculating itself shows the same.
    dlg.m_data.InvalidateInputFingerprint();
    ClickTab(CPexaDlg::kTabSystem);
    ClickTab(CPexaDlg::kTabErgebnis);
    EXPECT_EQ(dlg.m_resultPage.GetDlgItem(CPexaResultDlg::kTextId)->GetWindowText(), shown);

    // The host's calculation stops at a slab 0 cm thick (its message once).
    ClickTab(CPexaDlg::kTabSystem);
    R().ein.Plattendicke = 0.0;
    dlg.m_sysPage.m_sysGrid.Exchange(FALSE);
    dlg.UpdateAllPages(TRUE);
    dlg.m_data.WriteData(doc);
    {
        CPexaData host;
        host.m_hDoc = doc;
        host.ReadData(doc);
        ASSERT_EQ(host.SilentCalc(), CalcOutcome::Stopped);
    }
    win::test::ResetMessageBoxes();
    ClickTab(CPexaDlg::kTabErgebnis);
    EXPECT_EQ(dlg.m_resultPage.GetDlgItem(CPexaResultDlg::kTextId)->GetWindowText(), " ");
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}
