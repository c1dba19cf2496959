// The reinforcement dialogs of flight and landing: required values from the
// result records beside the chosen ones, a member without a result record,
// the two landing layouts, OK and Cancel.
#include "stov/CStovBeweDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "StovTestPositions.h"
#include "win/CDialog.h"
#include "win/Input.h"
#include "win/msgbox.h"

using namespace stov_test;

namespace {

void clickButton(CDialog& d, int id) {
    CRect r;
    d.GetDlgItem(id)->GetWindowRect(&r);
    d.ScreenToClient(&r);
    win::test::Click(d.m_hWnd, r.CenterPoint());
}

class StovBeweDlgs : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        win::test::ResetMessageBoxes();
        doc = MakePosition(FullPosition());
        data.m_hDoc = doc;
        data.ReadData(doc);
        ASSERT_EQ(data.m_lauf.size(), 2u);
        ASSERT_EQ(data.m_pode.size(), 2u);
    }
    void TearDown() override {
        QVDOM_CloseDoc(doc);
        win::test::Reset();
    }
    // Runs the dialog modally with the script; the dialog's answer.
    template <class Dlg>
    INT_PTR run(const char* className, const std::function<void(Dlg&)>& script) {
        Dlg dlg;
        dlg.AttachData(&data);
        win::test::ScriptModal(className, [&](CDialog&) { script(dlg); });
        return dlg.DoModal();
    }

    QVDOMHANDLE doc = 0;
    CStovData data;
};

StovLaufResult flightResult() {
    StovLaufResult r;
    r.bBiegung = r.bEinspannungUnten = r.bEinspannungOben = true;
    r.einspannung_unten_as1 = 1.11;
    r.einspannung_unten_as2 = 2.22;
    r.feld_as1 = 3.33;
    r.feld_as2 = 4.44;
    r.einspannung_oben_as1 = 5.55;
    r.einspannung_oben_as2 = 6.66;
    r.as_min = 0.77;
    return r;
}

}  // namespace

// The active flight's rows: required as1/as2 read-only beside the chosen
// ones, the ductility row with as1 only; OK stores a typed chosen value.
TEST_F(StovBeweDlgs, FlightShowsRequiredBesideChosenAndOkStores) {
    data.m_resultTree.m_laufResults = {flightResult()};
    data.m_nActiveLauf = 0;
    data.m_lauf[0].bewe_mitte_gew_as1 = 3.5;
    const INT_PTR answer = run<CStovLaufBeweDlg>("CStovLaufBeweDlg", [&](CStovLaufBeweDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "Bewehrung des Laufes");
        CStovLaufBeweGrid& g = d.m_grid;
        ASSERT_EQ(g.GetRowCount(), 5);
        const char* labels[] = {"Stelle", "unten", "Feld", "oben", "Duktilität"};
        for (int r = 0; r < 5; ++r) EXPECT_EQ(g.GetTextAt(r, 0), labels[r]);
        EXPECT_EQ(g.GetTextAt(0, 1), "as1");
        EXPECT_EQ(g.GetTextAt(0, 4), "gewählt");
        EXPECT_EQ(g.GetTextAt(1, 1), "1.11 cm²/m");
        EXPECT_EQ(g.GetTextAt(1, 3), "2.22 cm²/m");
        EXPECT_EQ(g.GetTextAt(2, 2), "3.50 cm²/m");
        EXPECT_EQ(g.GetTextAt(3, 3), "6.66 cm²/m");
        EXPECT_EQ(g.GetTextAt(4, 1), "0.77 cm²/m");
        EXPECT_EQ(g.GetTextAt(4, 3), "");
        EXPECT_EQ(g.GetTextAt(4, 4), "");
        for (int r = 1; r <= 4; ++r) {
            EXPECT_TRUE(g.IsCellReadOnly(r, 1)) << r;
            EXPECT_TRUE(g.IsCellReadOnly(r, 3)) << r;
            EXPECT_FALSE(g.IsCellReadOnly(r, 2)) << r;
        }
        EXPECT_TRUE(g.IsCellReadOnly(4, 4));
        g.SetCellCDouble(1, 2, CDouble(4.0));
        clickButton(d, IDOK);
    });
    EXPECT_EQ(answer, IDOK);
    EXPECT_DOUBLE_EQ(data.m_lauf[0].bewe_unten_gew_as1.GetValue(), 4.0);
    EXPECT_DOUBLE_EQ(data.m_lauf[0].bewe_mitte_gew_as1.GetValue(), 3.5);
    EXPECT_DOUBLE_EQ(data.m_lauf[0].bewe_oben_erf_as2.GetValue(), 6.66);
}

