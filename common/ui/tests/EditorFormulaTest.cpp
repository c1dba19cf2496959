// The formula overview and the input values of the calculation-document page.
#include <gtest/gtest.h>

#include "EditorTestPage.h"
#include "calcdoc/tests/CalcPage.h"
#include "ui/editor/CuVEXDlgFormula.h"

using kostra::testing::CalcPage;
using kostra::testing::EditorTest;
using FormulaOverview = EditorTest;
using Def = CuVEXSubData::CVariableDef;

namespace {

enum { kDescription, kVariable, kExpression, kResult, kUnit, kExport, kInput };

// The user toggles a check cell with the space key.
void Toggle(CFormulaGrid& grid, int row, int column) {
    grid.SelectCell(row, column);
    win::test::Key(VK_SPACE);
}

const std::vector<std::string> kLines = {"#Stütze", "a = 2,00 [m]", "b = 3*a = 0.00 [m]", "a*b = 0.00 [m2]"};

}  // namespace

// Every formula line is a row; a line without a variable has no export box;
// the marks of the two lists show, and their texts become editable.
TEST_F(FormulaOverview, EveryLineIsListedWithItsMarks) {
    Open(CalcPage(kLines));
    data.m_exportValues = {{"Breite", "b", "m", 0}};
    data.m_inputValues = {{"Länge", "a", "m", 2}};
    struct Row {
        const char *variable, *expression;
        double result;
        int exported, input;
        bool exportBox;
        const char* description;
    };
    const Row expected[] = {
        {"a", "2.00", 2.0, 0, 1, true, "Länge"},
        {"b", "3*a", 6.0, 1, 0, true, "Breite"},
        {"", "a*b", 12.0, 0, 0, false, ""},
    };
    win::test::ScriptModal("CuVEXDlgFormula", [&](CDialog& d) {
        CFormulaGrid& g = static_cast<CuVEXDlgFormula&>(d).grid;
        ASSERT_EQ(g.GetRowCount(), 4);
        EXPECT_EQ(g.GetCellText(0, kExport), "Export");
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const Row& r = expected[i];
            EXPECT_EQ(g.GetCellText(i + 1, kVariable), r.variable);
            EXPECT_EQ(g.GetCellText(i + 1, kExpression).find(r.expression), 0u) << g.GetCellText(i + 1, kExpression);
            EXPECT_DOUBLE_EQ(g.GetCellDouble(i + 1, kResult), r.result);
            EXPECT_EQ(g.GetCheck(i + 1, kExport), r.exported);
            EXPECT_EQ(g.GetCheck(i + 1, kInput), r.input);
            EXPECT_EQ(g.IsCellEditable(i + 1, kExport), r.exportBox);
            EXPECT_EQ(g.GetCellText(i + 1, kDescription), r.description);
            EXPECT_EQ(g.IsCellEditable(i + 1, kDescription), r.exported || r.input);
        }
        d.EndDialog(IDCANCEL);
    });
    page().SendMessage(WM_COMMAND, 11545, 0);
    EXPECT_EQ(win::test::ModalLog().size(), 1u);
    EXPECT_EQ(Text().find("3*a = 0.00"), std::string::npos);  // the document did not change: still calculated
}

