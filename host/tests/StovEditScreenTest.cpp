// kostra edit with the stairs module on the GTK screen, driven as a person
// does through the X server: the example opened in the module's main dialog
// with its preview, every tab walked and shown, one flight's imposed load changed,
// saved, the results entered and the position calculated; a new position of
// the module opened and refused with the module's message.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../CEditFrame.h"
#include "../Commands.h"
#include "HostRun.h"
#include "ModuleEditOnScreen.h"
#include "ScreenTest.h"
#include "graph2d/Control.h"
#include "graphics/CQuorvis2D.h"
#include "grid/CGridCtrl.h"
#include "qvdom/qvdom.h"
#include "win/CDialog.h"
#include "win/CTabCtrl.h"
#include "win/CTreeCtrl.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace fs = std::filesystem;
using namespace kostra::screen;
using namespace host_test;
using host::CEditFrame;
using kostra::testing::ReadFileBytes;

namespace {

// Controls of the module's dialog by their ids: the main dialog's tab
// control, the flights page's area loads, the results page's tree, the
// preview's tab control.
constexpr int kTabControl = 25514;
constexpr int kLoadGrid = 25754;
constexpr int kResultTree = 53034;
constexpr int kPreviewTabs = 25603;
constexpr int k3DView = 25606;  // on the preview's 3D page (the 2D page's header has the id too)
constexpr int kSideView = 25607;     // the flight's side view on the preview's 2D page
constexpr int kLandingPlan = 25610;  // the landing's plan there
constexpr int kFlightList = 25752;   // the flights page's list of names
constexpr int kLandingList = 25761;  // the landings page's

// The shown window with the id below the parent (depth first).
CWnd* visibleBelow(CWnd* parent, int id) {
    for (HWND h = ::GetWindow(parent->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        CWnd* child = CWnd::FromHandle(h);
        if (!child || !child->IsWindowVisible()) continue;
        if (child->GetDlgCtrlID() == id) return child;
        if (CWnd* found = visibleBelow(child, id)) return found;
    }
    return nullptr;
}

QVDOMHANDLE firstFlight(QVDOMHANDLE doc) {
    const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
    return QVDOM_FindFirstChild(QVDOM_FindFirstChild(input, "lauf"), "laufgruppe");
}

// The names of the flights a saved position holds, in their order.
std::vector<std::string> savedFlights(const std::string& path) {
    std::vector<std::string> names;
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
    for (QVDOMHANDLE f = QVDOM_FindFirstChild(QVDOM_FindFirstChild(input, "lauf"), "laufgruppe"); f;
         f = QVDOM_FindNextChild(f, "laufgruppe"))
        names.push_back(QVDOM_GetString(f, "bezeichnung"));
    QVDOM_CloseDoc(doc);
    return names;
}

int listsShown() {
    return static_cast<int>(std::count_if(win::test::ModalLog().begin(), win::test::ModalLog().end(),
                                          [](const win::test::ModalRun& r) { return r.className == "CPlauDlg"; }));
}

class StovEditOnScreen : public ModuleEditOnScreen {
protected:
    CTabCtrl* tabs() const { return static_cast<CTabCtrl*>(m_frame->MainDialog()->GetDlgItem(kTabControl)); }
    void clickTab(int tab) { ModuleEditOnScreen::clickTab(tabs(), tab); }
};

}  // namespace

// The example opens at its flights tab with the preview beside the dialog;
// each tab clicked shows its page (kept as a picture); the first flight's
// imposed load typed anew is saved; the results tab writes the sketch pictures
// beside the position and shows the checks; Berechnen calculates, saves and
// opens the report, which holds the pictures.
TEST_F(StovEditOnScreen, TheExampleIsWalkedChangedSavedAndCalculated) {
    const std::string pos = m_dir.write("treppenhaus.qvx",
                                        ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/stov/treppenhaus.qvx"));
    open(pos);
    ASSERT_NE(m_frame->MainDialog(), nullptr);
    EXPECT_STREQ(m_frame->MainDialog()->GetRuntimeClass()->m_lpszClassName, "CStovDlg");
    ASSERT_NE(m_frame->Preview(), nullptr);
    EXPECT_TRUE(m_frame->Preview()->IsWindowVisible());
    EXPECT_EQ(tabs()->GetCurSel(), 2);
    // The preview opens on its 3D view, and the view shows the flights at
    // once, before any other tab is visited: it holds more than its
    // background (the colour of its corner).
    {
        CWnd* view = visibleBelow(m_frame->Preview(), k3DView);
        ASSERT_NE(view, nullptr);
        CRect client;
        view->GetClientRect(&client);
        const Shot shot = Screenshot(frame());
        const RECT area = InTopLevel(view->m_hWnd, client);
        EXPECT_GT(PixelsNotLike(shot, area, shot.At(area.left + 2, area.top + 2)), 200);
        KeepPicture(shot, "stov_opened_3d.png");
    }

    const char* names[] = {"stov_tab0_variables.png", "stov_tab1_control.png", "stov_tab2_flights.png",
                           "stov_tab3_landings.png", "stov_tab4_results.png"};
    for (int tab : {0, 1, 3, 2}) {
        SCOPED_TRACE(tab);
        clickTab(tab);
        EXPECT_EQ(tabs()->GetCurSel(), tab);
        keep(names[tab]);
    }

    // On the flights tab: the imposed load on the first flight typed anew, 5 kN/m².
    auto* grid = dynamic_cast<CGridCtrl*>(findBelow(m_frame->MainDialog(), kLoadGrid));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetTextAt(2, 0), "Nutzlast q");
    typeInto(*grid, 2, 1, "5");
    EXPECT_TRUE(m_frame->HasChanges());
    press(CEditFrame::kSave);
    EXPECT_FALSE(m_frame->HasChanges());
    QVDOMHANDLE saved = QVDOM_OpenDoc(pos);
    EXPECT_EQ(QVDOM_GetString(firstFlight(saved), "last_nutz_lauf"), "5");
    QVDOM_CloseDoc(saved);

    // The results tab: the checks shown, the preview on its result tab, and
    // nothing written beside the position (looking writes nothing there).
    const char* const pictures[] = {"treppenhaus_lsL12D.emf", "treppenhaus_lL13D.bmp", "treppenhaus_pdP12D.emf"};
    clickTab(4);
    EXPECT_EQ(tabs()->GetCurSel(), 4);
    for (const char* file : pictures) EXPECT_FALSE(fs::exists(m_dir.file(file))) << file;
    auto* tree = dynamic_cast<CTreeCtrl*>(findBelow(m_frame->MainDialog(), kResultTree));
    ASSERT_NE(tree, nullptr);
    EXPECT_GT(tree->GetCount(), 1u);
    EXPECT_NE(tree->GetItemText(tree->GetRootItem()), "Keine Rechenergebnisse");
    auto* previewTabs = dynamic_cast<CTabCtrl*>(findBelow(m_frame->Preview(), kPreviewTabs));
    ASSERT_NE(previewTabs, nullptr);
    EXPECT_EQ(previewTabs->GetCurSel(), 3);
    keep(names[4]);

    // Berechnen writes the report and the pictures it takes beside the
    // position; the box listing the checks that do not hold (the fixed end's
    // fire resistance, no axis distance computed) is answered.
    press(CEditFrame::kCalculate, VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }));
    EXPECT_EQ(ReadFileBytes(m_opened), m_dir.file("treppenhaus.rtf") + "\n");
    for (const char* file : pictures) EXPECT_TRUE(fs::is_regular_file(m_dir.file(file))) << file;
    const std::string report = ReadFileBytes(m_dir.file("treppenhaus.rtf"));
    EXPECT_NE(report.find("\\emfblip"), std::string::npos);
    EXPECT_NE(report.find("\\pngblip"), std::string::npos);
    saved = QVDOM_OpenDoc(pos);
    EXPECT_EQ(QVDOM_GetInt(QVDOM_FindFirstChild(QVDOM_GetRootElement(saved), "result"), "abbruch"), 0);
    QVDOM_CloseDoc(saved);

    // Back to the flights: the preview returns from its result tab.
    clickTab(2);
    EXPECT_NE(previewTabs->GetCurSel(), 3);
}

