// kostra edit on the GTK screen, driven through the X server, at the size
// the test run chose (KOSTRA_XVFB_SCREEN: 1280 x 1024 and 1600 x 1000; the
// pictures carry it in their names): the loads of a cross-section and of a
// punching-shear position. A new rectangle with one load is designed from
// the default bars marked to be increased and holds, on the screen and by
// "kostra calc"; the same bars as basic reinforcement fail. A load case of
// characteristic loads takes its action from a list; while it has none the
// calculation is refused naming it and the file stays as it was. A value a
// load grid refuses is named by its field and the editor stays in its cell;
// so does a value the section's dimension grid refuses. The T-beam
// example's preview draws the bars its report holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "../CEditFrame.h"
#include "../Commands.h"
#include "../Edit.h"
#include "HostRun.h"
#include "ModuleEditOnScreen.h"
#include "ScreenTest.h"
#include "TempDir.h"
#include "grid/CGridCellBase.h"
#include "grid/CGridCtrl.h"
#include "grid/CQVIGridCtrl.h"
#include "screen/CPlausibilitaetDlg.h"
#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "qvdom/qvdom.h"
#include "win/CComboBox.h"
#include "win/CListBox.h"
#include "win/CPaintDC.h"
#include "win/CTabCtrl.h"
#include "win/CTreeCtrl.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace fs = std::filesystem;
using namespace kostra::screen;
using namespace host_test;
using host::CEditFrame;
using kostra::testing::ReadFileBytes;
using kostra::testing::RunCommand;

namespace {

// Controls of the cross-section dialog: tab control, section grid, the
// control-values page's "characteristic loads", the load grid, the
// load-case grid, the list of collectives and "Einwirkungskomb. bilden".
constexpr int kRovaTabs = 22010;
constexpr int kRovaSectionGrid = 22031;
constexpr int kRovaCharacteristic = 22241;
constexpr int kRovaLoadGrid = 22070;
constexpr int kRovaLoadCaseGrid = 22071;
constexpr int kRovaCollectives = 22073;
constexpr int kRovaCollectivesLabel = 22074;
constexpr int kRovaFormCombinations = 22075;
constexpr int kRovaLoadCaseLabel = 22076;
// The results page's tree and text.
constexpr int kRovaResultTree = 22152;
constexpr int kRovaResultText = 22153;
constexpr int kRovaCreateResult = 22295;
// The checks grid and its column of the design ("Bemessung").
constexpr int kRovaChecksGrid = 22057;
constexpr int kRovaDesignCheck = 5;
// The punching-shear dialog's tab control and load grid; the punching load's column.
constexpr int kPexaTabs = 26000;
constexpr int kPexaLoadGrid = 26027;
constexpr int kPexaVed = 5;

// The screen's size as the pictures name it ("1280x1024").
std::string screenSize() {
    return std::to_string(::GetSystemMetrics(SM_CXSCREEN)) + "x" + std::to_string(::GetSystemMetrics(SM_CYSCREEN));
}

QVDOMHANDLE child(QVDOMHANDLE e, const char* name) { return QVDOM_FindFirstChild(e, name); }

// How long a step may take to reach the window on a busy machine (ms).
constexpr int kPatience = 30000;

// The in-place list of a grid while it is dropped open; null when none is.
CComboBox* droppedList(CGridCtrl& grid) {
    for (HWND h = ::GetWindow(grid.m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
        if (auto* list = dynamic_cast<CComboBox*>(CWnd::FromHandle(h)); list && list->GetDroppedState()) return list;
    return nullptr;
}

class LoadsOnScreen : public ModuleEditOnScreen {
protected:
    std::string made(const char* program, const char* module, const char* name) {
        const std::string pos = m_dir.file(name);
        int status = -1;
        const std::string out = RunCommand(bin() + "/kostra new " + program + " " + module + " '" + pos + "'", &status);
        EXPECT_EQ(status, 0) << out;
        return pos;
    }
    std::string copyOf(const std::string& example) {
        return m_dir.write(fs::path(example).filename().string(),
                           ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/" + example));
    }
    CTabCtrl* tabs(int id) const { return dynamic_cast<CTabCtrl*>(findBelow(m_frame->MainDialog(), id)); }
    CGridCtrl* grid(int id) const { return gridBelow(m_frame->MainDialog(), id); }
    // The picture of the frame, its name with the screen's size.
    void keepSized(const std::string& name) { keep((name + "_" + screenSize() + ".png").c_str()); }
    // Every box the next steps bring up (up to three), answered with Enter
    // once the screen shows it; their texts are in the message-box log.
    void answerEveryBox() { answerBoxes(VK_RETURN, 3); }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const auto& b : win::test::MessageBoxLog()) texts.push_back(b.text);
        return texts;
    }
    // A click on a control: the box of a radio button, the middle of a button.
    void clickControl(int id, bool box) {
        CWnd* control = findBelow(m_frame->MainDialog(), id);
        ASSERT_NE(control, nullptr) << id;
        CRect r;
        control->GetClientRect(&r);
        if (box) r.right = r.left + 12;
        clickAt(control->m_hWnd, r);
    }
    // The dialog scrolled sideways, as a person does with the arrows of the
    // bar below the part it is seen in, until the part of the window (its
    // client rectangle when none is given) is in view: the screen is
    // narrower than the dialog beside its preview.
    void scrollIntoView(CWnd* window, CRect part = CRect()) {
        if (part.IsRectEmpty()) window->GetClientRect(&part);
        host::CDialogViewport& area = m_frame->DialogArea();
        for (int clicks = 0; clicks < 120; ++clicks) {
            CRect r = part, seen;
            window->ClientToScreen(&r);
            area.GetClientRect(&seen);
            area.ClientToScreen(&seen);
            if (r.left >= seen.left && r.right <= seen.right) return;
            ASSERT_TRUE(area.GetStyle() & WS_HSCROLL);
            const bool left = r.left < seen.left;
            ASSERT_TRUE(win::gtk::PointerClick(POINT{left ? seen.left + 6 : seen.right - 6, seen.bottom + 6}));
            Pump(50);
        }
        ADD_FAILURE() << "not brought into view";
    }
    // The rectangle 30 x 60 cm typed on the system tab.
    void typeRectangle() {
        clickTab(tabs(kRovaTabs), 2);
        CGridCtrl* section = grid(kRovaSectionGrid);
        ASSERT_NE(section, nullptr);
        typeInto(*section, 0, 1, "30");
        typeInto(*section, 1, 1, "60");
    }
    // "kostra calc" as from a shell without a screen: its messages are lines.
    std::string calc(const std::string& pos, int& status, const char* options = "") {
        return RunCommand("KOSTRA_DISPLAY= " + bin() + "/kostra calc " + options + "'" + pos + "'", &status);
    }
    // An action chosen for a load case from the list dropped open in its
    // cell of the load-case grid: the entry at that place, counted from the
    // top, picked with the arrows and Return, the cell then left with
    // Escape; or clicked with the pointer, the cell still being edited.
    enum class Pick { Keys, Pointer };
    void chooseAction(CGridCtrl& cases, int row, int entry, const char* chosen, Pick pick = Pick::Keys,
                      bool scroll = true);
    // The characteristic loads typed into the load grid, each a row of its
    // own: load case, Vz and My.
    struct Load {
        const char *lf, *vz, *my;
    };
    void typeLoads(CGridCtrl& loads, const std::vector<Load>& rows);
    // A value of the first collective record of the saved position.
    static double storedCollective(const std::string& pos, const char* value);
    // The entry of the list of collectives that shows the "Ed" combination
    // of the formula; -1 without one.
    static int collectiveEntry(CListBox& list, const std::string& formula) {
        for (int i = 0; i < list.GetCount(); ++i)
            if (list.GetText(i).find(",Ed, = " + formula) != std::string::npos) return i;
        return -1;
    }
    // "Einwirkungskomb. bilden" clicked and both its dialogs taken with
    // Return, once each is on the screen; back when both have gone.
    void formCombinations() {
        const auto answered = answerBoxes(VK_RETURN, 2);
        clickControl(kRovaFormCombinations, false);
        ASSERT_TRUE(PumpUntil([&] { return answered->size() == 2u && !ActiveOtherThan(frame()); }, kPatience));
        Pump(200);
    }
    // The entry of the list clicked, where it is seen.
    void clickEntry(CListBox& list, int entry) {
        ASSERT_NO_FATAL_FAILURE(scrollIntoView(&list));
        CRect r;
        list.GetItemRect(entry, &r);
        clickAt(list.m_hWnd, r);
    }
    // The check of the first collective's design ("Bemessung") on the
    // checks page; -1 without the page's grid.
    int designTicked() {
        auto* checks = dynamic_cast<CQVIGridCtrl*>(grid(kRovaChecksGrid));
        return checks && checks->GetRowCount() > 1 ? checks->GetCheck(1, kRovaDesignCheck) : -1;
    }
};

void LoadsOnScreen::chooseAction(CGridCtrl& cases, int row, int entry, const char* chosen, Pick pick, bool scroll) {
    SCOPED_TRACE(chosen);
    CRect cell;
    ASSERT_TRUE(cases.GetCellBounds(row, 2, &cell));
    if (scroll) ASSERT_NO_FATAL_FAILURE(scrollIntoView(&cases, cell));
    auto focused = [&] { return cases.GetFocusCell().row == row && cases.GetFocusCell().column == 2; };
    clickAt(cases.m_hWnd, cell);
    if (!PumpUntil(focused, 2000)) clickAt(cases.m_hWnd, cell);
    ASSERT_TRUE(PumpUntil(focused, kPatience));
    win::gtk::SimulateKey(frame(), VK_F2);
    ASSERT_TRUE(PumpUntil([&] { return droppedList(cases) != nullptr; }, kPatience));
    if (pick == Pick::Pointer) {
        // Every entry is in view from the first: the list is as tall as
        // its few entries.
        CComboBox* list = droppedList(cases);
        CRect dropped;
        list->GetDroppedControlRect(&dropped);
        const int item = list->GetItemHeight(0);
        ASSERT_TRUE(win::gtk::PointerClick(POINT{dropped.left + 12, dropped.top + 1 + entry * item + item / 2}));
    } else {
        for (int i = 0; i < 6; ++i) win::gtk::SimulateKey(frame(), VK_UP);
        for (int i = 0; i < entry; ++i) win::gtk::SimulateKey(frame(), VK_DOWN);
        win::gtk::SimulateKey(frame(), VK_RETURN);
    }
    EXPECT_TRUE(PumpUntil([&] { return cases.GetTextAt(row, 2).rfind(chosen, 0) == 0; }, kPatience))
        << cases.GetTextAt(row, 2);
    if (pick == Pick::Pointer) return;
    win::gtk::SimulateKey(frame(), VK_ESCAPE);
    Pump(200);
}

void LoadsOnScreen::typeLoads(CGridCtrl& loads, const std::vector<Load>& rows) {
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
        SCOPED_TRACE(r);
        const Load& row = rows[static_cast<std::size_t>(r - 1)];
        typeInto(loads, r, 6, row.vz);
        ASSERT_TRUE(PumpUntil([&] { return loads.GetRowCount() == r + 2; }, kPatience)) << loads.GetRowCount();
        typeInto(loads, r, 1, row.lf);
        typeInto(loads, r, 8, row.my);
    }
}

double LoadsOnScreen::storedCollective(const std::string& pos, const char* value) {
    QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
    const double v =
        QVDOM_GetDouble(child(child(child(QVDOM_GetRootElement(doc), "input"), "Belastung"), "RovaLastdaten"), value);
    QVDOM_CloseDoc(doc);
    return v;
}

// The design record of the design check ("Bemessung", kind 3) of
// collective 1 in a saved position; 0 when there is none.
QVDOMHANDLE designResult(QVDOMHANDLE doc) {
    for (QVDOMHANDLE n = child(child(QVDOM_GetRootElement(doc), "result"), "Nachweis"); n;
         n = QVDOM_FindNextChild(n, "Nachweis"))
        if (QVDOM_GetInt(n, "m_Nummer") == 103) return n;
    return 0;
}

}  // namespace