// Unchecking "Export" and OK removes the export; Cancel keeps both lists; a
// variable no longer in the text loses its entries on OK.
TEST_F(FormulaOverview, OkRebuildsTheListsAndCancelKeepsThem) {
    Open(CalcPage(kLines));
    const std::vector<Def> exports = {{"Breite", "b", "m", 0}, {"alt", "z", "kN", 1}};
    const std::vector<Def> inputs = {{"Länge", "a", "m", 2}, {"weg", "y", "m", 3}};
    data.m_exportValues = exports;
    data.m_inputValues = inputs;
    win::test::ScriptModal("CuVEXDlgFormula", [&](CDialog& d) {
        CFormulaGrid& g = static_cast<CuVEXDlgFormula&>(d).grid;
        Toggle(g, 2, kExport);
        Toggle(g, 1, kExport);  // "a" exported too, with the input's texts
        d.EndDialog(IDCANCEL);
    });
    page().SendMessage(WM_COMMAND, 11545, 0);
    EXPECT_EQ(data.m_exportValues.size(), 2u);
    EXPECT_EQ(data.m_inputValues.size(), 2u);

    bool descriptionOpened = false;
    win::test::ScriptModal("CuVEXDlgFormula", [&](CDialog& d) {
        CFormulaGrid& g = static_cast<CuVEXDlgFormula&>(d).grid;
        Toggle(g, 2, kExport);
        EXPECT_FALSE(g.IsCellEditable(2, kDescription));
        Toggle(g, 1, kExport);
        descriptionOpened = g.IsCellEditable(1, kDescription);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    page().SendMessage(WM_COMMAND, 11545, 0);
    EXPECT_TRUE(descriptionOpened);
    ASSERT_EQ(data.m_exportValues.size(), 1u);
    EXPECT_EQ(data.m_exportValues[0].varName, "a");
    EXPECT_EQ(data.m_exportValues[0].desc, "Länge");
    EXPECT_DOUBLE_EQ(data.m_exportValues[0].val, 2.0);
    ASSERT_EQ(data.m_inputValues.size(), 1u);  // "y" is not in the text any more
    EXPECT_EQ(data.m_inputValues[0].varName, "a");
}

// An input value sets every definition line of its variable; a definition
// by an expression is not touched; no input values, no dialog.
TEST_F(FormulaOverview, AnInputValueSetsEveryDefinitionOfItsVariable) {
    Open(CalcPage({"#Feld 1", "l = 5,00 [m]", "M1 = 2*l = 0.00 [kNm]", "#Feld 2", "l = 5,0 [m]",
                   "M2 = 3*l = 0.00 [kNm]", "k = 2*4"}));
    CuVEXSubData other;  // a document without input values
    other.m_rtf.SetText(CalcPage({"l = 5,00 [m]"}));
    EXPECT_FALSE(page().AskInputValues(other));
    EXPECT_TRUE(win::test::ModalLog().empty());

    page().ExchangeData(TRUE);
    data.m_inputValues = {{"Spannweite", "l", "m", 5}, {"Faktor", "k", "", 8}};
    win::test::ScriptModal("CuVEXDlgInputVal", [&](CDialog& d) {
        auto& g = static_cast<CuVEXDlgInputVal&>(d).grid;
        ASSERT_EQ(g.GetEntryCount(), 2);
        int tr, tc, vr, vc;
        g.GetEntryCells(0, tr, tc, vr, vc);
        EXPECT_DOUBLE_EQ(g.GetCellDouble(vr, vc), 5.0);
        g.SetCellDouble(vr, vc, 6.4);
        g.GetEntryCells(1, tr, tc, vr, vc);
        g.SetCellDouble(vr, vc, 9);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    ASSERT_TRUE(page().AskInputValues(data));
    EXPECT_DOUBLE_EQ(data.m_inputValues[0].val, 6.4);
    page().ExchangeData(FALSE);  // the page streams the text in and recalculates
    const std::string text = Text();
    EXPECT_NE(text.find("l = 6.40 [m]"), std::string::npos) << text;
    EXPECT_NE(text.find("l = 6.4 [m]"), std::string::npos) << text;  // its own precision: one decimal
    EXPECT_NE(text.find("k = 2*4"), std::string::npos) << text;      // no result shown: not an input line
    EXPECT_NE(text.find("M1 = 2*l = 12.80 [kNm]"), std::string::npos) << text;  // 2 x 6.4
    EXPECT_NE(text.find("M2 = 3*l = 19.20 [kNm]"), std::string::npos) << text;  // 3 x 6.4
}

// A value typed into the input-values dialog is written into its definition
// lines as typed, however few decimals the line showed: full precision, at
// least the decimals typed and the line's own. The dialog shows each value
// with two decimals; a value nobody typed keeps its full value. Typed on the
// page's Shift+F5 command, each cell: click, F2, the old number deleted, the
// new one typed, Enter; then OK.
TEST_F(FormulaOverview, ATypedInputValueIsWrittenAsTyped) {
    Open(CalcPage({"#Eingaben", "a = 12 [kN]", "b = 0.1 [m]", "c = 2.00 [m]", "d = 0.1234 [m]", "e = 4.0 [m]",
                   "M = a*b = 0.00 [kNm]", "A = c*e*d = 0.00 [m3]"}));
    data.m_inputValues = {{"Last", "a", "kN", 12},   {"Hebel", "b", "m", 0.1},  {"Breite", "c", "m", 2},
                          {"Tiefe", "d", "m", 0.1234}, {"Länge", "e", "m", 4}};
    struct Entry {
        const char* typed;  // nothing typed: null
        const char* shown;  // what the cell shows after
        double value;
    };
    const Entry entries[] = {
        {"12,5", "12.50 [kN]", 12.5}, {"0.08", "0.08 [m]", 0.08}, {"3", "3.00 [m]", 3.0},
        {nullptr, "0.12 [m]", 0.1234}, {"4.50", "4.50 [m]", 4.5},
    };
    std::vector<std::string> shown;
    win::test::ScriptModal("CuVEXDlgInputVal", [&](CDialog& d) {
        CInputValueGrid& g = static_cast<CuVEXDlgInputVal&>(d).grid;
        ASSERT_EQ(g.GetEntryCount(), 5);
        for (int i = 0; i < 5; ++i) {
            if (!entries[i].typed) continue;
            int tr, tc, vr, vc;
            g.GetEntryCells(i, tr, tc, vr, vc);
            CRect cell;
            ASSERT_TRUE(g.GetCellBounds(vr, vc, &cell));
            win::test::Click(g.m_hWnd, cell.CenterPoint());
            win::test::Key(VK_F2);
            win::test::Key(VK_HOME);
            for (int k = 0; k < 16; ++k) win::test::Key(VK_DELETE);
            win::test::Type(entries[i].typed);
            win::test::Key(VK_RETURN);
            win::test::Key(VK_ESCAPE);
        }
        for (int i = 0; i < 5; ++i) {
            int tr, tc, vr, vc;
            g.GetEntryCells(i, tr, tc, vr, vc);
            shown.push_back(g.GetTextAt(vr, vc));
        }
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    page().SendMessage(WM_COMMAND, 40052, 0);  // Shift+F5
    ASSERT_EQ(win::test::ModalLog().size(), 1u);
    ASSERT_EQ(shown.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i], entries[i].shown);  // the dialog shows what was typed
        EXPECT_DOUBLE_EQ(data.m_inputValues[i].val, entries[i].value);
    }
    const std::string text = Text();
    for (const char* line : {"a = 12.5 [kN]", "b = 0.08 [m]", "c = 3.00 [m]", "d = 0.1234 [m]", "e = 4.50 [m]",
                             // 12.5 x 0.08 = 1.00; 3 x 4.5 x 0.1234 = 1.6659
                             "M = a*b = 1.00 [kNm]", "A = c*e*d = 1.67 [m3]"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}
