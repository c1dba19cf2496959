// The flights page as a user works it, in the main dialog with its
// preview: cells clicked and typed into, list entries picked, row-menu
// commands chosen, check boxes and buttons clicked; then what the position
// holds, and how often the sketches were redrawn.
#include "stov/CStovLaufDlg.h"

#include <gtest/gtest.h>

#include "CallLog.h"
#include "StovDialogs.h"
#include "dialogs/CDlgSimpleImportVal.h"
#include "stov/CStovBrandDlg.h"
#include "stov/CStovMateDlg.h"
#include "stov/CStovPodeDlg.h"
#include "win/Input.h"
#include "win/msgbox.h"

using namespace stov_test;
using calllog::Contains;
using calllog::Joined;

namespace {

using Lauf = CStovData::StovLauf;

// Flight i ("Lauf i+1"): 3.00 m long, 1.20 m wide, its end zones 0.40 m
// loaded; the first carries a line load at its foot, the later ones rest on
// the flight before them.
Lauf flight(int i) {
    Lauf l;
    l.bezeichnung = "Lauf " + std::to_string(i + 1);
    l.skizze2d = 1;
    l.geom_laenge = 3.0;
    l.geom_breite = 1.2;
    l.geom_steigung = 17.5;
    l.geom_auftritt = 28.0;
    l.quer_h = 16.0;
    l.quer_d = 13.0;
    l.lpu = 0.5;
    l.lpo = 0.5;
    l.geom_u_c_unbe = 0.1;
    l.geom_o_c_unbe = 0.1;
    l.geom_u_cl = 0.4;
    l.geom_o_cl = 0.4;
    l.last_putz_lauf = 1.5;
    l.last_nutz_lauf = 3.5;
    l.lauf_u_typ = i == 0 ? CStovData::kLinienlast : CStovData::kAuflager;
    l.lauf_u_g = 5.0;
    l.lauf_u_q = 2.0;
    l.lauf_o_typ = CStovData::kFehlt;
    l.lauf_u_lauf = i - 1;
    l.lauf_u_auflager = 1;
    l.lauf_o_lauf = -1;
    return l;
}

// Three flights (flight 3 rests at its top on flight 1 as well), two
// landings on them, a result record named after each flight.
void fill(CStovData& data, int active) {
    data.m_lauf = {flight(0), flight(1), flight(2)};
    data.m_lauf[2].lauf_o_lauf = 0;
    data.m_pode.assign(2, CStovData::StovPode());
    data.m_pode[0].bezeichnung = "Podest 1";
    data.m_pode[0].rand_l_lauf = 0;
    data.m_pode[0].rand_r_lauf = 1;
    data.m_pode[1].bezeichnung = "Podest 2";
    data.m_pode[1].rand_l_lauf = 2;
    data.m_pode[1].rand_r_lauf = 1;
    data.m_resultTree.m_laufResults.assign(3, StovLaufResult());
    for (int i = 0; i < 3; ++i) {
        data.m_resultTree.m_laufResults[static_cast<size_t>(i)].bezeichnung = data.m_lauf[static_cast<size_t>(i)].bezeichnung;
        data.m_resultTree.m_laufResults[static_cast<size_t>(i)].bBiegung = true;
    }
    data.m_nActiveLauf = active;
}

std::vector<std::string> names(const CStovData& data) {
    std::vector<std::string> out;
    for (const Lauf& l : data.m_lauf) out.push_back(l.bezeichnung);
    return out;
}

std::vector<std::string> resultNames(const CStovData& data) {
    std::vector<std::string> out;
    for (const StovLaufResult& r : data.m_resultTree.m_laufResults) out.push_back(r.bezeichnung);
    return out;
}

// The flights' references (lower, upper per flight) and the landings' (left, right per landing).
std::vector<int> flightReferences(const CStovData& data) {
    std::vector<int> out;
    for (const Lauf& l : data.m_lauf) {
        out.push_back(l.lauf_u_lauf);
        out.push_back(l.lauf_o_lauf);
    }
    return out;
}

std::vector<int> landingReferences(const CStovData& data) {
    std::vector<int> out;
    for (const CStovData::StovPode& p : data.m_pode) {
        out.push_back(p.rand_l_lauf);
        out.push_back(p.rand_r_lauf);
    }
    return out;
}

class CStovLaufDlgTest : public ::testing::Test {
protected:
    CStovLaufDlg& page() { return host.lauf(); }
    CStovData& data() { return host.data(); }
    // The window layer is reset before the dialogs are made.
    ResetWindows reset;
    StovDialogs host;
};

}  // namespace

