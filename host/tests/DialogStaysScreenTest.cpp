// kostra edit on the GTK screen, driven through the X server as a person
// does, at the size the test run chose (KOSTRA_XVFB_SCREEN; the pictures
// carry it in their names): a question that would throw work away takes
// the safe answer on Return, and the page that tells of that work follows
// what the answer did; a module's dialog stays in front of the frame until
// it is answered; a refusal is said once and names where to act; a second
// window on a position opens it for reading only.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../CEditFrame.h"
#include "../Commands.h"
#include "../Edit.h"
#include "HostRun.h"
#include "ModuleEditOnScreen.h"
#include "ScreenTest.h"
#include "TempDir.h"
#include "grid/CGridCtrl.h"
#include "qvdom/qvdom.h"
#include "screen/CPlausibilitaetDlg.h"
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

// The cross-section dialog: its tabs, the section's dimension grid and the
// line under the kinds that says from which bars the design starts.
constexpr int kRovaTabs = 22010;
constexpr int kRovaSystemTab = 2;
constexpr int kRovaSectionGrid = 22031;
constexpr int kRovaStartText = 22263;
// The control-values page's "characteristic loads", the load grid, the
// button "Einwirkungskomb. bilden", the checks grid and its design column.
constexpr int kRovaCharacteristic = 22241;
constexpr int kRovaLoadGrid = 22070;
constexpr int kRovaFormCombinations = 22075;
constexpr int kRovaChecksGrid = 22057;
constexpr int kRovaShearCheck = 4;
constexpr int kRovaDesignCheck = 5;

// How long a step may take to reach the window on a busy machine (ms).
constexpr int kPatience = 30000;

const char* const kGeometryQuestion =
    "Wenn Sie die Geometrie ändern werden alle\nKantenbewehrungen und der Schubquerschnitt gelöscht.";

class DialogStaysOnScreen : public ModuleEditOnScreen {
protected:
    std::string copyOf(const std::string& example) {
        return m_dir.write(fs::path(example).filename().string(),
                           ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/" + example));
    }
    std::string made(const char* program, const char* module, const char* name) {
        const std::string pos = m_dir.file(name);
        int status = -1;
        const std::string out = RunCommand(bin() + "/kostra new " + program + " " + module + " '" + pos + "'", &status);
        EXPECT_EQ(status, 0) << out;
        return pos;
    }
    void clickControl(int id, bool box) {
        CWnd* control = findBelow(m_frame->MainDialog(), id);
        ASSERT_NE(control, nullptr) << id;
        CRect r;
        control->GetClientRect(&r);
        if (box) r.right = r.left + 12;
        clickAt(control->m_hWnd, r);
    }
    // A new rectangle 30 x 60 with My = 150 kNm in its first load row.
    void newLoadedRectangle(const std::string& pos) {
        open(pos);
        goToTab(kRovaTabs, kRovaSystemTab);
        CGridCtrl* section = gridBelow(m_frame->MainDialog(), kRovaSectionGrid);
        ASSERT_NE(section, nullptr);
        typeInto(*section, 0, 1, "30");
        typeInto(*section, 1, 1, "60");
    }
    // Where a click on a tool-strip button lands, in the frame's coordinates as the X server takes them.
    POINT buttonPoint(UINT button) {
        CWnd* b = m_frame->GetDlgItem(button);
        CRect r;
        b->GetClientRect(&r);
        const RECT at = InTopLevel(b->m_hWnd, r);
        const int scale = win::gtk::ScreenScale();
        return POINT{(at.left + at.right) / 2 / scale, (at.top + at.bottom) / 2 / scale};
    }
    void keepSized(const std::string& name) { keep((name + "_" + screenName() + ".png").c_str()); }
    std::string textOf(int id) const {
        CWnd* w = findBelow(m_frame->MainDialog(), id);
        return w ? w->GetWindowText() : std::string("(none)");
    }
    // The next box answered with a click on its button of the id, once the
    // screen shows it; the box's picture is kept before.
    void clickInNextBox(int button, const std::string& picture) {
        WhenReady(
            frame(), [this] { return ActiveOtherThan(frame()) && win::gtk::IsDrawn(ActiveOtherThan(frame())); },
            [this, button, picture] {
                const HWND box = ActiveOtherThan(frame());
                KeepPicture(Screenshot(box), picture + "_" + screenName() + ".png");
                const HWND b = ::GetDlgItem(box, button);
                if (!b) return;
                RECT r;
                ::GetClientRect(b, &r);
                const RECT at = InTopLevel(b, r);
                const int scale = win::gtk::ScreenScale();
                win::gtk::SimulateClick(box, (at.left + at.right) / 2 / scale, (at.top + at.bottom) / 2 / scale);
            });
    }
    std::vector<unsigned char> edgeBarsSaved(const std::string& pos) {
        const QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
        EXPECT_NE(doc, 0);
        if (!doc) return {};
        const QVDOMHANDLE system =
            QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "system");
        std::vector<unsigned char> bytes = QVDOM_GetBinDataVector(system, "Rand");
        QVDOM_CloseDoc(doc);
        return bytes;
    }
};

}  // namespace