// "kostra new" writes a stairs position without flights and landings: it
// opens on its flights tab, and Berechnen refuses it with the module's
// message and leaves the file as it is.
TEST_F(StovEditOnScreen, ANewPositionOpensAndIsRefused) {
    const std::string pos = m_dir.file("neu.qvx");
    int status = -1;
    const std::string out = kostra::testing::RunCommand(bin() + "/kostra new STOV B1 '" + pos + "'", &status);
    ASSERT_EQ(status, 0) << out;
    win::test::ResetMessageBoxes();
    open(pos);
    EXPECT_STREQ(m_frame->MainDialog()->GetRuntimeClass()->m_lpszClassName, "CStovDlg");
    EXPECT_EQ(ActiveOtherThan(frame()), nullptr);
    EXPECT_EQ(tabs()->GetCurSel(), 2);
    keep("stov_new_position.png");

    const std::string before = ReadFileBytes(pos);
    // Every window that comes up over the frame (the module's list of
    // messages, a message box) is answered with Escape, as a person who
    // has read it does; its caption is kept.
    std::vector<std::string> answered;
    std::function<void()> answerNext = [&] {
        WhenReady(
            frame(), [this] { const HWND w = ActiveOtherThan(frame()); return w && win::gtk::IsDrawn(w); },
            [&, this] {
                const HWND w = ActiveOtherThan(frame());
                answered.push_back(CWnd::FromHandle(w) ? CWnd::FromHandle(w)->GetWindowText() : "");
                win::gtk::SimulateKey(w, VK_ESCAPE);
                if (answered.size() < 4) answerNext();
            });
    };
    answerNext();
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return !answered.empty() && ActiveOtherThan(frame()) == nullptr; }, 8000));
    Pump(300);
    EXPECT_EQ(ActiveOtherThan(frame()), nullptr);
    ASSERT_FALSE(win::test::MessageBoxLog().empty()) << answered.size();
    EXPECT_NE(win::test::MessageBoxLog().back().text.find("Die Position enthält weder Läufe noch Podeste."),
              std::string::npos)
        << win::test::MessageBoxLog().back().text;
    EXPECT_EQ(ReadFileBytes(pos), before);
    EXPECT_FALSE(fs::exists(m_opened));
}

