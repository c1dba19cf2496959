// The table dialog: its sketch in the 2D graph control driven by picks,
// drags and menu commands, the counts, the total width, the templates, and
// the rows written back into the text.
#include <gtest/gtest.h>

#include "EditorTestPage.h"
#include "calcdoc/tests/CalcPage.h"
#include "graph2d/Control.h"
#include "qvdom/qvdom.h"
#include "ui/editor/CuVEXGridDlg.h"
#include "win/CButton.h"
#include "win/CFileDialog.h"

using kostra::testing::CalcPage;
using kostra::testing::EditorTest;
using TableDialog = EditorTest;
using Row = COleRichEditCtrl::CRtfTableRow;

namespace {

// Columns 5, 5 and 3 cm (2835, 2835, 1701 twips): edges 2835, 5670, 7371.
const std::vector<int> kWidths = {2835, 2835, 1701};

std::vector<Row> Table(int rows) {
    std::string rtf;
    BuildTableRtf(rows, 3, kWidths, {}, rtf);
    std::vector<Row> out;
    ParseTableRows(rtf, out);
    return out;
}

CPoint Pixel(CuVEXGridDlg& d, double x, double y) {
    const draw::Point p = d.preview.GetControl()->View().ToScreen({x, y});
    return CPoint(static_cast<int>(p.x + 0.5), static_cast<int>(p.y + 0.5));
}

// Runs the dialog on the rows; the user's actions come from act; the rows as the dialog left them.
std::vector<Row> RunDialog(std::vector<Row> rows, const std::function<void(CuVEXGridDlg&)>& act, INT_PTR* result = nullptr) {
    CuVEXGridDlg dlg;
    dlg.rows = std::move(rows);
    win::test::ScriptModal("CuVEXGridDlg", [&](CDialog& d) {
        act(static_cast<CuVEXGridDlg&>(d));
        if (d.IsModalRunning()) d.EndDialog(IDCANCEL);
    });
    const INT_PTR r = dlg.DoModal();
    if (result) *result = r;
    return dlg.rows;
}

void Type(CDialog& d, int id, const char* text) { d.GetDlgItem(id)->SetWindowText(text); }
void Press(CDialog& d, int id) { static_cast<CButton*>(d.GetDlgItem(id))->Click(); }

}  // namespace

TEST_F(TableDialog, CentimetresAndTwips) {
    EXPECT_EQ(CmToTwips(1.0), 567);
    EXPECT_EQ(CmToTwips(16.0), 9071);  // 16 / 2.54 x 1440 = 9070.87
    EXPECT_NEAR(TwipsToCm(2835), 5.0006, 1e-4);
}

// The total width by the three modes; every row is checked before any
// changes, so a refusal leaves all of them as they were. Expected edges by
// hand: evenly 2835 x 9071 / 7371 = 3488.8 -> 3488, 5670 x 9071 / 7371 =
// 6977.7 -> 6977; first column: + 1700 each; last column: 7371 + 1700.
TEST_F(TableDialog, TheTotalWidthByItsThreeModes) {
    struct Case {
        const char* width;
        int mode;
        int shortFirstEdge;  // 0: none; else the second row's first edge
        std::vector<int> edges;  // of the first row after the change
        bool refused;
    };
    const Case cases[] = {
        {"16", 0, 0, {3488, 6977, 9071}, false},
        {"16", 1, 0, {4535, 7370, 9071}, false},
        {"16", 2, 0, {2835, 5670, 9071}, false},
        {"0.1", 0, 0, {2835, 5670, 7371}, false},   // 0.1 cm or less: only redrawn
        {"0", 1, 0, {2835, 5670, 7371}, false},
        {"10", 1, 100, {2835, 5670, 7371}, true},    // the second row's first column would vanish
        {"3", 2, 0, {2835, 5670, 7371}, true},      // the last column would vanish
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " mode " << c.mode);
        win::test::ResetMessageBoxes();
        std::vector<Row> rows = Table(2);
        if (c.shortFirstEdge) rows[1].cellRight[0] = c.shortFirstEdge;
        const std::vector<Row> after = RunDialog(rows, [&](CuVEXGridDlg& d) {
            Type(d, 1017, c.width);
            static_cast<CComboBox*>(d.GetDlgItem(1018))->SetCurSel(c.mode);
            Press(d, 1019);
        });
        EXPECT_EQ(after[0].cellRight, c.edges);
        if (!c.shortFirstEdge) EXPECT_EQ(after[1].cellRight, after[0].cellRight);  // every row alike
        EXPECT_EQ(win::test::MessageBoxLog().size(), c.refused ? 1u : 0u);
        if (c.refused) EXPECT_EQ(after[1].cellRight[0], c.shortFirstEdge ? c.shortFirstEdge : 2835);
    }
}

