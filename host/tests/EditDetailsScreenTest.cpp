// kostra edit on the GTK screen, driven through the X server: the smaller
// things a person sees. The value takeover lists the positions of the
// project; the cross-section output control switches each graphic on its
// own; Escape on an open list in a grid cell keeps the former choice; the
// stairs crack-width dialog names its two grids; the watertight output
// dialogs carry their own titles; the stairs creep value reads per mille;
// the variable table draws its header on the first paint; every help tip
// the pages name is found; a value any module's grid refuses keeps its
// editor in the cell until Escape gives the cell its value back, and the
// correction typed there lands in that cell; a click into the cell whose
// editor Return has just opened replaces its value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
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
#include "richedit/CRichEditCtrl.h"
#include "win/CListCtrl.h"
#include "win/CTabCtrl.h"
#include "win/msgbox.h"
#include "win_gtk/GtkBackend.h"

namespace fs = std::filesystem;
using namespace kostra::screen;
using namespace host_test;
using host::CEditFrame;
using kostra::testing::ReadFileBytes;

namespace {

class EditDetailsOnScreen : public ModuleEditOnScreen {
protected:
    std::string copyOf(const std::string& example) {
        return m_dir.write(fs::path(example).filename().string(),
                           ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/" + example));
    }
    // A click on a control of the main dialog; the dialog it brings up is
    // handed to look (once the screen shows it), which closes it.
    void clickAndLook(CWnd* control, std::function<void(CWnd& dialog)> look) {
        auto looked = std::make_shared<bool>(false);
        WhenReady(
            frame(), [this] { return ActiveOtherThan(frame()) && win::gtk::IsDrawn(ActiveOtherThan(frame())); },
            [this, looked, look] {
                CWnd* dialog = CWnd::FromHandle(ActiveOtherThan(frame()));
                *looked = true;
                look(*dialog);
            });
        CRect r;
        control->GetClientRect(&r);
        clickAt(control->m_hWnd, r);
        ASSERT_TRUE(PumpUntil([&] { return *looked && !ActiveOtherThan(frame()); }, 8000));
    }
};

}  // namespace

// "Lastübernahme" on the cross-section loads page opens the value takeover:
// its list names the positions beside the position, its project, whatever
// folder the host was started in.
TEST_F(EditDetailsOnScreen, TheValueTakeoverListsThePositionsOfTheProject) {
    const std::string pos = copyOf("rova/plattenbalken.qvx");
    copyOf("pexa/innenstuetze.qvx");
    copyOf("bral/konsole.qvx");
    open(pos);
    // Vorschau hides the preview, so that the whole loads page is in view
    // (the frame's layout test reaches the button by scrolling instead).
    press(CEditFrame::kPreview);
    clickTab(tabs(22010), 3);
    CWnd* takeover = findBelow(m_frame->MainDialog(), 14156);
    ASSERT_NE(takeover, nullptr);
    ASSERT_TRUE(takeover->IsWindowVisible());
    keep("loads_tab.png");
    std::vector<std::string> listed;
    clickAndLook(takeover, [&](CWnd& dialog) {
        KeepPicture(Screenshot(dialog.m_hWnd), "value_takeover.png");
        auto* list = dynamic_cast<CListCtrl*>(dialog.GetDlgItem(11076));
        if (list)
            for (int row = 0; row < list->GetItemCount(); ++row) listed.push_back(list->GetItemText(row, 0));
        win::gtk::SimulateKey(dialog.m_hWnd, VK_ESCAPE);
    });
    EXPECT_EQ(listed, (std::vector<std::string>{"innenstuetze", "konsole", "plattenbalken"}));
}

// The bedding of the watertight slab chosen in its grid cell: the list opens,
// two entries are passed with the arrow keys, Escape closes it: the cell
// shows the bedding it had, and the position keeps its bedding and friction.
TEST_F(EditDetailsOnScreen, EscapeOnAnOpenListInAGridCellCancelsTheChoice) {
    const std::string pos = copyOf("lito/bodenplatte.qvx");
    open(pos);
    clickTab(tabs(26000), 2);
    CGridCtrl* grid = gridBelow(m_frame->MainDialog(), 26003);
    ASSERT_NE(grid, nullptr);
    constexpr int kBedding = 3;
    const std::string before = grid->GetTextAt(kBedding, 1);
    CRect cell;
    ASSERT_TRUE(grid->GetCellBounds(kBedding, 1, &cell));
    clickAt(grid->m_hWnd, cell);
    for (UINT key : {VK_DOWN, VK_DOWN}) win::gtk::SimulateKey(frame(), key);
    Pump(200);
    keep("list_open_before_escape.png");
    win::gtk::SimulateKey(frame(), VK_ESCAPE);
    Pump(200);
    win::gtk::SimulateKey(frame(), VK_ESCAPE);
    Pump(200);
    EXPECT_EQ(grid->GetTextAt(kBedding, 1), before);
    keep("list_cancelled.png");
    press(CEditFrame::kSave);
    const QVDOMHANDLE saved = QVDOM_OpenDoc(pos);
    const QVDOMHANDLE riss = QVDOM_FindFirstChild(
        QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(saved), "input"), "system"), "Rissdaten");
    EXPECT_EQ(QVDOM_GetString(riss, "LagerungID"), "4");
    EXPECT_EQ(QVDOM_GetString(riss, "Reibung"), "0.8");
    QVDOM_CloseDoc(saved);
}

