// The control-values page on a position document, as a user works it: the
// codes clicked, the country chosen, the buttons pressed. What the position
// holds afterwards, its input fingerprint and its materials.
#include "stov/CStovSteuDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "StovDialogs.h"
#include "StovTestPositions.h"
#include "dialogkit/CDlgAllg.h"
#include "dialogs/CDlgImportVal.h"
#include "materials/CMateHandler.h"
#include "win/CComboBox.h"
#include "win/msgbox.h"

using namespace stov_test;

namespace {

std::vector<unsigned char> fingerprint(QVDOMHANDLE doc) {
    return QVDOM_GetBinDataVector(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "info"), "input_fingerprint");
}

const std::vector<unsigned char> kCleared(16, 0);

class CStovSteuDlgTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (doc) QVDOM_CloseDoc(doc);
    }
    CStovSteuDlg& page() { return host.steu(); }
    CStovData& data() { return host.data(); }
    // The position given to the main dialog as the host gives it, its input
    // fingerprint stored, then the page shown for it.
    void open(Position p) {
        doc = MakePosition(p);
        host.dlg->SetDocument(doc);
        data().StoreInputFingerprint();
        host.Open(CStovData::kTabSteu);
    }
    // The window layer is reset before the dialogs are made.
    ResetWindows reset;
    StovDialogs host;
    QVDOMHANDLE doc = 0;
};

}  // namespace

// Showing the page writes nothing: the country list holds "Deutschland"
// only, and a stored country outside it stays until the user chooses one.
// The country list is enabled exactly for "DIN EN 1992 /NA".
TEST_F(CStovSteuDlgTest, ShowingWritesNothingAndAnUnknownCountryStays) {
    Position p;
    p.flights = {Flight("L1")};
    p.norm = 30;
    open(p);
    data().m_countryCode = 5;
    data().StoreInputFingerprint();
    const std::vector<unsigned char> stored = fingerprint(doc);
    host.ForgetRedraws();
    page().PrepareForDocument();
    EXPECT_EQ(data().m_countryCode, 5);
    EXPECT_EQ(fingerprint(doc), stored);
    EXPECT_EQ(host.Redraws(), 1);
    EXPECT_TRUE(IsEnabled(page(), CStovSteuDlg::kCountry));
    auto* countries = dynamic_cast<CComboBox*>(page().GetDlgItem(CStovSteuDlg::kCountry));
    ASSERT_NE(countries, nullptr);
    EXPECT_EQ(countries->GetCount(), 1);
    EXPECT_EQ(countries->GetCurSel(), -1);
    for (int id : {CStovSteuDlg::kPicDin, CStovSteuDlg::kPicEc2, CStovSteuDlg::kPicSia, CStovSteuDlg::kPicNaDe,
                   CStovSteuDlg::kPicNaF, CStovSteuDlg::kPicNaGb})
        EXPECT_FALSE(IsShown(page(), id)) << id;

    // Saving the page without a choice keeps the country as well.
    page().ExchangeControls(TRUE);
    EXPECT_EQ(data().m_countryCode, 5);
    // The user chooses "Deutschland".
    countries->SetCurSel(0);
    page().SendMessage(WM_COMMAND, MAKEWPARAM(CStovSteuDlg::kCountry, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(countries->m_hWnd));
    EXPECT_EQ(data().m_countryCode, 0);
    EXPECT_TRUE(IsShown(page(), CStovSteuDlg::kPicNaDe));
    EXPECT_EQ(fingerprint(doc), kCleared);
}

// Each code clicked: "norm" and "lknorm" of the table, the country list
// enabled only for the national annex, exactly the code's picture shown,
// the input fingerprint cleared, also when clicking back to the former
// code. The load combinations take the new "lknorm".
TEST_F(CStovSteuDlgTest, EveryCodeClickedSetsItsCodesAndClearsTheFingerprint) {
    Position p;
    p.flights = {Flight("L1")};
    p.norm = 1;
    open(p);
    ASSERT_EQ(data().m_lkNorm, 0);
    struct Case {
        int button;
        int norm, lknorm;
        int picture;
    };
    const Case cases[] = {
        {CStovSteuDlg::kCodeEc2Na, 30, 3, CStovSteuDlg::kPicNaDe}, {CStovSteuDlg::kCodeEc2, 0, 3, CStovSteuDlg::kPicEc2},
        {CStovSteuDlg::kCodeSia, 12, 2, CStovSteuDlg::kPicSia},    {CStovSteuDlg::kCodeDin, 1, 0, CStovSteuDlg::kPicDin},
        {CStovSteuDlg::kCodeSia, 12, 2, CStovSteuDlg::kPicSia},    {CStovSteuDlg::kCodeDin, 1, 0, CStovSteuDlg::kPicDin},
    };
    data().m_countryCode = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.norm);
        data().StoreInputFingerprint();
        ASSERT_NE(fingerprint(doc), kCleared);
        ClickButton(page(), c.button);
        EXPECT_EQ(data().m_norm.Number(), c.norm);
        EXPECT_EQ(data().m_lkNorm, c.lknorm);
        EXPECT_EQ(data().m_lkData.lknorm, c.lknorm);
        EXPECT_EQ(IsEnabled(page(), CStovSteuDlg::kCountry), c.norm == 30);
        for (int id : {CStovSteuDlg::kPicDin, CStovSteuDlg::kPicEc2, CStovSteuDlg::kPicSia, CStovSteuDlg::kPicNaDe,
                       CStovSteuDlg::kPicNaF, CStovSteuDlg::kPicNaGb})
            EXPECT_EQ(IsShown(page(), id), id == c.picture) << id;
        EXPECT_EQ(fingerprint(doc), kCleared);
    }
}