// A new position's first flight and landing, named in the lists' entry rows
// as a person types them: each is saved with its sketch switches and its
// crack check on (the report draws and checks them, as it does the
// examples', and the page shows "Rissenachweis" ticked), and the preview's 2D
// sketch of each is drawn from what is entered: no message of the empty
// sketches left across it, and no rise or slope the flight does not have.
TEST_F(StovEditOnScreen, ANewFlightAndLandingAreDrawnAsEntered) {
    const std::string pos = m_dir.file("neu.qvx");
    int status = -1;
    const std::string out = kostra::testing::RunCommand(bin() + "/kostra new STOV B1 '" + pos + "'", &status);
    ASSERT_EQ(status, 0) << out;
    open(pos);
    auto* previewTabs = dynamic_cast<CTabCtrl*>(findBelow(m_frame->Preview(), kPreviewTabs));
    ASSERT_NE(previewTabs, nullptr);
    ModuleEditOnScreen::clickTab(previewTabs, 1);
    auto* flights = dynamic_cast<CGridCtrl*>(findBelow(m_frame->MainDialog(), kFlightList));
    ASSERT_NE(flights, nullptr);
    typeInto(*flights, 1, 2, "L1");
    clickTab(2);
    keep("stov_new_flight_2d.png");
    constexpr int kCrackSwitch = 25782;  // the flights page's "Rissenachweis"
    CWnd* crack = visibleBelow(m_frame->MainDialog(), kCrackSwitch);
    ASSERT_NE(crack, nullptr);
    EXPECT_EQ(::SendMessage(crack->m_hWnd, BM_GETCHECK, 0, 0), BST_CHECKED);
    // The side view and the header as drawn: the name, no caption, the rise named.
    auto* side = dynamic_cast<CQuorvis2D*>(visibleBelow(m_frame->Preview(), kSideView));
    ASSERT_NE(side, nullptr);
    ASSERT_NE(side->GetControl(), nullptr);
    EXPECT_EQ(side->GetControl()->GetCaption().text, "");
    const auto& sideCalls = side->GetControl()->Calls();
    EXPECT_TRUE(std::any_of(sideCalls.begin(), sideCalls.end(),
                            [](const std::string& c) { return c.find("\"Höhe\"") != std::string::npos; }));
    EXPECT_FALSE(std::any_of(sideCalls.begin(), sideCalls.end(),
                             [](const std::string& c) { return c.find("Höhe = ") != std::string::npos; }));
    ModuleEditOnScreen::clickTab(previewTabs, 0);
    keep("stov_new_flight_3d.png");

    clickTab(3);
    auto* landings = dynamic_cast<CGridCtrl*>(findBelow(m_frame->MainDialog(), kLandingList));
    ASSERT_NE(landings, nullptr);
    typeInto(*landings, 1, 2, "P1");
    clickTab(3);
    ModuleEditOnScreen::clickTab(previewTabs, 1);
    keep("stov_new_landing_2d.png");
    auto* plan = dynamic_cast<CQuorvis2D*>(visibleBelow(m_frame->Preview(), kLandingPlan));
    ASSERT_NE(plan, nullptr);
    ASSERT_NE(plan->GetControl(), nullptr);
    EXPECT_EQ(plan->GetControl()->GetCaption().text, "");

    press(CEditFrame::kSave);
    const QVDOMHANDLE saved = QVDOM_OpenDoc(pos);
    ASSERT_NE(saved, 0);
    const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(saved), "input");
    const QVDOMHANDLE flight = QVDOM_FindFirstChild(QVDOM_FindFirstChild(input, "lauf"), "laufgruppe");
    const QVDOMHANDLE landing = QVDOM_FindFirstChild(QVDOM_FindFirstChild(input, "pode"), "podegruppe");
    for (QVDOMHANDLE member : {flight, landing}) {
        ASSERT_NE(member, 0);
        for (const char* key : {"skizze", "skizze2d", "skizze3d", "skizzeemf", "risse"})
            EXPECT_EQ(QVDOM_GetInt(member, key), 1) << QVDOM_GetString(member, "bezeichnung") << " " << key;
    }
    // The crack check the switch asks for is the one for the loads.
    const QVDOMHANDLE cracks = QVDOM_FindFirstChild(input, "rissenachweis");
    for (const char* kind : {"lauf", "pode"})
        EXPECT_EQ(QVDOM_GetInt(QVDOM_FindFirstChild(cracks, kind), "last"), 1) << kind;
    QVDOM_CloseDoc(saved);
}

