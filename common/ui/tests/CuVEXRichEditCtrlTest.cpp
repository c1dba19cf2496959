// The formula-aware control: markers turned into formatting, the command
// list, hidden and sum ranges, the formula colour, and the symbol button.
#include "ui/editor/CuVEXRichEditCtrl.h"

#include <gtest/gtest.h>

#include "calcdoc/CuVEXSubData.h"
#include "richedit/CRichEditCtrl.h"
#include "ui/editor/CRtfTableRow.h"
#include "win/CButton.h"
#include "win/DialogBuilder.h"
#include "win/msgbox.h"

namespace {

// The group opened here stays open until Load adds the closing brace. Arial is the sole font in
// the table, so a Symbol entry in the output must come from the control itself; \fs20 counts half
// points, giving 10 points or 200 twips.
const std::string kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\viewkind4\\uc1\\pard\\f0\\fs20 ";
const std::string kDiameter = "\xE2\x88\x85";  // what the Symbol font's byte 198 shows

// Each test gets a live control in a real parent window, because formatting is checked through
// selections and streamed RTF.
class FormulaControl : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        win::test::ResetMessageBoxes();
        parent.CreateWnd(nullptr, 0, CRect(0, 0, 600, 400), "", WS_VISIBLE);
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 580, 380), &parent, 4677));
    }
    // The control goes before its parent, and the test state is reset last, when no window of the
    // test is left.
    void TearDown() override {
        edit.DestroyWindow();
        parent.DestroyWindow();
        win::test::Reset();
    }
    // FALSE replaces the whole content, so a loop can load one case after another; the markers are
    // worked on during this stream-in.
    void Load(const std::string& body) {
        CRtfBuffer rtf;
        rtf.SetText(kHeader + body + "}");
        edit.StreamInRtf(rtf, FALSE);
    }
    std::string Out() {
        CRtfBuffer rtf;
        edit.StreamOutRtf(rtf, FALSE);
        return rtf.GetText();
    }
    // Moves the selection to the range and leaves it there. A range of mixed colours comes back
    // without CFM_COLOR in the mask and yields 0xFFFFFFFF, which no RGB value equals, so it can
    // never pass as the formula colour.
    COLORREF ColourAt(long a, long b) {
        edit.SetSelection(a, b);
        DWORD mask = 0, effects = 0;
        COLORREF colour = 0xFFFFFFFF, back = 0;
        std::string face;
        LONG height = 0;
        edit.GetCharFormat(mask, effects, colour, back, face, height, FALSE);
        return (mask & CFM_COLOR) ? colour : 0xFFFFFFFF;
    }

    CWnd parent;
    CuVEXRichEditCtrl edit;
};

}  // namespace

TEST_F(FormulaControl, BothDiameterMarkersBecomeTheSymbolFontsSign) {
    Load("$SYMBOL_D$ 12 und $SYMBOL_D$ 16\\par");
    EXPECT_EQ(edit.GetWindowText(), kDiameter + " 12 und " + kDiameter + " 16");
    const std::string out = Out();
    EXPECT_NE(out.find("Symbol;}"), std::string::npos);
    // written as the font's byte, and the text after it in the old font again
    EXPECT_NE(out.find("\\'c6\\f0  12 und"), std::string::npos) << out;
}

