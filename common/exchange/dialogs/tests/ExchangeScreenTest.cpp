// The windows of the exchange on the GTK screen under a virtual X server:
// each is worked through the X server as a person would (clicks on cells,
// list rows, tree items and buttons, keys), what the screen shows is kept in
// the review pictures, and the data is read afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "DialogScenario.h"
#include "PictureFolder.h"
#include "ScopedCurrentDir.h"
#include "dialogs/CDlgImportVal.h"
#include "dialogs/CDlgSimpleImportVal.h"
#include "dialogs/CLKDlg.h"
#include "dialogs/CLKResultDlg.h"
#include "draw/Pictures.h"
#include "screen/CDlgImpValWarning.h"
#include "frame/CRegSettings.h"
#include "windowhelpers/TreePath.h"
#include "win/Backend.h"
#include "win/Screen.h"
#include "win_gtk/GtkBackend.h"

using kostra::testing::PicturePath;

namespace {

constexpr UINT_PTR kTick = 41;
constexpr UINT kTickEvery = 40;   // ms
constexpr int kPauseTicks = 6;    // after each step, for the X server's events to arrive
constexpr int kPatience = 500;    // ticks before a run gives up (about twenty seconds)

// What the screen shows of a top-level window, kept as a review picture;
// false when it shows nothing.
bool Keep(HWND top, const std::string& name) {
    int width = 0, height = 0;
    const std::vector<std::uint32_t> pixels = win::gtk::Screenshot(top, width, height);
    if (pixels.empty()) return false;
    draw::Recording shot(width, height);
    shot.Draw(draw::Bitmap{{0, 0, double(width), double(height)}, width, height, pixels});
    return draw::WritePng(shot, PicturePath(name));
}

// A point of a window's client area sent as a click through the X server to
// its top-level window; twice for a double click.
void ClickAt(CWnd& w, CPoint client, bool twice = false) {
    CWnd* top = w.GetTopLevelParent();
    w.ClientToScreen(&client);
    CRect r;
    top->GetWindowRect(&r);
    for (int i = 0; i < (twice ? 2 : 1); ++i) win::gtk::SimulateClick(top->m_hWnd, client.x - r.left, client.y - r.top);
}

void ClickControl(CDialog& d, int id) {
    CWnd* c = d.GetDlgItem(id);
    ASSERT_NE(c, nullptr) << id;
    CRect r;
    c->GetClientRect(&r);
    ClickAt(*c, r.CenterPoint());
}

void ClickCell(CGridCtrl& grid, int row, int col) { ClickAt(grid, scenario::CentreOf(grid, row, col)); }

void ClickPosition(CListCtrl& list, const std::string& name) {
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (list.GetItemText(row, 0) != name) continue;
        CRect r;
        list.GetItemRect(row, &r, LVIR_LABEL);
        ClickAt(list, r.CenterPoint());
        return;
    }
    ADD_FAILURE() << "no position " << name;
}

void ClickItem(CTreeCtrl& tree, const std::string& path, bool twice = false) {
    HTREEITEM item = nullptr;
    TreeFindItem(item, nullptr, path, &tree, FALSE);
    ASSERT_NE(item, nullptr) << path;
    CRect r;
    tree.GetItemRect(item, &r, TRUE);
    ClickAt(tree, r.CenterPoint(), twice);
}

void Keys(CWnd& w, std::initializer_list<UINT> keys) {
    for (UINT k : keys) win::gtk::SimulateKey(w.GetTopLevelParent()->m_hWnd, k);
}

// Letters (typed lower-case), digits and Enter.
void Type(CWnd& w, const std::string& text) {
    for (char c : text) {
        const UINT key = c == '\n' ? VK_RETURN : static_cast<UINT>(std::toupper(static_cast<unsigned char>(c)));
        win::gtk::SimulateKey(w.GetTopLevelParent()->m_hWnd, key);
    }
}

template <class T>
T* Active() {
    return dynamic_cast<T*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
}

