// The geometry, loads, control-values and reinforcement pages of the corbel
// on the GTK screen, in the corbel main dialog, worked through
// the X server as a person works them: cells clicked and typed into, radio
// buttons clicked. What the screen shows goes to the review pictures.
#include <gtest/gtest.h>

#include <string>

#include "BralDialogs.h"
#include "BralTestPositions.h"
#include "DialogScreenTest.h"
#include "ScreenTest.h"
#include "bral/CBralMateDlg.h"
#include "qvdom/qvdom.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace {

using namespace kostra::screen;
using namespace bral_test;

class BralPagesOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        std::string why;
        if (!UseScreen(why)) GTEST_SKIP() << why;
    }
    void TearDown() override {
        win::test::Reset();
        win::SetBackend(nullptr);
    }
};

// A click at the centre of a rectangle of the window's client area, through the X server.
void clickAt(CWnd& window, const CRect& client) {
    const RECT at = InTopLevel(window.m_hWnd, client);
    const int scale = win::gtk::ScreenScale();
    HWND top = window.GetTopLevelParent()->m_hWnd;
    win::gtk::SimulateClick(top, (at.left + at.right) / 2 / scale, (at.top + at.bottom) / 2 / scale);
    Pump(200);
}

void clickControl(CWnd& page, int id) {
    CWnd* control = page.GetDlgItem(id);
    ASSERT_NE(control, nullptr);
    CRect r;
    control->GetClientRect(&r);
    r.right = r.left + 12;  // the box of a radio button
    clickAt(*control, r);
}

void keys(HWND top, std::initializer_list<UINT> virtualKeys) {
    for (UINT k : virtualKeys) win::gtk::SimulateKey(top, k);
    Pump(200);
}

// A click into the cell, its text cleared and the digits typed, Enter.
void typeInCell(HWND top, CQVIGridCtrl& grid, int row, int col, const std::string& digits) {
    CRect cell;
    grid.GetCellBounds(row, col, &cell);
    clickAt(grid, cell);
    keys(top, {VK_HOME});
    for (int i = 0; i < 10; ++i) keys(top, {VK_DELETE});
    for (char c : digits) keys(top, {static_cast<UINT>(c)});
    keys(top, {VK_RETURN});
}

struct Screen {
    explicit Screen(const Position& p = Konsole()) : doc(MakePosition(p)) { host.Read(doc.handle); }
    BralPagesDialogs host;
    Doc doc;
};

}  // namespace

// The geometry page of a corbel: the corbel's projection typed (45 cm),
// which is stored at once; the projection's cell keeps the focus highlight.
TEST_F(BralPagesOnScreen, GeometryPage) {
    Screen s;
    s.host.OpenGeom();
    HWND top = s.host.host.m_hWnd;
    ASSERT_TRUE(UntilDrawn(top));
    typeInCell(top, s.host.geom.m_grid02, 5, 2, "45");
    EXPECT_DOUBLE_EQ(s.host.data.geom.ausk_k.GetValue(), 45.0);
    EXPECT_TRUE(s.host.geom.GetDlgItem(CBralGeomDlg::kGrid01)->IsWindowVisible());
    EXPECT_FALSE(s.host.geom.GetDlgItem(CBralGeomDlg::kGrid05)->IsWindowVisible());
    Pump(300);
    EXPECT_TRUE(KeepPicture(Screenshot(top), "geometry_page.png"));
}