// A new rectangle 30 x 60 (the module's defaults: DIN 1045-1, C25/30,
// BSt 500) with My = 150 kNm: Berechnen gives it the default bars 2 Ø 6 at
// the top and the bottom, marked to be increased, and designs the bottom
// ones. By hand (parabola-rectangle diagram, alpha_R 0.810, k_a 0.416): d =
// 60 - 3 - 0.3 = 56.7 cm, f_cd = 0.85 x 25 / 1.5 = 14.17 MN/m² (DIN 1045-1
// 9.1.6), mu_Eds = 0.150 / (0.30 x 0.567² x 14.17) = 0.1098, xi = 0.1442
// from mu = 0.810 xi (1 - 0.416 xi), zeta = 1 - 0.416 xi = 0.940, so A_s =
// 0.150 / (0.940 x 0.567 x 434.78) = 6.47 cm². The report shows it as
// designed, the line says "gerechnet" without "nicht erfüllt" and "kostra
// calc" exits 0 (it reported "vorhandene Bewehrung nicht ausreichend ⇒ erf.
// As > vorh. As = 0.56" in red and exited 3). The same bars as basic
// reinforcement ("wird nicht verändert") still fail.
TEST_F(LoadsOnScreen, ANewSectionIsDesignedFromItsDefaultBars) {
    const std::string pos = made("ROVA", "B1", "neu.qvx");
    open(pos);
    typeRectangle();
    clickTab(tabs(kRovaTabs), 3);
    CGridCtrl* loads = grid(kRovaLoadGrid);
    ASSERT_NE(loads, nullptr);
    typeInto(*loads, 1, 8, "150");
    win::test::ResetMessageBoxes();
    answerEveryBox();
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); })) << m_frame->StatusLine();
    EXPECT_EQ(outcomeRow(), pos + ": gerechnet");
    EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();

    QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
    EXPECT_EQ(child(child(QVDOM_GetRootElement(doc), "result"), "nichtErfuellt"), 0);
    const QVDOMHANDLE design = designResult(doc);
    ASSERT_NE(design, 0);
    const double as = QVDOM_GetDouble(design, "m_G1erfAs");
    EXPECT_NEAR(as, 6.47, 0.06);
    QVDOM_CloseDoc(doc);
    const std::string report = ReadFileBytes(m_dir.file("neu.rtf"));
    char shown[64];
    std::snprintf(shown, sizeof shown, "(unten)= %.2f cm", as);
    EXPECT_NE(report.find("Bewehrung bemessen"), std::string::npos);
    EXPECT_NE(report.find(shown), std::string::npos) << shown;
    EXPECT_EQ(report.find("nicht ausreichend"), std::string::npos);
    // The results tab: the design of collective 1 chosen in the tree (its
    // node clicked, opened and walked down with the keys) shows the area.
    clickTab(tabs(kRovaTabs), 5);
    auto* tree = dynamic_cast<CTreeCtrl*>(findBelow(m_frame->MainDialog(), kRovaResultTree));
    ASSERT_NE(tree, nullptr);
    CRect node;
    ASSERT_TRUE(tree->GetItemRect(tree->GetRootItem(), &node, TRUE));
    clickAt(tree->m_hWnd, node);
    for (UINT key : {VK_RIGHT, VK_DOWN, VK_DOWN}) win::gtk::SimulateKey(frame(), key);
    Pump(300);
    ASSERT_NE(tree->GetSelectedItem(), nullptr);
    EXPECT_EQ(tree->GetItemText(tree->GetSelectedItem()), "Bemessung");
    const std::string text = findBelow(m_frame->MainDialog(), kRovaResultText)->GetWindowText();
    std::snprintf(shown, sizeof shown, "erf. As = %.2f cm", as);
    EXPECT_NE(text.find(shown), std::string::npos) << text;
    keepSized("rova_new_section_designed");

    int status = -1;
    std::string out = calc(pos, status, "--force ");
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("nicht erfüllt"), std::string::npos) << out;

    // The same bars as basic reinforcement: property 0 in each record of the
    // edge reinforcement (96 bytes, the property at byte 84).
    const std::string basic = m_dir.file("grundbewehrung.qvx");
    fs::copy_file(pos, basic);
    doc = QVDOM_OpenDoc(basic);
    const QVDOMHANDLE system = child(child(QVDOM_GetRootElement(doc), "input"), "system");
    std::vector<unsigned char> rand = QVDOM_GetBinDataVector(system, "Rand");
    ASSERT_EQ(rand.size(), 2u * 96u);
    for (std::size_t r = 0; r < rand.size(); r += 96) std::fill(rand.begin() + r + 84, rand.begin() + r + 88, 0);
    QVDOM_SetBinData(system, "Rand", static_cast<long>(rand.size()), rand.data());
    QVDOM_SaveDoc(doc);
    QVDOM_CloseDoc(doc);
    out = calc(basic, status, "--force ");
    EXPECT_EQ(status, 3) << out;
    EXPECT_NE(out.find("nicht erfüllt"), std::string::npos) << out;
    EXPECT_NE(out.find("LastKollektiv 1"), std::string::npos) << out;
}