// A person at the screen: the steps, one each time the timer ticks while the
// active window is drawn, with a pause after each. A run that takes too long
// ends every dialog it saw active with IDABORT.
class CScreenUser : public CWnd {
public:
    using Step = std::function<void()>;
    explicit CScreenUser(std::vector<Step> steps) : m_steps(std::move(steps)) {
        CreateWnd(nullptr, 0, CRect(0, 0, 10, 10), "Bediener", 0);
        SetTimer(kTick, kTickEvery);
    }
    bool Done() const { return m_next >= m_steps.size() && m_pause == 0; }
    bool GaveUp() const { return m_gaveUp; }
    void OnTimer(UINT_PTR id) override {
        if (id != kTick) return CWnd::OnTimer(id);
        if (CDialog* d = Active<CDialog>(); d && (m_seen.empty() || m_seen.back() != d->m_hWnd)) m_seen.push_back(d->m_hWnd);
        if (++m_ticks > kPatience) {
            // Every dialog still open is ended, the innermost first: also
            // those the screen no longer shows as active.
            m_gaveUp = true;
            while (!m_seen.empty()) {
                auto* d = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(m_seen.back()));
                m_seen.pop_back();
                if (d && ::IsWindowVisible(d->m_hWnd)) {
                    d->EndDialog(IDABORT);
                    return;
                }
            }
            KillTimer(kTick);
            return;
        }
        if (m_pause > 0) {
            --m_pause;
            return;
        }
        const HWND active = ::GetActiveWindow();
        if (m_next >= m_steps.size() || !active || !win::gtk::IsDrawn(active)) return;
        m_steps[m_next++]();
        m_pause = kPauseTicks;
    }

private:
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    int m_pause = 0;
    int m_ticks = 0;
    bool m_gaveUp = false;
    std::vector<HWND> m_seen;  // the dialogs that were active, in order
};

// Runs the loop while the steps go on (for windows that are not modal).
void RunUntilDone(CScreenUser& user) {
    for (int i = 0; i < kPatience * 4 && !user.Done() && !user.GaveUp(); ++i) {
        win::PumpMessages();
        usleep(10000);
    }
}

class ExchangeScreen : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        win::test::Reset();
        std::string error;
        win::Backend* gtk = win::LoadGtkBackend(error);
        ASSERT_NE(gtk, nullptr) << error;
        win::SetBackend(gtk);
    }
    void TearDown() override {
        win::test::Reset();
        win::SetBackend(nullptr);
    }
};

}  // namespace

// The variable page on a main dialog: a variable and a calculation line
// entered through the screen, a row selected for its titles.
TEST_F(ExchangeScreen, TheVariablePageTakesRowsFromTheScreen) {
    g_RegSettings.SetRegInt("", "buVEX", 0);
    scenario::CCountingData data;
    scenario::CTestMainDlg main(data);
    main.Create(scenario::CTestMainDlg::IDD);
    main.ShowWindow(SW_SHOW);
    CVarDefGrid& g = main.page.grid;
    bool kept = false;
    CScreenUser user({
        [&] { ClickCell(g, 1, 0); },
        [&] { Keys(g, {VK_UP, VK_RETURN}); },  // "Variable"
        [&] { ClickCell(g, 1, 1); },
        [&] { Type(g, "breite\n"); },
        [&] { ClickCell(g, 1, 2); },
        [&] { Type(g, "b\n"); },
        [&] { ClickCell(g, 1, 3); },
        [&] { Keys(g, {VK_HOME, VK_DELETE}); },
        [&] { Type(g, "3\n"); },
        [&] { ClickCell(g, 2, 0); },
        [&] { Keys(g, {VK_UP, VK_DOWN, VK_DOWN, VK_RETURN}); },  // "Berechnung"
        [&] { ClickCell(g, 2, 3); },
        [&] { Keys(g, {VK_HOME, VK_DELETE}); },
        [&] { Type(g, "b\n"); },
        [&] { ClickCell(g, 1, 1); },
        [&] { kept = Keep(main.m_hWnd, "gtk_variable_page.png"); },
    });
    RunUntilDone(user);
    EXPECT_FALSE(user.GaveUp());
    EXPECT_TRUE(kept);
    ASSERT_EQ(data.m_varDef.GetCount(), 2);
    const auto* b = dynamic_cast<CVarDef::CVarDefVariable*>(data.m_varDef.GetEntry(0));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->desc, "breite");
    EXPECT_EQ(b->varName, "b");
    EXPECT_NEAR(b->val.m_value, 3.0, 1e-12);
    const auto* line = dynamic_cast<CVarDef::CVarDefFormula*>(data.m_varDef.GetEntry(1));
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->val.m_value, 3.0, 1e-12);
    EXPECT_EQ(g.GetTextAt(0, 3), "Wert/Formel");
    main.DestroyWindow();
}