// What a person types into the geometry page is checked when the cell is
// left: "7abc", "1e400", "abc", "", "-5" and a long number are refused naming
// the field and the text (the editor stays in the cell, Escape closes it);
// the cell, the corbel and the saved position keep its projection.
TEST_F(BralPagesOnScreen, GeometryPageRefusesWhatIsNoValueOfTheField) {
    Screen s;
    s.host.OpenGeom();
    HWND top = s.host.host.m_hWnd;
    ASSERT_TRUE(UntilDrawn(top));
    CQVIGridCtrl& grid = s.host.geom.m_grid02;
    const int row = 5, col = 2;
    const double projection = s.host.data.geom.ausk_k.GetValue();
    const std::string shown = grid.GetTextAt(row, col);
    const std::string title = grid.GetTextAt(row, 0);
    for (const std::string& typed : {std::string("7abc"), std::string("1e400"), std::string("abc"), std::string(),
                                     std::string("-5"), std::string(150, '9')}) {
        SCOPED_TRACE(typed.substr(0, 10));
        win::test::ResetMessageBoxes();
        win::test::ScriptMessageBoxAnswer(IDOK);
        // The cell chosen anew: the editor of a refused value stayed in it
        // until Escape.
        CRect cell;
        grid.GetCellBounds(row - 1, col, &cell);
        clickAt(grid, cell);
        grid.GetCellBounds(row, col, &cell);
        clickAt(grid, cell);
        if (typed.empty()) keys(top, {VK_DELETE});
        kostra::screentest::TypeKeys(grid, typed);
        keys(top, {VK_RETURN, VK_ESCAPE});
        ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
        EXPECT_EQ(win::test::MessageBoxLog()[0].text.rfind(title + ": \"" + typed.substr(0, 80), 0), 0u)
            << win::test::MessageBoxLog()[0].text;
        EXPECT_EQ(grid.GetTextAt(row, col), shown);
        EXPECT_DOUBLE_EQ(s.host.data.geom.ausk_k.GetValue(), projection);
    }
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    s.host.data.WriteData(doc);
    const QVDOMHANDLE geom = QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "geom");
    EXPECT_EQ(QVDOM_GetDouble(geom, "ausk_k"), projection);
    EXPECT_EQ(QVDOM_FindFirstChild(geom, "ausk_k"), 0);
    QVDOM_CloseDoc(doc);
}

// The geometry page of a beam end: the beam's group with grids 5 and 6
// shown in place of the corbel's; the notch's length typed (30 cm).
TEST_F(BralPagesOnScreen, GeometryPageOfABeamEnd) {
    Screen s(Balken());
    s.host.OpenGeom();
    HWND top = s.host.host.m_hWnd;
    ASSERT_TRUE(UntilDrawn(top));
    EXPECT_FALSE(s.host.geom.GetDlgItem(CBralGeomDlg::kGrid01)->IsWindowVisible());
    EXPECT_TRUE(s.host.geom.GetDlgItem(CBralGeomDlg::kGrid06)->IsWindowVisible());
    typeInCell(top, s.host.geom.m_grid06, 3, 2, "30");
    EXPECT_DOUBLE_EQ(s.host.data.geom.ausk_b.GetValue(), 30.0);
    Pump(300);
    EXPECT_TRUE(KeepPicture(Screenshot(top), "geometry_page_beam_end.png"));
}

// The material page opened with the geometry page's button: the beam's
// steel dropped open and the next one picked; its picture kept, then OK.
TEST_F(BralPagesOnScreen, MaterialPage) {
    Screen s;
    s.host.OpenGeom();
    HWND top = s.host.host.m_hWnd;
    ASSERT_TRUE(UntilDrawn(top));
    const std::string before = s.host.data.mate.betonstahl_balken;
    CBralMateDlg* dlg = nullptr;
    bool shot = false;
    std::string picked;
    WhenReady(
        top,
        [&] {
            dlg = dynamic_cast<CBralMateDlg*>(CWnd::FromHandlePermanent(ActiveOtherThan(top)));
            return dlg && win::gtk::IsDrawn(dlg->m_hWnd);
        },
        [&] {
            Pump(300);
            CRect cell;
            dlg->m_grid02.GetCellBounds(2, 1, &cell);
            clickAt(dlg->m_grid02, cell);
            keys(dlg->m_hWnd, {VK_F2});
            keys(dlg->m_hWnd, {VK_DOWN, VK_RETURN});
            picked = dlg->m_grid02.GetTextAt(2, 1);
            dlg->m_grid01.GetCellBounds(1, 0, &cell);
            clickAt(dlg->m_grid01, cell);
            Pump(300);
            shot = KeepPicture(Screenshot(dlg->m_hWnd), "material_page.png");
            CRect ok;
            dlg->GetDlgItem(IDOK)->GetClientRect(&ok);
            clickAt(*dlg->GetDlgItem(IDOK), ok);
        });
    CWnd* material = s.host.geom.GetDlgItem(CBralGeomDlg::kMaterial);
    CRect button;
    material->GetClientRect(&button);
    clickAt(*material, button);
    EXPECT_TRUE(PumpUntil([&] { return ActiveOtherThan(top) == nullptr && shot; }, 8000));
    EXPECT_TRUE(shot);
    EXPECT_NE(picked, before);
    EXPECT_EQ(s.host.data.mate.betonstahl_balken, picked);
}

