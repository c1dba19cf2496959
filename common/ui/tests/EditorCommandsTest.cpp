// The commands of the calculation-document page: keys, toolbar buttons,
// the context menu and the popup menus, and the operations behind them.
#include <gtest/gtest.h>

#include <filesystem>

#include "EditorTestPage.h"
#include "ScopedEnv.h"
#include "calcdoc/tests/CalcPage.h"
#include "qvdom/qvdom.h"
#include "qvscript/qvscript.h"
#include "ui/editor/CuVEXDlgFormula.h"
#include "win/CFileDialog.h"
#include "winsys/shell.h"

using kostra::testing::CalcPage;
using kostra::testing::EditorTest;
using kostra::testing::FormatOfSelection;
using Commands = EditorTest;
using win::MenuEntry;

namespace {

struct Para {
    WORD numbering = 0;
    LONG start = 0, offset = 0;
    short style = 0;
};
Para ParaOfSelection(CuVEXRichEditCtrl& edit) {
    DWORD mask = 0;
    WORD align = 0, style = 0, tab = 0;
    short count = 0;
    LONG tabs[MAX_TAB_STOPS];
    LONG right = 0, before = 0, spacing = 0, after = 0;
    BYTE rule = 0;
    Para p;
    edit.GetParaFormat(mask, align, count, tabs, p.numbering, style, tab, p.start, p.offset, right, before, rule,
                       spacing, after, p.style);
    return p;
}

// The entry at the end of a path of texts in a tracked menu; null when missing.
const MenuEntry* FindEntry(const std::vector<MenuEntry>& items, const std::vector<std::string>& path) {
    const std::vector<MenuEntry>* level = &items;
    const MenuEntry* found = nullptr;
    for (const std::string& part : path) {
        found = nullptr;
        for (const MenuEntry& e : *level)
            if (e.text == part) found = &e;
        if (!found) return nullptr;
        level = &found->children;
    }
    return found;
}

}  // namespace

// Every key of the accelerator table reaches its command: what it does, or
// the dialog it opens, shows it.
TEST_F(Commands, EveryAcceleratorReachesItsCommand) {
    Open(CalcPage({"#Stuetze S1 und Stuetze S2", "a = 2,00 [m]", "b = 2*a = 0.00 [m]"}));
    struct Case {
        UINT vk, mods;
        const char* dialog;  // the dialog the key opens, or null
    };
    const Case dialogs[] = {
        {'M', win::test::kAlt, "CuVEXMatDlg"},
        {VK_F3, win::test::kAlt, nullptr},  // replace again: it asks
    };
    for (const Case& c : dialogs) {
        SCOPED_TRACE(c.vk);
        win::test::ResetModals();
        win::test::ResetMessageBoxes();
        edit().SetFocus();
        if (c.dialog) win::test::ScriptModal(c.dialog, [](CDialog& d) { d.EndDialog(IDCANCEL); });
        win::test::Key(c.vk, c.mods);
        if (c.dialog) {
            ASSERT_FALSE(win::test::ModalLog().empty());
            EXPECT_EQ(win::test::ModalLog().back().className, c.dialog);
        } else {
            ASSERT_FALSE(win::test::MessageBoxLog().empty());
        }
    }
    // Alt+0 to Alt+9: the paragraph styles 1 to 10 (Alt+0 is "Standard", not a heading)
    const UINT styleKeys[] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        edit().SetSelection(0, 3);
        win::test::Key(styleKeys[i], win::test::kAlt);
        EXPECT_EQ(page().styleIndex, i);
        EXPECT_EQ(std::abs(ParaOfSelection(edit()).style), i + 1);
    }
    // Ctrl+Enter: a page break
    edit().SetSelection(0, 0);
    win::test::Key(VK_RETURN, MK_CONTROL);
    EXPECT_EQ(Text().rfind("[Seitenumbruch]", 0), 0u) << Text();
    // F3: on with the stored search
    data.m_searchText = "Stuetze";
    data.m_nDirection = 1;
    edit().SetSelection(0, 0);
    win::test::Key(VK_F3);
    long s = 0, e = 0;
    edit().GetSelection(s, e);
    EXPECT_EQ(Text().substr(s, e - s), "Stuetze");
    const long first = s;
    win::test::Key(VK_F3);
    edit().GetSelection(s, e);
    EXPECT_GT(s, first);
    // Alt+S: the special characters
    win::test::Key('S', win::test::kAlt);
    EXPECT_TRUE(page().symbolDialogCreated);
    EXPECT_TRUE(page().symbolDialog.IsWindowVisible());
    // F1: the module's help file
    win::test::ResetShellExecute();
    win::test::Key(VK_F1);
    ASSERT_EQ(win::test::ShellExecuteLog().size(), 1u);
    EXPECT_NE(win::test::ShellExecuteLog()[0].file.find("uvex.chm"), std::string::npos);
    // F5: recalculated
    win::test::Key(VK_F5);
    EXPECT_NE(Text().find("b = 2*a = 4.00 [m]"), std::string::npos) << Text();
    // F9: the selection becomes formula text
    SelectText("S1");
    win::test::Key(VK_F9);
    EXPECT_EQ(FormatOfSelection(edit()).colour, CuVEXRichEditCtrl::kFormulaColour);
}

