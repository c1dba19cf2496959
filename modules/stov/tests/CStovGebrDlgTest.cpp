// The crack-width dialog: its rows by design code, the enabling of the
// restraint rows, the opening rule for a stored kind of restraint, and OK
// and Cancel on the two crack records.
#include "stov/CStovGebrDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "win/CDialog.h"
#include "win/Input.h"
#include "win/msgbox.h"

namespace {

// Clicks the middle of the control with this id. GetWindowRect gives screen coordinates, so the
// rectangle is converted to the dialog's client area before the click is sent to the dialog
// window. The id must exist in the dialog, as the result of GetDlgItem is used unchecked.
void clickButton(CDialog& d, int id) {
    CRect r;
    d.GetDlgItem(id)->GetWindowRect(&r);
    d.ScreenToClient(&r);
    win::test::Click(d.m_hWnd, r.CenterPoint());
}

// Hidden rows stay in the grid with height 0, so GetRowCount alone would count them too.
int visibleRows(CStovRisseGrid& g) {
    int n = 0;
    for (int r = 0; r < g.GetRowCount(); ++r)
        if (g.GetRowHeight(r) > 0) ++n;
    return n;
}

class StovGebrDlg : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        win::test::ResetMessageBoxes();
    }
    void TearDown() override { win::test::Reset(); }
    // Opens the dialog on the fixture's data and returns what DoModal returns. The script has to
    // be registered before DoModal, which runs it while the dialog is open. Each script ends by
    // clicking OK or Cancel, and the caller compares the return value with that button's id.
    INT_PTR run(const std::function<void(CStovGebrDlg&)>& script) {
        CStovGebrDlg dlg;
        dlg.m_pData = &data;
        win::test::ScriptModal("CStovGebrDlg", [&](CDialog&) { script(dlg); });
        return dlg.DoModal();
    }
    // Outlives the dialog made in run(), so a test can fill it beforehand and read the stored
    // result after the dialog has closed.
    CStovData data;
};

using R = CStovRisseGrid;

}  // namespace

// Under SIA 262 four rows per grid; "rissweite" 2 reads "hoch" there and
// "0.4 mm" under DIN EN 1992.
TEST_F(StovGebrDlg, RowsAndRequirementByCode) {
    struct Case {
        int norm;
        int rows;
        const char* title;
        const char* shown;
    };
    const Case kCases[] = {{12, 4, "Anforderung", "hoch"}, {0, 8, "Rechenwert der Rissbreite", "0.4 mm"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.norm);
        data.m_norm = DocumentCode::FromNumber(c.norm);
        data.m_risseLauf.rissweite = 2;
        data.m_rissePode.rissweite = 2;
        EXPECT_EQ(run([&](CStovGebrDlg& d) {
                      EXPECT_EQ(d.GetWindowText(), "Rissesicherheitsnachweise");
                      for (CStovRisseGrid* g : {&d.m_gridLauf, &d.m_gridPode}) {
                          EXPECT_EQ(visibleRows(*g), c.rows);
                          EXPECT_EQ(g->GetTextAt(R::kRissweite, 0), c.title);
                          EXPECT_EQ(g->GetTextAt(R::kRissweite, 1), c.shown);
                          // These three rows stay visible under both codes; for code 12 they make
                          // up three of the four rows counted above.
                          EXPECT_GT(g->GetRowHeight(R::kLast), 0);
                          EXPECT_GT(g->GetRowHeight(R::kZwang), 0);
                          EXPECT_GT(g->GetRowHeight(R::kStabdurchmesser), 0);
                      }
                      if (c.norm == 12) {
                          std::vector<std::string> options;
                          // The stored 2 is a zero-based index into this list: 0 "normal", 1
                          // "erhöht", 2 "hoch".
                          d.m_gridLauf.GetComboItems(R::kRissweite, 1, options);
                          EXPECT_EQ(options, (std::vector<std::string>{"normal", "erhöht", "hoch"}));
                      }
                      clickButton(d, IDCANCEL);
                  }),
                  IDCANCEL);
    }
}