// Characteristic loads on a new rectangle: the load typed is in load case 1,
// whose action the load-case grid offers as a list (no number cell that
// reads 0). With none chosen, Berechnen and "kostra calc" refuse the
// position naming the load case, and the file stays byte for byte as it
// was (it was calculated without the load, in no combination at all). The
// action chosen is saved; the combinations formed from it hold the load.
TEST_F(LoadsOnScreen, ALoadCaseTakesItsActionFromAList) {
    const std::string pos = made("ROVA", "B1", "lasten.qvx");
    open(pos);
    typeRectangle();
    clickTab(tabs(kRovaTabs), 1);
    // Without loads nothing would be lost: the kind changes unasked (it
    // asked whether the loads might go).
    win::test::ResetMessageBoxes();
    clickControl(kRovaCharacteristic, true);
    Pump(300);
    EXPECT_EQ(ActiveOtherThan(frame()), nullptr);
    EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
    clickTab(tabs(kRovaTabs), 3);
    // The clicks and keys reach the window through the X server, on a busy
    // machine late: each step waits for what it brings, never for a time.
    CGridCtrl* loads = grid(kRovaLoadGrid);
    CGridCtrl* cases = grid(kRovaLoadCaseGrid);
    ASSERT_NE(loads, nullptr);
    ASSERT_NE(cases, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return cases->IsWindowVisible() != FALSE; }, kPatience));
    // Each table stands under its own name: the refusal's "Einwirkungen"
    // over the load-case table (it stood under "Lastkollektive:"), that
    // one over the list of collectives.
    {
        CWnd* casesLabel = findBelow(m_frame->MainDialog(), kRovaLoadCaseLabel);
        CWnd* listLabel = findBelow(m_frame->MainDialog(), kRovaCollectivesLabel);
        CWnd* collectives = findBelow(m_frame->MainDialog(), kRovaCollectives);
        ASSERT_NE(casesLabel, nullptr);
        ASSERT_NE(listLabel, nullptr);
        ASSERT_NE(collectives, nullptr);
        EXPECT_EQ(casesLabel->GetWindowText(), "Einwirkungen:");
        EXPECT_EQ(listLabel->GetWindowText(), "Lastkollektive:");
        CRect a, b, c, d;
        casesLabel->GetWindowRect(&a);
        cases->GetWindowRect(&b);
        listLabel->GetWindowRect(&c);
        collectives->GetWindowRect(&d);
        EXPECT_LE(a.bottom, b.top);
        EXPECT_LE(b.bottom, c.top);
        EXPECT_LE(c.bottom, d.top);
    }
    EXPECT_EQ(loads->GetTextAt(1, 1), "1");
    typeInto(*loads, 1, 8, "150");
    ASSERT_TRUE(PumpUntil([&] { return cases->GetRowCount() == 2; }, kPatience)) << cases->GetRowCount();
    EXPECT_EQ(cases->GetTextAt(1, 1), "1");
    EXPECT_EQ(cases->GetTextAt(1, 2), "");
    keepSized("rova_load_case_without_action");
    press(CEditFrame::kSave);
    ASSERT_TRUE(PumpUntil([&] { return m_frame->StatusLine() == pos + ": gespeichert"; }, kPatience))
        << m_frame->StatusLine();
    const std::string before = ReadFileBytes(pos);

    const char* const refusal =
        "Der Lastfall 1 gehört zu keiner Einwirkung: bitte in der Tabelle \"Einwirkungen\" seine Einwirkung wählen.";
    int status = -1;
    const std::string out = calc(pos, status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find(refusal), std::string::npos) << out;
    EXPECT_EQ(ReadFileBytes(pos), before);

    // Berechnen: the input check's list names the load case, the frame's
    // box says the file stays.
    win::test::ResetMessageBoxes();
    auto listed = std::make_shared<std::vector<std::string>>();
    // How far the list's bar reaches sideways, and the widest message.
    auto sideways = std::make_shared<std::pair<int, int>>(0, 0);
    WhenReady(
        frame(),
        [this] {
            const HWND box = ActiveOtherThan(frame());
            return box && win::gtk::IsDrawn(box) && CWnd::FromHandle(box)->GetWindowText() == "Plausibilitätskontrolle";
        },
        [this, listed, sideways] {
            CWnd* box = CWnd::FromHandle(ActiveOtherThan(frame()));
            if (auto* tree = dynamic_cast<CTreeCtrl*>(box->GetDlgItem(plau::kTree))) {
                for (HTREEITEM i = tree->GetRootItem(); i; i = tree->GetNextSiblingItem(i))
                    listed->push_back(tree->GetItemText(i));
                SCROLLINFO bar;
                bar.fMask = SIF_ALL;
                tree->GetScrollInfo(SB_HORZ, &bar);
                // The widest message's text in the list's font.
                int widest = 0;
                {
                    CClientDC dc(tree);
                    CFont* old = dc.SelectObject(tree->GetFont());
                    for (const std::string& m : *listed)
                        widest = std::max(widest, static_cast<int>(dc.GetTextExtent(m).cx));
                    dc.SelectObject(old);
                }
                *sideways = {bar.nMax + 1, widest};
            }
            KeepPicture(ScreenshotOfArea(win::gtk::ShownAt(box->m_hWnd)),
                        "rova_refusal_list_" + screenSize() + ".png");
            win::gtk::SimulateKey(box->m_hWnd, VK_RETURN);
            // The boxes after the list (the frame's "not calculated") are
            // answered only now: answered earlier, the list itself could be
            // answered before it was read.
            answerEveryBox();
        });
    press(CEditFrame::kCalculate);
    // The list is read once the box has been answered and the frame has said
    // the position was not calculated.
    EXPECT_TRUE(PumpUntil(
        [&] {
            return !listed->empty() && m_frame->StatusLine().find("wurde nicht gerechnet") != std::string::npos &&
                   !ActiveOtherThan(frame());
        },
        kPatience))
        << m_frame->StatusLine();
    EXPECT_EQ(*listed, std::vector<std::string>{refusal});
    // The list reaches the message's end: a message wider than the list is
    // read with the bar below it (it was cut at the edge with no bar).
    EXPECT_GE(sideways->first, sideways->second);
    EXPECT_EQ(ReadFileBytes(pos), before);
    EXPECT_FALSE(fs::exists(m_opened));

    // The list of actions dropped open in the cell: the three the
    // combinations are formed with while none is defined, and a new one.
    CRect cell;
    ASSERT_TRUE(cases->GetCellBounds(1, 2, &cell));
    ASSERT_NO_FATAL_FAILURE(scrollIntoView(cases, cell));
    auto focused = [&] { return cases->GetFocusCell().row == 1 && cases->GetFocusCell().column == 2; };
    clickAt(cases->m_hWnd, cell);
    if (!PumpUntil(focused, 2000)) clickAt(cases->m_hWnd, cell);
    ASSERT_TRUE(PumpUntil(focused, kPatience));
    win::gtk::SimulateKey(frame(), VK_F2);
    // The frame with the list over it, once the list has dropped open.
    EXPECT_TRUE(PumpUntil([&] { return droppedList(*cases) != nullptr; }, kPatience));
    ASSERT_TRUE(UntilDrawn(frame()));
    Pump(200);
    KeepPicture(ScreenshotOfArea(win::gtk::ShownAt(frame())), "rova_load_case_action_list_" + screenSize() + ".png");
    // The first entry: up to the top of the list, then taken.
    for (int i = 0; i < 5; ++i) win::gtk::SimulateKey(frame(), VK_UP);
    win::gtk::SimulateKey(frame(), VK_RETURN);
    EXPECT_TRUE(PumpUntil([&] { return cases->GetTextAt(1, 2).rfind("1: ", 0) == 0; }, kPatience))
        << cases->GetTextAt(1, 2);
    win::gtk::SimulateKey(frame(), VK_ESCAPE);
    Pump(200);
    // The action's name is read whole in its cell (it showed "1: Ständige
    // Einwirl"): its text is no wider than the room the cell draws it in
    // (the column less the margins and the list's button).
    {
        CGridCellBase* chosen = cases->GetCellObject(1, 2);
        ASSERT_NE(chosen, nullptr);
        CRect room(0, 0, cases->GetColumnWidth(2) - 3, cases->GetRowHeight(1));
        room.DeflateRect(static_cast<int>(chosen->GetMargin()), 0);
        chosen->GetTextArea(&room);
        CDC* dc = cases->GetDC();
        ASSERT_NE(dc, nullptr);
        const int saved = dc->SaveDC();
        if (CFont* font = chosen->GetFontObject()) dc->SelectObject(font);
        const int text = static_cast<int>(dc->GetTextExtent(cases->GetTextAt(1, 2)).cx);
        dc->RestoreDC(saved);
        cases->ReleaseDC(dc);
        EXPECT_LE(text, room.Width()) << cases->GetTextAt(1, 2);
    }
    keepSized("rova_load_case_with_action");
    press(CEditFrame::kSave);
    ASSERT_TRUE(PumpUntil([&] { return m_frame->StatusLine() == pos + ": gespeichert"; }, kPatience))
        << m_frame->StatusLine();
    QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
    const QVDOMHANDLE lf =
        child(child(child(child(QVDOM_GetRootElement(doc), "input"), "lastUeberlagerung"), "lastfaelle"), "lastfall");
    EXPECT_EQ(QVDOM_GetInt(lf, "lf"), 1);
    EXPECT_EQ(QVDOM_GetInt(lf, "einw"), 1);
    QVDOM_CloseDoc(doc);

    // The combinations formed (both dialogs taken as they open) hold the
    // load: 1.35 x 150 = 202.5 kNm in the first (EN 1990 (6.10), gamma_G 1.35).
    answerEveryBox();
    clickControl(kRovaFormCombinations, false);
    auto* list = dynamic_cast<CListBox*>(findBelow(m_frame->MainDialog(), kRovaCollectives));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return list->GetCount() > 0 && !ActiveOtherThan(frame()); }, kPatience));
    EXPECT_EQ(list->GetText(0), "LK[0],Ed, = 1.35*(1)");
    // The first collective chosen and calculated: its design moment is the
    // combination's, 1.35 x 150 = 202.5 kNm.
    ASSERT_NO_FATAL_FAILURE(scrollIntoView(list));
    CRect entry;
    list->GetItemRect(0, &entry);
    clickAt(list->m_hWnd, entry);
    Pump(200);
    keepSized("rova_load_case_collective_chosen");
    // Its design ("Bemessung") ticked on the checks tab.
    clickTab(tabs(kRovaTabs), 4);
    CGridCtrl* checks = grid(kRovaChecksGrid);
    ASSERT_NE(checks, nullptr);
    ASSERT_GE(checks->GetRowCount(), 2);
    CRect box;
    ASSERT_TRUE(checks->GetCellBounds(1, kRovaDesignCheck, &box));
    ASSERT_NO_FATAL_FAILURE(scrollIntoView(checks, box));
    clickAt(checks->m_hWnd, box);
    win::test::ResetMessageBoxes();
    answerEveryBox();
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }, kPatience)) << m_frame->StatusLine();
    EXPECT_EQ(outcomeRow(), pos + ": gerechnet");
    doc = QVDOM_OpenDoc(pos);
    const QVDOMHANDLE collective = child(child(child(QVDOM_GetRootElement(doc), "input"), "Belastung"), "RovaLastdaten");
    EXPECT_NEAR(QVDOM_GetDouble(collective, "My"), 202.5, 1e-9);
    QVDOM_CloseDoc(doc);

    // The collective dropped again: the input is no longer the one
    // calculated, and the line no longer says "gerechnet" (it did).
    clickTab(tabs(kRovaTabs), 3);
    ASSERT_NO_FATAL_FAILURE(scrollIntoView(list));
    list->GetItemRect(0, &entry);
    clickAt(list->m_hWnd, entry);
    EXPECT_TRUE(PumpUntil([&] { return list->GetSel(0) == 0; }, kPatience));
    EXPECT_TRUE(PumpUntil([&] { return m_frame->StatusLine().empty(); }, kPatience)) << m_frame->StatusLine();
    keepSized("rova_load_case_collective_dropped");
}