// "DIN 1045 - 1" to "SIA 262": grades and steels the database lacks under
// SIA become the first of their group under SIA, those it holds stay; the
// groups stay. The reference is the database's own lists.
TEST_F(CStovSteuDlgTest, ACodeChangeReplacesMaterialsTheCodeLacks) {
    Position p;
    p.flights = {Flight("L1")};
    p.norm = 1;
    p.mate->betonLauf = "C25/30";
    p.mate->betonPode = "C30/37";
    p.mate->stahlLauf = "BSt 500 SA";
    p.mate->stahlPode = "BSt 500 SB";
    open(p);
    const std::string sia = data().GetNormName(12);
    std::vector<std::string> concrete, steel;
    ASSERT_GT(mateHandler.GetObjectNames("Beton", "Normalbeton", sia, concrete), 0);
    ASSERT_GT(mateHandler.GetObjectNames("Stahl", "Betonstahl", sia, steel), 0);
    auto under = [](const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end() ? name : list.front();
    };
    const CStovData::StovMate before = data().m_mate;
    // At least one of the four is not held under SIA, or the case shows nothing.
    ASSERT_TRUE(under(concrete, before.beton_lauf) != before.beton_lauf ||
                under(concrete, before.beton_pode) != before.beton_pode ||
                under(steel, before.betonstahl_lauf) != before.betonstahl_lauf ||
                under(steel, before.betonstahl_pode) != before.betonstahl_pode);
    ClickButton(page(), CStovSteuDlg::kCodeSia);
    EXPECT_EQ(data().m_lkNorm, 2);
    const CStovData::StovMate& m = data().m_mate;
    EXPECT_EQ(m.beton_lauf, under(concrete, before.beton_lauf));
    EXPECT_EQ(m.beton_pode, under(concrete, before.beton_pode));
    EXPECT_EQ(m.betonstahl_lauf, under(steel, before.betonstahl_lauf));
    EXPECT_EQ(m.betonstahl_pode, under(steel, before.betonstahl_pode));
    EXPECT_EQ(m.beton_lauf_gruppe, "Normalbeton");
    EXPECT_EQ(m.beton_pode_gruppe, "Normalbeton");
}

// "Allgemeines" opens the general settings on the position; "Lastübernahme"
// saves the page first and, on OK, shows the variable page, this page and
// the flights and landings pages anew and redraws; Abbrechen does nothing
// more.
TEST_F(CStovSteuDlgTest, TheButtonsOpenTheirDialogs) {
    Position p;
    p.flights = {Flight("L1")};
    p.landings = {Landing("P1")};
    p.norm = 0;
    open(p);
    host.Open(CStovData::kTabLauf);
    host.Open(CStovData::kTabSteu);

    CBaseData* general = nullptr;
    win::test::ScriptModal("CDlgAllg", [&general](CDialog& d) {
        general = dynamic_cast<CDlgAllg&>(d).m_pData;
        d.EndDialog(IDCANCEL);
    });
    ClickButton(page(), CStovSteuDlg::kAllgemeines);
    EXPECT_EQ(general, &data());

    // A variable the variable page does not show yet: only a page shown
    // anew shows it.
    auto variable = std::make_unique<CVarDef::CVarDefVariable>();
    variable->varName = "Pos2_q";
    variable->val = 5.0;
    data().m_varDef.Append(std::move(variable));
    ASSERT_FALSE(host.VariablePageShows("Pos2_q"));

    win::test::ScriptModal("CDlgImportVal", [](CDialog& d) { d.EndDialog(IDCANCEL); });
    host.ForgetRedraws();
    ClickButton(page(), CStovSteuDlg::kLastuebernahme);
    EXPECT_FALSE(host.VariablePageShows("Pos2_q"));
    EXPECT_EQ(host.Redraws(), 0);

    // A name edited on the flights page but not yet saved is shown anew
    // from the data after a takeover.
    host.lauf().m_grid01.SetCellText(1, CStovLaufGrid01::kNameColumn, "ungespeichert");
    CBaseData* takenInto = nullptr;
    win::test::ScriptModal("CDlgImportVal", [&takenInto](CDialog& d) {
        takenInto = dynamic_cast<CDlgImportVal&>(d).data;
        d.EndDialog(IDOK);
    });
    ClickButton(page(), CStovSteuDlg::kLastuebernahme);
    EXPECT_EQ(takenInto, &data());
    EXPECT_TRUE(host.VariablePageShows("Pos2_q"));
    EXPECT_EQ(host.lauf().m_grid01.GetTextAt(1, CStovLaufGrid01::kNameColumn), "L1");
    EXPECT_GE(host.Redraws(), 1);
    EXPECT_EQ(data().m_norm.Number(), 0);
}
