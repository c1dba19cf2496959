// The control values page hosted in a plain window that plays the main
// dialog's part: it exchanges with FALSE when the page is shown and with
// TRUE when it is left. The user's clicks go through the window layer.
#include "rova/CRovaDlgSteuer.h"

#include <gtest/gtest.h>

#include "rova/CRovaData.h"
#include "rovacalc/tests/RovaTestPositions.h"
#include "dialogkit/CDlgAllg.h"
#include "rova/CRovaDlgAusgabe.h"
#include "ui/CRovaExpoDlg.h"
#include "win/CComboBox.h"
#include "win/Input.h"
#include "win/msgbox.h"

namespace {

std::string XmlOf(CRovaData& d) {
    const QVDOMHANDLE doc = rova_test::MakeDocument(d);
    std::string xml = QVDOM_ToXml(doc);
    QVDOM_CloseDoc(doc);
    return xml;
}

class CRovaDlgSteuerTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 700, 500), "Pos 1", WS_VISIBLE));
        rova_test::Rectangle(data);
    }
    void TearDown() override {
        if (page.m_hWnd) page.DestroyWindow();
        win::test::Reset();
    }
    // The main dialog's part: the page made with the data and shown.
    void Open() {
        page.AttachData(&data);
        ASSERT_TRUE(page.Create(CRovaDlgSteuer::IDD, &host));
        page.ShowWindow(SW_SHOW);
        page.UpdateControls(FALSE);
        page.UpdateData(FALSE);
    }
    void Leave() {
        page.UpdateData(TRUE);
        page.UpdateControls(TRUE);
    }
    void Click(int id) {
        CWnd* c = page.GetDlgItem(id);
        ASSERT_NE(c, nullptr) << id;
        CRect r;
        c->GetClientRect(&r);
        win::test::Click(c->m_hWnd, CPoint(4, r.Height() / 2));
    }
    bool Visible(int id) { return page.GetDlgItem(id)->IsWindowVisible() != FALSE; }
    std::string Text(int id) {
        return page.GetDlgItem(id)->GetWindowText();
    }

    CWnd host;
    CRovaData data;
    CRovaDlgSteuer page;
};

}  // namespace