// The load-case exchange of the cross-section, as a person makes it: a new
// rectangle 30.5 x 60 with characteristic loads LF1 (Vz 150, My 200), LF2
// (Vz 100, My 120) in "1: Ständige Einwirkungen", LF3 (Vz 20, My 30) in
// "2: Veränderliche Einwirkungen", the collectives formed, "1.35*(1+2)+
// 1.5*(3)" chosen and designed: VEd = 1.35 x 250 + 1.5 x 20 = 367.5 kN,
// MEd = 1.35 x 320 + 1.5 x 30 = 477 kNm (DIN 1055-100 (14), gamma_G 1.35,
// gamma_Q 1.5). LF2 then given action 2: the collective follows at once,
// "1.35*(1)+1.5*(2+3)", VEd = 1.35 x 150 + 1.5 x 120 = 382.5 kN, MEd =
// 1.35 x 200 + 1.5 x 150 = 495 kNm, in the list, the saved file, the report
// and "kostra calc" (Berechnen said "gerechnet" with the old 367.5 kN). A
// file whose actions still list LF2 under action 1 is refused by "kostra
// calc" naming the load case and "Einwirkungskomb. bilden".
TEST_F(LoadsOnScreen, ACollectiveFollowsTheActionsOfItsLoadCases) {
    const std::string pos = made("ROVA", "B1", "einwirkungen.qvx");
    open(pos);
    clickTab(tabs(kRovaTabs), 2);
    CGridCtrl* section = grid(kRovaSectionGrid);
    ASSERT_NE(section, nullptr);
    typeInto(*section, 0, 1, "30.5");
    typeInto(*section, 1, 1, "60");
    clickTab(tabs(kRovaTabs), 1);
    clickControl(kRovaCharacteristic, true);
    clickTab(tabs(kRovaTabs), 3);
    CGridCtrl* loads = grid(kRovaLoadGrid);
    CGridCtrl* cases = grid(kRovaLoadCaseGrid);
    ASSERT_NE(loads, nullptr);
    ASSERT_NE(cases, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return cases->IsWindowVisible() != FALSE; }, kPatience));
    // Three loads, each in a load case of its own.
    ASSERT_NO_FATAL_FAILURE(typeLoads(*loads, {{"1", "150", "200"}, {"2", "100", "120"}, {"3", "20", "30"}}));
    ASSERT_TRUE(PumpUntil([&] { return cases->GetRowCount() == 4; }, kPatience)) << cases->GetRowCount();
    auto choose = [&](int row, int entry, const char* chosen) { chooseAction(*cases, row, entry, chosen); };
    choose(1, 0, "1: Ständige Einwirkungen");
    choose(2, 0, "1: Ständige Einwirkungen");
    choose(3, 1, "2: Veränderliche Einwirkungen");

    // The collectives formed (both dialogs taken as they open) and the one
    // of the issue chosen.
    answerEveryBox();
    clickControl(kRovaFormCombinations, false);
    auto* list = dynamic_cast<CListBox*>(findBelow(m_frame->MainDialog(), kRovaCollectives));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return list->GetCount() > 0 && !ActiveOtherThan(frame()); }, kPatience));
    auto entryOf = [&](const std::string& formula) { return collectiveEntry(*list, formula); };
    const int chosen = entryOf("1.35*(1+2)+1.5*(3)");
    ASSERT_GE(chosen, 0);
    ASSERT_NO_FATAL_FAILURE(scrollIntoView(list));
    CRect entry;
    list->GetItemRect(chosen, &entry);
    clickAt(list->m_hWnd, entry);
    ASSERT_TRUE(PumpUntil([&] { return list->GetSel(chosen) > 0; }, kPatience));
    keepSized("rova_collective_formed_with_its_load_cases");
    clickTab(tabs(kRovaTabs), 4);
    CGridCtrl* checks = grid(kRovaChecksGrid);
    ASSERT_NE(checks, nullptr);
    ASSERT_GE(checks->GetRowCount(), 2);
    CRect box;
    ASSERT_TRUE(checks->GetCellBounds(1, kRovaDesignCheck, &box));
    ASSERT_NO_FATAL_FAILURE(scrollIntoView(checks, box));
    clickAt(checks->m_hWnd, box);
    win::test::ResetMessageBoxes();
    answerEveryBox();
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }, kPatience)) << m_frame->StatusLine();
    EXPECT_EQ(outcomeRow(), pos + ": gerechnet");
    auto collective = [&](const char* value) { return storedCollective(pos, value); };
    EXPECT_NEAR(collective("Vz"), 367.5, 1e-9);
    EXPECT_NEAR(collective("My"), 477.0, 1e-9);

    // LF2 given the imposed action: the chosen collective follows, chosen
    // still, and the line no longer says "gerechnet".
    clickTab(tabs(kRovaTabs), 3);
    choose(2, 1, "2: Veränderliche Einwirkungen");
    EXPECT_TRUE(PumpUntil([&] { return entryOf("1.35*(1)+1.5*(2+3)") == chosen; }, kPatience))
        << list->GetText(chosen);
    EXPECT_GT(list->GetSel(chosen), 0);
    EXPECT_EQ(entryOf("1.35*(1+2)+1.5*(3)"), -1);
    EXPECT_TRUE(PumpUntil([&] { return m_frame->StatusLine().empty(); }, kPatience)) << m_frame->StatusLine();
    ASSERT_NO_FATAL_FAILURE(scrollIntoView(list));
    keepSized("rova_collective_follows_its_load_cases");
    win::test::ResetMessageBoxes();
    fs::remove(m_opened);
    answerEveryBox();
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }, kPatience)) << m_frame->StatusLine();
    EXPECT_EQ(outcomeRow(), pos + ": gerechnet");
    EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
    EXPECT_NEAR(collective("Vz"), 382.5, 1e-9);
    EXPECT_NEAR(collective("My"), 495.0, 1e-9);
    {
        QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
        const QVDOMHANDLE input = child(QVDOM_GetRootElement(doc), "input");
        EXPECT_EQ(QVDOM_GetString(child(child(input, "Belastung"), "RovaLastdaten"), "Lasttext"),
                  "1.35*(1)+1.5*(2+3)");
        const QVDOMHANDLE lk = child(input, "lastUeberlagerung");
        for (QVDOMHANDLE l = child(child(lk, "lastfaelle"), "lastfall"); l; l = QVDOM_FindNextChild(l, "lastfall"))
            EXPECT_EQ(QVDOM_GetInt(l, "einw"), QVDOM_GetInt(l, "lf") == 1 ? 1 : 2) << QVDOM_GetInt(l, "lf");
        for (QVDOMHANDLE e = child(child(lk, "einwirkungen"), "einwirkung"); e;
             e = QVDOM_FindNextChild(e, "einwirkung"))
            EXPECT_EQ(QVDOM_GetString(e, "lastfaelle"), QVDOM_GetInt(e, "einw") == 1 ? "1 " : "2 , 3 ");
        QVDOM_CloseDoc(doc);
    }
    // The report lists the collective as it is now.
    const std::string report = ReadFileBytes(m_dir.file("einwirkungen.rtf"));
    EXPECT_NE(report.find("1.35*(1)+1.5*(2+3)"), std::string::npos);
    EXPECT_EQ(report.find("1.35*(1+2)+1.5*(3)"), std::string::npos);
    EXPECT_NE(report.find("382.5"), std::string::npos);
    EXPECT_EQ(report.find("367.5"), std::string::npos);
    int status = -1;
    std::string out = calc(pos, status, "--force ");
    EXPECT_EQ(status, 0) << out;
    EXPECT_NEAR(collective("Vz"), 382.5, 1e-9);

    // The file as it was saved before: LF2 in action 2 beside an action 1
    // that lists it, the collective of before. "kostra calc" refuses it
    // naming the load case (it calculated 367.5 kN and exited 0).
    m_frame.reset();
    {
        QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
        const QVDOMHANDLE input = child(QVDOM_GetRootElement(doc), "input");
        const QVDOMHANDLE lk = child(input, "lastUeberlagerung");
        for (QVDOMHANDLE e = child(child(lk, "einwirkungen"), "einwirkung"); e;
             e = QVDOM_FindNextChild(e, "einwirkung"))
            QVDOM_SetString(e, "lastfaelle", QVDOM_GetInt(e, "einw") == 1 ? "1 , 2 " : "3 ");
        QVDOM_SaveDoc(doc);
        QVDOM_CloseDoc(doc);
    }
    const std::string before = ReadFileBytes(pos);
    out = calc(pos, status, "--force ");
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("Der Lastfall 2 gehört zur Einwirkung 2, die Lastkollektive sind aber mit ihm in der "
                       "Einwirkung 1 gebildet: bitte \"Einwirkungskomb. bilden\" und die Lastkollektive neu wählen."),
              std::string::npos)
        << out;
    EXPECT_EQ(ReadFileBytes(pos), before);
}