// F9 on formula text removes the colour: the button was checked, the key flips it.
TEST_F(Commands, F9OnFormulaTextRemovesTheColour) {
    Open(CalcPage({"#Text", "a = 2,00 [m]"}));
    SelectText("a = 2");
    page().UpdateFormatState();
    EXPECT_EQ(page().formula, 1);
    win::test::Key(VK_F9);
    EXPECT_EQ(page().formula, 0);
    EXPECT_EQ(FormatOfSelection(edit()).colour, 0u);
}

// Context item 307 flips superscript and 308 subscript, although the
// toolbar lists subscript first.
TEST_F(Commands, ContextItems307And308FlipSuperAndSubscript) {
    Open(CalcPage({"#hoch und tief"}));
    struct Case {
        UINT item;
        DWORD effect;
    };
    for (const Case& c : {Case{307, CFE_SUPERSCRIPT}, Case{308, CFE_SUBSCRIPT}}) {
        SCOPED_TRACE(c.item);
        SelectText(c.item == 307 ? "hoch" : "tief");
        win::test::ScriptMenuChoice(c.item);
        page().ShowContextMenu(10, 10);
        EXPECT_EQ(FormatOfSelection(edit()).effects & (CFE_SUPERSCRIPT | CFE_SUBSCRIPT), c.effect);
        win::test::ScriptMenuChoice(c.item);  // and back
        page().ShowContextMenu(10, 10);
        EXPECT_EQ(FormatOfSelection(edit()).effects & (CFE_SUPERSCRIPT | CFE_SUBSCRIPT), 0u);
    }
}

// A variable whose description holds a slash sits in a submenu of
// "Wertübernahme" named after the text before it; its item inserts the name.
TEST_F(Commands, AVariableWithASlashSitsInASubmenu) {
    Open(CalcPage({"#x"}));
    owner.parser.SetVariable("gk", "Lasten/ständig", "kN", 12.5);
    owner.parser.SetVariable("b", "Breite", "m", 0.3);
    edit().SetSelection(0, 1);
    win::test::ScriptMenuDismiss();
    page().ShowContextMenu(10, 10);
    const std::vector<MenuEntry>& items = win::test::MenuLog().back().items;
    const MenuEntry* takeover = FindEntry(items, {"Wertübernahme"});
    ASSERT_NE(takeover, nullptr);
    const MenuEntry* lasten = FindEntry(takeover->children, {"Lasten"});
    ASSERT_NE(lasten, nullptr);
    ASSERT_EQ(lasten->children.size(), 1u);
    EXPECT_EQ(lasten->children[0].text.rfind("ständig", 0), 0u) << lasten->children[0].text;
    win::test::ScriptMenuChoice(lasten->children[0].id);
    page().ShowContextMenu(10, 10);
    EXPECT_EQ(Text().substr(0, 2), "gk");
}

