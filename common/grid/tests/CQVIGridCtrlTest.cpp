// The typed grid's cells: types and descriptors, typed values with formats
// and factors, reading and writing against variables, change tests, and
// editing with the decimal comma.
#include "grid/CQVIGridCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "GridTestSupport.h"
#include "helpers/CValueList.h"
#include "win/Input.h"
#include "win/msgbox.h"

using gridtest::GridTest;

namespace {

class CRecordingGrid : public CQVIGridCtrl {
public:
    std::vector<int> initRows;
    std::vector<CCellID> changed;
    void InitRow(int row) override { initRows.push_back(row); }
    void OnCellChanged(int row, int col, int) override { changed.emplace_back(row, col); }
};

// A parent of 400 x 300 with a typed grid of 401 pixels' client width.
struct TypedWindow {
    CWnd parent;
    CRecordingGrid grid;
    TypedWindow(int rows, int cols, int fixedRows = 0, int fixedCols = 0) {
        parent.CreateWnd(nullptr, 0, CRect(0, 0, 500, 400), "Seite", WS_VISIBLE);
        grid.Create(CRect(10, 40, 411, 240), &parent, 100, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
        grid.SetWindowText("Tabelle");
        grid.Init(rows, cols, fixedRows, fixedCols);
    }
};

using CQVIGridCtrlTest = GridTest;

}  // namespace

TEST_F(CQVIGridCtrlTest, TypesCarryDescriptorsUntilMadeText) {
    TypedWindow w(3, 3);
    CQVIGridCtrl& g = w.grid;
    struct Case {
        int type;
        int recorded;  // what SetCellType answers
        const char* scan;
        const char* print;
    };
    const Case cases[] = {
        {CQVIGridCtrl::kInt, 1, "%ld", "%ld"},
        {CQVIGridCtrl::kDouble, 2, "%lf", "%lg"},
        {CQVIGridCtrl::kCDouble, 7, "%lf", "%lg"},
        {CQVIGridCtrl::kSectionTitle, 7, "%lf", "%lg"},  // no cell type: the recorded one stays
        {-1, 7, "%lf", "%lg"},
        {11, 7, "%lf", "%lg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(g.SetCellType(1, 1, c.type), c.recorded);
        const CQVIGridCtrl::cellInfo* info = g.GetCellInfoOf(1, 1);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->scanFormat, c.scan);
        EXPECT_EQ(info->printFormat, c.print);
    }
    EXPECT_NE(g.GetCellInfoOf(1, 1)->value, nullptr);  // the formula number of type 7
    g.SetTextAt(1, 1, "abc");
    EXPECT_EQ(g.GetCellText(1, 1), "");  // typed cells give no plain text
    EXPECT_EQ(g.SetCellType(1, 1, 0), 0);
    EXPECT_EQ(g.GetCellInfoOf(1, 1), nullptr);
    EXPECT_EQ(g.GetCellType(1, 1), 0);
    EXPECT_EQ(g.GetCellText(1, 1), "abc");
    EXPECT_EQ(g.SetCellType(2, 2, 0), 0);  // no descriptor: nothing
    EXPECT_EQ(g.GetCellType(0, 0), 0);
}

TEST_F(CQVIGridCtrlTest, NumbersShowWithFormatAndFactorAndReadBack) {
    TypedWindow w(3, 3);
    CQVIGridCtrl& g = w.grid;
    g.SetCellType(1, 1, CQVIGridCtrl::kDouble);
    g.SetCellFormat(1, 1, "%lf", "%.2f", 100.0);
    EXPECT_EQ(g.SetCellDouble(1, 1, 0.5), 0.0);
    EXPECT_EQ(g.GetTextAt(1, 1), "50.00");
    EXPECT_DOUBLE_EQ(g.GetCellDouble(1, 1), 0.5);
    g.SetCellType(1, 1, CQVIGridCtrl::kDouble);  // formats stay
    EXPECT_EQ(g.GetCellInfoOf(1, 1)->printFormat, "%.2f");
    EXPECT_DOUBLE_EQ(g.SetCellDouble(1, 1, 0.25), 0.5);

    // Decimal comma: a double reads it, an integer stops at it.
    struct Case {
        const char* text;
        double asDouble;
        int asInt;
    };
    const Case cases[] = {{"1,5", 1.5, 1}, {"-2,25", -2.25, -2}, {"abc", 0.0, 0}, {"", 0.0, 0}, {"7", 7.0, 7}};
    g.SetCellType(2, 1, CQVIGridCtrl::kDouble);
    g.SetCellType(2, 2, CQVIGridCtrl::kInt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        g.SetTextAt(2, 1, c.text);
        g.SetTextAt(2, 2, c.text);
        EXPECT_DOUBLE_EQ(g.GetCellDouble(2, 1), c.asDouble);
        EXPECT_EQ(g.GetCellInt(2, 2), c.asInt);
    }
    EXPECT_EQ(g.SetCellInt(2, 2, 42), 7);
    EXPECT_EQ(g.GetTextAt(2, 2), "42");
    // Wrong types answer neutrally and change nothing.
    EXPECT_EQ(g.SetCellInt(2, 1, 5), 0);
    EXPECT_EQ(g.GetTextAt(2, 1), "7");
    EXPECT_EQ(g.GetCellInt(0, 0), 0);
    EXPECT_EQ(g.GetCellDouble(2, 2), 0.0);
    EXPECT_EQ(g.GetComboIndex(2, 2), -1);
    EXPECT_EQ(g.SetComboIndex(2, 2, 0), -1);
    EXPECT_EQ(g.GetCheck(2, 2), 0);
    EXPECT_EQ(g.SetCheck(2, 2, 1), 0);
}

TEST_F(CQVIGridCtrlTest, FormulasAreUnderlinedAndNumbersAreNot) {
    TypedWindow w(3, 3);
    CQVIGridCtrl& g = w.grid;
    g.SetCellType(1, 1, CQVIGridCtrl::kCDouble);
    CDouble formula;
    formula.SetText("2*3,5");
    ASSERT_FALSE(formula.m_plain);
    g.SetCellCDouble(1, 1, formula);
    EXPECT_EQ(g.GetTextAt(1, 1), "7");
    EXPECT_EQ(g.GetFontAt(1, 1)->lfUnderline, 1);
    const CDouble back = g.GetCellCDouble(1, 1);
    EXPECT_FALSE(back.m_plain);
    EXPECT_STREQ(back.GetText(), formula.GetText());
    const CDouble previous = g.SetCellCDouble(1, 1, CDouble(1.25));
    EXPECT_FALSE(previous.m_plain);
    EXPECT_EQ(g.GetFontAt(1, 1)->lfUnderline, 0);
    EXPECT_EQ(g.GetTextAt(1, 1), "1.25");
    EXPECT_FALSE(g.ReadCDoubleValue(1, 1, CDouble(1.25)));
    EXPECT_TRUE(g.ReadCDoubleValue(1, 1, formula));
    EXPECT_TRUE(g.ReadDoubleValue(1, 1, 1.5));
}

TEST_F(CQVIGridCtrlTest, ReadOnlyCellsAreNeitherReadNorWrittenWhenOnlyEditableIsAsked) {
    TypedWindow w(3, 3);
    CQVIGridCtrl& g = w.grid;
    g.SetCellType(1, 1, CQVIGridCtrl::kInt);
    g.SetCellInt(1, 1, 12);
    g.SetCellReadOnly(1, 1, TRUE);
    EXPECT_FALSE(g.IsCellEditable(1, 1));
    EXPECT_EQ(g.GetBackColourAt(1, 1), CQVIGridCtrl::kReadOnlyBack);
    int v = 3;
    EXPECT_EQ(g.ReadCellInt(1, 1, v, TRUE), 3);
    EXPECT_EQ(g.ReadCellInt(1, 1, v, FALSE), 12);
    EXPECT_FALSE(g.ReadIntValue(1, 1, 5, TRUE));
    EXPECT_TRUE(g.ReadIntValue(1, 1, 5, FALSE));
    g.WriteCellInt(1, 1, 99, TRUE);
    EXPECT_EQ(g.GetTextAt(1, 1), "");
    g.WriteCellInt(1, 1, 99, FALSE);
    EXPECT_EQ(g.GetTextAt(1, 1), "99");

    g.SetCellType(2, 1, CQVIGridCtrl::kCDouble);
    g.SetCellText(2, 1, "5");
    g.SetCellReadOnly(2, 1, TRUE);
    EXPECT_EQ(g.WriteEditableCDouble(2, 1, CDouble(4.0), FALSE).GetValue(), 0.0);
    EXPECT_EQ(g.GetTextAt(2, 1), "5");
    g.WriteEditableCDouble(2, 1, CDouble(4.0), TRUE);
    EXPECT_EQ(g.GetTextAt(2, 1), "");
    EXPECT_EQ(g.ReadCellCDouble(2, 1, CDouble(8.0)).GetValue(), 8.0);
    g.SetCellReadOnly(2, 1, FALSE);
    EXPECT_EQ(g.GetBackColourAt(2, 1), CQVIGridCtrl::kNormalBack);
    std::string text = "alt";
    g.SetCellText(0, 0, "neu");
    EXPECT_EQ(g.ReadCellText(0, 0, text), "neu");
    EXPECT_FALSE(g.ReadTextValue(0, 0, "neu"));
}

TEST_F(CQVIGridCtrlTest, EditingShowsTheFullValueAndTakesTheDecimalComma) {
    TypedWindow w(3, 3);
    CRecordingGrid& g = w.grid;
    // Ends the open editor with the text typed and Enter.
    const auto typeAndEnter = [&](const char* text) {
        CWnd* editor = CWnd::GetFocus();
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor, &g);
        editor->SetWindowText(text);
        win::test::Key(VK_RETURN);
    };
    g.SetCellType(1, 1, CQVIGridCtrl::kDouble);
    g.SetCellFormat(1, 1, "%lf", "%.2f", 1.0);
    g.SetCellDouble(1, 1, 1.5);
    EXPECT_EQ(g.GetTextAt(1, 1), "1.50");
    g.SetFocus();
    g.OnEditCell(1, 1, CPoint(-1, -1), 0);
    EXPECT_EQ(g.GetTextAt(1, 1), "1.5");
    EXPECT_EQ(CWnd::GetFocus()->GetWindowText(), "1.5");
    EXPECT_TRUE(g.IsEntered());
    EXPECT_EQ(g.GetFocusRow(), 1);
    typeAndEnter("2,25");
    EXPECT_EQ(g.GetTextAt(1, 1), "2.25");
    EXPECT_DOUBLE_EQ(g.GetCellDouble(1, 1), 2.25);
    g.OnEditCell(1, 1, CPoint(-1, -1), 0);
    win::test::ResetMessageBoxes();
    typeAndEnter("zwei");  // no number: refused, the editor stays, Escape gives the cell its value
    EXPECT_TRUE(g.IsCellEditing(1, 1));
    win::test::Key(VK_ESCAPE);
    EXPECT_EQ(g.GetTextAt(1, 1), "2.25");
    EXPECT_EQ(win::test::MessageBoxLog().size(), 1u);