// The loads page: the permanent vertical force typed (250 kN), which reaches
// the load record when the tab is left.
TEST_F(BralPagesOnScreen, LoadsPage) {
    Screen s;
    s.host.OpenLast();
    HWND top = s.host.host.m_hWnd;
    ASSERT_TRUE(UntilDrawn(top));
    typeInCell(top, s.host.last.m_grid1, 1, 2, "250");
    EXPECT_DOUBLE_EQ(s.host.data.last.fvg.GetValue(), 200.0);
    s.host.LeaveLast();
    EXPECT_DOUBLE_EQ(s.host.data.last.fvg.GetValue(), 250.0);
    s.host.OpenLast();  // back on the tab for the picture
    Pump(300);
    EXPECT_TRUE(KeepPicture(Screenshot(top), "loads_page.png"));
}

// The control-values page: "DIN EN 1992 NA" clicked and the tab left stores
// code 30; back on the tab the page shows the German annex's picture and
// enables the country list.
TEST_F(BralPagesOnScreen, ControlValuesPage) {
    Screen s;
    s.host.OpenSteu();
    s.host.steu.RefreshFromData();
    HWND top = s.host.host.m_hWnd;
    ASSERT_TRUE(UntilDrawn(top));
    CBralSteuDlg& page = s.host.steu;
    EXPECT_TRUE(page.GetDlgItem(CBralSteuDlg::kPicDin)->IsWindowVisible());
    clickControl(page, CBralSteuDlg::kCodeEc2Na);
    s.host.LeaveSteu();
    EXPECT_EQ(s.host.data.m_norm.Number(), 30);
    // Leaving hid the page: back on its tab it shows what was stored.
    s.host.OpenSteu();
    EXPECT_TRUE(page.GetDlgItem(CBralSteuDlg::kPicNaDe)->IsWindowVisible());
    EXPECT_FALSE(page.GetDlgItem(CBralSteuDlg::kPicDin)->IsWindowVisible());
    EXPECT_TRUE(page.GetDlgItem(CBralSteuDlg::kCountry)->IsWindowEnabled());
    Pump(300);
    EXPECT_TRUE(KeepPicture(Screenshot(top), "control_values_page.png"));
}

// The reinforcement page: the suspension's diameter typed (14 mm), stored
// with the tab left.
TEST_F(BralPagesOnScreen, ReinforcementPage) {
    Screen s;
    s.host.OpenBewe();
    HWND top = s.host.host.m_hWnd;
    ASSERT_TRUE(UntilDrawn(top));
    typeInCell(top, s.host.bewe.m_grid, 3, 1, "14");
    s.host.LeaveBewe();
    EXPECT_DOUBLE_EQ(s.host.data.bewe.ds.GetValue(), 14.0);
    s.host.OpenBewe();  // back on the tab for the picture
    Pump(300);
    EXPECT_TRUE(KeepPicture(Screenshot(top), "reinforcement_page.png"));
}