// "Letzte Spalte ändern" on a table of one column is refused.
TEST_F(TableDialog, TheLastColumnModeRefusesASingleColumn) {
    std::string rtf;
    BuildTableRtf(1, 1, {2835}, {}, rtf);
    std::vector<Row> rows;
    ParseTableRows(rtf, rows);
    const std::vector<Row> after = RunDialog(rows, [&](CuVEXGridDlg& d) {
        Type(d, 1017, "8");
        static_cast<CComboBox*>(d.GetDlgItem(1018))->SetCurSel(2);
        Press(d, 1019);
    });
    EXPECT_EQ(after[0].cellRight, std::vector<int>{2835});
    EXPECT_EQ(win::test::MessageBoxLog().size(), 1u);
}

// Fewer rows are marked deleted and unmarked again; new rows copy the last
// row with blank cells; more columns are 1 cm each; no rows: nothing to copy.
TEST_F(TableDialog, RowAndColumnCounts) {
    std::vector<int> marks;
    const std::vector<Row> after = RunDialog(Table(3), [&](CuVEXGridDlg& d) {
        Type(d, 11550, "1");
        Press(d, 1021);
        for (const Row& r : d.rows) marks.push_back(r.deleted);
        Type(d, 11550, "5");
        Type(d, 11549, "4");
        Press(d, 1021);
    });
    EXPECT_EQ(marks, (std::vector<int>{0, 1, 1}));
    ASSERT_EQ(after.size(), 5u);
    for (const Row& r : after) {
        EXPECT_FALSE(r.deleted);
        EXPECT_EQ(r.cellRight, (std::vector<int>{2835, 5670, 7371, 7938}));  // + 567
        EXPECT_EQ(r.cellCount, 4);
    }
    EXPECT_EQ(after[3].start, -1);
    EXPECT_EQ(after[4].cellTexts[0], " ");

    const std::vector<Row> none = RunDialog({}, [&](CuVEXGridDlg& d) {
        Type(d, 11550, "2");
        Press(d, 1021);
    });
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(win::test::MessageBoxLog().size(), 1u);
}

// An edge dragged with the mouse moves in every row; onto or past its
// neighbour it is refused.
TEST_F(TableDialog, DraggingAnEdge) {
    double moved = 0;
    const std::vector<Row> after = RunDialog(Table(2), [&](CuVEXGridDlg& d) {
        graph2d::Control& c = *d.preview.GetControl();
        const double u = TwipsToCm(7371) * 0.125;
        const CPoint from = Pixel(d, TwipsToCm(2835), -0.3 * u);
        const CPoint to = from + CPoint(40, 0);
        moved = c.View().WorldVector({40, 0}).x;
        c.Drag(from, to);
    });
    EXPECT_NEAR(after[0].cellRight[0], 2835 + CmToTwips(moved), 1);
    EXPECT_EQ(after[1].cellRight[0], after[0].cellRight[0]);
    EXPECT_EQ(after[0].cellRight[1], 5670);

    const std::vector<Row> refused = RunDialog(Table(1), [&](CuVEXGridDlg& d) {
        d.Select(4);               // the edge between columns 1 and 2 (object nC + 1)
        d.DragEdge(TwipsToCm(2835));  // onto the next edge
        d.DragEdge(-5.1);          // past the table's left border
        d.Select(5);               // the edge between columns 2 and 3
        d.DragEdge(TwipsToCm(1701) + 1);  // past the right border
    });
    EXPECT_EQ(refused[0].cellRight, (std::vector<int>{2835, 5670, 7371}));
}