// The T-beam example holds 11 edge bars (7 Ø 10 in the flange, 4 Ø 25 in
// the web, all to be designed) and a shear section. A flange width typed
// anew asks whether they go: Return answers Abbrechen (the default), the
// width stays as it was and so do the bars, on the page and in the file.
// OK clicked drops them, and the page says the design starts from the
// default bars again (it kept saying "11 Stäbe werden bemessen").
TEST_F(DialogStaysOnScreen, TheGeometryQuestionKeepsTheBarsOnReturn) {
    const std::string pos = copyOf("rova/plattenbalken.qvx");
    const std::vector<unsigned char> barsBefore = edgeBarsSaved(pos);
    ASSERT_FALSE(barsBefore.empty());
    open(pos);
    goToTab(kRovaTabs, kRovaSystemTab);
    CGridCtrl* section = gridBelow(m_frame->MainDialog(), kRovaSectionGrid);
    ASSERT_NE(section, nullptr);
    const std::string startText = "Kantenbewehrung: 11 Stäbe werden bemessen, 0 sind Grundbewehrung.";
    EXPECT_EQ(textOf(kRovaStartText), startText);
    const std::string width = section->GetTextAt(0, 1);
    ASSERT_FALSE(width.empty());

    win::test::ResetMessageBoxes();
    const auto answered = answerBoxes(VK_RETURN, 1);
    typeInto(*section, 0, 1, "120");
    ASSERT_TRUE(PumpUntil([&] { return answered->size() == 1 && !ActiveOtherThan(frame()); }, kPatience));
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog().front().text, kGeometryQuestion);
    EXPECT_EQ(win::test::MessageBoxLog().front().answer, IDCANCEL);
    Pump(200);
    EXPECT_EQ(section->GetTextAt(0, 1), width);
    EXPECT_EQ(textOf(kRovaStartText), startText);
    keepSized("rova_geometry_question_cancelled");
    press(CEditFrame::kSave);
    EXPECT_EQ(edgeBarsSaved(pos), barsBefore);

    // OK, clicked: the bars go, and the page says so.
    win::test::ResetMessageBoxes();
    clickInNextBox(IDOK, "rova_geometry_question");
    typeInto(*section, 0, 1, "120");
    ASSERT_TRUE(PumpUntil([&] { return win::test::MessageBoxLog().size() == 1 && !ActiveOtherThan(frame()); },
                          kPatience));
    EXPECT_EQ(win::test::MessageBoxLog().front().answer, IDOK);
    Pump(200);
    EXPECT_EQ(textOf(kRovaStartText), "Bemessung beginnt mit\n2 Ø 6 oben und\n2 Ø 6 unten\nund erhöht sie.");
    keepSized("rova_geometry_question_confirmed");
    press(CEditFrame::kSave);
    EXPECT_NE(edgeBarsSaved(pos), barsBefore);
}