// The chosen areas of flight and landing refuse in the cell what the input
// check refuses (0 for none, else 0.01 to 1000 cm²/m, the module's plausible
// range of chosen reinforcement), both bounds taken; the required columns
// are only shown.
TEST_F(StovBeweDlgs, ChosenAreasRefuseWhatTheInputCheckRefuses) {
    data.m_nActiveLauf = 0;
    data.m_nActivePode = 0;
    const auto check = [](CQVIGridCtrl& g, int rows) {
        for (int r = 1; r <= rows; ++r)
            for (int c : {2, 4}) {
                if (g.IsCellReadOnly(r, c)) continue;
                SCOPED_TRACE(std::to_string(r) + "/" + std::to_string(c));
                EXPECT_EQ(g.CheckTypedValue(r, c, "0"), "");
                EXPECT_EQ(g.CheckTypedValue(r, c, "1000"), "");
                EXPECT_NE(g.CheckTypedValue(r, c, "1000.5").find("ist weder 0 noch zwischen 0.01 und 1000 cm²/m."),
                          std::string::npos);
                EXPECT_NE(g.CheckTypedValue(r, c, "-0.5").find("ist weder 0 noch zwischen 0.01 und 1000 cm²/m."),
                          std::string::npos);
                // 0 is none chosen; an area printed 0.00 is not one.
                EXPECT_EQ(g.CheckTypedValue(r, c, "0.01"), "");
                EXPECT_NE(g.CheckTypedValue(r, c, "1e-320").find("ist weder 0 noch zwischen 0.01 und 1000 cm²/m."),
                          std::string::npos);
            }
    };
    run<CStovLaufBeweDlg>("CStovLaufBeweDlg", [&](CStovLaufBeweDlg& d) {
        check(d.m_grid, d.m_grid.GetRowCount() - 1);
        clickButton(d, IDCANCEL);
    });
    run<CStovPodeBeweDlg>("CStovPodeBeweDlg", [&](CStovPodeBeweDlg& d) {
        check(d.m_grid, d.m_grid.GetRowCount() - 1);
        clickButton(d, IDCANCEL);
    });
}

// A member without a result record shows empty required columns and its own
// chosen values, never another member's; a result without "biegung" shows
// zeros; Cancel keeps the chosen values while the required ones were refreshed.
TEST_F(StovBeweDlgs, FlightWithoutResultRecordAndCancel) {
    data.m_resultTree.m_laufResults = {StovLaufResult()};  // flight 0: no "biegung"
    data.m_lauf[1].bewe_unten_erf_as1 = 99.0;              // left from an earlier order of flights
    data.m_lauf[1].bewe_unten_gew_as1 = 9.0;
    data.m_lauf[0].bewe_unten_erf_as1 = 42.0;
    data.m_nActiveLauf = 1;
    INT_PTR answer = run<CStovLaufBeweDlg>("CStovLaufBeweDlg", [&](CStovLaufBeweDlg& d) {
        EXPECT_EQ(d.m_grid.GetTextAt(1, 1), "");
        EXPECT_EQ(d.m_grid.GetTextAt(1, 3), "");
        EXPECT_EQ(d.m_grid.GetTextAt(1, 2), "9.00 cm²/m");
        d.m_grid.SetCellCDouble(1, 2, CDouble(1.0));
        clickButton(d, IDCANCEL);
    });
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_DOUBLE_EQ(data.m_lauf[1].bewe_unten_gew_as1.GetValue(), 9.0);
    EXPECT_DOUBLE_EQ(data.m_lauf[1].bewe_unten_erf_as1.GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(data.m_lauf[0].bewe_unten_erf_as1.GetValue(), 0.0);  // refreshed from its result

    data.m_nActiveLauf = 0;
    answer = run<CStovLaufBeweDlg>("CStovLaufBeweDlg", [&](CStovLaufBeweDlg& d) {
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(d.m_grid.GetTextAt(r, 1), "0.00 cm²/m") << r;
            EXPECT_EQ(d.m_grid.GetTextAt(r, 3), "0.00 cm²/m") << r;
        }
        clickButton(d, IDCANCEL);
    });
    EXPECT_EQ(answer, IDCANCEL);
}