// Every help tip a module's pages and preview tabs name is found in the
// installation: the tip area shows its text, never "Kein Hilfetext" with the
// name the module gave (the cross-section module names them relative to the
// program's folder in the Windows manner, the stairs and corbel modules by
// their bare names).
TEST_F(EditDetailsOnScreen, EveryHelpTipThePagesNameIsFound) {
    const struct {
        const char* example;
        int tabs;
    } examples[] = {{"rova/plattenbalken.qvx", 22010}, {"stov/treppenhaus.qvx", 25514}, {"bral/konsole.qvx", 53051}};
    for (const auto& e : examples) {
        SCOPED_TRACE(e.example);
        ASSERT_NO_FATAL_FAILURE(open(copyOf(e.example)));
        CTabCtrl* main = tabs(e.tabs);
        ASSERT_NE(main, nullptr);
        CTabCtrl* preview = nullptr;
        for (HWND h = ::GetWindow(m_frame->Preview()->m_hWnd, GW_CHILD); h && !preview; h = ::GetWindow(h, GW_HWNDNEXT))
            preview = dynamic_cast<CTabCtrl*>(CWnd::FromHandle(h));
        ASSERT_NE(preview, nullptr);
        std::vector<std::string> shown;
        auto expectFound = [&](const std::string& where) {
            const richedit::Document* tip = richedit::DocumentOf(m_frame->TipArea().m_hWnd);
            ASSERT_NE(tip, nullptr);
            const std::string text = tip->PlainText();
            EXPECT_EQ(text.find("Kein Hilfetext"), std::string::npos) << where << ": " << text;
            EXPECT_FALSE(m_frame->TipFile().empty()) << where;
            shown.push_back(m_frame->TipFile());
        };
        // The preview's tabs before its result tab, which moves the dialog to its results.
        for (int tab = 0; tab < std::min(preview->GetItemCount(), 3); ++tab) {
            clickTab(preview, tab);
            expectFound("preview tab " + std::to_string(tab));
        }
        for (int tab = 0; tab < main->GetItemCount(); ++tab) {
            clickTab(main, tab);
            expectFound("tab " + std::to_string(tab));
        }
        EXPECT_GE(shown.size(), 5u);
        m_frame.reset();
    }
}