// A flight is deleted as the list's other rows are, through its row's menu
// ("Zeile löschen"): a third flight named in the entry row ("l3") is saved, then
// deleted; the saved position holds the example's two flights again, the
// landing's references to them as they were, and the report of Berechnen
// prints the two flights and no third.
TEST_F(StovEditOnScreen, AFlightIsDeletedThroughItsRowMenu) {
    const std::string pos = m_dir.write("treppenhaus.qvx",
                                        ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/stov/treppenhaus.qvx"));
    open(pos);
    auto* flights = dynamic_cast<CGridCtrl*>(findBelow(m_frame->MainDialog(), kFlightList));
    ASSERT_NE(flights, nullptr);
    typeInto(*flights, 3, 2, "l3");
    ASSERT_EQ(flights->GetRowCount(), 5);
    press(CEditFrame::kSave);
    EXPECT_EQ(savedFlights(pos), (std::vector<std::string>{"L1", "L2", "l3"}));

    chooseInRowMenu(*flights, 3, 2, "Zeile löschen");
    ASSERT_TRUE(PumpUntil([&] { return flights->GetRowCount() == 4; })) << flights->GetRowCount();
    EXPECT_EQ(flights->GetTextAt(1, 2), "L1");
    EXPECT_EQ(flights->GetTextAt(2, 2), "L2");
    keep("stov_flight_deleted.png");
    EXPECT_TRUE(m_frame->HasChanges());
    press(CEditFrame::kSave);
    EXPECT_EQ(savedFlights(pos), (std::vector<std::string>{"L1", "L2"}));
    QVDOMHANDLE saved = QVDOM_OpenDoc(pos);
    const QVDOMHANDLE landing = QVDOM_FindFirstChild(
        QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(saved), "input"), "pode"), "podegruppe");
    EXPECT_EQ(QVDOM_GetInt(landing, "rand_l_lauf"), 0);
    EXPECT_EQ(QVDOM_GetInt(landing, "rand_r_lauf"), 1);
    QVDOM_CloseDoc(saved);

    // The box listing the checks that do not hold is answered.
    press(CEditFrame::kCalculate, VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }));
    const std::string report = ReadFileBytes(m_dir.file("treppenhaus.rtf"));
    EXPECT_NE(report.find("Lauf L1"), std::string::npos);
    EXPECT_NE(report.find("Lauf L2"), std::string::npos);
    EXPECT_EQ(report.find("Lauf l3"), std::string::npos);
}