    // A formula opens as its text; an empty text is no number and is refused.
    g.SetCellType(2, 1, CQVIGridCtrl::kCDouble);
    g.OnEditCell(2, 1, CPoint(-1, -1), 0);
    typeAndEnter("1+2");
    EXPECT_EQ(g.GetTextAt(2, 1), "3");
    EXPECT_EQ(g.GetFontAt(2, 1)->lfUnderline, 1);
    g.OnEditCell(2, 1, CPoint(-1, -1), 0);
    EXPECT_EQ(CWnd::GetFocus()->GetWindowText(), "1+2");
    typeAndEnter("");
    EXPECT_TRUE(g.IsCellEditing(2, 1));
    win::test::Key(VK_ESCAPE);
    EXPECT_EQ(g.GetTextAt(2, 1), "3");
    const CDouble kept = g.GetCellCDouble(2, 1);
    EXPECT_FALSE(kept.m_plain);
    EXPECT_EQ(kept.GetValue(), 3.0);
    // Every end of an edit is reported, also of the editors that Enter opened in the next cell.
    EXPECT_NE(std::find(g.changed.begin(), g.changed.end(), CCellID(1, 1)), g.changed.end());
    EXPECT_NE(std::find(g.changed.begin(), g.changed.end(), CCellID(2, 1)), g.changed.end());
}