// The line loads at both ends take their bounds and refuse what the input
// check refuses (within 1000 kN/m either way, the module's plausible range
// of end loads).
TEST_F(CStovLaufDlgTest, EndLoadsRefuseWhatTheInputCheckRefuses) {
    data().m_lauf = {flight(0)};
    data().m_lauf[0].lauf_u_typ = CStovData::kLinienlast;
    data().m_lauf[0].lauf_o_typ = CStovData::kLinienlast;
    host.Load(CStovData::kTabLauf);
    CStovLaufGrid02& g = page().m_grid02;
    using G = CStovLaufGrid02;
    for (int row : {G::kUnten, G::kOben})
        for (int column : {G::kGColumn, G::kQColumn}) {
            SCOPED_TRACE(std::to_string(row) + "/" + std::to_string(column));
            EXPECT_EQ(g.CheckTypedValue(row, column, "-1000"), "");
            EXPECT_EQ(g.CheckTypedValue(row, column, "1000"), "");
            EXPECT_NE(g.CheckTypedValue(row, column, "1000.5").find("liegt nicht zwischen -1000 und 1000 kN/m."),
                      std::string::npos);
        }
    // Typed and left by Enter, a refused load is named by its field, the
    // cell keeps its value and the editor stays in it.
    host.dlg->ShowWindow(SW_SHOW);
    win::test::ResetMessageBoxes();
    win::test::ScriptMessageBoxAnswer(IDOK);
    g.SetFocus();
    g.OnEditCell(G::kUnten, G::kGColumn, CPoint(-1, -1), 0);
    ASSERT_TRUE(g.IsCellEditing(G::kUnten, G::kGColumn));
    CWnd::GetFocus()->SetWindowText("1200");
    win::test::Key(VK_RETURN);
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text.rfind("Linienlast unten g: ", 0), 0u)
        << win::test::MessageBoxLog()[0].text;
    EXPECT_TRUE(g.IsCellEditing(G::kUnten, G::kGColumn));
    win::test::Key(VK_ESCAPE);
    EXPECT_DOUBLE_EQ(data().m_lauf[0].lauf_u_g.GetValue(), 5.0);
    EXPECT_EQ(g.GetTextAt(G::kUnten, G::kGColumn), "5.00 kN/m");
}