// A flight whose name is emptied is refused by its number, and the refusal
// is said once each time: entering the results tab shows the module's list
// once (and the tab again, once more), Berechnen shows it once and the frame
// adds no box of its own; nothing is calculated and the file stays as saved.
TEST_F(StovEditOnScreen, ANamelessFlightIsRefusedOnceEachTime) {
    const std::string pos = m_dir.write("treppenhaus.qvx",
                                        ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/stov/treppenhaus.qvx"));
    open(pos);
    auto* flights = dynamic_cast<CGridCtrl*>(findBelow(m_frame->MainDialog(), kFlightList));
    ASSERT_NE(flights, nullptr);
    CRect name;
    ASSERT_TRUE(flights->GetCellBounds(2, 2, &name));
    clickAt(flights->m_hWnd, name);  // L2 chosen: its name can be typed
    typeInto(*flights, 2, 2, "");
    ASSERT_EQ(flights->GetTextAt(2, 2), "");
    press(CEditFrame::kSave);
    EXPECT_EQ(savedFlights(pos), (std::vector<std::string>{"L1", ""}));
    const std::string before = ReadFileBytes(pos);
    win::test::ResetMessageBoxes();
    win::test::ResetModals();

    const char* const refusal = "LAUF Bezeichnung des 2. Laufs nicht definiert";
    for (int entry = 1; entry <= 2; ++entry) {
        SCOPED_TRACE(entry);
        const auto messages = readAndCloseTheList();
        clickTab(4);
        ASSERT_TRUE(PumpUntil([&] { return !messages->empty() && !ActiveOtherThan(frame()); }));
        Pump(500);
        EXPECT_EQ(listsShown(), entry);
        EXPECT_NE(std::find(messages->begin(), messages->end(), refusal), messages->end());
        EXPECT_EQ(ActiveOtherThan(frame()), nullptr);
        clickTab(2);
    }

    const auto messages = readAndCloseTheList();
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return !messages->empty() && !ActiveOtherThan(frame()); }));
    Pump(500);
    EXPECT_EQ(listsShown(), 3);
    EXPECT_NE(std::find(messages->begin(), messages->end(), refusal), messages->end());
    EXPECT_TRUE(win::test::MessageBoxLog().empty()) << win::test::MessageBoxLog().front().text;
    EXPECT_EQ(ActiveOtherThan(frame()), nullptr);
    EXPECT_NE(m_frame->StatusLine().find("wurde nicht gerechnet"), std::string::npos) << m_frame->StatusLine();
    EXPECT_EQ(ReadFileBytes(pos), before);
    EXPECT_FALSE(fs::exists(m_dir.file("treppenhaus.rtf")));
}