// What a person types into a number cell is checked when the cell is left:
// a text that is not wholly a number ("7abc" became 7, "1e400" 0.00, "abc"
// a formula of value 0, "" a 0), an integer with a fraction, or a value out
// of the field's range ("-5" where it is not allowed) is refused in a message
// naming the field and what was typed, and the cell keeps its value; a
// formula the parser evaluates is taken, and a decimal comma is a point.
TEST_F(CQVIGridCtrlTest, ATypedValueIsCheckedWhenTheCellIsLeft) {
    const FieldRange breite{"system", "Breite", "Stützenbreite", 0.0, 2000.0, "cm"};
    const std::string longNumber(300, '1');
    struct Case {
        int type;
        std::string typed;
        const char* shown;    // the cell afterwards
        const char* message;  // empty: taken
    };
    const Case cases[] = {
        {CQVIGridCtrl::kCDouble, "7abc", "30.00 [cm]", "Stützenbreite: \"7abc\" ist keine Zahl"},
        {CQVIGridCtrl::kCDouble, "1e400", "30.00 [cm]", "Stützenbreite: \"1e400\" ist keine Zahl"},
        {CQVIGridCtrl::kCDouble, "abc", "30.00 [cm]", "Stützenbreite: \"abc\" ist keine Zahl und keine auswertbare"},
        {CQVIGridCtrl::kCDouble, "", "30.00 [cm]", "Stützenbreite: \"\" ist keine Zahl"},
        {CQVIGridCtrl::kCDouble, "-5", "30.00 [cm]", "Stützenbreite: \"-5\" liegt nicht zwischen 0 und 2000 cm."},
        {CQVIGridCtrl::kCDouble, longNumber, "30.00 [cm]", "Stützenbreite: \"11111111111111111111"},
        {CQVIGridCtrl::kCDouble, "2000,5", "30.00 [cm]", "liegt nicht zwischen 0 und 2000 cm."},
        {CQVIGridCtrl::kCDouble, "2000", "2000.00 [cm]", ""},
        {CQVIGridCtrl::kCDouble, "0", "0.00 [cm]", ""},
        {CQVIGridCtrl::kCDouble, "12,5", "12.50 [cm]", ""},
        {CQVIGridCtrl::kCDouble, "2*20", "40.00 [cm]", ""},
        // A list whose value would be its last item: 0, "690" dropped.
        {CQVIGridCtrl::kCDouble, "690;0", "30.00 [cm]",
         "Stützenbreite: \"690;0\" ist keine Zahl und keine auswertbare Formel (Eine Liste, wo eine Zahl gemeint ist: "
         "\"690\" bliebe ohne Wirkung.)."},
        {CQVIGridCtrl::kDouble, "0x10", "30.00 [cm]", "Stützenbreite: \"0x10\" ist keine Zahl."},
        {CQVIGridCtrl::kDouble, "7abc", "30.00 [cm]", "Stützenbreite: \"7abc\" ist keine Zahl."},
        {CQVIGridCtrl::kDouble, "-5", "30.00 [cm]", "liegt nicht zwischen 0 und 2000 cm."},
        {CQVIGridCtrl::kDouble, " 45 ", "45.00 [cm]", ""},
        {CQVIGridCtrl::kInt, "4.9", "30", "Stützenbreite: \"4.9\" ist keine ganze Zahl."},
        {CQVIGridCtrl::kInt, "17", "17", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.typed.substr(0, 20));
        TypedWindow w(3, 3);
        CRecordingGrid& g = w.grid;
        g.SetCellType(1, 1, c.type);
        const bool integer = c.type == CQVIGridCtrl::kInt;
        g.SetCellFormat(1, 1, integer ? "%ld" : "%lf", integer ? "%ld" : "%.2lf [cm]", 1.0);
        if (c.type == CQVIGridCtrl::kCDouble) g.SetCellCDouble(1, 1, CDouble(30.0));
        if (c.type == CQVIGridCtrl::kDouble) g.SetCellDouble(1, 1, 30.0);
        if (integer) g.SetCellInt(1, 1, 30);
        g.SetCellRange(1, 1, breite, "Stützenbreite");
        g.SetFocus();
        g.OnEditCell(1, 1, CPoint(-1, -1), 0);
        win::test::ResetMessageBoxes();
        CWnd::GetFocus()->SetWindowText(c.typed);
        win::test::Key(VK_RETURN);
        // A refused value's editor stays in the cell until Escape.
        EXPECT_EQ(g.IsCellEditing(1, 1), *c.message != 0);
        if (*c.message) win::test::Key(VK_ESCAPE);
        EXPECT_EQ(g.GetTextAt(1, 1), c.shown);
        if (*c.message) {
            ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
            EXPECT_NE(win::test::MessageBoxLog()[0].text.find(c.message), std::string::npos)
                << win::test::MessageBoxLog()[0].text;
            EXPECT_EQ(std::count(g.changed.begin(), g.changed.end(), CCellID(1, 1)), 0);
        } else {
            EXPECT_TRUE(win::test::MessageBoxLog().empty());
        }
        if (c.type == CQVIGridCtrl::kCDouble && *c.message) {
            EXPECT_EQ(g.GetCellCDouble(1, 1).GetValue(), 30.0);
        }
    }
}

