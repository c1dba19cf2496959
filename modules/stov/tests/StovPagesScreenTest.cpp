// The flights, landings, material and control-values pages on the GTK
// screen, in the real main dialog beside its preview, worked through the X
// server as a person works them: cells clicked and typed into, lists
// dropped and picked, check boxes, radio buttons and buttons clicked. What
// the screen shows goes to the review pictures.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DialogScreenTest.h"
#include "ScreenTest.h"
#include "StovDialogs.h"
#include "qvdom/qvdom.h"
#include "stov/CStovBeweDlg.h"
#include "stov/CStovGebrDlg.h"
#include "stov/CStovMateDlg.h"
#include "win/CComboBox.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace {

using namespace kostra::screen;
using namespace stov_test;

class StovPagesOnScreen : public ::testing::Test {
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

// The main dialog and its preview side by side on a screen 1280 wide, so
// that the pictures show both.
struct OnScreenDialogs : StovDialogs {
    OnScreenDialogs() {
        host.MoveWindow(0, 0, 1280, 800);
        if (dlg) dlg->MoveWindow(0, 0, 920, 800);
        if (preview) preview->MoveWindow(920, 0, 360, 800);
        win::PumpMessages();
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

void clickCell(CQVIGridCtrl& grid, int row, int col) {
    CRect cell;
    grid.GetCellBounds(row, col, &cell);
    clickAt(grid, cell);
}

void clickControl(CWnd& page, int id) {
    CWnd* control = page.GetDlgItem(id);
    ASSERT_NE(control, nullptr);
    CRect r;
    control->GetClientRect(&r);
    r.right = r.left + 12;  // the box of a check box or radio button
    clickAt(*control, r);
}

void keys(HWND top, std::initializer_list<UINT> virtualKeys) {
    for (UINT k : virtualKeys) win::gtk::SimulateKey(top, k);
    Pump(200);
}

// Two flights and a landing on them.
void fill(CStovData& data) {
    for (int i = 0; i < 2; ++i) {
        CStovData::StovLauf l;
        l.bezeichnung = "Lauf " + std::to_string(i + 1);
        l.geom_laenge = 3.0;
        l.geom_breite = 1.2;
        l.geom_steigung = 17.5;
        l.geom_auftritt = 28.0;
        l.quer_h = 16.0;
        l.quer_d = 13.0;
        l.lpu = 0.5;
        l.lpo = 0.5;
        l.geom_u_cl = 0.4;
        l.geom_o_cl = 0.4;
        l.lauf_u_typ = i == 0 ? CStovData::kLinienlast : CStovData::kAuflager;
        l.lauf_u_g = 5.0;
        l.lauf_u_lauf = i - 1;
        l.lauf_o_typ = CStovData::kFehlt;
        data.m_lauf.push_back(l);
    }
    CStovData::StovPode p;
    p.bezeichnung = "Podest 1";
    p.geom_laenge = 2.6;
    p.geom_breite = 1.5;
    p.geom_stov_breite = 1.2;
    p.geom_abst = 0.05;
    p.rand_r_typ = CStovData::kFehlt;
    data.m_pode.push_back(p);
    data.m_mate.beton_lauf_gruppe = data.m_mate.beton_pode_gruppe = "Normalbeton";
    data.m_norm = DocumentCode::FromNumber(1);
}

}  // namespace

// The flights page: a new flight typed into the entry row ("neu") becomes
// the active one, the first flight chosen by its name, "Rissenachweis"
// ticked for it, its total length typed (4 m); then the page as it stands.
TEST_F(StovPagesOnScreen, FlightsPage) {
    OnScreenDialogs host;
    fill(host.data());
    host.Load(CStovData::kTabLauf);
    HWND top = host.host.m_hWnd;
    ASSERT_TRUE(UntilDrawn(top));
    CStovLaufDlg& page = host.lauf();

    clickCell(page.m_grid01, 3, CStovLaufGrid01::kNameColumn);
    keys(top, {VK_HOME, VK_DELETE, 'N', 'E', 'U', VK_RETURN});
    ASSERT_EQ(host.data().m_lauf.size(), 3u);
    EXPECT_EQ(host.data().m_lauf[2].bezeichnung, "neu");
    EXPECT_EQ(host.data().m_nActiveLauf, 2);

    clickCell(page.m_grid01, 1, CStovLaufGrid01::kNameColumn);
    EXPECT_EQ(host.data().m_nActiveLauf, 0);
    clickControl(page, CStovLaufDlg::kRisse);
    EXPECT_EQ(host.data().m_lauf[0].risse, 1);
    clickCell(page.m_grid05, 1, 1);
    keys(top, {VK_HOME});
    keys(top, {VK_DELETE, VK_DELETE, VK_DELETE, VK_DELETE, VK_DELETE, VK_DELETE, VK_DELETE, VK_DELETE, '4', VK_RETURN});
    EXPECT_DOUBLE_EQ(host.data().m_lauf[0].geom_laenge.GetValue(), 4.0);
    Pump(300);
    EXPECT_TRUE(KeepPicture(Screenshot(top), "flights_page.png"));
}

// What a person types into the flights page is checked when the cell is
// left: "7abc", "1e400", "abc", "", "-5" and a long number are refused
// naming the field and the text (the editor stays in the cell, Escape closes
// it); the cell, the flight and the saved position keep the flight's length.
TEST_F(StovPagesOnScreen, FlightsPageRefusesWhatIsNoValueOfTheField) {
    OnScreenDialogs host;
    fill(host.data());
    host.Load(CStovData::kTabLauf);
    HWND top = host.host.m_hWnd;
    ASSERT_TRUE(UntilDrawn(top));
    CStovLaufDlg& page = host.lauf();
    clickCell(page.m_grid01, 1, CStovLaufGrid01::kNameColumn);
    CQVIGridCtrl& grid = page.m_grid05;
    const std::string shown = grid.GetTextAt(1, 1);
    const std::string title = grid.GetTextAt(1, 0);
    for (const std::string& typed : {std::string("7abc"), std::string("1e400"), std::string("abc"), std::string(),
                                     std::string("-5"), std::string(150, '9')}) {
        SCOPED_TRACE(typed.substr(0, 10));
        win::test::ResetMessageBoxes();
        win::test::ScriptMessageBoxAnswer(IDOK);
        // The cell chosen anew: the editor of a refused value stayed in it
        // until Escape.
        clickCell(grid, 2, 1);
        clickCell(grid, 1, 1);
        if (typed.empty()) keys(top, {VK_DELETE});
        kostra::screentest::TypeKeys(grid, typed);
        keys(top, {VK_RETURN, VK_ESCAPE});
        ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
        EXPECT_EQ(win::test::MessageBoxLog()[0].text.rfind(title + ": \"" + typed.substr(0, 80), 0), 0u)
            << win::test::MessageBoxLog()[0].text;
        EXPECT_EQ(grid.GetTextAt(1, 1), shown);
        EXPECT_DOUBLE_EQ(host.data().m_lauf[0].geom_laenge.GetValue(), 3.0);
    }
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    host.data().WriteData(doc);
    const QVDOMHANDLE flight = QVDOM_FindFirstChild(
        QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "lauf"), "laufgruppe");
    EXPECT_EQ(QVDOM_GetDouble(flight, "geom_laenge"), 3.0);
    EXPECT_EQ(QVDOM_FindFirstChild(flight, "geom_laenge"), 0);
    QVDOM_CloseDoc(doc);
}

// The landings page: the left edge's kind dropped open and "Linienlast"
// picked with the keys, which opens g and q and blanks flight and end.
TEST_F(StovPagesOnScreen, LandingsPage) {
    OnScreenDialogs host;
    fill(host.data());
    host.Load(CStovData::kTabPode);
    HWND top = host.host.m_hWnd;
    ASSERT_TRUE(UntilDrawn(top));
    CStovPodeGrid02& edges = host.pode().m_grid02;
    clickCell(edges, CStovPodeGrid02::kLinks, CStovPodeGrid02::kTypColumn);
    keys(top, {VK_F2});
    keys(top, {VK_DOWN, VK_RETURN});
    EXPECT_EQ(host.data().m_pode[0].rand_l_typ, CStovData::kLinienlast);
    EXPECT_TRUE(edges.IsCellEditable(CStovPodeGrid02::kLinks, CStovPodeGrid02::kGColumn));
    EXPECT_EQ(edges.GetTextAt(CStovPodeGrid02::kLinks, CStovPodeGrid02::kLaufColumn), " ");
    clickControl(host.pode(), CStovPodeDlg::kBrand);
    EXPECT_EQ(host.data().m_pode[0].brand.brand, 1);
    EXPECT_TRUE(host.pode().GetDlgItem(CStovPodeDlg::kBrandschutz)->IsWindowEnabled());
    Pump(300);
    EXPECT_TRUE(KeepPicture(Screenshot(top), "landings_page.png"));
}

// The material page opened with the flights page's button: the landings'
// group dropped open and the second group picked; its picture kept, then OK.
TEST_F(StovPagesOnScreen, MaterialPage) {
    OnScreenDialogs host;
    fill(host.data());
    host.Load(CStovData::kTabLauf);
    HWND top = host.host.m_hWnd;
    ASSERT_TRUE(UntilDrawn(top));
    CStovMateDlg* dlg = nullptr;
    bool shot = false, closed = false;
    std::string pickedGroup;
    WhenReady(
        top,
        [&] {
            dlg = dynamic_cast<CStovMateDlg*>(CWnd::FromHandlePermanent(ActiveOtherThan(top)));
            return dlg && win::gtk::IsDrawn(dlg->m_hWnd);
        },
        [&] {
            Pump(300);
            clickCell(dlg->m_grid01, 2, CStovMateGrid01::kGroupColumn);
            keys(dlg->m_hWnd, {VK_F2});
            keys(dlg->m_hWnd, {VK_DOWN, VK_RETURN});
            pickedGroup = dlg->m_copy.m_mate.beton_pode_gruppe;
            clickCell(dlg->m_grid01, 1, 0);
            Pump(300);
            shot = KeepPicture(Screenshot(dlg->m_hWnd), "material_page.png");
            CRect ok;
            dlg->GetDlgItem(IDOK)->GetClientRect(&ok);
            clickAt(*dlg->GetDlgItem(IDOK), ok);
        });
    CWnd* material = host.lauf().GetDlgItem(CStovLaufDlg::kMaterial);
    CRect button;
    material->GetClientRect(&button);
    clickAt(*material, button);
    closed = PumpUntil([&] { return ActiveOtherThan(top) == nullptr && shot; }, 8000);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(shot);
    EXPECT_NE(pickedGroup, "Normalbeton");
    EXPECT_EQ(host.data().m_mate.beton_pode_gruppe, pickedGroup);
    EXPECT_EQ(host.data().m_mate.beton_lauf_gruppe, "Normalbeton");
}

// The control-values page: "DIN EN 1992 /NA" clicked enables the country
// list and shows the German annex's picture; "Deutschland" picked.
TEST_F(StovPagesOnScreen, ControlValuesPage) {
    OnScreenDialogs host;
    fill(host.data());
    host.Load(CStovData::kTabSteu);
    HWND top = host.host.m_hWnd;
    ASSERT_TRUE(UntilDrawn(top));
    CStovSteuDlg& page = host.steu();
    EXPECT_TRUE(page.GetDlgItem(CStovSteuDlg::kPicDin)->IsWindowVisible());
    EXPECT_FALSE(page.GetDlgItem(CStovSteuDlg::kCountry)->IsWindowEnabled());
    clickControl(page, CStovSteuDlg::kCodeEc2Na);
    EXPECT_EQ(host.data().m_norm.Number(), 30);
    EXPECT_EQ(host.data().m_lkNorm, 3);
    EXPECT_TRUE(page.GetDlgItem(CStovSteuDlg::kCountry)->IsWindowEnabled());
    EXPECT_TRUE(page.GetDlgItem(CStovSteuDlg::kPicNaDe)->IsWindowVisible());
    EXPECT_FALSE(page.GetDlgItem(CStovSteuDlg::kPicDin)->IsWindowVisible());
    Pump(300);
    EXPECT_TRUE(KeepPicture(Screenshot(top), "control_values_page.png"));
}

// The flights' reinforcement dialog opened with the page's button: the
// required values of the flight's result beside the chosen ones; a chosen
// value typed, its picture kept, then OK.
TEST_F(StovPagesOnScreen, FlightReinforcementDialog) {
    OnScreenDialogs host;
    fill(host.data());
    StovLaufResult result;
    result.bBiegung = true;
    result.feld_as1 = 4.52;
    result.einspannung_unten_as2 = 1.88;
    result.as_min = 1.13;
    host.data().m_resultTree.m_laufResults = {result, result};
    host.Load(CStovData::kTabLauf);
    HWND top = host.host.m_hWnd;
    ASSERT_TRUE(UntilDrawn(top));
    CStovLaufBeweDlg* dlg = nullptr;
    bool shot = false;
    std::string required;
    WhenReady(
        top,
        [&] {
            dlg = dynamic_cast<CStovLaufBeweDlg*>(CWnd::FromHandlePermanent(ActiveOtherThan(top)));
            return dlg && win::gtk::IsDrawn(dlg->m_hWnd);
        },
        [&] {
            Pump(300);
            required = dlg->m_grid.GetTextAt(2, 1);
            clickCell(dlg->m_grid, 2, 2);
            keys(dlg->m_hWnd, {'5', VK_RETURN});
            clickCell(dlg->m_grid, 1, 0);
            Pump(300);
            shot = KeepPicture(Screenshot(dlg->m_hWnd), "flight_reinforcement_dialog.png");
            CRect ok;
            dlg->GetDlgItem(IDOK)->GetClientRect(&ok);
            clickAt(*dlg->GetDlgItem(IDOK), ok);
        });
    CWnd* button = host.lauf().GetDlgItem(CStovLaufDlg::kBewehrung);
    CRect r;
    button->GetClientRect(&r);
    clickAt(*button, r);
    EXPECT_TRUE(PumpUntil([&] { return ActiveOtherThan(top) == nullptr && shot; }, 8000));
    EXPECT_EQ(required, "4.52 cm²/m");
    EXPECT_DOUBLE_EQ(host.data().m_lauf[0].bewe_mitte_gew_as1.GetValue(), 5.0);
}

// The crack-width dialog opened with "Rissesicherheit": "Rissenachweis
// infolge Zwang" of the flights clicked on makes the restraint rows
// editable; its picture kept, then OK stores the check.
TEST_F(StovPagesOnScreen, CrackWidthDialog) {
    OnScreenDialogs host;
    fill(host.data());
    host.Load(CStovData::kTabSteu);
    HWND top = host.host.m_hWnd;
    ASSERT_TRUE(UntilDrawn(top));
    CStovGebrDlg* dlg = nullptr;
    bool shot = false, readOnlyBefore = false, editableAfter = false;
    WhenReady(
        top,
        [&] {
            dlg = dynamic_cast<CStovGebrDlg*>(CWnd::FromHandlePermanent(ActiveOtherThan(top)));
            return dlg && win::gtk::IsDrawn(dlg->m_hWnd);
        },
        [&] {
            Pump(300);
            readOnlyBefore = dlg->m_gridLauf.IsCellReadOnly(CStovRisseGrid::kStabdurchmesser, 1);
            clickCell(dlg->m_gridLauf, CStovRisseGrid::kZwang, 1);
            editableAfter = !dlg->m_gridLauf.IsCellReadOnly(CStovRisseGrid::kStabdurchmesser, 1);
            Pump(300);
            shot = KeepPicture(Screenshot(dlg->m_hWnd), "crack_width_dialog.png");
            CRect ok;
            dlg->GetDlgItem(IDOK)->GetClientRect(&ok);
            clickAt(*dlg->GetDlgItem(IDOK), ok);
        });
    CWnd* button = host.steu().GetDlgItem(CStovSteuDlg::kRissesicherheit);
    CRect r;
    button->GetClientRect(&r);
    clickAt(*button, r);
    EXPECT_TRUE(PumpUntil([&] { return ActiveOtherThan(top) == nullptr && shot; }, 8000));
    EXPECT_TRUE(readOnlyBefore);
    EXPECT_TRUE(editableAfter);
    EXPECT_EQ(host.data().m_risseLauf.zwang, 1);
}