// The cross-section's "Einwirkungskomb. bilden" opens the actions and then
// "Einwirkungen definieren", each modal over the frame: a click on
// Berechnen meanwhile does nothing (it calculated the position with the
// old combinations and hid the dialog behind the main window). The dialog
// stays in front until it is answered.
TEST_F(DialogStaysOnScreen, BerechnenWaitsForTheModulesDialog) {
    const std::string pos = made("ROVA", "B1", "modal.qvx");
    ASSERT_NO_FATAL_FAILURE(newLoadedRectangle(pos));
    goToTab(kRovaTabs, 1);
    // The page asks whether the loads may go.
    const auto asked = answerBoxes(VK_RETURN, 1);
    clickControl(kRovaCharacteristic, true);
    ASSERT_TRUE(PumpUntil([&] { return asked->size() == 1 && !ActiveOtherThan(frame()); }, kPatience));
    goToTab(kRovaTabs, 3);
    CGridCtrl* loads = gridBelow(m_frame->MainDialog(), kRovaLoadGrid);
    ASSERT_NE(loads, nullptr);
    typeInto(*loads, 1, 8, "150");
    ASSERT_TRUE(PumpUntil([&] { return !ActiveOtherThan(frame()); }, kPatience));
    const std::string lineBefore = m_frame->StatusLine();

    auto titleOf = [](HWND h) {
        CWnd* w = h ? CWnd::FromHandle(h) : nullptr;
        return w ? w->GetWindowText() : std::string();
    };
    const POINT calculate = buttonPoint(CEditFrame::kCalculate);
    std::string inFrontAfterClick = "(not reached)", lineMeanwhile;
    bool frameTookClicks = true;
    // The actions dialog taken as it comes; then, with "Einwirkungen
    // definieren" in front, Berechnen clicked; half a second later what is
    // in front is noted and the dialog left with Escape.
    WhenReady(
        frame(),
        [&] {
            const HWND h = ActiveOtherThan(frame());
            return h && win::gtk::IsDrawn(h) && titleOf(h) != "Einwirkungen definieren";
        },
        [&] { win::gtk::SimulateKey(ActiveOtherThan(frame()), VK_RETURN); });
    auto ticks = std::make_shared<int>(0);
    WhenReady(
        frame(),
        [&] {
            const HWND h = ActiveOtherThan(frame());
            return h && win::gtk::IsDrawn(h) && titleOf(h) == "Einwirkungen definieren";
        },
        [&, ticks] {
            frameTookClicks = ::IsWindowEnabled(frame()) != FALSE;
            win::gtk::SimulateClick(frame(), calculate.x, calculate.y);
            WhenReady(
                frame(), [ticks] { return ++*ticks > 25; },
                [&] {
                    const HWND h = ActiveOtherThan(frame());
                    inFrontAfterClick = titleOf(h);
                    lineMeanwhile = m_frame->StatusLine();
                    KeepPicture(ScreenshotOfArea(RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN),
                                                      ::GetSystemMetrics(SM_CYSCREEN)}),
                                "rova_berechnen_under_modal_" + screenName() + ".png");
                    if (h) win::gtk::SimulateKey(h, VK_ESCAPE);
                });
        });
    win::test::ResetMessageBoxes();
    clickControl(kRovaFormCombinations, false);
    ASSERT_TRUE(PumpUntil([&] { return inFrontAfterClick != "(not reached)" && !ActiveOtherThan(frame()); },
                          kPatience));
    EXPECT_FALSE(frameTookClicks);
    EXPECT_EQ(inFrontAfterClick, "Einwirkungen definieren");
    EXPECT_EQ(lineMeanwhile, lineBefore);
    Pump(300);
    EXPECT_EQ(m_frame->StatusLine(), lineBefore);
    EXPECT_FALSE(fs::exists(m_opened));  // no report was made and opened
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}

// A position with no check chosen is refused once, in the module's own
// box, which names the tab where checks are chosen; the frame adds no
// second box, its line says the same in one row, and the file stays as it was.
TEST_F(DialogStaysOnScreen, NoCheckChosenIsRefusedOnceNamingTheTab) {
    const std::string pos = made("ROVA", "B1", "ohne.qvx");
    ASSERT_NO_FATAL_FAILURE(newLoadedRectangle(pos));
    goToTab(kRovaTabs, 3);
    CGridCtrl* loads = gridBelow(m_frame->MainDialog(), kRovaLoadGrid);
    ASSERT_NE(loads, nullptr);
    typeInto(*loads, 1, 8, "150");
    // The design and the shear check, ticked for a new position, unticked.
    goToTab(kRovaTabs, 4);
    CGridCtrl* checks = gridBelow(m_frame->MainDialog(), kRovaChecksGrid);
    ASSERT_NE(checks, nullptr);
    for (int column : {kRovaShearCheck, kRovaDesignCheck}) {
        CRect box;
        ASSERT_TRUE(checks->GetCellBounds(1, column, &box));
        clickAt(checks->m_hWnd, box);
        Pump(200);
    }
    keepSized("rova_no_check_chosen");
    const std::string before = ReadFileBytes(pos);
    win::test::ResetMessageBoxes();
    answerBoxes(VK_RETURN, 3);
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return m_frame->StatusLine().find("abgebrochen") != std::string::npos; },
                          kPatience))
        << m_frame->StatusLine();
    ASSERT_TRUE(PumpUntil([&] { return !ActiveOtherThan(frame()); }, kPatience));
    Pump(500);
    const auto& log = win::test::MessageBoxLog();
    ASSERT_EQ(log.size(), 1u) << (log.size() > 1 ? log[1].text : std::string());
    EXPECT_EQ(log.front().text,
              "Bitte mindestens einen Nachweis auswählen.\nDie Nachweise werden auf der Karteikarte \"Nachweise\" "
              "gewählt.");
    EXPECT_EQ(m_frame->StatusLine(), pos + ": abgebrochen - Bitte mindestens einen Nachweis auswählen. Die Nachweise "
                                           "werden auf der Karteikarte \"Nachweise\" gewählt.");
    EXPECT_EQ(ReadFileBytes(pos), before);
    keepSized("rova_no_check_refused");
}