// Indent steps 1 cm, outdent steps back and stops at 0.
TEST_F(Commands, IndentThenOutdentAndOutdentAtZero) {
    Open(CalcPage({"#Absatz"}));
    edit().SetSelection(0, 3);
    const LONG expected[] = {567, 1134, 567, 0, 0};
    const UINT commands[] = {11533, 11533, 11534, 11534, 11534};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        page().SendMessage(WM_COMMAND, commands[i], 0);
        page().UpdateFormatState();
        EXPECT_EQ(ParaOfSelection(edit()).start, expected[i]);
        EXPECT_EQ(page().startIndent, expected[i]);
    }
}

// Bullets on bullets switch them off; on numbering they replace it.
TEST_F(Commands, BulletsOnBulletsAndOnNumbering) {
    Open(CalcPage({"#Absatz"}));
    edit().SetSelection(0, 3);
    page().UpdateFormatState();
    page().SendMessage(WM_COMMAND, 11532, 0);
    EXPECT_EQ(ParaOfSelection(edit()).numbering, 1);
    EXPECT_EQ(ParaOfSelection(edit()).offset, 227);
    page().SendMessage(WM_COMMAND, 11532, 0);
    EXPECT_EQ(ParaOfSelection(edit()).numbering, 0);
    EXPECT_EQ(ParaOfSelection(edit()).offset, 0);
    win::test::ScriptMenuChoice(2u);  // "(1, 2, 3, 4, ...)"
    page().SendMessage(WM_COMMAND, 11531, 0);
    EXPECT_EQ(ParaOfSelection(edit()).numbering, 2);
    EXPECT_EQ(ParaOfSelection(edit()).offset, 567);
    page().SendMessage(WM_COMMAND, 11532, 0);
    EXPECT_EQ(ParaOfSelection(edit()).numbering, 1);
    EXPECT_EQ(ParaOfSelection(edit()).offset, 227);
}

// The protocol of the values taken over: a table row per value; "ltHide"
// encloses it in "/*" and "*/" with the commands visible, "ltCmd" without
// "ltHide" hides the commands; no values: the message and nothing inserted.
TEST_F(Commands, TheTakeoverProtocol) {
    Open(CalcPage({"#Lasten"}));
    edit().SetSelection(0, 0);
    page().InsertTakeoverProtocol();
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text, "Es sind keine Lastübernahmen in der aktuellen Position vorhanden!");
    EXPECT_EQ(Text(), "Lasten");

    owner.imported = {{"Pos 1\\Auflager\\A", "Auflager A", "A", 12.5, "kN"}};
    struct Case {
        int cmd, hide;
        bool enclosed;
        const char* command;  // what the RTF holds of the command
    };
    const Case cases[] = {
        {0, 0, false, nullptr},
        {1, 0, false, "\\v $C_LT(\"Pos 1\\\\Auflager\\\\A\",\"A\")\\v0"},
        {0, 1, true, nullptr},
        {1, 1, true, "$C_LT(\"Pos 1\\\\Auflager\\\\A\",\"A\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd * 10 + c.hide);
        edit().SetWindowText("");
        g_RegSettings.SetRegInt("uVEX", "ltCmd", c.cmd);
        g_RegSettings.SetRegInt("uVEX", "ltHide", c.hide);
        page().InsertTakeoverProtocol();
        const std::string text = Text(), rtf = Rtf();
        EXPECT_NE(text.find("Pos 1 - Auflager - A"), std::string::npos) << text;
        EXPECT_NE(text.find("=="), std::string::npos);
        EXPECT_NE(text.find("[kN]"), std::string::npos);
        EXPECT_EQ(text.rfind("/*", 0) == 0, c.enclosed) << text;
        EXPECT_EQ(text.find("*/") != std::string::npos, c.enclosed);
        if (c.command) EXPECT_NE(rtf.find(c.command), std::string::npos) << rtf;
        else EXPECT_EQ(rtf.find("$C_LT"), std::string::npos);
        if (c.cmd && c.hide) EXPECT_EQ(rtf.find("\\v $C_LT"), std::string::npos);  // visible in the editor
    }
}