// Four characteristic loads on a rectangle 30.5 x 60: LF1 (Vz 150, My 200)
// and LF2 (Vz 100, My 120) in "1: Ständige Einwirkungen", LF3 (Vz 20, My 30)
// and LF4 (Vz 40, My 60) in "2: Veränderliche Einwirkungen"; the collective
// "1.35*(1+2)+1.5*(3+4)" chosen, designed and calculated: VEd = 1.35 x 250
// + 1.5 x 60 = 427.5 kN, MEd = 1.35 x 320 + 1.5 x 90 = 567 kNm (DIN
// 1055-100 (14), gamma_G 1.35, gamma_Q 1.5). Forming the combinations again
// keeps the collective chosen and its design ticked (both were dropped). LF4
// given action 1: the list follows at the pick, while the cell is still
// being edited (it showed the old formulas until the cell was left); and
// back. LF4's only load deleted with "Last löschen": the line no longer says
// the position is calculated, the collective becomes "1.35*(1+2)+1.5*(3)"
// and action 2 lists LF3 alone, in the list, the file and the report: VEd =
// 1.35 x 250 + 1.5 x 20 = 367.5 kN, MEd = 1.35 x 320 + 1.5 x 30 = 477 kNm
// (the list, the report and the saved action kept load case 4).
TEST_F(LoadsOnScreen, ADeletedLoadCaseLeavesTheActionsAndTheCollectives) {
    const std::string pos = made("ROVA", "B1", "lastfall.qvx");
    open(pos);
    clickTab(tabs(kRovaTabs), 2);
    CGridCtrl* section = grid(kRovaSectionGrid);
    ASSERT_NE(section, nullptr);
    typeInto(*section, 0, 1, "30.5");
    typeInto(*section, 1, 1, "60");
    clickTab(tabs(kRovaTabs), 1);
    clickControl(kRovaCharacteristic, true);
    clickTab(tabs(kRovaTabs), 3);
    CGridCtrl* loads = grid(kRovaLoadGrid);
    CGridCtrl* cases = grid(kRovaLoadCaseGrid);
    auto* list = dynamic_cast<CListBox*>(findBelow(m_frame->MainDialog(), kRovaCollectives));
    ASSERT_TRUE(loads && cases && list);
    ASSERT_TRUE(PumpUntil([&] { return cases->IsWindowVisible() != FALSE; }, kPatience));
    ASSERT_NO_FATAL_FAILURE(
        typeLoads(*loads, {{"1", "150", "200"}, {"2", "100", "120"}, {"3", "20", "30"}, {"4", "40", "60"}}));
    ASSERT_TRUE(PumpUntil([&] { return cases->GetRowCount() == 5; }, kPatience)) << cases->GetRowCount();
    const char* const permanent = "1: Ständige Einwirkungen";
    const char* const imposed = "2: Veränderliche Einwirkungen";
    for (int row : {1, 2}) chooseAction(*cases, row, 0, permanent);
    for (int row : {3, 4}) chooseAction(*cases, row, 1, imposed);
    ASSERT_NO_FATAL_FAILURE(formCombinations());
    auto entryOf = [&](const std::string& formula) { return collectiveEntry(*list, formula); };
    const std::string before = "1.35*(1+2)+1.5*(3+4)";
    const int chosen = entryOf(before);
    ASSERT_GE(chosen, 0);
    ASSERT_NO_FATAL_FAILURE(clickEntry(*list, chosen));
    ASSERT_TRUE(PumpUntil([&] { return list->GetSel(chosen) > 0; }, kPatience));
    clickTab(tabs(kRovaTabs), 4);
    CGridCtrl* checks = grid(kRovaChecksGrid);
    ASSERT_NE(checks, nullptr);
    CRect box;
    ASSERT_TRUE(checks->GetCellBounds(1, kRovaDesignCheck, &box));
    ASSERT_NO_FATAL_FAILURE(scrollIntoView(checks, box));
    clickAt(checks->m_hWnd, box);
    ASSERT_TRUE(PumpUntil([&] { return designTicked() == 1; }, kPatience));
    auto calculated = [&](double vz, double my) {
        win::test::ResetMessageBoxes();
        fs::remove(m_opened);
        press(CEditFrame::kCalculate);
        ASSERT_TRUE(PumpUntil([&] { return fs::exists(m_opened); }, kPatience)) << m_frame->StatusLine();
        EXPECT_EQ(outcomeRow(), pos + ": gerechnet");
        EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
        EXPECT_NEAR(storedCollective(pos, "Vz"), vz, 1e-9);
        EXPECT_NEAR(storedCollective(pos, "My"), my, 1e-9);
        EXPECT_EQ(storedCollective(pos, "Nach_BEM"), 1.0);
    };
    ASSERT_NO_FATAL_FAILURE(calculated(427.5, 567.0));

    // Formed again: still chosen, still designed.
    clickTab(tabs(kRovaTabs), 3);
    ASSERT_NO_FATAL_FAILURE(formCombinations());
    EXPECT_EQ(entryOf(before), chosen);
    EXPECT_GT(list->GetSel(chosen), 0);
    clickTab(tabs(kRovaTabs), 4);
    EXPECT_EQ(designTicked(), 1);
    keepSized("rova_checks_kept_when_formed_again");

    // LF4 clicked into action 1: the list shows it before the cell is left.
    clickTab(tabs(kRovaTabs), 3);
    chooseAction(*cases, 4, 0, permanent, Pick::Pointer);
    EXPECT_TRUE(cases->IsCellEditing(4, 2));
    EXPECT_TRUE(PumpUntil([&] { return entryOf("1.35*(1+2+4)+1.5*(3)") == chosen; }, 3000))
        << list->GetText(chosen);
    EXPECT_TRUE(cases->IsCellEditing(4, 2));
    EXPECT_GT(list->GetSel(chosen), 0);
    keepSized("rova_collective_follows_the_pick");
    win::gtk::SimulateKey(frame(), VK_ESCAPE);
    Pump(200);
    // Back in action 2: the input is the one calculated.
    chooseAction(*cases, 4, 1, imposed);
    ASSERT_TRUE(PumpUntil([&] { return entryOf(before) == chosen; }, kPatience)) << list->GetText(chosen);
    win::test::ResetMessageBoxes();
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return !m_frame->StatusLine().empty(); }, kPatience));
    EXPECT_EQ(outcomeRow(), pos + ": aktuell, nicht neu gerechnet");

    // LF4's load deleted.
    ASSERT_NO_FATAL_FAILURE(chooseInRowMenu(*loads, 4, 3, "Last löschen"));
    ASSERT_TRUE(PumpUntil([&] { return loads->GetRowCount() == 5; }, kPatience)) << loads->GetRowCount();
    EXPECT_TRUE(PumpUntil([&] { return m_frame->StatusLine().empty(); }, kPatience)) << m_frame->StatusLine();
    EXPECT_EQ(cases->GetRowCount(), 4);
    const std::string after = "1.35*(1+2)+1.5*(3)";
    EXPECT_EQ(entryOf(after), chosen) << list->GetText(chosen);
    EXPECT_GT(list->GetSel(chosen), 0);
    for (int i = 0; i < list->GetCount(); ++i) {
        const std::string formula = list->GetText(i).substr(list->GetText(i).find(" = "));
        EXPECT_EQ(formula.find("+4"), std::string::npos) << formula;
        EXPECT_EQ(formula.find("(4"), std::string::npos) << formula;
    }
    ASSERT_NO_FATAL_FAILURE(scrollIntoView(list));
    keepSized("rova_load_case_deleted");
    ASSERT_NO_FATAL_FAILURE(calculated(367.5, 477.0));
    {
        QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
        const QVDOMHANDLE input = child(QVDOM_GetRootElement(doc), "input");
        EXPECT_EQ(QVDOM_GetString(child(child(input, "Belastung"), "RovaLastdaten"), "Lasttext"), after);
        const QVDOMHANDLE lk = child(input, "lastUeberlagerung");
        int lastfaelle = 0;
        for (QVDOMHANDLE l = child(child(lk, "lastfaelle"), "lastfall"); l; l = QVDOM_FindNextChild(l, "lastfall"))
            ++lastfaelle;
        EXPECT_EQ(lastfaelle, 3);
        for (QVDOMHANDLE e = child(child(lk, "einwirkungen"), "einwirkung"); e;
             e = QVDOM_FindNextChild(e, "einwirkung"))
            EXPECT_EQ(QVDOM_GetString(e, "lastfaelle"), QVDOM_GetInt(e, "einw") == 1 ? "1 , 2 " : "3 ");
        QVDOM_CloseDoc(doc);
    }
    const std::string report = ReadFileBytes(m_dir.file("lastfall.rtf"));
    EXPECT_NE(report.find(after), std::string::npos);
    EXPECT_EQ(report.find("3+4"), std::string::npos);
    EXPECT_NE(report.find("367.5"), std::string::npos);
}