// The flights page on the screen the test runs on (1280 x 1024 in CI, 1600
// x 1000 as well): every grid of the page lies in the part of the frame
// the dialog is seen in, beside the preview, and the editor of the total
// depth h opens whole there, no scroll bar needed. Both flights lengthened
// by 8 cm (L1 3.28 m with 0.40 m of landing, L2 3.58 m with 0.70 m: 2.88 m
// inclined, 10 treads of 28 cm and 8 cm over), the list before the
// calculation warns of each, naming its flight beside the 8.0 cm.
TEST_F(StovEditOnScreen, TheFlightsPageIsSeenWholeAndItsWarningsNameTheirFlight) {
    constexpr int kEndLoadsGrid = 25753, kSectionGrid = 25755, kGeometryGrid = 25756, kZonesGrid = 25757;
    const std::string pos = m_dir.write("treppenhaus.qvx",
                                        ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/stov/treppenhaus.qvx"));
    open(pos);
    ASSERT_EQ(tabs()->GetCurSel(), 2);
    CRect seen;
    m_frame->DialogArea().GetClientRect(&seen);
    m_frame->DialogArea().ClientToScreen(&seen);
    CRect preview;
    m_frame->Preview()->GetWindowRect(&preview);
    EXPECT_LE(seen.right, preview.left);
    const auto inView = [&](CWnd& w) {
        CRect r;
        w.GetWindowRect(&r);
        return r.left >= seen.left && r.right <= seen.right && r.top >= seen.top && r.bottom <= seen.bottom;
    };
    for (int id : {kFlightList, kEndLoadsGrid, kLoadGrid, kSectionGrid, kGeometryGrid, kZonesGrid}) {
        SCOPED_TRACE(id);
        CWnd* grid = findBelow(m_frame->MainDialog(), id);
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(inView(*grid));
    }
    EXPECT_FALSE(m_frame->DialogArea().GetStyle() & WS_HSCROLL);
    auto* section = dynamic_cast<CGridCtrl*>(findBelow(m_frame->MainDialog(), kSectionGrid));
    ASSERT_NE(section, nullptr);
    CRect h;
    ASSERT_TRUE(section->GetCellBounds(1, 1, &h));
    clickAt(section->m_hWnd, h);
    CWnd* editor = CWnd::GetFocus();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetParent(), section);
    EXPECT_TRUE(inView(*editor));
    keep(("flights_page_editing_h_" + screenName() + ".png").c_str());
    win::gtk::SimulateKey(frame(), VK_ESCAPE);
    Pump(150);

    auto* geometry = dynamic_cast<CGridCtrl*>(findBelow(m_frame->MainDialog(), kGeometryGrid));
    auto* flights = dynamic_cast<CGridCtrl*>(findBelow(m_frame->MainDialog(), kFlightList));
    ASSERT_NE(geometry, nullptr);
    ASSERT_NE(flights, nullptr);
    typeInto(*geometry, 1, 1, "3.28");
    CRect l2;
    ASSERT_TRUE(flights->GetCellBounds(2, 2, &l2));
    clickAt(flights->m_hWnd, l2);
    typeInto(*geometry, 1, 1, "3.58");

    const auto messages = readAndCloseTheList("flights_tread_warnings_" + screenName() + ".png");
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return !messages->empty() && !ActiveOtherThan(frame()); }));
    for (const char* flight : {"L1", "L2"}) {
        const std::string named =
            std::string("LAUF Differenz zwischen Gesamtlänge und Einzellängen beträgt 8.0 cm in \"") + flight + "\": ";
        EXPECT_TRUE(std::any_of(messages->begin(), messages->end(),
                                [&named](const std::string& m) { return m.rfind(named, 0) == 0; }))
            << named;
    }
}

// A flight's total depth typed in metres where the page takes centimetres
// ("0,16" for 16 cm, read as 0.16 cm) beside its effective depth of 15 cm:
// Berechnen lists the refusal in the words every module uses for a member
// too small for its bars, naming both depths and the flight; nothing is
// calculated, no report is written.
TEST_F(StovEditOnScreen, AFlightThinnerThanItsEffectiveDepthIsRefusedByName) {
    constexpr int kSectionGrid = 25755;
    const std::string pos = m_dir.write("treppenhaus.qvx",
                                        ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/stov/treppenhaus.qvx"));
    open(pos);
    auto* section = dynamic_cast<CGridCtrl*>(findBelow(m_frame->MainDialog(), kSectionGrid));
    ASSERT_NE(section, nullptr);
    typeInto(*section, 1, 1, "0,16");
    EXPECT_EQ(section->GetTextAt(1, 1), "0.2 cm");
    press(CEditFrame::kSave);
    const std::string saved = ReadFileBytes(pos);
    const auto messages = readAndCloseTheList();
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return !messages->empty() && !ActiveOtherThan(frame()); }));
    Pump(300);
    EXPECT_NE(std::find(messages->begin(), messages->end(),
                        "LAUF Der Querschnitt ist zu klein für seine Bewehrung: Gesamthöhe h = 0.16 cm ist nicht "
                        "größer als statische Nutzhöhe d = 15 cm in \"L1\""),
              messages->end())
        << messages->front();
    EXPECT_NE(m_frame->StatusLine().find("wurde nicht gerechnet"), std::string::npos) << m_frame->StatusLine();
    EXPECT_EQ(ReadFileBytes(pos), saved);
    EXPECT_FALSE(fs::exists(m_dir.file("treppenhaus.rtf")));
}