// A building block: the selection written into a copy of the template and
// read back; a template without "uVEX" writes nothing and says so.
TEST_F(Commands, ABuildingBlockIsWrittenAndReadBackOrRefusedWithAMessage) {
    Open(CalcPage({"#Anfang", "a = 2,00 [m]", "#Ende"}));
    kostra::testing::TempDir root;
    kostra::testing::ScopedEnv env("KOSTRA_ROOT", root.path());
    std::filesystem::create_directories(root.file("Vorlagen"));
    {
        const QVDOMHANDLE doc = QVDOM_CreateDoc(root.file("Vorlagen/QV-uVEX Vorbelegung.qvx"));
        QVDOM_AddChildElement(QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "input"), "uVEX");
        QVDOM_SaveDoc(doc);
        QVDOM_CloseDoc(doc);
    }
    edit().SetSelection(0, 0);
    page().SaveAsBuildingBlock();  // nothing selected
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text, "Bitte zunächst den gewünschten Bereich markieren!");

    SelectText("a = 2.00 [m]");
    win::test::ScriptFileChoice(dir.file("baustein.qvx"));
    page().SaveAsBuildingBlock();
    const QVDOMHANDLE block = QVDOM_OpenDoc(dir.file("baustein.qvx"));
    ASSERT_NE(block, 0);
    CuVEXSubData read;
    read.Load(QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(block), "input"), "uVEX"));
    QVDOM_CloseDoc(block);
    const std::string rtf = read.m_rtf.GetText();
    EXPECT_NE(rtf.find("a = 2.00 [m]"), std::string::npos) << rtf;
    EXPECT_EQ(rtf.find("Anfang"), std::string::npos);
    EXPECT_EQ(rtf.find("Ende"), std::string::npos);

    // the template loses its element: an error instead of a silent nothing
    {
        const QVDOMHANDLE doc = QVDOM_CreateDoc(root.file("Vorlagen/QV-uVEX Vorbelegung.qvx"));
        QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "input");
        QVDOM_SaveDoc(doc);
        QVDOM_CloseDoc(doc);
    }
    win::test::ResetMessageBoxes();
    win::test::ScriptFileChoice(dir.file("zweiter.qvx"));
    page().SaveAsBuildingBlock();
    EXPECT_FALSE(std::filesystem::exists(dir.file("zweiter.qvx")));
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_NE(win::test::MessageBoxLog()[0].text.find("Rechenblatt"), std::string::npos);
}

// AutoText: the menu paths of every item, and the text of a path.
TEST_F(Commands, AutoTextItemsAndTheirTexts) {
    Open();
    kostra::testing::TempDir root;
    kostra::testing::ScopedEnv env("KOSTRA_ROOT", root.path());
    std::filesystem::create_directories(root.file("Vorlagen"));
    const QVDOMHANDLE doc = QVDOM_CreateDoc(root.file("Vorlagen/autoText.dat"));
    const QVDOMHANDLE r = QVDOM_GetRootElement(doc);
    struct Item {
        const char *cat, *title, *text;
    };
    const Item items[] = {{"Beton", "C20", "C20/25"}, {"Beton", "C30", "C30/37"}, {"Stahl", "B500", "B500B"}};
    for (const Item& i : items) {
        QVDOMHANDLE cat = QVDOM_FindFirstChildWithAttr(r, "sCat", i.cat);
        if (!cat) {
            cat = QVDOM_AddChildElement(r, "cat");
            QVDOM_SetString(cat, "sCat", i.cat);
        }
        const QVDOMHANDLE item = QVDOM_AddChildElement(cat, "item");
        QVDOM_SetString(item, "title", i.title);
        QVDOM_SetString(item, "text", i.text);
    }
    QVDOM_SaveDoc(doc);
    QVDOM_CloseDoc(doc);
    std::vector<std::string> paths;
    page().GetAutoTextItems(paths);
    EXPECT_EQ(paths, (std::vector<std::string>{"Einfügen \\AutoText\\Beton\\C20", "Einfügen \\AutoText\\Beton\\C30",
                                               "Einfügen \\AutoText\\Stahl\\B500"}));
    EXPECT_EQ(page().GetAutoText(paths[1]), "C30/37");
    EXPECT_EQ(page().GetAutoText(paths[2]), "B500B");
    EXPECT_EQ(page().GetAutoText("Einfügen \\AutoText\\Holz\\C24"), "");
}