// While no action is defined the load-case grid offers the three the
// simplified rules form, and no other number: "4: neue Einwirkung" was
// offered, forming then said "vereinfachte Kombinationsregeln können nicht
// generiert werden, da EinwirkungsNr. > 3 vorhanden" and formed the
// combinations anyway with every action permanent. Once actions are
// defined, a new one is offered; forming shows it without a load group
// (it was "Ständige Einwirkungen"), OK refuses naming it and the dialog
// stays; Abbrechen leaves the collectives as they were.
TEST_F(LoadsOnScreen, ANewActionsLoadGroupIsChosenNotAssumed) {
    const std::string pos = made("ROVA", "B1", "neue_einwirkung.qvx");
    open(pos);
    typeRectangle();
    clickTab(tabs(kRovaTabs), 1);
    clickControl(kRovaCharacteristic, true);
    clickTab(tabs(kRovaTabs), 3);
    CGridCtrl* loads = grid(kRovaLoadGrid);
    auto* cases = dynamic_cast<CQVIGridCtrl*>(grid(kRovaLoadCaseGrid));
    auto* list = dynamic_cast<CListBox*>(findBelow(m_frame->MainDialog(), kRovaCollectives));
    ASSERT_TRUE(loads && cases && list);
    ASSERT_TRUE(PumpUntil([&] { return cases->IsWindowVisible() != FALSE; }, kPatience));
    ASSERT_NO_FATAL_FAILURE(typeLoads(*loads, {{"1", "150", "200"}, {"2", "20", "30"}}));
    ASSERT_TRUE(PumpUntil([&] { return cases->GetRowCount() == 3; }, kPatience)) << cases->GetRowCount();
    std::vector<std::string> offered;
    cases->GetComboItems(2, 2, offered);
    ASSERT_EQ(offered.size(), 3u);
    for (const std::string& o : offered) EXPECT_EQ(o.find("neue Einwirkung"), std::string::npos) << o;
    chooseAction(*cases, 1, 0, "1: Ständige Einwirkungen");
    chooseAction(*cases, 2, 1, "2: Veränderliche Einwirkungen");
    win::test::ResetMessageBoxes();
    ASSERT_NO_FATAL_FAILURE(formCombinations());
    EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
    ASSERT_GE(collectiveEntry(*list, "1.35*(1)+1.5*(2)"), 0);
    std::vector<std::string> formed;
    for (int i = 0; i < list->GetCount(); ++i) formed.push_back(list->GetText(i));

    // A third load, in a load case of a new action.
    typeInto(*loads, 3, 6, "40");
    ASSERT_TRUE(PumpUntil([&] { return loads->GetRowCount() == 5; }, kPatience)) << loads->GetRowCount();
    typeInto(*loads, 3, 1, "3");
    ASSERT_TRUE(PumpUntil([&] { return cases->GetRowCount() == 4; }, kPatience)) << cases->GetRowCount();
    cases->GetComboItems(3, 2, offered);
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.back(), "3: neue Einwirkung");
    chooseAction(*cases, 3, static_cast<int>(offered.size()) - 1, "3: neue Einwirkung");

    // Forming: the actions taken as they are; in "Einwirkungen definieren"
    // action 3 has no load group; OK refused, the dialog stays, Abbrechen.
    constexpr int kActionGrid = 25058, kGroupColumn = 3;
    const std::string defining = "Einwirkungen definieren";
    auto titled = [this](const std::string& title) {
        const HWND active = ActiveOtherThan(frame());
        return active && win::gtk::IsDrawn(active) && CWnd::FromHandle(active)->GetWindowText() == title;
    };
    auto group = std::make_shared<std::string>("(not seen)");
    auto dialog = std::make_shared<HWND>(nullptr);
    auto done = std::make_shared<bool>(false);
    win::test::ResetMessageBoxes();
    WhenReady(frame(), [titled] { return titled("Einwirkungskombinationen"); },
              [this] { win::gtk::SimulateKey(ActiveOtherThan(frame()), VK_RETURN); });
    WhenReady(
        frame(), [titled, defining] { return titled(defining); },
        [this, group, dialog, done, titled, defining] {
            *dialog = ActiveOtherThan(frame());
            if (CGridCtrl* actions = gridBelow(CWnd::FromHandle(*dialog), kActionGrid))
                for (int row = 1; row < actions->GetRowCount(); ++row)
                    if (actions->GetTextAt(row, 1) == "3") *group = actions->GetTextAt(row, kGroupColumn);
            KeepPicture(Screenshot(*dialog), "rova_new_action_without_group_" + screenSize() + ".png");
            win::gtk::SimulateKey(*dialog, VK_RETURN);
            // The refusal over the dialog, read and closed; then the dialog cancelled.
            WhenReady(
                frame(),
                [this, dialog] {
                    const HWND active = ActiveOtherThan(frame());
                    return active && active != *dialog && win::gtk::IsDrawn(active);
                },
                [this, dialog, done, titled, defining] {
                    win::gtk::SimulateKey(ActiveOtherThan(frame()), VK_RETURN);
                    WhenReady(frame(), [titled, defining] { return titled(defining); },
                              [dialog, done] {
                                  win::gtk::SimulateKey(*dialog, VK_ESCAPE);
                                  *done = true;
                              });
                });
        });
    clickControl(kRovaFormCombinations, false);
    ASSERT_TRUE(PumpUntil([&] { return *done && !ActiveOtherThan(frame()); }, kPatience));
    EXPECT_EQ(*group, "");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Die Lastkombinationen können nicht generiert werden:\n"
                                                   "Einwirkung 3: bitte ihre Lastgruppe wählen"});
    std::vector<std::string> shown;
    for (int i = 0; i < list->GetCount(); ++i) shown.push_back(list->GetText(i));
    EXPECT_EQ(shown, formed);
}

// The kind of internal forces changed on a position with a load: Return
// answers the question with Abbrechen (it took OK and emptied the loads),
// the kind and the load stay, on the page and in the file.
TEST_F(LoadsOnScreen, TheKindOfForcesQuestionKeepsTheLoadsOnReturn) {
    const std::string pos = made("ROVA", "B1", "art.qvx");
    open(pos);
    typeRectangle();
    clickTab(tabs(kRovaTabs), 3);
    CGridCtrl* loads = grid(kRovaLoadGrid);
    ASSERT_NE(loads, nullptr);
    typeInto(*loads, 1, 8, "150");
    ASSERT_TRUE(PumpUntil([&] { return loads->GetRowCount() == 3; }, kPatience)) << loads->GetRowCount();
    clickTab(tabs(kRovaTabs), 1);
    win::test::ResetMessageBoxes();
    const auto answered = answerBoxes(VK_RETURN, 1);
    clickControl(kRovaCharacteristic, true);
    ASSERT_TRUE(PumpUntil([&] { return answered->size() == 1u && !ActiveOtherThan(frame()); }, kPatience));
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog().front().text,
              "Achtung: Wenn Sie die Art der Schnittgrößen ändern werden alle Lastdaten gelöscht!");
    EXPECT_EQ(win::test::MessageBoxLog().front().answer, IDCANCEL);
    Pump(200);
    keepSized("rova_kind_of_forces_kept");
    clickTab(tabs(kRovaTabs), 3);
    EXPECT_EQ(loads->GetRowCount(), 3);
    EXPECT_EQ(loads->GetTextAt(1, 8).rfind("150", 0), 0u) << loads->GetTextAt(1, 8);
    press(CEditFrame::kSave);
    QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
    const QVDOMHANDLE input = child(QVDOM_GetRootElement(doc), "input");
    EXPECT_EQ(QVDOM_GetInt(child(input, "system"), "Belastungsart"), 1);
    EXPECT_EQ(QVDOM_GetDouble(child(child(input, "Belastung"), "GridLastdaten"), "My"), 150.0);
    QVDOM_CloseDoc(doc);
}

// A value a load grid refuses names its field as the page labels it (it
// said "N: ..." in the cross-section's grid), the cell keeps its value and
// the editor stays in it, so that the next keys type there. A negative
// punching load is refused (-5 kN printed V_Sd = -5.50 kN beside v_Ed =
// +6.69 kN/m² and "erfüllt").
TEST_F(LoadsOnScreen, ARefusedLoadNamesItsFieldAndTheEditorStaysInItsCell) {
    struct Case {
        const char* what;
        int tabs, loadsTab, grid, row, column;
        const char* typed;
        const char* message;  // what the box says first
        const char* then;     // typed next, into the same cell
        const char* picture;
    };
    const Case cases[] = {
        // A new position takes design loads: each row is a collective of its own.
        {"cross-section, My", kRovaTabs, 3, kRovaLoadGrid, 1, 8, "150 knm",
         "Biegemoment My des Lastkollektivs 1: \"150 knm\" ist keine Zahl und keine auswertbare Formel", "150",
         "rova_refused_load"},
        // The dimension grid of a new rectangle: a width below 0 and a
        // height of 0 (refused only at Berechnen, naming no field).
        {"cross-section, width", kRovaTabs, 2, kRovaSectionGrid, 0, 1, "-30",
         "Breite: \"-30\" liegt nicht zwischen 0.01 und 10000 cm.", "30", "rova_refused_width"},
        {"cross-section, height", kRovaTabs, 2, kRovaSectionGrid, 1, 1, "0",
         "Höhe: \"0\" liegt nicht zwischen 0.01 und 10000 cm.", "60", "rova_refused_height"},
        {"punching, VEd", kPexaTabs, 3, kPexaLoadGrid, 1, kPexaVed, "-5",
         "Durchstanzlast der Einwirkung 1: \"-5\" liegt nicht zwischen 0 und 1e+06 kN.", "500",
         "pexa_refused_load"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string pos = c.tabs == kRovaTabs ? made("ROVA", "B1", (std::string(c.picture) + ".qvx").c_str())
                                                    : copyOf("pexa/innenstuetze.qvx");
        open(pos);
        clickTab(tabs(c.tabs), c.loadsTab);
        CGridCtrl* g = grid(c.grid);
        ASSERT_NE(g, nullptr);
        CRect bounds;
        ASSERT_TRUE(g->GetCellBounds(c.row, c.column, &bounds));
        ASSERT_NO_FATAL_FAILURE(scrollIntoView(g, bounds));
        const std::string held = g->GetTextAt(c.row, c.column);
        win::test::ResetMessageBoxes();
        answerEveryBox();
        typeInto(*g, c.row, c.column, c.typed);
        Pump(300);
        ASSERT_EQ(boxTexts().size(), 1u);
        EXPECT_EQ(boxTexts().front().rfind(c.message, 0), 0u) << boxTexts().front();
        // The editor holds the cell's value as it was (its number without the unit).
        EXPECT_EQ(std::atof(g->GetTextAt(c.row, c.column).c_str()), std::atof(held.c_str()))
            << g->GetTextAt(c.row, c.column);
        EXPECT_EQ(g->GetFocusCell().row, c.row);
        EXPECT_EQ(g->GetFocusCell().column, c.column);
        CGridCellBase* cell = g->GetCellObject(c.row, c.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->IsEditing());
        keepSized(c.picture);
        // The next keys go into the cell the editor stayed in.
        typeText(c.then);
        win::gtk::SimulateKey(frame(), VK_RETURN);
        Pump(300);
        EXPECT_EQ(boxTexts().size(), 1u);
        EXPECT_EQ(std::atof(g->GetTextAt(c.row, c.column).c_str()), std::atof(c.then))
            << g->GetTextAt(c.row, c.column);
        m_frame.reset();
    }
}

namespace {

// Every window below parent (depth first) that is a T.
template <class T>
void windowsBelow(CWnd* parent, std::vector<T*>& out) {
    if (!parent) return;
    for (HWND h = ::GetWindow(parent->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        CWnd* w = CWnd::FromHandle(h);
        if (auto* t = dynamic_cast<T*>(w)) out.push_back(t);
        windowsBelow<T>(w, out);
    }
}

// The calls of a view's last drawing (from its last Clear on) named so.
std::vector<std::string> lastDrawn(const std::vector<std::string>& calls, const std::string& name) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].rfind("Clear(", 0) == 0) from = i;
    std::vector<std::string> out;
    for (std::size_t i = from; i < calls.size(); ++i)
        if (calls[i].rfind(name + "(", 0) == 0) out.push_back(calls[i]);
    return out;
}