// A new rectangle typed 0,3 x 0,6 (cm meant as m) with a moment in its load
// row is refused as too small for the bars the design starts from (2 Ø 6 at
// the top and at the bottom, c = 3.0 cm: 3.6 + 3.6 = 7.2 cm > 0.6 cm), the
// file as it was. The refused run lays nothing in the dialog: the page still
// says the design starts from the default bars, and correcting the width to
// 30,5 and the height to 60 asks no question (it asked whether to drop bars
// nobody entered, and Return threw the correction away). Berechnen then
// designs the corrected section and saves it: 30.5 x 60 cm with its
// default bars and its results.
TEST_F(DialogStaysOnScreen, ARefusedRunLeavesTheInputAsTypedAndItsCorrectionAsksNothing) {
    const std::string pos = made("ROVA", "B1", "klein.qvx");
    open(pos);
    goToTab(kRovaTabs, kRovaSystemTab);
    CGridCtrl* section = gridBelow(m_frame->MainDialog(), kRovaSectionGrid);
    ASSERT_NE(section, nullptr);
    typeInto(*section, 0, 1, "0,3");
    typeInto(*section, 1, 1, "0,6");
    goToTab(kRovaTabs, 3);
    CGridCtrl* loads = gridBelow(m_frame->MainDialog(), kRovaLoadGrid);
    ASSERT_NE(loads, nullptr);
    typeInto(*loads, 1, 8, "150");
    goToTab(kRovaTabs, kRovaSystemTab);
    const std::string before = ReadFileBytes(pos);
    // The input check's list, read once the screen shows it, then answered.
    auto listed = std::make_shared<std::vector<std::string>>();
    WhenReady(
        frame(),
        [this] {
            const HWND box = ActiveOtherThan(frame());
            return box && win::gtk::IsDrawn(box) && CWnd::FromHandle(box)->GetWindowText() == "Plausibilitätskontrolle";
        },
        [this, listed] {
            CWnd* box = CWnd::FromHandle(ActiveOtherThan(frame()));
            if (auto* tree = dynamic_cast<CTreeCtrl*>(box->GetDlgItem(plau::kTree)))
                for (HTREEITEM i = tree->GetRootItem(); i; i = tree->GetNextSiblingItem(i))
                    listed->push_back(tree->GetItemText(i));
            win::gtk::SimulateKey(box->m_hWnd, VK_RETURN);
            answerBoxes(VK_RETURN, 2);
        });
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return m_frame->StatusLine().find("nicht gerechnet") != std::string::npos; },
                          kPatience))
        << m_frame->StatusLine();
    ASSERT_TRUE(PumpUntil([&] { return !ActiveOtherThan(frame()); }, kPatience));
    Pump(500);
    EXPECT_EQ(*listed, std::vector<std::string>{
                           "Der Querschnitt ist zu klein für seine Bewehrung: Höhe = 0.6 cm ist nicht größer als "
                           "Randabstand c + Ø der Kante \"Breite oben\" + Randabstand c + Ø der Kante \"Breite "
                           "unten\" = 7.2 cm."});
    EXPECT_EQ(ReadFileBytes(pos), before);
    EXPECT_EQ(textOf(kRovaStartText), "Bemessung beginnt mit\n2 Ø 6 oben und\n2 Ø 6 unten\nund erhöht sie.");
    keepSized("rova_too_small_refused");

    // The correction, as typed: no question, the cells take it.
    win::test::ResetMessageBoxes();
    typeInto(*section, 0, 1, "30,5");
    typeInto(*section, 1, 1, "60");
    Pump(300);
    EXPECT_TRUE(win::test::MessageBoxLog().empty()) << win::test::MessageBoxLog().front().text;
    EXPECT_EQ(section->GetTextAt(0, 1), "30.50 [cm]");
    EXPECT_EQ(section->GetTextAt(1, 1), "60.00 [cm]");
    keepSized("rova_too_small_corrected");

    answerBoxes(VK_RETURN, 3);
    press(CEditFrame::kCalculate);
    ASSERT_TRUE(PumpUntil([&] { return m_frame->StatusLine().find(": gerechnet") != std::string::npos; }, kPatience))
        << m_frame->StatusLine();
    ASSERT_TRUE(PumpUntil([&] { return !ActiveOtherThan(frame()); }, kPatience));
    const QVDOMHANDLE saved = QVDOM_OpenDoc(pos);
    ASSERT_NE(saved, 0);
    const QVDOMHANDLE system = QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(saved), "input"), "system");
    std::vector<double> masse;
    for (QVDOMHANDLE m = QVDOM_FindFirstChild(system, "MassLiniendaten"); m; m = QVDOM_FindNextChild(m, "MassLiniendaten"))
        masse.push_back(QVDOM_GetDouble(m, "Wert"));
    EXPECT_EQ(masse, (std::vector<double>{60.0, 30.5}));
    // The default bars on the corrected section: two records of 96 bytes.
    const std::vector<unsigned char> rand = QVDOM_GetBinDataVector(system, "Rand");
    ASSERT_EQ(rand.size(), 2u * 96u);
    EXPECT_NE(QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(saved), "result"), "Nachweis"), 0);
    QVDOM_CloseDoc(saved);
}