// A value a module's grid refuses is named in a box by the field's label;
// once the box is answered, the editor is still in the cell for the person
// to correct it there (the watertight and punching grids moved on to the
// next field). Escape closes it: the cell shows its value as before, and the
// position holds what it held when opened. What is typed only begins with a
// number ("5abc"), which no file reads as 5 either.
TEST_F(EditDetailsOnScreen, ARefusedValueKeepsItsEditorAndEscapeRestoresTheCell) {
    struct Refused {
        const char* example;
        int tabs, tab, grid, row, column;
        const char* label;  // the field as the box names it
    };
    const Refused cases[] = {
        {"stov/treppenhaus.qvx", 25514, 2, 25754, 1, 1, "Putz&Belag auf Lauf"},
        {"bral/konsole.qvx", 53051, 2, 25767, 1, 2, "Breite in X"},
        {"lito/bodenplatte.qvx", 26000, 2, 26003, 0, 1, "Plattendicke h"},
        {"pexa/innenstuetze.qvx", 26000, 2, 26001, 0, 1, "Plattendicke"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.example);
        const std::string pos = copyOf(c.example);
        const std::string before = ReadFileBytes(pos);
        open(pos);
        ASSERT_NO_FATAL_FAILURE(goToTab(c.tabs, c.tab));
        CGridCtrl* grid = gridBelow(m_frame->MainDialog(), c.grid);
        ASSERT_NE(grid, nullptr);
        const std::string shown = grid->GetTextAt(c.row, c.column);
        ASSERT_FALSE(shown.empty());
        win::test::ResetMessageBoxes();
        const auto boxes = answerBoxes(VK_RETURN, 1);
        CRect cell;
        ASSERT_TRUE(grid->GetCellBounds(c.row, c.column, &cell));
        clickAt(grid->m_hWnd, cell);
        win::gtk::SimulateKey(frame(), VK_END);
        for (int i = 0; i < 12; ++i) win::gtk::SimulateKey(frame(), VK_BACK);
        typeText("5abc");
        win::gtk::SimulateKey(frame(), VK_RETURN);
        ASSERT_TRUE(PumpUntil([&] { return boxes->size() == 1 && !ActiveOtherThan(frame()); }));
        Pump(300);
        ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
        const std::string& text = win::test::MessageBoxLog()[0].text;
        EXPECT_EQ(text.rfind(std::string(c.label) + ": \"5abc\" ist keine Zahl", 0), 0u) << text;
        EXPECT_TRUE(grid->IsCellEditing(c.row, c.column));
        keep((fs::path(c.example).stem().string() + "_refused_editor_kept.png").c_str());

        win::gtk::SimulateKey(frame(), VK_ESCAPE);
        Pump(300);
        EXPECT_FALSE(grid->IsCellEditing(c.row, c.column));
        EXPECT_EQ(grid->GetTextAt(c.row, c.column), shown);
        EXPECT_EQ(win::test::MessageBoxLog().size(), 1u);
        EXPECT_FALSE(m_frame->HasChanges());
        m_frame.reset();
        EXPECT_EQ(ReadFileBytes(pos), before);
    }
}

namespace {

// The value of an attribute of the first element of that name (in document
// order) below e; NaN when there is none.
double valueBelow(QVDOMHANDLE e, const char* element, const char* attribute) {
    for (QVDOMHANDLE c = QVDOM_GetFirstChild(e); c; c = QVDOM_GetNextChild(c)) {
        if (QVDOM_GetElementName(c) == element && QVDOM_HasAttr(c, attribute)) return QVDOM_GetDouble(c, attribute);
        if (const double v = valueBelow(c, element, attribute); !std::isnan(v)) return v;
    }
    return std::nan("");
}

// The same in a saved position.
double savedValue(const std::string& pos, const char* element, const char* attribute) {
    QVDOMHANDLE doc = QVDOM_OpenDoc(pos);
    const double value = valueBelow(QVDOM_GetRootElement(doc), element, attribute);
    QVDOM_CloseDoc(doc);
    return value;
}

}  // namespace