// "Rissenachweis infolge Zwang" off: rows 4 to 7 read-only; on: editable,
// then "Biegezwang" locks hydration again. At opening a stored "zentrischer
// Zwang" leaves hydration editable even without the restraint check.
TEST_F(StovGebrDlg, RestraintRowsFollowTheCheckAndTheKind) {
    data.m_norm = DocumentCode::FromNumber(0);
    // The two records get opposite settings, so one opening of the dialog covers check off with
    // kind 1 and check on with kind 0.
    data.m_risseLauf.zwang = 0;
    data.m_risseLauf.kc = 1;
    data.m_rissePode.zwang = 1;
    data.m_rissePode.kc = 0;
    EXPECT_EQ(run([&](CStovGebrDlg& d) {
                  CStovRisseGrid& lauf = d.m_gridLauf;
                  EXPECT_TRUE(lauf.IsCellReadOnly(R::kStabdurchmesser, 1));
                  EXPECT_TRUE(lauf.IsCellReadOnly(R::kFcteff, 1));
                  EXPECT_TRUE(lauf.IsCellReadOnly(R::kKc, 1));
                  EXPECT_FALSE(lauf.IsCellReadOnly(R::kHydratation, 1));  // the stored kind decides last
                  CStovRisseGrid& pode = d.m_gridPode;
                  // The check opens the restraint rows here, but kind 0 still locks hydration.
                  EXPECT_FALSE(pode.IsCellReadOnly(R::kStabdurchmesser, 1));
                  EXPECT_TRUE(pode.IsCellReadOnly(R::kHydratation, 1));

                  // SetCheck sets the box from code; the script then calls the handler itself to
                  // apply the enabling.
                  lauf.SetCheck(R::kZwang, 1, 1);
                  lauf.OnCheckChanged(R::kZwang, 1);
                  // Kind 1 is still chosen, so hydration opens with the other rows. The loop
                  // relies on the row constants running without a gap from kStabdurchmesser to
                  // kHydratation.
                  for (int r = R::kStabdurchmesser; r <= R::kHydratation; ++r) EXPECT_FALSE(lauf.IsCellReadOnly(r, 1)) << r;
                  lauf.OnComboSelChanged(R::kKc, 1, 0);
                  EXPECT_TRUE(lauf.IsCellReadOnly(R::kHydratation, 1));
                  lauf.SetCheck(R::kZwang, 1, 0);
                  lauf.OnCheckChanged(R::kZwang, 1);
                  for (int r = R::kStabdurchmesser; r <= R::kHydratation; ++r) EXPECT_TRUE(lauf.IsCellReadOnly(r, 1)) << r;
                  clickButton(d, IDCANCEL);
              }),
              IDCANCEL);
    // Cancel leaves the records.
    EXPECT_EQ(data.m_risseLauf.zwang, 0);
    EXPECT_EQ(data.m_risseLauf.kc, 1);
}

// OK writes both grids into their records.
TEST_F(StovGebrDlg, OkWritesBothRecords) {
    data.m_norm = DocumentCode::FromNumber(0);
    EXPECT_EQ(run([&](CStovGebrDlg& d) {
                  // Each grid gets a different change, so the checks below also show that each one
                  // reaches its own record.
                  d.m_gridLauf.SetCheck(R::kLast, 1, 1);
                  d.m_gridPode.SetCellCDouble(R::kStabdurchmesser, 1, CDouble(12.0));
                  d.m_gridPode.SetCheck(R::kZwang, 1, 1);
                  clickButton(d, IDOK);
              }),
              IDOK);
    EXPECT_EQ(data.m_risseLauf.last, 1);
    EXPECT_EQ(data.m_rissePode.zwang, 1);
    EXPECT_DOUBLE_EQ(data.m_rissePode.stabdurchmessergeschaetzt.GetValue(), 12.0);
}