TEST_F(FormulaControl, FormulaColourMarkersColourTheTextBetweenThem) {
    struct Case {
        const char* body;
        const char* text;
        long a, b;       // a range of the text
        bool coloured;   // in the formula colour
    };
    // Ranges count in the text left after the markers are removed: in "x a = 2 y" the formula
    // takes 2 to 7, and 7 to 9 is the " y" behind it.
    const Case cases[] = {
        {"x $FC2$a = 2$FC0$ y\\par", "x a = 2 y", 2, 7, true},
        {"x $FC2$a = 2$FC0$ y\\par", "x a = 2 y", 7, 9, false},
        {"x $FC2$a = 2 y\\par", "x a = 2 y", 2, 7, false},  // no end marker: nothing coloured
        {"$FC2$a$FC0$ und $FC2$b$FC0$\\par", "a und b", 6, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Load(c.body);
        EXPECT_EQ(edit.GetWindowText(), c.text);
        EXPECT_EQ(ColourAt(c.a, c.b) == edit.formulaColour, c.coloured);
    }
}

TEST_F(FormulaControl, TheRightMarkerRightAlignsItsParagraph) {
    Load("links\\par $R$Seite 1\\par");
    EXPECT_EQ(edit.GetWindowText(), "links\r\nSeite 1");
    PARAFORMAT2 pf;
    // A paragraph break takes one position in the control although GetWindowText returns two
    // characters for it: "links" ends at 5, the second paragraph starts at 6, and 8 lies inside
    // "Seite 1".
    edit.SetSelection(8, 8);
    edit.CRichEditCtrl::GetParaFormat(pf);
    EXPECT_EQ(pf.wAlignment, PFA_RIGHT);
    edit.SetSelection(1, 1);
    edit.CRichEditCtrl::GetParaFormat(pf);
    EXPECT_EQ(pf.wAlignment, PFA_LEFT);
}

TEST_F(FormulaControl, WithoutMarkersTheSelectionStaysWhereItWas) {
    Load("abc\\par");
    edit.SetSelection(1, 2);
    CRtfBuffer rtf;
    rtf.SetText("{\\rtf1 X}");
    // TRUE puts the RTF in place of the selection, here the "b", so the caret ends at 1+1 = 2.
    edit.StreamInRtf(rtf, TRUE);
    long a = 0, b = 0;
    edit.GetSelection(a, b);
    EXPECT_EQ(a, 2);  // behind what came in
    EXPECT_EQ(edit.GetWindowText(), "aXc");
}

TEST_F(FormulaControl, CommandsAreCollectedFromTheText) {
    struct Case {
        const char* text;
        std::vector<std::string> commands;
    };
    // The cases keep bare pointers into the two long strings, so these must be named variables
    // that live as long as the table.
    const std::string name31(31, 'N'), name32(32, 'N');
    const std::string long31 = "$C_" + name31 + "(\"a\")", long32 = "$C_" + name32 + "(\"a\")";
    // An entry is the name and its arguments joined by "|". Commas and semicolons both separate,
    // blanks around them and the enclosing quotes are dropped, and the name keeps its case;
    // without arguments the name stands alone.
    const Case cases[] = {
        {"$C_LT(\"P1\\Lasten\\A\";\"A\")", {"LT|P1\\Lasten\\A|A"}},
        {"vorne $C_lt(\"P1\\x\" , \"x\") hinten $C_Neu()", {"lt|P1\\x|x", "Neu"}},
        {long31.c_str(), {name31 + "|a"}},
        {long32.c_str(), {}},  // a name of 32 characters or more is not collected
        {"$C_LT(\"P1\\x\";\"x\"", {}},   // no ")"
        {"$C_LT(\"P1\\x;x)", {}},        // no closing quote
        {"$C_LT(\"a)b\";\"c\")", {"LT|a)b|c"}},  // a ")" inside quotes belongs to the argument
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The list must be rebuilt on each call: the cases expecting an empty list run on the same
        // control after ones that filled it.
        edit.ParseCommands(c.text);
        EXPECT_EQ(edit.commands, c.commands);
    }
    // a stream-in fills the list from the control's text
    Load("Wert: $C_LT(\"Pos 2\\\\Auflager A\";\"A\")\\par");
    // Doubled once for C++ and once for RTF, the four backslashes above are a single one in the
    // control's text and therefore in the command.
    EXPECT_EQ(edit.commands, std::vector<std::string>{"LT|Pos 2\\Auflager A|A"});
}

TEST_F(FormulaControl, HiddenAndSumRangesEncloseTheSelection) {
    struct Case {
        void (CuVEXRichEditCtrl::*mark)();
        const char* text;
        long end;
    };
    const Case cases[] = {{&CuVEXRichEditCtrl::HideSelection, "a /*bc*/ d", 8},
                          {&CuVEXRichEditCtrl::MarkSumRange, "a /*S+*/bc/*S-*/ d", 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Load("a bc d\\par");
        edit.SetSelection(2, 4);
        (edit.*c.mark)();
        EXPECT_EQ(edit.GetWindowText(), c.text);
        long a = 0, b = 0;
        edit.GetSelection(a, b);
        EXPECT_EQ(a, 2);
        EXPECT_EQ(b, c.end);
    }
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}

TEST_F(FormulaControl, AnEmptySelectionIsNotMarkedButExplained) {
    Load("abc\\par");
    edit.SetSelection(1, 1);
    edit.HideSelection();
    edit.MarkSumRange();
    EXPECT_EQ(edit.GetWindowText(), "abc");
    // Two calls, two messages in call order; ASSERT stops here if one is lacking, since the
    // entries are indexed below.
    ASSERT_EQ(win::test::MessageBoxLog().size(), 2u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text, "Bitte markieren Sie zunächst den zu verbergenden Text");
    EXPECT_EQ(win::test::MessageBoxLog()[1].text, "Bitte markieren Sie zunächst den Bereich, der aufsummiert werden soll");
    EXPECT_EQ(win::test::MessageBoxLog()[0].type, static_cast<UINT>(MB_OK));
}

TEST_F(FormulaControl, TheFormulaColourIsSwitchedOnAndOff) {
    Load("a = 1\\par");
    edit.SetSelection(0, 5);
    edit.SetFormulaColor(TRUE);
    EXPECT_EQ(ColourAt(0, 5), RGB(7, 13, 255));
    edit.SetSelection(0, 1);
    edit.SetFormulaColor(FALSE);
    // Switching off means black for the selected letter alone; the rest of the line keeps its
    // colour, as the next check shows.
    EXPECT_EQ(ColourAt(0, 1), RGB(0, 0, 0));
    EXPECT_EQ(ColourAt(1, 5), RGB(7, 13, 255));
}

TEST_F(FormulaControl, ASymbolButtonInsertsRaisedAndTypingGoesOnInArial) {
    Load("d = 12 mm\\par");
    // the dialog's field: two points more
    int increase = 2;
    // The dialog takes no part in the insertion beyond being the button's parent and its dialog
    // pointer, so an empty template is enough.
    CDialog dialog;
    dialog.CreateIndirect(win::DialogBuilder().Build(), &parent);
    CBtnInsertSymbol button;
    ASSERT_TRUE(button.Create("f", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), &dialog, 300));
    button.target = &edit;
    button.dialog = &dialog;
    // The button holds the address of the increase, not a copy, so the variable has to outlive the
    // click.
    button.sizeIncrease = &increase;
    edit.SetSelection(4, 4);
    button.Click();
    ::SendMessage(edit, WM_CHAR, 'x', 0);  // typed right after the click
    // The caret stood at 4, so the sign is at 4 and the typed x at 5. The x also ends the hex
    // escape, not being a hex digit.
    EXPECT_EQ(edit.GetWindowText(), "d = \xCF\x86x12 mm");  // the Symbol font's f is phi
    DWORD mask = 0, effects = 0;
    COLORREF c1 = 0, c2 = 0;
    std::string face;
    LONG height = 0;
    edit.SetSelection(4, 5);
    edit.GetCharFormat(mask, effects, c1, c2, face, height, FALSE);
    EXPECT_EQ(face, "Symbol");
    EXPECT_EQ(height, 240);  // 10 points and 2 more: 40 twips higher
    edit.SetSelection(5, 6);
    edit.GetCharFormat(mask, effects, c1, c2, face, height, FALSE);
    EXPECT_EQ(face, "Arial");
    EXPECT_EQ(height, 200);
    // without a target a click does nothing
    button.target = nullptr;
    button.Click();
    EXPECT_EQ(edit.GetWindowText(), "d = \xCF\x86x12 mm");
    dialog.DestroyWindow();
}

TEST_F(FormulaControl, ATableOfThePagesDefaultsIsInserted) {
    Load("\\par");
    const CuVEXSubData::TableProp defaults;
    // The widths are summed up on insertion, so a column's width is the difference of neighbouring
    // boundaries, for instance 3685 - 2835 = 850 for the second.
    edit.InsertTable(defaults.nRow, defaults.nCol, defaults.colWidths, defaults.defaultTexts);
    std::vector<COleRichEditCtrl::CRtfTableRow> rows;
    // Parsing the control's own output shows that the table survived streaming in and out, not
    // merely that it was built.
    ASSERT_EQ(ParseTableRows(Out(), rows), 2);
    EXPECT_EQ(rows[0].cellRight, (std::vector<int>{2835, 3685, 3968, 6916, 7313, 8277, 9014}));
    EXPECT_EQ(rows[1].cellCount, 7);
}