// Every typed grid keeps the editor in a cell whose value it refuses, the
// way the watertight slab's grid is typed: "45" for the thickness h (0 to
// 5 m) is refused and the correction "0,45" lands in h, not in the slab's
// length of the next row (it made the length 0.45 m), whichever key ended
// the refused value.
TEST_F(CQVIGridCtrlTest, ARefusedValueKeepsItsEditorInTheCell) {
    const FieldRange dicke{"system", "h", "Plattendicke h", 0.0, 5.0, "m"};
    const FieldRange laenge{"system", "l", "Plattenlänge", 0.0, 1000.0, "m"};
    for (const UINT key : {UINT(VK_RETURN), UINT(VK_TAB), UINT(VK_DOWN)}) {
        SCOPED_TRACE(key);
        TypedWindow w(3, 2);
        CRecordingGrid& g = w.grid;
        for (int row : {1, 2}) {
            g.SetCellType(row, 1, CQVIGridCtrl::kCDouble);
            g.SetCellFormat(row, 1, "%lf", "%.2lf m", 1.0);
        }
        g.SetCellCDouble(1, 1, CDouble(0.3));
        g.SetCellCDouble(2, 1, CDouble(20.0));
        g.SetCellRange(1, 1, dicke, "");
        g.SetCellRange(2, 1, laenge, "");
        g.SetFocus();
        g.OnEditCell(1, 1, CPoint(-1, -1), 0);
        win::test::ResetMessageBoxes();
        CWnd::GetFocus()->SetWindowText("45");
        win::test::Key(key);
        ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
        EXPECT_EQ(win::test::MessageBoxLog()[0].text, "Plattendicke h: \"45\" liegt nicht zwischen 0 und 5 m.");
        EXPECT_TRUE(g.IsCellEditing(1, 1));
        EXPECT_FALSE(g.IsCellEditing(2, 1));
        EXPECT_EQ(g.GetFocusCell(), CCellID(1, 1));
        win::test::Type("0,45");
        win::test::Key(VK_RETURN);
        EXPECT_EQ(g.GetTextAt(1, 1), "0.45 m");
        EXPECT_EQ(g.GetTextAt(2, 1), "20.00 m");
        EXPECT_DOUBLE_EQ(g.GetCellCDouble(2, 1).GetValue(), 20.0);
        EXPECT_EQ(win::test::MessageBoxLog().size(), 1u);
    }
}