// With one flight the flight and end columns of the end loads stay disabled
// and blank, whatever the kind; g and q only for "Linienlast". The second
// flight may rest on the first, which is then the only flight offered.
TEST_F(CStovLaufDlgTest, OnlyALaterFlightRestsOnAFlightBeforeIt) {
    data().m_lauf = {flight(0)};
    data().m_lauf[0].lauf_u_typ = CStovData::kAuflager;
    data().m_lauf[0].lauf_o_typ = CStovData::kLinienlast;
    data().m_lauf[0].lauf_o_g = 2.5;
    host.Load(CStovData::kTabLauf);
    CStovLaufGrid02& g = page().m_grid02;
    using G = CStovLaufGrid02;
    auto expectBlank = [&g](int row, int col) {
        EXPECT_FALSE(g.IsCellEditable(row, col)) << row << "," << col;
        EXPECT_EQ(g.GetTextAt(row, col), " ") << row << "," << col;
    };
    for (int row : {G::kUnten, G::kOben}) {
        expectBlank(row, G::kLaufColumn);
        expectBlank(row, G::kAuflagerColumn);
    }
    expectBlank(G::kUnten, G::kGColumn);
    EXPECT_TRUE(g.IsCellEditable(G::kOben, G::kGColumn));
    EXPECT_EQ(g.GetTextAt(G::kOben, G::kGColumn), "2.50 kN/m");
    // "Linienlast" at the foot: g and q open, flight and end stay blank.
    PickInCell(g, G::kUnten, G::kTypColumn, CStovData::kLinienlast);
    EXPECT_EQ(data().m_lauf[0].lauf_u_typ, CStovData::kLinienlast);
    EXPECT_TRUE(g.IsCellEditable(G::kUnten, G::kQColumn));
    expectBlank(G::kUnten, G::kLaufColumn);
    // "Auflager" at the top: flight and end stay blank, g and q go blank.
    PickInCell(g, G::kOben, G::kTypColumn, CStovData::kAuflager);
    EXPECT_EQ(data().m_lauf[0].lauf_o_typ, CStovData::kAuflager);
    expectBlank(G::kOben, G::kGColumn);
    expectBlank(G::kOben, G::kLaufColumn);

    // A second flight, active: it rests on "Lauf 1", the only one offered.
    data().m_lauf.push_back(flight(1));
    data().m_nActiveLauf = 1;
    host.Load(CStovData::kTabLauf);
    EXPECT_TRUE(g.IsCellEditable(G::kUnten, G::kLaufColumn));
    std::vector<std::string> offered;
    g.GetComboItems(G::kUnten, G::kLaufColumn, offered);
    EXPECT_EQ(offered, std::vector<std::string>{"Lauf 1"});
    EXPECT_EQ(g.GetComboText(G::kUnten, G::kLaufColumn), "Lauf 1");
    EXPECT_EQ(g.GetComboText(G::kUnten, G::kAuflagerColumn), "oben");
    PickInCell(g, G::kUnten, G::kAuflagerColumn, 0);
    EXPECT_EQ(data().m_lauf[1].lauf_u_auflager, 0);
    EXPECT_EQ(data().m_lauf[1].lauf_u_lauf, 0);
}