// "Norm" as stored: below 10 the code index, from 10 on the national annex
// with the country "Norm" - 10. Filling shows the pictures, texts and
// buttons of the stored code and writes nothing; leaving again without a
// choice leaves the document as it was.
TEST_F(CRovaDlgSteuerTest, FillingShowsTheStoredCodeAndChangesNothing) {
    struct Case {
        int norm;
        int code, country;
        int picture;
        bool exposure;
        const char* design;
    };
    const Case cases[] = {
        {10, 3, 0, CRovaDlgSteuer::kPicNaDe, false, "design Schnittgrößen gem. EC2 NA"},
        {2, 2, 0, CRovaDlgSteuer::kPicSia, false, "design Schnittgrößen gem. SIA 262"},
        {0, 0, 0, CRovaDlgSteuer::kPicDin, true, "design Schnittgrößen gem. DIN 1045-1"},
        {12, 3, 2, CRovaDlgSteuer::kPicNaF, false, "design Schnittgrößen gem. EC2 NA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.norm);
        TearDown();
        SetUp();
        data.rec.ein.m_Norm = RovaCodeOf(c.norm);
        data.rec.ein.m_Belastungsart = 1;
        const std::string before = XmlOf(data);
        Open();
        EXPECT_EQ(page.m_codes.m_button, c.code);
        EXPECT_EQ(page.m_codes.m_country, c.country);
        const int radios[] = {CRovaDlgSteuer::kCodeDin, CRovaDlgSteuer::kCodeEc2, CRovaDlgSteuer::kCodeSia,
                              CRovaDlgSteuer::kCodeEc2Na};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(page.IsDlgButtonChecked(radios[i]), i == c.code ? 1u : 0u) << i;
        EXPECT_EQ(dynamic_cast<CComboBox*>(page.GetDlgItem(CRovaDlgSteuer::kCountry))->GetCurSel(), c.country);
        for (int pic : {CRovaDlgSteuer::kPicDin, CRovaDlgSteuer::kPicEc2, CRovaDlgSteuer::kPicSia,
                        CRovaDlgSteuer::kPicNaF, CRovaDlgSteuer::kPicNaDe})
            EXPECT_EQ(Visible(pic), pic == c.picture) << pic;
        EXPECT_EQ(Visible(CRovaDlgSteuer::kExposure), c.exposure);
        EXPECT_EQ(Visible(CRovaDlgSteuer::kFb102), c.exposure);
        EXPECT_EQ(Text(CRovaDlgSteuer::kForcesDesign), c.design);
        EXPECT_EQ(XmlOf(data), before);
        Leave();
        EXPECT_EQ(XmlOf(data), before);
    }
}

// Storing writes "Norm" and the FB-102 flag by the chosen code: SIA 262
// writes 2 and FB-102 0 whatever the box held; choosing DIN EN 1992 while
// the forces are design values by FB-102 makes them characteristic and
// keeps the loads; France is turned back to Germany with its box.
TEST_F(CRovaDlgSteuerTest, StoringFollowsTheChosenCode) {
    data.rec.ein.m_Norm = RovaCodeOf(0);
    data.rec.ein.m_Nachweis_FB102 = 1;
    data.rec.ein.m_Belastungsart = 2;
    const std::size_t loads = data.rec.ein.m_RovaLastdaten.size();
    ASSERT_GT(loads, 0u);
    Open();
    EXPECT_EQ(page.m_bFb102, 1);

    page.m_codes.m_button = 2;
    page.UpdateData(FALSE);
    Leave();
    EXPECT_EQ(RovaNumberOf(data.rec.ein.m_Norm), 2);
    EXPECT_EQ(data.rec.ein.m_Nachweis_FB102, 0);
    EXPECT_EQ(Text(CRovaDlgSteuer::kForcesDesign), "design Schnittgrößen gem. SIA 262");
    EXPECT_TRUE(Visible(CRovaDlgSteuer::kPicSia));

    data.rec.ein.m_Norm = RovaCodeOf(0);
    data.rec.ein.m_Nachweis_FB102 = 1;
    data.rec.ein.m_Belastungsart = 2;
    page.UpdateControls(FALSE);
    page.UpdateData(FALSE);
    Click(CRovaDlgSteuer::kCodeEc2);
    EXPECT_EQ(RovaNumberOf(data.rec.ein.m_Norm), 1);
    EXPECT_EQ(data.rec.ein.m_Belastungsart, 0);
    EXPECT_EQ(data.rec.ein.m_Nachweis_FB102, 0);
    EXPECT_EQ(data.rec.ein.m_RovaLastdaten.size(), loads);
    EXPECT_TRUE(win::test::MessageBoxLog().empty());

    Click(CRovaDlgSteuer::kCodeEc2Na);
    EXPECT_EQ(RovaNumberOf(data.rec.ein.m_Norm), 10);
    auto* country = dynamic_cast<CComboBox*>(page.GetDlgItem(CRovaDlgSteuer::kCountry));
    ASSERT_NE(country, nullptr);
    EXPECT_TRUE(country->IsWindowEnabled());
    country->SetCurSel(1);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(CRovaDlgSteuer::kCountry, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(country->m_hWnd));
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text,
              "Nationales Anwendungsdokument in Vorbereitung.\nLändercode wird auf Deutschland gesetzt.");
    EXPECT_EQ(country->GetCurSel(), 0);
    EXPECT_EQ(RovaNumberOf(data.rec.ein.m_Norm), 10);
    EXPECT_TRUE(Visible(CRovaDlgSteuer::kPicNaDe));
}