// A cell without a name of its own is named by its row's title.
TEST_F(CQVIGridCtrlTest, ARefusalNamesTheRowsTitleWhereTheCellHasNoName) {
    TypedWindow w(3, 3);
    CRecordingGrid& g = w.grid;
    g.SetTextAt(1, 0, "Plattendicke");
    g.SetCellType(1, 1, CQVIGridCtrl::kCDouble);
    g.SetCellCDouble(1, 1, CDouble(25.0));
    // The parser says what it could not read.
    EXPECT_EQ(g.CheckTypedValue(1, 1, "25 cm"),
              "Plattendicke: \"25 cm\" ist keine Zahl und keine auswertbare Formel (Unerwartete Zeichen: cm).");
    EXPECT_EQ(g.CheckTypedValue(1, 1, "25"), "");
}

// A refusal names the field by its label: the page's own label where it
// gives one, else the declared name (a pattern such as "Stababstand %s"
// names no field by itself), else the column's and the row's titles together.
TEST_F(CQVIGridCtrlTest, ARefusalNamesTheFieldByItsLabel) {
    const struct {
        const char* declared;
        const char* page;
        const char* rowTitle;
        const char* columnTitle;
        const char* named;
    } cases[] = {
        {"Linienlast unten g", "", "unten", "g", "Linienlast unten g"},
        {"Stababstand %s", "", "unten u", "Stababstand", "Stababstand unten u"},
        {"Stützenbreite", "Breite b", "b", "", "Breite b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        TypedWindow w(3, 3, 1, 1);
        CRecordingGrid& g = w.grid;
        g.SetTextAt(1, 0, c.rowTitle);
        g.SetTextAt(0, 1, c.columnTitle);
        g.SetCellType(1, 1, CQVIGridCtrl::kDouble);
        g.SetCellDouble(1, 1, 25.0);
        const FieldRange declared{"e", "k", c.declared, 0.0, 100.0, "cm"};
        g.SetCellRange(1, 1, declared, c.page);
        EXPECT_EQ(g.CheckTypedValue(1, 1, "x1"), std::string(c.named) + ": \"x1\" ist keine Zahl.");
    }
}

// A number opened by a click is selected whole: "30" typed replaces the
// open dimension's "-1" ("-130" before); a number no cell width holds is
// written whole, not cut at 127 characters.
TEST_F(CQVIGridCtrlTest, ANumberOpenedByAClickIsReplacedByWhatIsTyped) {
    TypedWindow w(3, 3);
    CRecordingGrid& g = w.grid;
    g.SetCellType(1, 1, CQVIGridCtrl::kCDouble);
    g.SetCellFormat(1, 1, "%lf", "%.2lf [cm]", 1.0);
    g.SetCellCDouble(1, 1, CDouble(-1.0));
    g.SetFocus();
    g.OnEditCell(1, 1, CPoint(5, 5), VK_LBUTTON);
    win::test::Type("30");
    win::test::Key(VK_RETURN);
    EXPECT_EQ(g.GetTextAt(1, 1), "30.00 [cm]");
    EXPECT_EQ(g.GetCellCDouble(1, 1).GetValue(), 30.0);

    g.SetCellCDouble(1, 1, CDouble(1e300));
    const std::string shown = g.GetTextAt(1, 1);
    EXPECT_EQ(shown.size(), 301u + 3u + 5u);  // 301 digits, ".00" and " [cm]"
    EXPECT_EQ(shown.substr(shown.size() - 8), ".00 [cm]");
}

TEST_F(CQVIGridCtrlTest, ValueListsExchangeTheTypedCells) {
    TypedWindow w(3, 3);
    CQVIGridCtrl& g = w.grid;
    g.SetCellType(1, 1, CQVIGridCtrl::kInt);
    g.SetCellReadOnly(1, 1, TRUE);
    CValueList list;
    list.Add(10, "eins");
    list.WriteGridCell(&g, 1, 1, 10, "Anzeige");  // a read-only cell gets the display text
    EXPECT_EQ(g.GetTextAt(1, 1), "Anzeige");
    int key = 4;
    EXPECT_FALSE(list.ReadGridCell(&g, 1, 1, &key));
    EXPECT_EQ(key, 4);
}

// A cell that becomes selected by key or SelectCell drops the selection and
// the row highlight of each grid this one links (and only those); a grid
// that keeps its own selection hook drops nothing; a grid destroyed while
// linked leaves every list, whichever side goes first.
TEST_F(CQVIGridCtrlTest, ASelectedCellDropsTheSelectionsOfTheLinkedGrids) {
    struct OwnHook : CQVIGridCtrl {
        void OnCellSelected(int, int) override {}
    };
    TypedWindow w(4, 3, 1, 0);
    CQVIGridCtrl& a = w.grid;
    auto b = std::make_unique<CQVIGridCtrl>();
    OwnHook own;
    b->Create(CRect(10, 250, 300, 350), &w.parent, 101, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
    own.Create(CRect(310, 250, 490, 350), &w.parent, 102, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
    b->Init(4, 3, 1, 0);
    own.Init(4, 3, 1, 0);
    a.AddLinkedGrid(b.get());
    a.AddLinkedGrid(nullptr);
    a.AddLinkedGrid(&a);
    own.AddLinkedGrid(b.get());
    EXPECT_EQ(a.GetLinkedGrids(), std::vector<CQVIGridCtrl*>{b.get()});

    // a typed grid's selection is its focus cell (block selection is off)
    auto selectInB = [&] {
        b->MoveFocusTo(2, 1);
        b->HighlightRow(2);
    };
    selectInB();
    a.SelectCell(1, 1);
    EXPECT_FALSE(b->GetFocusCell().IsValid());
    EXPECT_EQ(b->GetHighlightedRow(), -1);

    selectInB();
    a.SetFocus();
    win::test::Key(VK_DOWN);
    EXPECT_EQ(a.GetFocusCell(), CCellID(2, 1));
    EXPECT_FALSE(b->GetFocusCell().IsValid());
    EXPECT_EQ(b->GetHighlightedRow(), -1);

    // one way only: a selection in b leaves a alone; the own hook drops nothing
    a.HighlightRow(2);
    b->OnCellSelected(1, 0);
    EXPECT_EQ(a.GetFocusCell(), CCellID(2, 1));
    EXPECT_EQ(a.GetHighlightedRow(), 2);
    selectInB();
    own.OnCellSelected(1, 1);
    EXPECT_EQ(b->GetFocusCell(), CCellID(2, 1));
    EXPECT_EQ(b->GetHighlightedRow(), 2);

    b.reset();
    EXPECT_TRUE(a.GetLinkedGrids().empty());
    EXPECT_TRUE(own.GetLinkedGrids().empty());
    a.SelectCell(3, 2);  // reaches no destroyed grid (the address sanitizer would say)
    own.SelectCell(2, 2);

    auto holder = std::make_unique<CQVIGridCtrl>();
    holder->AddLinkedGrid(&a);
    holder.reset();  // the holder goes first: a forgets it, so a's own end touches no freed grid
}