// The correction of a refused value lands where the value was refused: the
// watertight slab's "45" for h (0.01 to 5 m) corrected to "0,45" makes h 0.45 m
// and leaves the slab's length at 30 m (the correction became the length,
// 30 -> 0.45 m); the punching slab's "600" (0.1 to 500 cm) corrected to "25"
// leaves the column's width at 45 cm. Saved, the position holds both.
TEST_F(EditDetailsOnScreen, TheCorrectionOfARefusedValueLandsInItsCell) {
    struct Refused {
        const char* example;
        int tab, grid, row;
        const char* typed;
        const char* message;
        const char* corrected;
        const char* element;
        const char* field;  // the refused cell's attribute
        double value;       // what the correction stores there
        const char* next;   // the next row's attribute, kept
        double kept;
    };
    const Refused cases[] = {
        {"lito/bodenplatte.qvx", 2, 26003, 0, "45", "Plattendicke h: \"45\" liegt nicht zwischen 0.01 und 5 m.", "0,45",
         "Rissdaten", "PlattenDicke", 0.45, "PlattenLaenge", 30.0},
        {"pexa/innenstuetze.qvx", 2, 26001, 0, "600", "Plattendicke: \"600\" ist weder 0 noch zwischen 0.1 und 500 cm.", "25",
         "system", "Plattendicke", 25.0, "Breite", 45.0},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.example);
        const std::string pos = copyOf(c.example);
        open(pos);
        ASSERT_NO_FATAL_FAILURE(goToTab(26000, c.tab));
        CGridCtrl* grid = gridBelow(m_frame->MainDialog(), c.grid);
        ASSERT_NE(grid, nullptr);
        const std::string nextShown = grid->GetTextAt(c.row + 1, 1);
        win::test::ResetMessageBoxes();
        const auto boxes = answerBoxes(VK_RETURN, 1);
        CRect cell;
        ASSERT_TRUE(grid->GetCellBounds(c.row, 1, &cell));
        clickAt(grid->m_hWnd, cell);
        win::gtk::SimulateKey(frame(), VK_END);
        for (int i = 0; i < 12; ++i) win::gtk::SimulateKey(frame(), VK_BACK);
        typeText(c.typed);
        win::gtk::SimulateKey(frame(), VK_RETURN);
        ASSERT_TRUE(PumpUntil([&] { return boxes->size() == 1 && !ActiveOtherThan(frame()); }));
        Pump(300);
        ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
        EXPECT_EQ(win::test::MessageBoxLog()[0].text, c.message);
        EXPECT_TRUE(grid->IsCellEditing(c.row, 1));
        EXPECT_FALSE(grid->IsCellEditing(c.row + 1, 1));
        // The correction typed at once, as a person does after the box.
        typeText(c.corrected);
        win::gtk::SimulateKey(frame(), VK_RETURN);
        ASSERT_TRUE(PumpUntil([&] { return !grid->IsCellEditing(c.row, 1); }));
        Pump(300);
        EXPECT_EQ(win::test::MessageBoxLog().size(), 1u);
        EXPECT_NEAR(std::atof(grid->GetTextAt(c.row, 1).c_str()), c.value, 1e-9) << grid->GetTextAt(c.row, 1);
        // Return went on into the next field's editor, which holds its value.
        win::gtk::SimulateKey(frame(), VK_ESCAPE);
        Pump(200);
        EXPECT_EQ(grid->GetTextAt(c.row + 1, 1), nextShown);
        keep((fs::path(c.example).stem().string() + "_refused_value_corrected.png").c_str());
        press(CEditFrame::kSave);
        ASSERT_TRUE(PumpUntil([&] { return m_frame->StatusLine() == pos + ": gespeichert"; }))
            << m_frame->StatusLine();
        EXPECT_NEAR(savedValue(pos, c.element, c.field), c.value, 1e-9);
        EXPECT_NEAR(savedValue(pos, c.element, c.next), c.kept, 1e-9);
        m_frame.reset();
    }
}