// The first two numbers of a call ("DrawArc(39.75, 65.25, ...)").
std::pair<double, double> firstTwo(const std::string& call) {
    double a = 0, b = 0;
    std::sscanf(call.c_str() + call.find('(') + 1, "%lf, %lf", &a, &b);
    return {a, b};
}

}  // namespace

// The T-beam example (flange 100 x 20, web 30 wide and 50 below it) holds
// 7 bars Ø 10 in the flange and 4 Ø 25 in the web, as its report draws
// them. Its preview drew one bar left of the flange in 2D and two rods
// under the beam in 3D (the file stores no edge points, which the sketch
// read): both views now draw the eleven bars where the calculation lays
// them, 7 at 3.5 cm below the flange's top, 4 at 65.25 cm in the web
// between 39.75 and 60.25 cm (axis distances 3 + 0.5 and 3.5 + 1.25).
TEST_F(LoadsOnScreen, TheTBeamsPreviewDrawsTheBarsOfItsReport) {
    const std::string pos = copyOf("rova/plattenbalken.qvx");
    open(pos);
    CWnd* preview = m_frame->Preview();
    ASSERT_NE(preview, nullptr);
    // The views the section is drawn in: the ones whose last drawing is
    // captioned with the kind (the preview keeps other views for its pages).
    std::vector<CQuorvis2D*> views2D;
    std::vector<CQuorvis3D*> views3D;
    windowsBelow(preview, views2D);
    windowsBelow(preview, views3D);
    CQuorvis2D* view2D = nullptr;
    for (CQuorvis2D* v : views2D)
        for (const std::string& c : lastDrawn(v->GetControl()->Calls(), "SetCaption"))
            if (c.find("\"Plattenbalken\"") != std::string::npos) view2D = v;
    CQuorvis3D* view3D = nullptr;
    for (CQuorvis3D* v : views3D)
        for (const std::string& c : lastDrawn(v->GetControl()->Calls(), "SetCaption"))
            if (c.find("\"Plattenbalken\"") != std::string::npos) view3D = v;
    ASSERT_NE(view2D, nullptr) << views2D.size();
    ASSERT_NE(view3D, nullptr) << views3D.size();
    const std::vector<std::string> arcs = lastDrawn(view2D->GetControl()->Calls(), "DrawArc");
    ASSERT_EQ(arcs.size(), 11u);
    int flange = 0, web = 0;
    for (const std::string& arc : arcs) {
        const auto [y, z] = firstTwo(arc);
        if (std::fabs(z - 3.5) < 1e-3 && y > 0 && y < 100) ++flange;
        if (std::fabs(z - 65.25) < 1e-3 && y > 39.7 && y < 60.3) ++web;
    }
    EXPECT_EQ(flange, 7);
    EXPECT_EQ(web, 4);
    keepSized("rova_tbeam_preview_2d");
    // The 3D view: the beam's profile and one rod a bar.
    std::vector<CTabCtrl*> previewTabs;
    windowsBelow(preview, previewTabs);
    ASSERT_FALSE(previewTabs.empty());
    clickTab(previewTabs.front(), 1);
    ASSERT_TRUE(PumpUntil([&] { return view3D->IsWindowVisible() != FALSE; }, kPatience));
    EXPECT_EQ(lastDrawn(view3D->GetControl()->Calls(), "DefineProfile").size(), 12u);
    Pump(300);
    keepSized("rova_tbeam_preview_3d");
}

// The line after Berechnen of a position in a deep folder: the path and
// what does not hold wrap at the line's width (at 1280 x 1024 the second
// half was hidden below the strip). The strip keeps its height: the line
// scrolls through every row of it, and the module's windows stay where
// they were before Berechnen and after the first edit (a strip that grew
// and shrank moved the dialog under the pointer).
TEST_F(LoadsOnScreen, TheOutcomeLineShowsAllItSays) {
    const fs::path folder = fs::path(m_dir.file("")) / "Projekt Erweiterung Verwaltungsgebäude Nord" /
                            "Bauabschnitt 2 Tragwerksplanung Ausführung" / "Unterzüge und Plattenbalken Achse C";
    fs::create_directories(folder);
    const std::string pos = (folder / "plattenbalken.qvx").string();
    fs::copy_file(std::string(KOSTRA_SOURCE_DIR) + "/examples/rova/plattenbalken.qvx", pos);
    open(pos);
    CRect before;
    m_frame->DialogArea().GetWindowRect(&before);
    answerEveryBox();
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return m_frame->StatusLine().find("nicht erfüllt") != std::string::npos; }, kPatience))
        << m_frame->StatusLine();
    ASSERT_TRUE(PumpUntil([&] { return !ActiveOtherThan(frame()); }, kPatience));
    Pump(300);
    CWnd* line = m_frame->GetDlgItem(CEditFrame::kStatusLine);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetWindowText().rfind(pos + ": gerechnet", 0), 0u) << line->GetWindowText();
    const int rows = static_cast<int>(line->SendMessage(EM_GETLINECOUNT, 0, 0));
    EXPECT_GT(rows, 1);  // it wraps
    // Every row within reach of the line's scroll bar.
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_RANGE | SIF_PAGE;
    ASSERT_TRUE(line->GetScrollInfo(SB_VERT, &bar));
    EXPECT_EQ(bar.nMax + 1, rows);
    EXPECT_GE(static_cast<int>(bar.nPage), 2);
    CRect lineOnScreen, after;
    line->GetWindowRect(&lineOnScreen);
    m_frame->DialogArea().GetWindowRect(&after);
    EXPECT_LE(lineOnScreen.bottom, after.top);
    EXPECT_EQ(after, before);
    keepSized("rova_outcome_line_wrapped");
    // The first edit takes the outcome off the line; the dialog stays.
    clickTab(tabs(kRovaTabs), 3);
    CGridCtrl* loads = grid(kRovaLoadGrid);
    ASSERT_NE(loads, nullptr);
    typeInto(*loads, 1, 8, "400");
    EXPECT_EQ(m_frame->StatusLine(), "");
    m_frame->DialogArea().GetWindowRect(&after);
    EXPECT_EQ(after, before);
}