// Columns deleted and split from the sketch's menu (widths by hand: half of
// 2835 is 1417).
TEST_F(TableDialog, ColumnCommandsFromTheMenu) {
    struct Case {
        double pickAt;  // cm, in the column
        LONG command;   // + the column number
        std::vector<int> edges;
        int blankAt;    // the new cell's index, -1 none
        const char* blank;
    };
    const Case cases[] = {
        {12, 1000, {2835, 5670}, -1, ""},          // the last column: narrower
        {2, 1000, {5670, 7371}, -1, ""},           // the first: its neighbour widens
        {7, 2000, {2835, 4253, 5670, 7371}, 1, " "},  // left of column 2
        {7, 3000, {2835, 4253, 5670, 7371}, 2, ""},   // right of column 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        std::vector<std::string> menu;
        const std::vector<Row> after = RunDialog(Table(2), [&](CuVEXGridDlg& d) {
            graph2d::Control& ctrl = *d.preview.GetControl();
            ctrl.Click(Pixel(d, c.pickAt, 0.25));
            for (const auto& item : ctrl.MenuItems()) menu.push_back(item.text);
            ASSERT_TRUE(ctrl.ChooseMenuItem(d.selectedObject + c.command));
        });
        EXPECT_EQ(menu, (std::vector<std::string>{"Spalte löschen", "Spalte einfügen LINKS", "Spalte einfügen RECHTS"}));
        for (const Row& r : after) {
            EXPECT_EQ(r.cellRight, c.edges);
            EXPECT_EQ(r.cellCount, static_cast<int>(c.edges.size()));
            EXPECT_EQ(r.cellTexts.size(), c.edges.size());
            if (c.blankAt >= 0) EXPECT_EQ(r.cellTexts[c.blankAt], c.blank);
        }
    }
    // the only column of a table stays
    std::string rtf;
    BuildTableRtf(1, 1, {2835}, {}, rtf);
    std::vector<Row> single;
    ParseTableRows(rtf, single);
    const std::vector<Row> kept = RunDialog(single, [&](CuVEXGridDlg& d) {
        graph2d::Control& ctrl = *d.preview.GetControl();
        ctrl.Click(Pixel(d, 2.5, 0.25));
        ASSERT_EQ(d.selectedObject, 1);
        ctrl.ChooseMenuItem(1001);
    });
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].cellRight, std::vector<int>{2835});
    EXPECT_EQ(kept[0].cellTexts.size(), 1u);
}

// A template keeps the column layout; loaded, it changes only the columns.
TEST_F(TableDialog, ATemplateSavedAndLoadedChangesOnlyTheColumns) {
    const std::string path = dir.file("drei.ttp");
    RunDialog(Table(2), [&](CuVEXGridDlg& d) {
        win::test::ScriptFileChoice(path);
        Press(d, 11555);
    });
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    ASSERT_NE(doc, 0);
    const QVDOMHANDLE table = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "table");
    EXPECT_EQ(QVDOM_GetInt(table, "nCol"), 3);
    EXPECT_EQ(QVDOM_GetInt(table, "nRow"), 2);
    EXPECT_EQ(QVDOM_GetInt(table, "nWidth"), 7371);
    EXPECT_EQ(QVDOM_GetInt(table, "colWidth_2"), 1701);
    QVDOM_CloseDoc(doc);

    std::string rtf;
    BuildTableRtf(4, 2, {1000, 1000}, {"a", "b", "c", "d", "e", "f", "g", "h"}, rtf);
    std::vector<Row> rows;
    ParseTableRows(rtf, rows);
    int shownRows = 0;
    const std::vector<Row> after = RunDialog(rows, [&](CuVEXGridDlg& d) {
        win::test::ScriptFileChoice(path);
        Press(d, 11556);
        shownRows = d.rowCount;
    });
    EXPECT_EQ(shownRows, 4);
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[3].cellRight, (std::vector<int>{2835, 5670, 7371}));
    EXPECT_NE(after[3].cellTexts[1].find('h'), std::string::npos);  // the texts stay
    EXPECT_EQ(after[3].cellTexts[2], " ");
}