// Return after a value opens the next cell's editor with its value
// selected; a click into that cell, as a person chooses the cell before
// typing, keeps it selected, and what is typed replaces the value (the
// corbel's "40" into byS's "0.00" made 400.00 cm, the stairs' "1.3" into
// "1.2" made "1.1.32", the watertight slab's "25" into 20 made 2025). Saved,
// the position holds the values typed.
TEST_F(EditDetailsOnScreen, AClickIntoTheCellReturnHasOpenedReplacesItsValue) {
    struct Typed {
        const char* example;
        int tabs, tab, grid, row, column;
        const char* first;  // typed into (row, column), then Return
        int nextRow, nextColumn;
        const char* second;  // typed into the next cell after the click
        const char* element;
        const char* field;  // the next cell's attribute
        double value;
    };
    const Typed cases[] = {
        {"bral/konsole.qvx", 53051, 2, 25767, 1, 2, "45", 2, 2, "45", "geom", "dicke_s", 45.0},
        {"stov/treppenhaus.qvx", 25514, 2, 25754, 1, 1, "1,4", 1, 2, "1,3", "laufgruppe", "last_putz_podest", 1.3},
        {"lito/bodenplatte.qvx", 26000, 2, 26003, 0, 1, "0,45", 1, 1, "25", "Rissdaten", "PlattenLaenge", 25.0},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.example);
        const std::string pos = copyOf(c.example);
        open(pos);
        ASSERT_NO_FATAL_FAILURE(goToTab(c.tabs, c.tab));
        CGridCtrl* grid = gridBelow(m_frame->MainDialog(), c.grid);
        ASSERT_NE(grid, nullptr);
        win::test::ResetMessageBoxes();
        CRect cell;
        ASSERT_TRUE(grid->GetCellBounds(c.row, c.column, &cell));
        clickAt(grid->m_hWnd, cell);
        win::gtk::SimulateKey(frame(), VK_END);
        for (int i = 0; i < 12; ++i) win::gtk::SimulateKey(frame(), VK_BACK);
        typeText(c.first);
        win::gtk::SimulateKey(frame(), VK_RETURN);
        ASSERT_TRUE(PumpUntil([&] { return grid->IsCellEditing(c.nextRow, c.nextColumn); }));
        Pump(200);
        // The click on the middle of the cell whose editor is open. (A value
        // typed into the editor's text would be refused; its box is answered.)
        answerBoxes(VK_RETURN, 1);
        ASSERT_TRUE(grid->GetCellBounds(c.nextRow, c.nextColumn, &cell));
        clickAt(grid->m_hWnd, cell);
        typeText(c.second);
        Pump(200);
        keep((fs::path(c.example).stem().string() + "_click_into_opened_editor.png").c_str());
        win::gtk::SimulateKey(frame(), VK_RETURN);
        ASSERT_TRUE(PumpUntil([&] { return !grid->IsCellEditing(c.nextRow, c.nextColumn); }));
        Pump(300);
        EXPECT_TRUE(win::test::MessageBoxLog().empty()) << win::test::MessageBoxLog().front().text;
        EXPECT_NEAR(std::atof(grid->GetTextAt(c.nextRow, c.nextColumn).c_str()), c.value, 1e-9)
            << grid->GetTextAt(c.nextRow, c.nextColumn);
        win::gtk::SimulateKey(frame(), VK_ESCAPE);
        Pump(200);
        press(CEditFrame::kSave);
        ASSERT_TRUE(PumpUntil([&] { return m_frame->StatusLine() == pos + ": gespeichert"; }))
            << m_frame->StatusLine();
        EXPECT_NEAR(savedValue(pos, c.element, c.field), c.value, 1e-9);
        m_frame.reset();
    }
}