namespace {

// The first visible 2D graph control below the window.
CQuorvis2D* visibleSketch(CWnd* parent) {
    for (HWND h = ::GetWindow(parent->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        CWnd* child = CWnd::FromHandle(h);
        if (!child || !child->IsWindowVisible()) continue;
        if (auto* graph = dynamic_cast<CQuorvis2D*>(child); graph && graph->GetControl()) return graph;
        if (CQuorvis2D* found = visibleSketch(child)) return found;
    }
    return nullptr;
}

double cross(draw::Point o, draw::Point a, draw::Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Whether the segment a-b enters the convex box (its corners in order).
bool segmentCrossesBox(draw::Point a, draw::Point b, const std::vector<draw::Point>& box) {
    auto inside = [&](draw::Point p) {
        bool positive = false, negative = false;
        for (std::size_t i = 0; i < box.size(); ++i) {
            const double c = cross(box[i], box[(i + 1) % box.size()], p);
            positive |= c > 0;
            negative |= c < 0;
        }
        return !(positive && negative);
    };
    if (inside(a) || inside(b)) return true;
    for (std::size_t i = 0; i < box.size(); ++i) {
        const draw::Point c = box[i], d = box[(i + 1) % box.size()];
        if (cross(a, b, c) * cross(a, b, d) < 0 && cross(c, d, a) * cross(c, d, b) < 0) return true;
    }
    return false;
}

// A window lies wholly in what the part of the frame the dialog is seen in shows.
bool inView(CWnd* window, host::CDialogViewport& part, std::string& where) {
    CRect r, seen;
    window->GetWindowRect(&r);
    part.GetClientRect(&seen);
    part.ClientToScreen(&seen);
    where = std::to_string(r.left - seen.left) + ".." + std::to_string(r.right - seen.left) + " of " +
            std::to_string(seen.Width()) + ", " + std::to_string(r.top - seen.top) + ".." +
            std::to_string(r.bottom - seen.top) + " of " + std::to_string(seen.Height());
    return r.left >= seen.left && r.right <= seen.right && r.top >= seen.top && r.bottom <= seen.bottom;
}

// The texts of the sketch shown in the view that read one of the numbers,
// each checked to lie in the view and to be crossed by no line of the
// sketch; how many there are.
int numbersClearOfLines(CQuorvis2D& sketch, const std::vector<std::string>& numbers) {
    const std::string size = screenSize();
    const draw::Recording shown = sketch.GetControl()->Render();
    const CSize pixels = sketch.GetControl()->PixelSize();
    int found = 0;
    for (const draw::Primitive& p : shown.Items()) {
        const auto* text = std::get_if<draw::Text>(&p);
        if (!text || std::find(numbers.begin(), numbers.end(), text->text) == numbers.end()) continue;
        ++found;
        SCOPED_TRACE(text->text);
        const std::vector<draw::Point> box = draw::TextCorners(*text);
        for (const draw::Point& c : box) {
            EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x <= pixels.cx && c.y <= pixels.cy)
                << size << " corner " << c.x << "," << c.y << " in " << pixels.cx << "x" << pixels.cy;
        }
        for (const draw::Primitive& q : shown.Items()) {
            const auto* line = std::get_if<draw::Polyline>(&q);
            for (std::size_t i = 1; line && i < line->points.size(); ++i) {
                EXPECT_FALSE(segmentCrossesBox(line->points[i - 1], line->points[i], box))
                    << size << " line " << line->points[i - 1].x << "," << line->points[i - 1].y << " to "
                    << line->points[i].x << "," << line->points[i].y;
            }
        }
    }
    return found;
}

// A text's width in a window's font.
int textWidth(CWnd* window, const std::string& text) {
    CClientDC dc(window);
    CFont* old = dc.SelectObject(window->GetFont());
    const int width = static_cast<int>(dc.GetTextExtent(text).cx);
    dc.SelectObject(old);
    return width;
}

}  // namespace

// Legible as it opens, without scrolling, on both screens: the rectangle's
// dimension numbers in the preview's sketch stand clear of their lines (they
// were struck through); on the loads page the "Einwirkungen:" table with its
// action column and the collectives' formulas lie in view (at 1280 they lay
// beyond the frame's right edge), every formula and action read whole; on
// the results page "Ergebnis erzeugen" is in view and wide enough for its
// label (it showed "Er" at the frame's edge).
TEST_F(LoadsOnScreen, TheSketchTheLoadsAndTheResultsButtonAreLegible) {
    const std::string size = screenSize();
    const std::string pos = made("ROVA", "B1", "lesbar.qvx");
    open(pos);
    typeRectangle();
    Pump(300);
    {
        CQuorvis2D* sketch = visibleSketch(m_frame->Preview());
        ASSERT_NE(sketch, nullptr);
        EXPECT_EQ(numbersClearOfLines(*sketch, {"30.00", "60.00"}), 2) << size;
        keepSized("rova_rectangle_dimensions");
    }

    // Characteristic loads in three load cases, two permanent and one
    // imposed, and the collectives formed.
    clickTab(tabs(kRovaTabs), 1);
    clickControl(kRovaCharacteristic, true);
    ASSERT_TRUE(PumpUntil([&] { return !ActiveOtherThan(frame()); }, kPatience));
    clickTab(tabs(kRovaTabs), 3);
    CGridCtrl* loads = grid(kRovaLoadGrid);
    CGridCtrl* cases = grid(kRovaLoadCaseGrid);
    ASSERT_NE(loads, nullptr);
    ASSERT_NE(cases, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return cases->IsWindowVisible() != FALSE; }, kPatience));
    host::CDialogViewport& part = m_frame->DialogArea();
    std::string where;
    for (int id : {kRovaLoadCaseLabel, kRovaLoadCaseGrid, kRovaCollectivesLabel, kRovaCollectives,
                   kRovaFormCombinations, kRovaLoadGrid}) {
        CWnd* control = findBelow(m_frame->MainDialog(), id);
        ASSERT_NE(control, nullptr) << id;
        EXPECT_TRUE(inView(control, part, where)) << size << " " << id << " at " << where;
    }
    ASSERT_NO_FATAL_FAILURE(typeLoads(*loads, {{"1", "150", "200"}, {"2", "100", "120"}, {"3", "20", "30"}}));
    ASSERT_TRUE(PumpUntil([&] { return cases->GetRowCount() == 4; }, kPatience)) << cases->GetRowCount();
    // Each action chosen from the list dropped open in its cell, clicked
    // where it stands: no scrolling.
    auto choose = [&](int row, int entry, const char* chosen) {
        chooseAction(*cases, row, entry, chosen, Pick::Keys, false);
    };
    choose(1, 0, "1: Ständige Einwirkungen");
    choose(2, 0, "1: Ständige Einwirkungen");
    choose(3, 1, "2: Veränderliche Einwirkungen");
    answerEveryBox();
    clickControl(kRovaFormCombinations, false);
    auto* list = dynamic_cast<CListBox*>(findBelow(m_frame->MainDialog(), kRovaCollectives));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return list->GetCount() > 0 && !ActiveOtherThan(frame()); }, kPatience));
    Pump(300);
    // The table and the list in view, each column of the table within it and
    // each action and formula read whole.
    EXPECT_TRUE(inView(cases, part, where)) << size << " Einwirkungen at " << where;
    EXPECT_TRUE(inView(list, part, where)) << size << " Lastkollektive at " << where;
    CRect tableClient, listClient;
    cases->GetClientRect(&tableClient);
    list->GetClientRect(&listClient);
    int columns = 0;
    for (int c = 0; c < cases->GetColumnCount(); ++c) columns += cases->GetColumnWidth(c);
    EXPECT_LE(columns, tableClient.Width()) << size;
    // The room a cell draws its text in: the column less the cell's
    // margins and the list's button (it showed "2: Veränderliche Einwirku...").
    for (int r = 1; r < cases->GetRowCount(); ++r) {
        CGridCellBase* cell = cases->GetCellObject(r, 2);
        ASSERT_NE(cell, nullptr);
        CRect room(0, 0, cases->GetColumnWidth(2) - 3, cases->GetRowHeight(r));
        room.DeflateRect(static_cast<int>(cell->GetMargin()), 0);
        cell->GetTextArea(&room);
        CDC* dc = cases->GetDC();
        ASSERT_NE(dc, nullptr);
        const int saved = dc->SaveDC();
        if (CFont* font = cell->GetFontObject()) dc->SelectObject(font);
        const int text = static_cast<int>(dc->GetTextExtent(cases->GetTextAt(r, 2)).cx);
        dc->RestoreDC(saved);
        cases->ReleaseDC(dc);
        EXPECT_LE(text, room.Width()) << size << " " << cases->GetTextAt(r, 2);
    }
    ASSERT_GE(list->GetCount(), 2);
    for (int i = 0; i < list->GetCount(); ++i) {
        EXPECT_LE(textWidth(list, list->GetText(i)), listClient.Width()) << size << " " << list->GetText(i);
    }
    keepSized("rova_loads_in_view");

    // The results page: its button in view, its label whole.
    answerEveryBox();
    clickTab(tabs(kRovaTabs), 5);
    ASSERT_TRUE(PumpUntil([&] { return !ActiveOtherThan(frame()); }, kPatience));
    CWnd* create = findBelow(m_frame->MainDialog(), kRovaCreateResult);
    ASSERT_NE(create, nullptr);
    EXPECT_TRUE(inView(create, part, where)) << size << " Ergebnis erzeugen at " << where;
    const std::string label = create->GetWindowText();
    EXPECT_EQ(label, "Ergebnis erzeugen");
    CRect button;
    create->GetWindowRect(&button);
    EXPECT_GE(button.Width(), textWidth(create, label) + 8) << size;
    for (int id : {kRovaResultTree, kRovaResultText}) {
        CWnd* control = findBelow(m_frame->MainDialog(), id);
        ASSERT_NE(control, nullptr) << id;
        EXPECT_TRUE(inView(control, part, where)) << size << " " << id << " at " << where;
    }
    keepSized("rova_results_in_view");
}

// The examples as a person opens them, on both screens: the T-beam's
// dimension numbers (its web's 50.00, its flanges' 35.00 and 20.00) stand
// in the sketch clear of every line (its own line struck 50.00 and 35.00
// through); the plate's texts under its kinds (what the design starts
// from, "Netz bemessen", the order of its layers) are read whole, one under
// the other, in view: the layers' order was cut off below its third line.
TEST_F(LoadsOnScreen, TheTBeamsNumbersAndThePlatesTextsAreLegible) {
    const std::string size = screenSize();
    open(copyOf("rova/plattenbalken.qvx"));
    Pump(300);
    {
        CQuorvis2D* sketch = visibleSketch(m_frame->Preview());
        ASSERT_NE(sketch, nullptr);
        EXPECT_EQ(numbersClearOfLines(*sketch, {"50.00", "35.00", "20.00", "30.00"}), 6) << size;
        keepSized("rova_tbeam_dimensions");
    }
    m_frame.reset();

    open(copyOf("rova/platte.qvx"));
    clickTab(tabs(kRovaTabs), 2);
    Pump(300);
    host::CDialogViewport& part = m_frame->DialogArea();
    constexpr int kStartText = 22263, kMeshDesigned = 22264, kLayerOrder = 22265;
    CRect above;
    for (int id : {kStartText, kMeshDesigned, kLayerOrder}) {
        SCOPED_TRACE(id);
        CWnd* control = findBelow(m_frame->MainDialog(), id);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->IsWindowVisible());
        std::string where;
        EXPECT_TRUE(inView(control, part, where)) << size << " at " << where;
        const std::string text = control->GetWindowText();
        ASSERT_FALSE(text.empty());
        // The room its text takes wrapped at its width (beside the check
        // box's own box).
        CRect r;
        control->GetWindowRect(&r);
        const int box = id == kMeshDesigned ? ::GetSystemMetrics(SM_CXMENUCHECK) + 4 : 0;
        CRect needed(0, 0, r.Width() - box, 0);
        {
            CClientDC dc(control);
            CFont* old = dc.SelectObject(control->GetFont());
            dc.DrawText(text, &needed, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
            dc.SelectObject(old);
        }
        EXPECT_LE(needed.Height(), r.Height()) << size << " " << text;
        EXPECT_GE(r.top, above.bottom) << size;
        above = r;
    }
    keepSized("rova_plate_system_texts");
}