// A landing whose result holds "mit_lauf" shows three rows and leaves the
// slab pairs alone; a slab landing shows six, "mdrill2" with both values.
TEST_F(StovBeweDlgs, LandingLayoutFollowsItsResult) {
    StovPodeResult withFlight;
    withFlight.bBiegung = withFlight.bMitOhneLauf = withFlight.bMitLauf = withFlight.bOhneLauf = true;
    withFlight.mit_lauf_as1 = 2.5;
    withFlight.mit_lauf_as2 = 0.5;
    withFlight.ohne_lauf_as1 = 1.5;
    withFlight.as_min = 0.9;
    StovPodeResult slab;
    slab.bBiegung = slab.bPlatte = slab.bM2Drill = true;
    slab.m2_drill_as1 = 1.23;
    slab.m2_drill_as2 = 3.21;
    data.m_resultTree.m_podeResults = {withFlight, slab};
    CStovData::StovPode& first = data.m_pode[0];
    CDouble* slabPairs[] = {&first.bewe_mym_gew_as1, &first.bewe_mym_gew_as2, &first.bewe_md1_gew_as1,
                            &first.bewe_md1_gew_as2, &first.bewe_md2_gew_as1, &first.bewe_md2_gew_as2};
    for (CDouble* v : slabPairs) *v = 7.0;

    data.m_nActivePode = 0;
    INT_PTR answer = run<CStovPodeBeweDlg>("CStovPodeBeweDlg", [&](CStovPodeBeweDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "Bewehrung des Podestes");
        CStovPodeBeweGrid& g = d.m_grid;
        ASSERT_EQ(g.GetRowCount(), 4);
        EXPECT_EQ(g.m_nDuktilRow, 3);
        EXPECT_EQ(g.GetTextAt(1, 0), "mit Lauf");
        EXPECT_EQ(g.GetTextAt(2, 0), "ohne Lauf");
        EXPECT_EQ(g.GetTextAt(3, 0), "Duktilität");
        EXPECT_EQ(g.GetTextAt(1, 1), "2.50 cm²/m");
        EXPECT_EQ(g.GetTextAt(1, 3), "0.50 cm²/m");
        EXPECT_EQ(g.GetTextAt(2, 1), "1.50 cm²/m");
        EXPECT_EQ(g.GetTextAt(3, 1), "0.90 cm²/m");
        EXPECT_TRUE(g.IsCellReadOnly(3, 4));
        g.SetCellCDouble(1, 2, CDouble(2.7));
        clickButton(d, IDOK);
    });
    EXPECT_EQ(answer, IDOK);
    EXPECT_DOUBLE_EQ(first.bewe_mxr_gew_as1.GetValue(), 2.7);
    for (CDouble* v : slabPairs) EXPECT_DOUBLE_EQ(v->GetValue(), 7.0);

    data.m_nActivePode = 1;
    answer = run<CStovPodeBeweDlg>("CStovPodeBeweDlg", [&](CStovPodeBeweDlg& d) {
        CStovPodeBeweGrid& g = d.m_grid;
        ASSERT_EQ(g.GetRowCount(), 7);
        EXPECT_EQ(g.m_nDuktilRow, 6);
        const char* labels[] = {"mxr", "mxm", "mym", "mdrill1", "mdrill2", "Duktilität"};
        for (int r = 1; r <= 6; ++r) EXPECT_EQ(g.GetTextAt(r, 0), labels[r - 1]);
        EXPECT_EQ(g.GetTextAt(5, 1), "1.23 cm²/m");
        EXPECT_EQ(g.GetTextAt(5, 3), "3.21 cm²/m");
        EXPECT_TRUE(g.IsCellReadOnly(6, 4));
        clickButton(d, IDCANCEL);
    });
    EXPECT_EQ(answer, IDCANCEL);
}