// Dialog 522: a position clicked, a value double-clicked, a folder taken
// with the arrow button; OK puts them into the table.
TEST_F(ExchangeScreen, TheTakeoverDialogTakesValuesFromTheScreen) {
    scenario::ProjectFolder project;
    const kostra::testing::ScopedCurrentDir here(project.path());
    scenario::CCountingData data;
    bool kept = false;
    CScreenUser user({
        [&] { ClickPosition(Active<CDlgImportVal>()->list, "12 A"); },
        [&] { ClickItem(Active<CDlgImportVal>()->tree, "Spannweite [m] =   6.50", true); },
        [&] { ClickItem(Active<CDlgImportVal>()->tree, "Lasten"); },
        [&] { ClickControl(*Active<CDlgImportVal>(), CDlgImportVal::kTakeOverId); },
        [&] { kept = Keep(::GetActiveWindow(), "gtk_takeover_dialog.png"); },
        [&] { ClickControl(*Active<CDlgImportVal>(), IDOK); },
    });
    CDlgImportVal dlg;
    dlg.data = &data;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(user.GaveUp());
    EXPECT_TRUE(kept);
    std::vector<std::string> names;
    data.m_varDef.ForEachEntry([&](int, CVarDef::CVarDefEntry& e) {
        if (e.type == CVarDef::kImpVal) names.push_back(static_cast<CVarDef::CVarDefImpVal&>(e).impVal.varName);
    });
    EXPECT_EQ(names, (std::vector<std::string>{"P_12_A_l", "P_12_A_g", "P_12_A_q", "P_12_A_A"}));
}

// Dialog 536: a position and a value clicked, OK.
TEST_F(ExchangeScreen, TheSingleValueDialogPicksFromTheScreen) {
    scenario::ProjectFolder project;
    const kostra::testing::ScopedCurrentDir here(project.path());
    bool kept = false;
    CScreenUser user({
        [&] { ClickPosition(Active<CDlgSimpleImportVal>()->list, "Stütze Ö"); },
        [&] { ClickItem(Active<CDlgSimpleImportVal>()->tree, "Normalkraft [kN] = 830.00"); },
        [&] { kept = Keep(::GetActiveWindow(), "gtk_single_value_dialog.png"); },
        [&] { ClickControl(*Active<CDlgSimpleImportVal>(), IDOK); },
    });
    CDlgSimpleImportVal dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(user.GaveUp());
    EXPECT_TRUE(kept);
    EXPECT_EQ(dlg.picked.varName, "St_tze___N_d");
}