// A column count typed but not applied is saved as the template's count,
// while its widths are those of the columns there are.
TEST_F(TableDialog, ATemplateOfUnappliedCountsTakesTheColumnsThereAre) {
    const std::string path = dir.file("fuenf.ttp");
    RunDialog(Table(1), [&](CuVEXGridDlg& d) {
        Type(d, 11549, "5");
        win::test::ScriptFileChoice(path);
        Press(d, 11555);
    });
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    ASSERT_NE(doc, 0);
    const QVDOMHANDLE table = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "table");
    EXPECT_EQ(QVDOM_GetInt(table, "nCol"), 5);
    EXPECT_EQ(QVDOM_GetInt(table, "nWidth"), 7371);  // the last edge there is
    EXPECT_FALSE(QVDOM_HasAttr(table, "colWidth_3"));
    QVDOM_CloseDoc(doc);
    // an existing file is overwritten only when the user says yes
    win::test::ScriptMessageBoxAnswer(IDNO);
    RunDialog(Table(1), [&](CuVEXGridDlg& d) {
        Type(d, 11549, "2");
        Press(d, 1021);
        win::test::ScriptFileChoice(path);
        Press(d, 11555);
    });
    const QVDOMHANDLE again = QVDOM_OpenDoc(path);
    EXPECT_EQ(QVDOM_GetInt(QVDOM_FindFirstChild(QVDOM_GetRootElement(again), "table"), "nCol"), 5);
    QVDOM_CloseDoc(again);
}

// OK writes the rows back into the selected table; Cancel leaves it.
TEST_F(TableDialog, OkWritesTheRowsBackIntoTheText) {
    std::string table;
    BuildTableRtf(2, 2, {1417, 1417}, {"A", "B", "C", "D"}, table);
    std::string text = CalcPage({"#Vorher"});
    text.insert(text.rfind('}'), table.substr(table.find("\\trowd"), table.rfind("\\row") + 4 - table.find("\\trowd")) +
                                     "\\pard\\par\r\n");
    Open(text);
    edit().SetSelection(0, -1);
    win::test::ScriptModal("CuVEXGridDlg", [&](CDialog& d) {
        Type(d, 11550, "3");
        Press(d, 1021);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    page().SendMessage(WM_COMMAND, 11542, 0);
    edit().SetSelection(0, -1);
    CRtfBuffer out;
    edit().StreamOutRtf(out, TRUE);
    std::vector<Row> rows;
    ParseTableRows(out.GetText(), rows);
    ASSERT_EQ(rows.size(), 3u) << out.GetText();
    EXPECT_NE(Text().find("Vorher"), std::string::npos);

    // a new table takes the document's defaults and keeps the counts chosen
    data.m_tableProp.nCol = 2;
    data.m_tableProp.nRow = 1;
    data.m_tableProp.colWidths = {1000, 2000};
    edit().SetSelection(0, 0);
    win::test::ScriptModal("CuVEXGridDlg", [&](CDialog& d) {
        Type(d, 11549, "3");
        Press(d, 1021);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    page().SendMessage(WM_COMMAND, 11541, 0);
    EXPECT_EQ(data.m_tableProp.nCol, 3);
    EXPECT_EQ(data.m_tableProp.colWidths, (std::vector<int>{1000, 2000, 567}));
}

// A selection without a table is refused with a message.
TEST_F(TableDialog, ASelectionWithoutATableIsRefused) {
    Open(CalcPage({"#Kein Tisch"}));
    edit().SetSelection(0, -1);
    page().SendMessage(WM_COMMAND, 11542, 0);
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text, "Bitte zunächst die zu ändernde Tabelle markieren.");
    EXPECT_TRUE(win::test::ModalLog().empty());
}