// A kind of internal forces: the chosen button does nothing; another asks
// first, Abbrechen its default (Return took OK and the loads), Cancel keeps
// kind and loads, OK stores the kind and empties every load, collective and
// generated combination. Without loads the kind changes unasked.
TEST_F(CRovaDlgSteuerTest, ChangingTheKindOfForcesAsksBeforeTheLoadsGo) {
    data.rec.ein.m_Belastungsart = 1;
    data.rec.ein.m_Formel = {"1.35*(1)"};
    data.rec.ein.m_Name = {"LK 1"};
    data.rec.ein.m_Typ = {0};
    data.rec.ein.m_Aktiv = {1};
    data.rec.ein.m_nKollektive = static_cast<int>(data.rec.ein.m_RovaLastdaten.size());
    data.rec.ein.m_nLastfaelle = 1;
    data.m_lkData.results.resize(2);
    const std::size_t loads = data.rec.ein.m_RovaLastdaten.size();
    int reloads = 0;
    page.m_onLoadsEmptied = [&reloads] { ++reloads; };
    Open();

    Click(CRovaDlgSteuer::kForcesDesign);  // already chosen
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
    EXPECT_EQ(data.rec.ein.m_RovaLastdaten.size(), loads);

    win::test::ScriptMessageBoxAnswer(IDCANCEL);
    Click(CRovaDlgSteuer::kForcesCharacteristic);
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].type & 0xF, static_cast<UINT>(MB_OKCANCEL));
    EXPECT_EQ(win::test::MessageBoxLog()[0].type & MB_DEFMASK, static_cast<UINT>(MB_DEFBUTTON2));
    EXPECT_EQ(page.m_nForces, 1);
    EXPECT_EQ(page.GetCheckedRadioButton(CRovaDlgSteuer::kForcesCharacteristic, CRovaDlgSteuer::kForcesFb102),
              CRovaDlgSteuer::kForcesDesign);
    EXPECT_EQ(data.rec.ein.m_Belastungsart, 1);
    EXPECT_EQ(data.rec.ein.m_RovaLastdaten.size(), loads);
    EXPECT_EQ(reloads, 0);

    win::test::ScriptMessageBoxAnswer(IDOK);
    Click(CRovaDlgSteuer::kForcesCharacteristic);
    EXPECT_EQ(data.rec.ein.m_Belastungsart, 0);
    EXPECT_TRUE(data.rec.ein.m_GridLastdaten.empty());
    EXPECT_TRUE(data.rec.ein.m_RovaLastdaten.empty());
    EXPECT_TRUE(data.rec.ein.m_Formel.empty() && data.rec.ein.m_Name.empty() && data.rec.ein.m_Typ.empty() &&
                data.rec.ein.m_Aktiv.empty());
    EXPECT_EQ(data.rec.ein.m_nKollektive, 0);
    EXPECT_EQ(data.rec.ein.m_nLastfaelle, 0);
    EXPECT_TRUE(data.m_lkData.results.empty());
    EXPECT_EQ(reloads, 1);

    // No load left: back to design loads without a question.
    win::test::ResetMessageBoxes();
    Click(CRovaDlgSteuer::kForcesDesign);
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
    EXPECT_EQ(data.rec.ein.m_Belastungsart, 1);
}

// The buttons open their dialogs: the exposure classes on the header's code,
// the output control whose switches come back only on OK, the general
// output settings on the data.
TEST_F(CRovaDlgSteuerTest, ButtonsOpenTheirDialogs) {
    data.rec.ein.m_Norm = RovaCodeOf(0);
    data.m_norm = DocumentCode::FromNumber(1);
    data.rec.ein.m_GrafDehn = 1;
    Open();
    win::test::ScriptModal("CRovaExpoDlg", [](CDialog& d) {
        auto& dlg = dynamic_cast<CRovaExpoDlg&>(d);
        dlg.m_grid.SetTextAt(1, 1, "XC3 - Mäßige Feuchte");
        dlg.OnOK();
    });
    Click(CRovaDlgSteuer::kExposure);
    EXPECT_EQ(data.rec.kept.m_expositionsKlassen.XC, 3);

    win::test::ScriptModal("CRovaDlgAusgabe", [](CDialog& d) {
        dynamic_cast<CRovaDlgAusgabe&>(d).m_GrafDehn = 0;
        d.EndDialog(IDCANCEL);
    });
    Click(CRovaDlgSteuer::kOutput);
    EXPECT_EQ(data.rec.ein.m_GrafDehn, 1);
    win::test::ScriptModal("CRovaDlgAusgabe", [](CDialog& d) {
        auto& dlg = dynamic_cast<CRovaDlgAusgabe&>(d);
        dlg.m_GrafDehn = 0;
        dlg.UpdateData(FALSE);
        dlg.OnOK();
    });
    Click(CRovaDlgSteuer::kOutput);
    EXPECT_EQ(data.rec.ein.m_GrafDehn, 0);

    CBaseData* general = nullptr;
    win::test::ScriptModal("CDlgAllg", [&general](CDialog& d) {
        general = dynamic_cast<CDlgAllg&>(d).m_pData;
        d.EndDialog(IDCANCEL);
    });
    Click(CRovaDlgSteuer::kGeneral);
    EXPECT_EQ(general, &data);
}

// Enter in the page moves the focus on, as Tab does, and closes nothing.
TEST_F(CRovaDlgSteuerTest, EnterActsAsTab) {
    data.rec.ein.m_Norm = RovaCodeOf(0);  // DIN 1045-1 shows the FB-102 box after "Expositionsklassen"
    Open();
    page.GetDlgItem(CRovaDlgSteuer::kExposure)->SetFocus();
    win::test::Key(VK_RETURN);
    EXPECT_EQ(::GetFocus(), page.GetDlgItem(CRovaDlgSteuer::kFb102)->m_hWnd);
    EXPECT_TRUE(page.IsWindowVisible());
}