// Dialog 510: a group changed through the screen, the combinations viewed
// in dialog 511, then Cancel, which puts everything back.
TEST_F(ExchangeScreen, TheActionsDialogAndTheCombinationsFromTheScreen) {
    CLKData lk;
    lk.SetNorm(CLKData::kEc);
    lk.mitNichtAufteilen = true;
    lk.lastfaelle = {{1, 1}, {2, 2}, {3, 3}};
    lk.einwirkungen.resize(3);
    for (int i = 0; i < 3; ++i) lk.einwirkungen[static_cast<std::size_t>(i)].einw = i + 1;
    lk.einwirkungen[1].indexGruppe = lk.einwirkungen[1].indexGruppeHHHH = 1;
    lk.einwirkungen[1].indexKLED = 2;
    lk.einwirkungen[2].indexGruppe = lk.einwirkungen[2].indexGruppeHHHH = 1;
    lk.einwirkungen[2].indexKategorie = 8;
    lk.einwirkungen[2].indexKLED = 3;
    lk.einwirkungen[2].einwNichtAufteilen = true;
    bool keptActions = false, keptCombinations = false;
    int shownCombinations = 0;
    CLKDlg* actions = nullptr;
    CScreenUser user({
        [&] {
            actions = Active<CLKDlg>();
            ClickCell(actions->grid, 1, 3);
        },
        [&] { Keys(*Active<CLKDlg>(), {VK_DOWN, VK_RETURN}); },  // permanent to variable
        [&] { keptActions = Keep(::GetActiveWindow(), "gtk_actions_dialog.png"); },
        [&] { ClickControl(*Active<CLKDlg>(), CLKDlg::kRegelnAnsehenId); },
        [&] {
            shownCombinations = Active<CLKResultDlg>()->grid.GetRowCount() - 2;
            keptCombinations = Keep(::GetActiveWindow(), "gtk_combinations_dialog.png");
        },
        [&] {
            // OK of dialog 511 lies below dialog 510; back in 510 the user
            // clicks into its free left margin, where the pointer brings the
            // focus back (there is no window manager to hand it over).
            ClickControl(*Active<CLKResultDlg>(), IDOK);
            CRect r;
            actions->GetClientRect(&r);
            ClickAt(*actions, CPoint(2, r.bottom - 2));
        },
        [&] { ClickControl(*Active<CLKDlg>(), IDCANCEL); },
    });
    CLKDlg dlg;
    dlg.pLKData = &lk;
    *dlg.pSicherung = lk;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_FALSE(user.GaveUp());
    EXPECT_TRUE(keptActions);
    EXPECT_TRUE(keptCombinations);
    EXPECT_GT(shownCombinations, 0);
    EXPECT_TRUE(dlg.generiert);
    EXPECT_EQ(lk.einwirkungen[0].indexGruppe, 0);  // Cancel put the permanent group back
    EXPECT_TRUE(lk.results.empty());
}

// Dialog 511 with combinations edited by hand: a new combination typed into
// the empty last row is kept.
TEST_F(ExchangeScreen, TheCombinationsDialogTakesANewRowFromTheScreen) {
    CLKData lk;
    lk.kombiManuell = true;
    lk.results = {{"Ed", "1.35*(1)+1.5*(2)", "1.35*(1)+1.5*(2)", "", {}}};
    bool kept = false;
    CScreenUser user({
        [&] { ClickCell(Active<CLKResultDlg>()->grid, 2, 2); },
        [&] { Type(*Active<CLKResultDlg>(), "eda\n"); },
        [&] { ClickCell(Active<CLKResultDlg>()->grid, 2, 3); },
        [&] { Type(*Active<CLKResultDlg>(), "1\n"); },
        [&] { kept = Keep(::GetActiveWindow(), "gtk_combinations_by_hand.png"); },
        [&] { ClickControl(*Active<CLKResultDlg>(), IDOK); },
    });
    CLKResultDlg dlg;
    dlg.grid.pLKData = &lk;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(user.GaveUp());
    EXPECT_TRUE(kept);
    ASSERT_EQ(lk.results.size(), 2u);
    EXPECT_EQ(lk.results[1].art, "eda");
    EXPECT_EQ(lk.results[1].regelUser, "1");
}

// Dialog 562: the values that are gone as a tree; "Alle entfernen" drops
// every reference.
TEST_F(ExchangeScreen, TheWarningOfMissingValuesFromTheScreen) {
    std::vector<std::string> lines = {"P2\\Lasten\\Auflager B [kN] = 3.00", "P2\\Breite [kN] = 0.30",
                                      "P7\\x [m] = 1.00"};
    bool kept = false;
    CScreenUser user({
        [&] { ClickItem(Active<CDlgImpValWarning>()->m_tree, "P7\\x [m] = 1.00"); },
        [&] { kept = Keep(::GetActiveWindow(), "gtk_missing_values_dialog.png"); },
        [&] { EXPECT_EQ(Active<CDlgImpValWarning>()->GetSelectedItem(), 5); },
        [&] { ClickControl(*Active<CDlgImpValWarning>(), CDlgImpValWarning::kRemoveAllId); },
    });
    EXPECT_TRUE(AskUnavailableImportedValues(lines));
    EXPECT_FALSE(user.GaveUp());
    EXPECT_TRUE(kept);
    EXPECT_EQ(lines, std::vector<std::string>(3));
}