// Shift+F5 saves the page, writes the position, asks the input values and
// recalculates with them.
TEST_F(Commands, ShiftF5WritesAsksInputValuesAndRecalculates) {
    Open(CalcPage({"#Eingabe", "l = 5,00 [m]", "M = 2*l = 0.00 [kNm]"}));
    EXPECT_NE(Text().find("M = 2*l = 10.00 [kNm]"), std::string::npos) << Text();
    data.m_inputValues.push_back({"Länge", "l", "m", 5.0});
    win::test::ScriptModal("CuVEXDlgInputVal", [&](CDialog& d) {
        auto& dlg = static_cast<CuVEXDlgInputVal&>(d);
        int tr = 0, tc = 0, vr = 0, vc = 0;
        dlg.grid.GetEntryCells(0, tr, tc, vr, vc);
        EXPECT_EQ(dlg.grid.GetCellText(tr, tc), "Länge");
        dlg.grid.SetCellDouble(vr, vc, 7.5);
        dlg.OnOK();
    });
    win::test::Key(VK_F5, MK_SHIFT);
    EXPECT_EQ(owner.log, std::vector<std::string>{"write"});
    EXPECT_DOUBLE_EQ(data.m_inputValues[0].val, 7.5);
    EXPECT_NE(Text().find("l = 7.50 [m]"), std::string::npos) << Text();
    EXPECT_NE(Text().find("M = 2*l = 15.00 [kNm]"), std::string::npos) << Text();
}

// The value takeover: the dialog on the position; on OK its variables are
// rebuilt and the page recalculated; a single value replaces the selection
// with its name and enters the position's values.
TEST_F(Commands, ValueTakeoverAndASingleValue) {
    Open(CalcPage({"#x"}));
    owner.takeoverAnswer = FALSE;
    page().SendMessage(WM_COMMAND, 11547, 0);
    EXPECT_EQ(owner.takeoverRuns, 1);
    EXPECT_EQ(owner.variableUpdates, 0);
    owner.takeoverAnswer = TRUE;
    page().SendMessage(WM_COMMAND, 11547, 0);
    EXPECT_EQ(owner.variableUpdates, 1);

    owner.picked = {"Pos 2\\Stütze\\N", "Normalkraft", "N", 250, "kN"};
    edit().SetSelection(0, 1);
    win::test::ScriptMenuChoice(400u);
    page().ShowContextMenu(5, 5);
    EXPECT_EQ(Text().substr(0, 1), "N");
    ASSERT_EQ(owner.imported.size(), 1u);
    EXPECT_EQ(owner.imported[0].varPath, "Pos 2\\Stütze\\N");
}

// WriteTextFile writes the text as it is, emptying the file first; a file
// that cannot be opened gets nothing and nothing fails.
TEST_F(Commands, WriteTextFileWritesTheTextUnchanged) {
    const std::string path = dir.write("notiz.txt", "alter, laengerer Inhalt");
    WriteTextFile(path, "neu\nZeile 2");
    EXPECT_EQ(kostra::testing::ReadFileBytes(path), "neu\nZeile 2");
    WriteTextFile(dir.file("fehlt/notiz.txt"), "x");
    EXPECT_FALSE(std::filesystem::exists(dir.file("fehlt/notiz.txt")));
}