// A second "kostra edit" of a position a window is editing says so as it
// opens and opens it for reading only: its Speichern is refused naming the
// other window, while the first window saves as ever. Once the first
// window is closed, the position opens for editing again.
TEST_F(DialogStaysOnScreen, ASecondWindowOnAPositionOpensForReadingOnly) {
    const std::string pos = copyOf("rova/plattenbalken.qvx");
    open(pos);
    EXPECT_FALSE(m_frame->ReadOnly());

    std::unique_ptr<CEditFrame> second;
    ASSERT_EQ(host::OpenForEditing(pos, second), host::kDone);
    ASSERT_TRUE(UntilDrawn(second->m_hWnd));
    Pump(200);
    const std::string why = pos + " ist schon in einem anderen Fenster geöffnet";
    EXPECT_TRUE(second->ReadOnly());
    EXPECT_EQ(second->StatusLine(), why + "; sie wird nur zum Lesen geöffnet");
    EXPECT_NE(second->GetWindowText().find("(schreibgeschützt)"), std::string::npos) << second->GetWindowText();
    KeepPicture(Screenshot(second->m_hWnd), "second_window_read_only_" + screenName() + ".png");

    // Its Speichern, clicked, is refused in a box; the file stays as it was.
    const std::string before = ReadFileBytes(pos);
    win::test::ResetMessageBoxes();
    const auto answered = AnswerBoxes(second->m_hWnd, VK_RETURN, 1);
    {
        CWnd* save = second->GetDlgItem(CEditFrame::kSave);
        CRect r;
        save->GetClientRect(&r);
        const RECT at = InTopLevel(save->m_hWnd, r);
        const int scale = win::gtk::ScreenScale();
        ASSERT_TRUE(win::gtk::SimulateClick(second->m_hWnd, (at.left + at.right) / 2 / scale,
                                            (at.top + at.bottom) / 2 / scale));
    }
    ASSERT_TRUE(PumpUntil([&] { return answered->size() == 1 && !ActiveOtherThan(second->m_hWnd); }, kPatience));
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog().front().text, why + "; die Datei bleibt unverändert");
    EXPECT_EQ(ReadFileBytes(pos), before);
    second.reset();
    Pump(500);
    ASSERT_TRUE(UntilDrawn(frame()));

    // The first window saves.
    press(CEditFrame::kSave);
    ASSERT_TRUE(PumpUntil([&] { return m_frame->StatusLine() == pos + ": gespeichert"; }, kPatience))
        << m_frame->StatusLine();
    m_frame.reset();

    // Closed, it leaves the position to the next window.
    open(pos);
    EXPECT_FALSE(m_frame->ReadOnly());
    EXPECT_EQ(m_frame->StatusLine(), "");
}