// The first flight and the first landing of a new position, named in the
// lists' entry rows, have every sketch switch and the crack check on, as the
// examples have: the report shows their 2D and 3D sketches and the
// calculation system and checks their cracks, and the pages show the boxes
// checked.
TEST_F(CStovLaufDlgTest, TheFirstFlightAndLandingHaveTheirSketchesOn) {
    ASSERT_TRUE(data().m_lauf.empty());
    ASSERT_TRUE(data().m_pode.empty());
    host.Load(CStovData::kTabLauf);
    TypeInCell(page().m_grid01, 1, CStovLaufGrid01::kNameColumn, "L1");
    host.Load(CStovData::kTabPode);
    TypeInCell(host.pode().m_grid01, 1, CStovPodeGrid01::kNameColumn, "P1");
    ASSERT_EQ(data().m_lauf.size(), 1u);
    ASSERT_EQ(data().m_pode.size(), 1u);
    const CStovData::StovLauf& l = data().m_lauf[0];
    const CStovData::StovPode& p = data().m_pode[0];
    EXPECT_EQ((std::vector<int>{l.skizze, l.skizze2d, l.skizze3d, l.skizzeemf, l.risse}),
              (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ((std::vector<int>{p.skizze, p.skizze2d, p.skizze3d, p.skizzeemf, p.risse}),
              (std::vector<int>{1, 1, 1, 1, 1}));
    host.Load(CStovData::kTabLauf);
    for (int box : {CStovLaufDlg::kSkizze2D, CStovLaufDlg::kSkizze3D, CStovLaufDlg::kSkizzeEmf, CStovLaufDlg::kRisse})
        EXPECT_EQ(page().IsDlgButtonChecked(box), 1u) << box;
    host.Load(CStovData::kTabPode);
    for (int box : {CStovPodeDlg::kSkizze2D, CStovPodeDlg::kSkizze3D, CStovPodeDlg::kSkizzeEmf, CStovPodeDlg::kRisse})
        EXPECT_EQ(host.pode().IsDlgButtonChecked(box), 1u) << box;
}

// A name typed into the entry row makes a new flight: a copy of the first
// one (loads, geometry, switches, fire block) under that name, made active,
// with a cleared result record of its own (none copied, also when no flight
// had results). An empty name or " " makes none.
TEST_F(CStovLaufDlgTest, ANameInTheEntryRowCopiesTheFirstFlight) {
    struct Case {
        const char* typed;
        bool withResults;
        bool made;
    };
    const Case cases[] = {{"Lauf 4", true, true}, {"Lauf 4", false, true}, {"", true, false}, {" ", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"" + (c.withResults ? " with results" : ""));
        fill(data(), 1);
        data().m_lauf[0].brand = {0, 1, 1, 3};
        data().m_lauf[0].bewe_unten_gew_as1 = 5.13;
        if (!c.withResults) data().m_resultTree.m_laufResults.clear();
        host.Load(CStovData::kTabLauf);
        host.ForgetRedraws();
        TypeInCell(page().m_grid01, 4, CStovLaufGrid01::kNameColumn, c.typed);
        if (!c.made) {
            EXPECT_EQ(names(data()), (std::vector<std::string>{"Lauf 1", "Lauf 2", "Lauf 3"}));
            EXPECT_EQ(page().m_grid01.GetRowCount(), 5);
            continue;
        }
        ASSERT_EQ(data().m_lauf.size(), 4u);
        const Lauf& made = data().m_lauf[3];
        const Lauf& first = data().m_lauf[0];
        EXPECT_EQ(made.bezeichnung, "Lauf 4");
        EXPECT_EQ(made.lauf_u_typ, CStovData::kLinienlast);
        EXPECT_DOUBLE_EQ(made.lauf_u_g.GetValue(), 5.0);
        EXPECT_DOUBLE_EQ(made.geom_laenge.GetValue(), first.geom_laenge.GetValue());
        EXPECT_DOUBLE_EQ(made.last_nutz_lauf.GetValue(), 3.5);
        EXPECT_DOUBLE_EQ(made.bewe_unten_gew_as1.GetValue(), 5.13);
        EXPECT_EQ(made.skizze2d, 1);
        EXPECT_EQ(made.brand.fwk, 3);
        EXPECT_EQ(data().m_nActiveLauf, 3);
        EXPECT_GE(host.Redraws(), 1);
        // The grid shows the new flight and a new entry row.
        EXPECT_EQ(page().m_grid01.GetRowCount(), 6);
        EXPECT_EQ(page().m_grid01.GetTextAt(4, CStovLaufGrid01::kNameColumn), "Lauf 4");
        EXPECT_EQ(page().m_grid01.GetRadio(4, CStovLaufGrid01::kRadioColumn), 1);
        // One result per flight; the new one calculated nothing.
        const std::vector<StovLaufResult>& results = data().m_resultTree.m_laufResults;
        ASSERT_EQ(results.size(), 4u);
        EXPECT_EQ(results[3].bezeichnung, "");
        EXPECT_FALSE(results[3].bBiegung);
        if (c.withResults) {
            EXPECT_EQ(results[0].bezeichnung, "Lauf 1");
        }
    }
}

// Deleting flight k: references to it become -1, references to later
// flights move down by one, in the flights and in the landings; the result
// records go with their flights. The active flight: a flight deleted before
// it keeps it active; deleting the active flight k > 1 makes k - 1 active;
// deleting the first while active makes the new first active.
TEST_F(CStovLaufDlgTest, DeletingAFlightRenumbersEveryReferenceToFlights) {
    struct Case {
        int row, active;
        int activeAfter;
        std::vector<std::string> names;
        std::vector<int> flightRefs;   // lower, upper per flight
        std::vector<int> landingRefs;  // left, right per landing
    };
    // Before: flights (-1,-1) (0,-1) (1,0); landings (0,1) (2,1).
    const Case cases[] = {
        {2, 2, 1, {"Lauf 1", "Lauf 3"}, {-1, -1, -1, 0}, {0, -1, 1, -1}},  // before the active one
        {2, 1, 0, {"Lauf 1", "Lauf 3"}, {-1, -1, -1, 0}, {0, -1, 1, -1}},  // the active one, k > 1
        {1, 0, 0, {"Lauf 2", "Lauf 3"}, {-1, -1, 0, -1}, {-1, 0, 1, 0}},   // the first, active
        {3, 0, 0, {"Lauf 1", "Lauf 2"}, {-1, -1, 0, -1}, {0, 1, -1, 1}},   // after the active one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.row << ", active " << c.active);
        fill(data(), c.active);
        host.Load(CStovData::kTabLauf);
        host.ForgetRedraws();
        MenuOnCell(page().m_grid01, c.row, CStovLaufGrid01::kRadioColumn, CQVIGridCtrl::kDeleteRow);
        EXPECT_EQ(names(data()), c.names);
        EXPECT_EQ(resultNames(data()), c.names);
        EXPECT_EQ(flightReferences(data()), c.flightRefs);
        EXPECT_EQ(landingReferences(data()), c.landingRefs);
        EXPECT_EQ(data().m_nActiveLauf, c.activeAfter);
        EXPECT_EQ(page().m_grid01.GetRowCount(), 4);
        EXPECT_EQ(page().m_grid01.GetRadio(c.activeAfter + 1, CStovLaufGrid01::kRadioColumn), 1);
        EXPECT_GE(host.Redraws(), 1);
    }
    // The entry row takes no delete.
    fill(data(), 0);
    host.Load(CStovData::kTabLauf);
    MenuOnCell(page().m_grid01, 4, CStovLaufGrid01::kRadioColumn, CQVIGridCtrl::kDeleteRow);
    EXPECT_EQ(data().m_lauf.size(), 3u);
}

// The landings page, hidden while flights are deleted or inserted, shows
// the landings' renumbered references to flights afterwards: leaving the
// flights tab for another tab than the landings, or the preview's output
// tab, stores every page, and the landings must keep the references the
// flights page gave them, not the ones the landings page showed before.
TEST_F(CStovLaufDlgTest, LandingReferencesRenumberedOnTheFlightsTabSurviveTheOtherPagesStore) {
    struct Case {
        const char* what;
        int row, command;
        std::vector<int> landingRefs;  // left, right per landing; before (0,1) (2,1)
        bool viaPreview;
    };
    const Case cases[] = {
        {"first flight deleted, control values tab", 1, CQVIGridCtrl::kDeleteRow, {-1, 0, 1, 0}, false},
        {"first flight deleted, output tab", 1, CQVIGridCtrl::kDeleteRow, {-1, 0, 1, 0}, true},
        {"empty flight inserted first, control values tab", 1, CQVIGridCtrl::kInsertEmptyRow, {1, 2, 3, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill(data(), 0);
        data().m_nActivePode = 1;
        host.Load(CStovData::kTabLauf);
        MenuOnCell(page().m_grid01, c.row, CStovLaufGrid01::kRadioColumn, c.command);
        ASSERT_EQ(landingReferences(data()), c.landingRefs);
        if (c.viaPreview)
            host.preview->SelectTab(StovPreviewDialog::kTabOutput, FALSE);
        else
            host.Open(CStovData::kTabSteu);
        EXPECT_EQ(landingReferences(data()), c.landingRefs);
        // The landings page shows them as well.
        host.Open(CStovData::kTabPode);
        EXPECT_EQ(landingReferences(data()), c.landingRefs);
        host.preview->SelectTab(StovPreviewDialog::kTab2D, FALSE);
    }
}

// A flight pasted, duplicated or inserted empty before flight k becomes the
// active one; references to flight k and later ones move up by one (those
// of the inserted flight as well), in the flights and in the landings; the
// new flight gets a cleared result record. The copy leaves out the required
// reinforcement. Paste with nothing copied, and copy or duplicate on the
// entry row, do nothing.
TEST_F(CStovLaufDlgTest, InsertedFlightsMoveLaterReferencesUp) {
    fill(data(), 2);
    data().m_lauf[2].bewe_unten_erf_as1 = 4.2;
    data().m_lauf[2].bewe_unten_gew_as1 = 5.13;
    host.Load(CStovData::kTabLauf);
    CStovLaufGrid01& list = page().m_grid01;
    using G = CQVIGridCtrl;

    MenuOnCell(list, 1, 1, G::kInsertRow);  // nothing copied yet
    MenuOnCell(list, 4, 1, G::kCopyRow);    // the entry row
    MenuOnCell(list, 4, 1, G::kDuplicateRow);
    EXPECT_EQ(names(data()), (std::vector<std::string>{"Lauf 1", "Lauf 2", "Lauf 3"}));

    MenuOnCell(list, 3, 1, G::kCopyRow);
    MenuOnCell(list, 1, 1, G::kInsertRow);
    EXPECT_EQ(names(data()), (std::vector<std::string>{"Lauf 3", "Lauf 1", "Lauf 2", "Lauf 3"}));
    EXPECT_EQ(resultNames(data()), (std::vector<std::string>{"", "Lauf 1", "Lauf 2", "Lauf 3"}));
    // The pasted flight stands first now: its foot, a support, rests on no
    // flight before it (shown blank, saved as -1); its top moved up.
    EXPECT_EQ(flightReferences(data()), (std::vector<int>{-1, 1, -1, -1, 1, -1, 2, 1}));
    EXPECT_EQ(landingReferences(data()), (std::vector<int>{1, 2, 3, 2}));
    EXPECT_EQ(data().m_nActiveLauf, 0);
    EXPECT_DOUBLE_EQ(data().m_lauf[0].bewe_unten_erf_as1.GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(data().m_lauf[0].bewe_unten_gew_as1.GetValue(), 5.13);
    EXPECT_DOUBLE_EQ(data().m_lauf[3].bewe_unten_erf_as1.GetValue(), 4.2);

    // Duplicated: the copy lands before the flight it was taken from.
    MenuOnCell(list, 3, 1, G::kDuplicateRow);
    EXPECT_EQ(names(data()), (std::vector<std::string>{"Lauf 3", "Lauf 1", "Lauf 2", "Lauf 2", "Lauf 3"}));
    EXPECT_EQ(data().m_nActiveLauf, 2);
    EXPECT_EQ(landingReferences(data()), (std::vector<int>{1, 3, 4, 3}));

    // Inserted empty on the entry row: a reset flight at the end.
    MenuOnCell(list, 6, 1, G::kInsertEmptyRow);
    ASSERT_EQ(data().m_lauf.size(), 6u);
    EXPECT_EQ(data().m_lauf[5].bezeichnung, "");
    EXPECT_EQ(data().m_lauf[5].lauf_u_typ, CStovData::kFehlt);
    EXPECT_DOUBLE_EQ(data().m_lauf[5].geom_laenge.GetValue(), 0.0);
    EXPECT_EQ(data().m_nActiveLauf, 5);
    EXPECT_EQ(data().m_resultTree.m_laufResults.size(), 6u);
    EXPECT_EQ(list.GetRowCount(), 8);
    EXPECT_EQ(list.GetRadio(6, 1), 1);
}

// "Länge der Lauflast" set to 0 at the foot disables and blanks the foot's
// row of the end loads at once; its stored loads are then no longer written.
// "Länge des Podestes" and "unbelastet" give the loaded part (landing portion
// 1.50 m less 0.30 m unloaded: 1.20 m; at the top 0.80 m less 0.10 m: 0.70 m).
TEST_F(CStovLaufDlgTest, EndZonesDeriveTheLoadedPartAndTheUsableEnds) {
    fill(data(), 0);
    host.Load(CStovData::kTabLauf);
    CStovLaufGrid06& zones = page().m_grid06;
    CStovLaufGrid02& ends = page().m_grid02;
    using Z = CStovLaufGrid06;
    using E = CStovLaufGrid02;
    ASSERT_TRUE(ends.IsCellEditable(E::kUnten, E::kGColumn));

    TypeInCell(zones, Z::kLaenge, 1, "0");
    EXPECT_DOUBLE_EQ(data().m_lauf[0].geom_u_cl.GetValue(), 0.0);
    for (int col = E::kTypColumn; col <= E::kAuflagerColumn; ++col) {
        EXPECT_FALSE(ends.IsCellEditable(E::kUnten, col)) << col;
        EXPECT_EQ(ends.GetTextAt(E::kUnten, col), " ") << col;
    }
    EXPECT_TRUE(ends.IsCellEditable(E::kOben, E::kTypColumn));
    ends.SetCellCDouble(E::kUnten, E::kGColumn, CDouble(9.0));
    page().UpdatePage(TRUE);
    EXPECT_DOUBLE_EQ(data().m_lauf[0].lauf_u_g.GetValue(), 5.0);
    EXPECT_EQ(data().m_lauf[0].lauf_u_typ, CStovData::kLinienlast);

    host.ForgetRedraws();
    TypeInCell(zones, Z::kPodest, 1, "1,5");
    TypeInCell(zones, Z::kUnbelastet, 1, "0.3");
    TypeInCell(zones, Z::kPodest, 2, "0.8");
    const Lauf& l = data().m_lauf[0];
    EXPECT_DOUBLE_EQ(l.lpu.GetValue(), 1.5);
    EXPECT_NEAR(l.geom_u_c_be.GetValue(), 1.2, 1e-12);
    EXPECT_TRUE(l.geom_u_c_be.m_plain);
    EXPECT_NEAR(l.geom_o_c_be.GetValue(), 0.7, 1e-12);
    EXPECT_EQ(host.Redraws(), 3);
}

// Grids 04 to 06 store and redraw only what differs from the flight: the
// same total length typed again changes nothing; another value, or a formula
// of the same value, is stored and redrawn once.
TEST_F(CStovLaufDlgTest, TheSameValuesAgainDoNotRedraw) {
    fill(data(), 1);
    data().GetFormulaParser().SetVariable("l", "Länge", "m", 1.6);
    host.Load(CStovData::kTabLauf);
    CStovLaufGrid05& geometry = page().m_grid05;
    struct Case {
        const char* typed;
        int redraws;
        double value;
        bool plain;
    };
    const Case cases[] = {{"3", 0, 3.0, true}, {"3,000", 0, 3.0, true}, {"3.2", 1, 3.2, true}, {"l*2", 1, 3.2, false},
                          {"l*2", 0, 3.2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        host.ForgetRedraws();
        TypeInCell(geometry, 1, 1, c.typed);
        EXPECT_EQ(host.Redraws(), c.redraws);
        EXPECT_NEAR(data().m_lauf[1].geom_laenge.GetValue(), c.value, 1e-12);
        EXPECT_EQ(data().m_lauf[1].geom_laenge.m_plain != 0, c.plain);
    }
    // The other flights keep theirs.
    EXPECT_DOUBLE_EQ(data().m_lauf[0].geom_laenge.GetValue(), 3.0);
}

// The check boxes write the active flight's switches at once; another
// flight chosen shows its own. "Brandschutz" opens only with the fire check
// on, on the active flight's fire record; "Material" opens the material
// page on the position.
TEST_F(CStovLaufDlgTest, SwitchesAndButtonsWorkOnTheActiveFlight) {
    fill(data(), 0);
    host.Load(CStovData::kTabLauf);
    EXPECT_FALSE(IsEnabled(page(), CStovLaufDlg::kBrandschutz));
    ClickButton(page(), CStovLaufDlg::kBrand);
    ClickButton(page(), CStovLaufDlg::kRisse);
    EXPECT_EQ(data().m_lauf[0].brand.brand, 1);
    EXPECT_EQ(data().m_lauf[0].risse, 1);
    EXPECT_TRUE(IsEnabled(page(), CStovLaufDlg::kBrandschutz));

    ClickCell(page().m_grid01, 2, CStovLaufGrid01::kRadioColumn);
    EXPECT_EQ(data().m_nActiveLauf, 1);
    EXPECT_EQ(page().m_bBrand, 0);
    EXPECT_EQ(page().m_bRisse, 0);
    EXPECT_FALSE(IsEnabled(page(), CStovLaufDlg::kBrandschutz));
    EXPECT_EQ(data().m_lauf[0].brand.brand, 1);

    ClickCell(page().m_grid01, 1, CStovLaufGrid01::kNameColumn);
    EXPECT_EQ(data().m_nActiveLauf, 0);
    CStovData::StovBrand* opened = nullptr;
    win::test::ScriptModal("CStovBrandDlg", [&opened](CDialog& d) {
        opened = dynamic_cast<CStovBrandDlg&>(d).m_pBrand;
        d.EndDialog(IDCANCEL);
    });
    ClickButton(page(), CStovLaufDlg::kBrandschutz);
    EXPECT_EQ(opened, &data().m_lauf[0].brand);

    CStovData* materialsOf = nullptr;
    win::test::ScriptModal("CStovMateDlg", [&materialsOf](CDialog& d) {
        materialsOf = dynamic_cast<CStovMateDlg&>(d).m_pData;
        d.EndDialog(IDCANCEL);
    });
    ClickButton(page(), CStovLaufDlg::kMaterial);
    EXPECT_EQ(materialsOf, &data());
}

// "Lastübernahme" on an area load: the value of another position becomes a
// variable and the cell its formula, stored with the page's next save; the
// variable page is shown anew. Cancel changes nothing.
TEST_F(CStovLaufDlgTest, AnAreaLoadTakesOverAValueOfAnotherPosition) {
    fill(data(), 0);
    host.Load(CStovData::kTabLauf);
    win::test::ScriptModal("CDlgSimpleImportVal", [](CDialog& d) { d.EndDialog(IDCANCEL); });
    MenuOnCell(page().m_grid03, 2, 1, CStovLaufGrid03::kTakeOver);
    EXPECT_FALSE(host.VariablePageShows("Pos2_q"));
    win::test::ScriptModal("CDlgSimpleImportVal", [](CDialog& d) {
        auto& dlg = dynamic_cast<CDlgSimpleImportVal&>(d);
        dlg.picked.varPath = "Pos 2\\Nutzlast\\q";
        dlg.picked.varName = "Pos2_q";
        dlg.picked.value = 5.0;
        dlg.picked.unit = "kN/m²";
        d.EndDialog(IDOK);
    });
    MenuOnCell(page().m_grid03, 2, 1, CStovLaufGrid03::kTakeOver);
    // The variable page shows the new variable at once.
    EXPECT_TRUE(host.VariablePageShows("Pos2_q"));
    page().UpdatePage(TRUE);
    const CDouble& q = data().m_lauf[0].last_nutz_lauf;
    EXPECT_FALSE(q.m_plain);
    EXPECT_STREQ(q.GetText(), "Pos2_q");
    EXPECT_DOUBLE_EQ(q.GetValue(), 5.0);
    EXPECT_DOUBLE_EQ(data().m_lauf[0].last_nutz_podest.GetValue(), 0.0);
}

// A cell of the section, geometry and end-zone grids that gets the focus
// highlights its dimension in the flight's 2D views (side view 2, plan 3,
// sections 4 of the preview's 2D page), the element numbers the sketch
// draws them under; the landing's grids do so in its plan and sections.
TEST_F(CStovLaufDlgTest, AFocusedCellHighlightsItsDimension) {
    fill(data(), 0);
    host.Load(CStovData::kTabLauf);
    struct Case {
        CQVIGridCtrl* grid;
        int row, col;
        int view;  // 1 to 6, in page order
        int element;
    };
    const Case cases[] = {
        {&page().m_grid04, 2, 1, 4, 14}, {&page().m_grid05, 1, 1, 2, 4},  {&page().m_grid05, 2, 1, 3, 10},
        {&page().m_grid06, 2, 1, 2, 15}, {&page().m_grid06, 5, 2, 2, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        host.ForgetCalls();
        ClickCell(*c.grid, c.row, c.col);
        EXPECT_EQ(data().m_nHighlightId, c.element);
        EXPECT_TRUE(Contains(host.Calls(c.view), "SetObjectStyle(" + std::to_string(c.element) + ","))
            << Joined(host.Calls(c.view));
    }
    data().m_pode.assign(1, CStovData::StovPode());
    host.Load(CStovData::kTabPode);
    host.ForgetCalls();
    ClickCell(host.pode().m_grid05, 3, 1);
    EXPECT_EQ(data().m_nHighlightId, 40);
    EXPECT_TRUE(Contains(host.Calls(5), "SetObjectStyle(40,")) << Joined(host.Calls(5));
    ClickCell(host.pode().m_grid04, 1, 1);
    EXPECT_EQ(data().m_nHighlightId, 44);
    EXPECT_TRUE(Contains(host.Calls(6), "SetObjectStyle(44,")) << Joined(host.Calls(6));
}
