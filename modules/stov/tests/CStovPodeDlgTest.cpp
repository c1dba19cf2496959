// The landings page as a user works it, in the main dialog with its
// preview: the bearing chosen, edge kinds picked, names typed, row-menu
// commands chosen; then what the position holds and how often it redrew.
#include "stov/CStovPodeDlg.h"

#include <gtest/gtest.h>

#include "StovDialogs.h"
#include "win/CComboBox.h"
#include "win/Input.h"
#include "win/msgbox.h"

using namespace stov_test;

namespace {

using Pode = CStovData::StovPode;

// Landing i ("Podest i+1"), 2.60 m x 1.50 m for stairs 1.20 m wide; its
// left edge on flight 1's top, its right edge a line load.
Pode landing(int i) {
    Pode p;
    p.bezeichnung = "Podest " + std::to_string(i + 1);
    p.lagerungsart = 1;
    p.skizze3d = 1;
    p.geom_laenge = 2.6;
    p.geom_breite = 1.5;
    p.geom_stov_breite = 1.2;
    p.geom_abst = 0.05;
    p.quer_h = 18.0;
    p.quer_d = 15.0;
    p.last_putz = 1.2;
    p.last_nutz = 3.5;
    p.rand_l_typ = CStovData::kAuflager;
    p.rand_l_lauf = 0;
    p.rand_l_auflager = 1;
    p.rand_r_typ = CStovData::kLinienlast;
    p.rand_r_g = 4.0;
    p.rand_r_q = 1.5;
    p.rand_r_lauf = 1;
    return p;
}

void fill(CStovData& data, int active) {
    data.m_lauf.assign(2, CStovData::StovLauf());
    data.m_lauf[0].bezeichnung = "Lauf 1";
    data.m_lauf[1].bezeichnung = "Lauf 2";
    data.m_pode = {landing(0), landing(1), landing(2)};
    data.m_resultTree.m_podeResults.assign(3, StovPodeResult());
    for (int i = 0; i < 3; ++i)
        data.m_resultTree.m_podeResults[static_cast<size_t>(i)].bezeichnung = data.m_pode[static_cast<size_t>(i)].bezeichnung;
    data.m_nActivePode = active;
}

std::vector<std::string> names(const CStovData& data) {
    std::vector<std::string> out;
    for (const Pode& p : data.m_pode) out.push_back(p.bezeichnung);
    return out;
}

std::vector<std::string> resultNames(const CStovData& data) {
    std::vector<std::string> out;
    for (const StovPodeResult& r : data.m_resultTree.m_podeResults) out.push_back(r.bezeichnung);
    return out;
}

class CStovPodeDlgTest : public ::testing::Test {
protected:
    CStovPodeDlg& page() { return host.pode(); }
    CStovData& data() { return host.data(); }
    // The user picks a kind of bearing in the dropped list: the list tells
    // the page, also when the entry picked is the one shown.
    void pickBearing(int index) {
        auto* kinds = dynamic_cast<CComboBox*>(page().GetDlgItem(CStovPodeDlg::kLagerungsart));
        ASSERT_NE(kinds, nullptr);
        kinds->SetCurSel(index);
        page().SendMessage(WM_COMMAND, MAKEWPARAM(CStovPodeDlg::kLagerungsart, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(kinds->m_hWnd));
        win::PumpMessages();
    }
    // The window layer is reset before the dialogs are made.
    ResetWindows reset;
    StovDialogs host;
};

}  // namespace

// The bearing kind picked again as stored writes nothing and does not
// redraw; another kind, and a switch, redraw once each.
TEST_F(CStovPodeDlgTest, OnlyAChangedBearingOrSwitchRedraws) {
    fill(data(), 1);
    host.Load(CStovData::kTabPode);
    auto* kinds = dynamic_cast<CComboBox*>(page().GetDlgItem(CStovPodeDlg::kLagerungsart));
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(kinds->GetCount(), 2);
    EXPECT_EQ(kinds->GetCurSel(), 1);
    host.ForgetRedraws();
    pickBearing(1);
    EXPECT_EQ(host.Redraws(), 0);
    EXPECT_EQ(data().m_pode[1].lagerungsart, 1);
    pickBearing(0);
    EXPECT_EQ(host.Redraws(), 1);
    EXPECT_EQ(data().m_pode[1].lagerungsart, 0);
    EXPECT_EQ(data().m_pode[0].lagerungsart, 1);
    ClickButton(page(), CStovPodeDlg::kSkizzeEmf);
    EXPECT_EQ(host.Redraws(), 2);
    EXPECT_EQ(data().m_pode[1].skizzeemf, 1);
    ClickButton(page(), CStovPodeDlg::kBrand);
    EXPECT_TRUE(IsEnabled(page(), CStovPodeDlg::kBrandschutz));
    EXPECT_EQ(data().m_pode[1].brand.brand, 1);
}

// The line loads at both edges refuse what the input check refuses (within
// 1000 kN/m either way).
TEST_F(CStovPodeDlgTest, EdgeLoadsRefuseWhatTheInputCheckRefuses) {
    fill(data(), 0);
    host.Load(CStovData::kTabPode);
    CStovPodeGrid02& g = page().m_grid02;
    using G = CStovPodeGrid02;
    for (int row : {G::kLinks, G::kRechts})
        for (int column : {G::kGColumn, G::kQColumn}) {
            SCOPED_TRACE(std::to_string(row) + "/" + std::to_string(column));
            EXPECT_EQ(g.CheckTypedValue(row, column, "1000"), "");
            EXPECT_NE(g.CheckTypedValue(row, column, "-1001").find("liegt nicht zwischen -1000 und 1000 kN/m."),
                      std::string::npos);
        }
}

// "Linienlast" opens g and q and blanks the flight and its end; "fehlt"
// blanks all four; "Auflager" offers every flight of the position, also one
// the flights page added since the page was shown last.
TEST_F(CStovPodeDlgTest, TheEdgeKindChoosesItsCells) {
    fill(data(), 0);
    host.Load(CStovData::kTabPode);
    CStovPodeGrid02& g = page().m_grid02;
    using G = CStovPodeGrid02;
    auto editable = [&g](int row) {
        std::vector<bool> out;
        for (int c = G::kGColumn; c <= G::kAuflagerColumn; ++c) out.push_back(g.IsCellEditable(row, c) != FALSE);
        return out;
    };
    auto texts = [&g](int row) {
        std::vector<std::string> out;
        for (int c = G::kGColumn; c <= G::kAuflagerColumn; ++c) out.push_back(g.GetTextAt(row, c));
        return out;
    };
    EXPECT_EQ(editable(G::kLinks), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(texts(G::kLinks), (std::vector<std::string>{" ", " ", "Lauf 1", "oben"}));
    EXPECT_EQ(texts(G::kRechts), (std::vector<std::string>{"4.00 kN/m", "1.50 kN/m", " ", " "}));

    PickInCell(g, G::kLinks, G::kTypColumn, CStovData::kLinienlast);
    EXPECT_EQ(data().m_pode[0].rand_l_typ, CStovData::kLinienlast);
    EXPECT_EQ(editable(G::kLinks), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(texts(G::kLinks), (std::vector<std::string>{"0.00 kN/m", "0.00 kN/m", " ", " "}));
    // The flight it rested on is kept for when it rests again.
    EXPECT_EQ(data().m_pode[0].rand_l_lauf, 0);

    PickInCell(g, G::kRechts, G::kTypColumn, CStovData::kFehlt);
    EXPECT_EQ(data().m_pode[0].rand_r_typ, CStovData::kFehlt);
    EXPECT_EQ(editable(G::kRechts), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(texts(G::kRechts), (std::vector<std::string>{" ", " ", " ", " "}));
    EXPECT_DOUBLE_EQ(data().m_pode[0].rand_r_g.GetValue(), 4.0);

    // A flight added on the flights page is offered the next time.
    host.Open(CStovData::kTabLauf);
    TypeInCell(host.lauf().m_grid01, 3, CStovLaufGrid01::kNameColumn, "Lauf 3");
    host.Open(CStovData::kTabPode);
    PickInCell(g, G::kRechts, G::kTypColumn, CStovData::kAuflager);
    std::vector<std::string> offered;
    g.GetComboItems(G::kRechts, G::kLaufColumn, offered);
    EXPECT_EQ(offered, (std::vector<std::string>{"Lauf 1", "Lauf 2", "Lauf 3"}));
    PickInCell(g, G::kRechts, G::kLaufColumn, 2);
    PickInCell(g, G::kRechts, G::kTypColumn, CStovData::kAuflager);  // saves the flight
    EXPECT_EQ(data().m_pode[0].rand_r_lauf, 2);
}

// A name typed into the entry row copies the first landing, bearing and
// edge loads included, with a cleared result record; an empty name or " "
// makes none.
TEST_F(CStovPodeDlgTest, ANameInTheEntryRowCopiesTheFirstLanding) {
    struct Case {
        const char* typed;
        bool made;
    };
    for (const Case& c : {Case{"Podest 4", true}, Case{"", false}, Case{" ", false}}) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        fill(data(), 1);
        data().m_pode[0].brand = {1, 1, 1, 2};
        host.Load(CStovData::kTabPode);
        TypeInCell(page().m_grid01, 4, CStovPodeGrid01::kNameColumn, c.typed);
        if (!c.made) {
            EXPECT_EQ(data().m_pode.size(), 3u);
            continue;
        }
        ASSERT_EQ(data().m_pode.size(), 4u);
        const Pode& made = data().m_pode[3];
        EXPECT_EQ(made.bezeichnung, "Podest 4");
        EXPECT_EQ(made.lagerungsart, 1);
        EXPECT_EQ(made.rand_l_typ, CStovData::kAuflager);
        EXPECT_EQ(made.rand_l_auflager, 1);
        EXPECT_EQ(made.rand_r_typ, CStovData::kLinienlast);
        EXPECT_DOUBLE_EQ(made.rand_r_g.GetValue(), 4.0);
        EXPECT_DOUBLE_EQ(made.geom_stov_breite.GetValue(), 1.2);
        EXPECT_EQ(made.brand.fwk, 2);
        EXPECT_EQ(data().m_nActivePode, 3);
        EXPECT_EQ(resultNames(data()), (std::vector<std::string>{"Podest 1", "Podest 2", "Podest 3", ""}));
    }
}

// Deleting and inserting landings keeps every landing's flight references;
// the result records follow their landings, a new one gets a cleared record;
// the active landing moves as on the flights page.
TEST_F(CStovPodeDlgTest, RowCommandsKeepTheFlightReferences) {
    fill(data(), 2);
    data().m_pode[2].rand_l_lauf = 1;
    host.Load(CStovData::kTabPode);
    CStovPodeGrid01& list = page().m_grid01;
    MenuOnCell(list, 1, 1, CQVIGridCtrl::kDeleteRow);
    EXPECT_EQ(names(data()), (std::vector<std::string>{"Podest 2", "Podest 3"}));
    EXPECT_EQ(resultNames(data()), names(data()));
    EXPECT_EQ(data().m_nActivePode, 1);
    EXPECT_EQ(data().m_pode[1].rand_l_lauf, 1);
    EXPECT_EQ(data().m_pode[0].rand_l_lauf, 0);

    MenuOnCell(list, 2, 1, CQVIGridCtrl::kDuplicateRow);
    EXPECT_EQ(names(data()), (std::vector<std::string>{"Podest 2", "Podest 3", "Podest 3"}));
    EXPECT_EQ(resultNames(data()), (std::vector<std::string>{"Podest 2", "", "Podest 3"}));
    EXPECT_EQ(data().m_nActivePode, 1);
    EXPECT_EQ(data().m_pode[1].rand_l_lauf, 1);
    EXPECT_EQ(data().m_pode[2].rand_l_lauf, 1);

    MenuOnCell(list, 1, 1, CQVIGridCtrl::kInsertEmptyRow);
    ASSERT_EQ(data().m_pode.size(), 4u);
    EXPECT_EQ(data().m_pode[0].bezeichnung, "");
    EXPECT_EQ(data().m_pode[0].rand_l_typ, CStovData::kAuflager);
    EXPECT_EQ(data().m_pode[0].rand_l_lauf, 0);
    EXPECT_EQ(data().m_pode[0].brand.kind, 1);
    EXPECT_EQ(data().m_nActivePode, 0);
    EXPECT_EQ(data().m_pode[3].rand_r_lauf, 1);
    EXPECT_EQ(data().m_resultTree.m_podeResults.size(), 4u);
}

// Section depths and geometry store and redraw only what differs.
TEST_F(CStovPodeDlgTest, NumbersAreStoredWhenTheyDiffer) {
    fill(data(), 0);
    host.Load(CStovData::kTabPode);
    host.ForgetRedraws();
    TypeInCell(page().m_grid05, 3, 1, "1.2");
    EXPECT_EQ(host.Redraws(), 0);
    TypeInCell(page().m_grid05, 3, 1, "1,25");
    EXPECT_EQ(host.Redraws(), 1);
    EXPECT_DOUBLE_EQ(data().m_pode[0].geom_stov_breite.GetValue(), 1.25);
    TypeInCell(page().m_grid04, 1, 1, "20");
    EXPECT_EQ(host.Redraws(), 2);
    EXPECT_DOUBLE_EQ(data().m_pode[0].quer_h.GetValue(), 20.0);
    // The area loads go with the page's save.
    TypeInCell(page().m_grid03, 2, 1, "5");
    EXPECT_DOUBLE_EQ(data().m_pode[0].last_nutz.GetValue(), 3.5);
    host.Open(CStovData::kTabLauf);  // the tab left
    EXPECT_DOUBLE_EQ(data().m_pode[0].last_nutz.GetValue(), 5.0);
}
