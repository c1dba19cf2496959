// The variable-definition page on a test main dialog, worked as a user works
// it: kinds picked in column 0, texts typed into cells, row commands from the
// context menu, a picture chosen and a sketch made; the table of the data
// object is read afterwards.
#include "dialogs/CVarDefGrid.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "DialogScenario.h"
#include "ScopedCurrentDir.h"
#include "TempDir.h"
#include "frame/CRegSettings.h"
#include "grid/CGridCellCheck.h"
#include "registry/registry.h"
#include "system/CRegistry.h"
#include "system/Folders.h"
#include "win/CFileDialog.h"
#include "win/CMenu.h"
#include "win/Input.h"
#include "win/msgbox.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::ScopedCurrentDir;
using kostra::testing::TempDir;
using scenario::MenuOnCell;
using scenario::MenuTextsOfCell;
using scenario::PickInCell;
using scenario::TypeInCell;

namespace {

using Entry = CVarDef::CVarDefEntry;

class VarDefPage : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        g_RegSettings.SetRegInt("", "buVEX", 0);
        main.Create(scenario::CTestMainDlg::IDD);
        main.ShowWindow(SW_SHOW);
        win::PumpMessages();
    }
    void TearDown() override {
        main.DestroyWindow();
        win::test::Reset();
        g_RegSettings.SetRegInt("", "buVEX", 0);
    }

    CVarDefGrid& grid() { return main.page.grid; }
    CVarDef& table() { return data.m_varDef; }
    template <class Kind>
    Kind& at(int slot) {
        Entry* e = table().GetEntry(slot);
        EXPECT_NE(e, nullptr) << "slot " << slot;
        return *static_cast<Kind*>(e);
    }
    // A variable row: kind, description, name, value or formula.
    void addVariable(const char* desc, const char* name, const char* value) {
        const int row = grid().GetRowCount() - 1;
        PickInCell(grid(), row, 0, CVarDef::kVariable);
        TypeInCell(grid(), row, 1, desc);
        TypeInCell(grid(), row, 2, name);
        TypeInCell(grid(), row, 3, value);
    }
    // The variable names of the table in order; "-" for a row without one.
    std::string names() {
        std::string out;
        for (int i = 0; i < table().GetCount(); ++i) {
            const Entry* e = table().GetEntry(i);
            if (!out.empty()) out += " ";
            out += e && e->type == CVarDef::kVariable ? static_cast<const CVarDef::CVarDefVariable*>(e)->varName
                                                      : std::string("-");
        }
        return out;
    }
    std::vector<std::string> titles() {
        std::vector<std::string> out;
        for (int c = 0; c < CVarDefGrid::kColumns; ++c) out.push_back(grid().GetTextAt(0, c));
        return out;
    }

    scenario::CCountingData data;
    scenario::CTestMainDlg main{data};
};

}  // namespace

// A kind picked in the empty last row makes the entry at once and a new
// empty row below it; what is typed into the row goes into the entry, the
// table is recalculated and the position's variables and sketches follow.
TEST_F(VarDefPage, AKindPickedInTheLastRowMakesTheEntryAndANewEmptyRow) {
    ASSERT_EQ(grid().GetRowCount(), 2);
    EXPECT_EQ(table().GetCount(), 0);
    PickInCell(grid(), 1, 0, CVarDef::kVariable);
    EXPECT_EQ(table().GetCount(), 1);
    EXPECT_EQ(grid().GetRowCount(), 3);
    ASSERT_NE(table().GetEntry(0), nullptr);
    EXPECT_EQ(table().GetEntry(0)->type, CVarDef::kVariable);
    EXPECT_EQ(grid().GetComboIndex(2, 0), -1);  // the new last row has no kind

    TypeInCell(grid(), 1, 1, "Breite");
    TypeInCell(grid(), 1, 2, "b");
    TypeInCell(grid(), 1, 3, "0,3");  // a decimal comma
    TypeInCell(grid(), 1, 4, "m");
    PickInCell(grid(), 2, 0, CVarDef::kFormula);
    TypeInCell(grid(), 2, 1, "doppelt");
    TypeInCell(grid(), 2, 3, "b*2");
    ASSERT_EQ(table().GetCount(), 2);
    const auto& b = at<CVarDef::CVarDefVariable>(0);
    EXPECT_EQ(b.desc, "Breite");
    EXPECT_EQ(b.varName, "b");
    EXPECT_NEAR(b.val.m_value, 0.3, 1e-12);
    EXPECT_EQ(b.unit, "m");
    const auto& line = at<CVarDef::CVarDefFormula>(1);
    EXPECT_EQ(line.desc, "doppelt");
    EXPECT_NEAR(line.val.m_value, 0.6, 1e-12);  // 2 x 0.3
    EXPECT_EQ(grid().GetTextAt(2, 3), "0.6");
    EXPECT_EQ(grid().GetRowCount(), 4);
    double b2 = 0;
    EXPECT_TRUE(data.m_parser.Evaluate("b*2", &b2));  // the position's parser knows b
    EXPECT_NEAR(b2, 0.6, 1e-12);
    EXPECT_GT(data.updates, 0);
    EXPECT_EQ(data.draws2D, data.updates);
    EXPECT_EQ(data.draws3D, data.updates);
    EXPECT_EQ(data.redraws, data.updates);
}

// The page is saved while the editor of the first row is still open (the
// main dialog's Speichern or Berechnen): the text typed there is saved. It
// was read from the cell before any number of the table ended the edit.
TEST_F(VarDefPage, TheTextBeingTypedInTheFirstRowIsSaved) {
    PickInCell(grid(), 1, 0, CVarDef::kText);
    scenario::ClickCell(grid(), 1, 1);
    win::test::Type("Durchstanzen Stuetze B2");
    ASSERT_TRUE(grid().IsCellEditing(1, 1));
    grid().ExchangeData(TRUE);
    ASSERT_EQ(table().GetCount(), 1);
    EXPECT_EQ(at<CVarDef::CVarDefText>(0).text, "Durchstanzen Stuetze B2");
}

// A new kind replaces the entry by one of that kind, which takes what it
// reads from the row's cells; the cells change their type with the kind.
TEST_F(VarDefPage, ChangingTheKindOfARowReplacesItsEntry) {
    addVariable("Auflast", "g", "12.5");
    PickInCell(grid(), 1, 0, CVarDef::kHeader);
    ASSERT_EQ(table().GetEntry(0)->type, CVarDef::kHeader);
    EXPECT_EQ(at<CVarDef::CVarDefHeader>(0).title, "Auflast");  // the description became the title
    EXPECT_EQ(grid().GetCellType(1, 5), CQVIGridCtrl::kText);
    EXPECT_FALSE(grid().IsCellEditable(1, 3));
    EXPECT_EQ(grid().GetTextAt(1, 3), "");  // emptied
    EXPECT_EQ(grid().GetTextAt(1, 2), "");

    PickInCell(grid(), 1, 0, CVarDef::kText);
    EXPECT_EQ(at<CVarDef::CVarDefText>(0).text, "Auflast");
    PickInCell(grid(), 1, 0, CVarDef::kVariable);
    const auto& v = at<CVarDef::CVarDefVariable>(0);
    EXPECT_EQ(v.desc, "Auflast");
    EXPECT_EQ(v.varName, "");         // starts from its default
    EXPECT_EQ(v.val.m_value, 0.0);
    EXPECT_EQ(grid().GetCellType(1, 5), CQVIGridCtrl::kCheck);
    EXPECT_EQ(grid().GetCellType(1, 3), CQVIGridCtrl::kCDouble);

    PickInCell(grid(), 1, 0, CVarDef::kPicture);
    EXPECT_EQ(grid().GetCellType(1, 2), CQVIGridCtrl::kButton);
    EXPECT_EQ(grid().GetButtonText(1, 2), "Datei wählen");
    EXPECT_FALSE(grid().IsCellEditable(1, 1));
    EXPECT_EQ(table().GetCount(), 1);
}

// Row commands: moving, deleting and copying, with the first row that goes
// no higher and the last that goes no lower; the header and the empty row
// take no command.
TEST_F(VarDefPage, RowCommandsMoveDeleteAndCopy) {
    struct Case {
        int row;
        int command;
        const char* order;
    };
    const Case kCases[] = {
        {1, CVarDefGrid::kMoveUp, "a b c"},     {1, CVarDefGrid::kMoveToTop, "a b c"},
        {3, CVarDefGrid::kMoveDown, "a b c"},   {3, CVarDefGrid::kMoveToEnd, "a b c"},
        {2, CVarDefGrid::kMoveUp, "b a c"},     {2, CVarDefGrid::kMoveDown, "a c b"},
        {3, CVarDefGrid::kMoveToTop, "c a b"},  {1, CVarDefGrid::kMoveToEnd, "b c a"},
        {2, CVarDefGrid::kDeleteRow, "a c"},    {2, CVarDefGrid::kCopyRow, "a b b c"},
        {4, CVarDefGrid::kDeleteRow, "a b c"},  {0, CVarDefGrid::kDeleteRow, "a b c"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + std::to_string(c.command));
        table().RemoveAll();
        for (const char* n : {"a", "b", "c"}) {
            auto v = std::make_unique<CVarDef::CVarDefVariable>();
            v->varName = n;
            table().Append(std::move(v));
        }
        grid().ExchangeData(FALSE);
        grid().OnMenuCommand(c.row, 1, c.command);
        EXPECT_EQ(names(), c.order);
        EXPECT_EQ(grid().GetRowCount(), table().GetCount() + 2);
    }

    // What the context menu offers where.
    const std::vector<std::string> all = {"Zeile löschen", "Zeile kopieren", "Zeile nach oben schieben",
                                          "Zeile an den Anfang schieben", "Zeile nach unten schieben",
                                          "Zeile ans Ende schieben"};
    const auto rowCommands = [&](int row, int col) {
        std::vector<std::string> out;
        for (const std::string& t : MenuTextsOfCell(grid(), row, col))
            if (t.rfind("Zeile", 0) == 0) out.push_back(t);
        return out;
    };
    EXPECT_EQ(rowCommands(2, 2), all);
    EXPECT_EQ(rowCommands(1, 2), (std::vector<std::string>{all[0], all[1], all[4], all[5]}));
    EXPECT_EQ(rowCommands(3, 2), (std::vector<std::string>{all[0], all[1], all[2], all[3]}));
    EXPECT_EQ(rowCommands(2, 0), (std::vector<std::string>{all[0], all[1], all[4], all[5]}));  // no moving up in column 0
    EXPECT_TRUE(rowCommands(4, 2).empty());  // the empty row
    // Through the menu as a user chooses it.
    MenuOnCell(grid(), 3, 1, CVarDefGrid::kMoveToTop);
    EXPECT_EQ(names(), "c a b");
}

// The header row shows the titles of the kind of the selected row; the
// empty row changes nothing.
TEST_F(VarDefPage, TitlesFollowTheSelectedRow) {
    addVariable("Breite", "b", "1");
    PickInCell(grid(), 2, 0, CVarDef::kPicture);
    struct Case {
        int row;
        std::vector<std::string> titles;
    };
    const Case kCases[] = {
        {1, {"Typ", "Beschreibung (Rechte Maustaste für Formatierungen)", "Variable", "Wert/Formel", "Einheit", "Export"}},
        {2, {"Typ", "Dateiname", "-", "Breite", "Höhe", "-"}},
        {3, {"Typ", "Dateiname", "-", "Breite", "Höhe", "-"}},  // the empty row keeps them
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.row);
        scenario::ClickCell(grid(), c.row, 1);
        EXPECT_EQ(titles(), c.titles);
    }
}

// Before a row is selected the header names the columns of the first row's
// kind, of a variable where the table is empty (its empty row becomes one):
// it is never blank.
TEST_F(VarDefPage, TheHeaderNamesTheColumnsBeforeARowIsSelected) {
    const std::vector<std::string> variable{"Typ", "Beschreibung (Rechte Maustaste für Formatierungen)", "Variable",
                                            "Wert/Formel", "Einheit", "Export"};
    main.page.UpdatePage(FALSE);
    EXPECT_EQ(titles(), variable);
    table().Append(std::make_unique<CVarDef::CVarDefText>());
    main.page.UpdatePage(FALSE);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Typ", "Text (Rechte Maustaste für Formatierungen)", "-", "-", "-", "-"}));
    scenario::ClickCell(grid(), 2, 1);  // the empty row keeps them
    EXPECT_EQ(titles()[1], "Text (Rechte Maustaste für Formatierungen)");
}

// A copy takes the row's own fields but the default format, 2 decimals and
// the standard size; a copied sum is worked out anew (sums since the last
// heading: 2 + 3 = 5, and the copy below the sum adds up the same rows).
TEST_F(VarDefPage, ACopyStartsWithTheDefaultLookAndASumIsRecalculated) {
    addVariable("a", "a", "2");
    addVariable("b", "b", "3");
    PickInCell(grid(), 3, 0, CVarDef::kTableSum);
    TypeInCell(grid(), 3, 2, "s");
    Entry& first = *table().GetEntry(0);
    first.format = CVarDef::kBold | CVarDef::kItalic;
    first.digits = 4;
    first.textHeight = 12;
    MenuOnCell(grid(), 1, 1, CVarDefGrid::kCopyRow);
    ASSERT_EQ(table().GetCount(), 4);
    const auto& copy = at<CVarDef::CVarDefVariable>(1);
    EXPECT_EQ(copy.varName, "a");
    EXPECT_EQ(copy.desc, "a");
    EXPECT_EQ(copy.format, 0);
    EXPECT_EQ(copy.digits, 2);
    EXPECT_EQ(copy.textHeight, 0);
    EXPECT_EQ(table().GetEntry(0)->digits, 4);

    table().RemoveAt(1);
    grid().ExchangeData(FALSE);
    MenuOnCell(grid(), 3, 1, CVarDefGrid::kCopyRow);
    ASSERT_EQ(table().GetCount(), 4);
    const auto& sum = at<CVarDef::CVarDefTableSum>(3);
    EXPECT_EQ(sum.varName, "s");
    EXPECT_NEAR(sum.val, 5.0, 1e-12);
    EXPECT_NEAR(grid().GetCellDouble(4, 3), 5.0, 1e-12);
}

// Formats, font sizes and decimals from the context menu, ticked as they are.
TEST_F(VarDefPage, TheContextMenuSetsFormatsSizesAndDecimals) {
    addVariable("Breite", "b", "1");
    PickInCell(grid(), 2, 0, CVarDef::kHeader);
    std::vector<std::string> menu = MenuTextsOfCell(grid(), 1, 1);
    EXPECT_NE(std::find(menu.begin(), menu.end(), "Schriftgrad\\Standard *"), menu.end());
    EXPECT_NE(std::find(menu.begin(), menu.end(), "Format\\Blocksatz"), menu.end());
    MenuOnCell(grid(), 1, 1, CVarDefGrid::kFirstFormat);      // bold
    MenuOnCell(grid(), 1, 1, CVarDefGrid::kFirstFormat + 3);  // centred
    MenuOnCell(grid(), 1, 1, 12 + CVarDefGrid::kSizeBase);
    MenuOnCell(grid(), 1, 3, CVarDefGrid::kDigitsBase + 4);
    const Entry& e = *table().GetEntry(0);
    EXPECT_EQ(e.format, CVarDef::kBold | CVarDef::kCentred);
    EXPECT_EQ(e.textHeight, 12);
    EXPECT_EQ(e.digits, 4);
    menu = MenuTextsOfCell(grid(), 1, 1);
    for (const char* ticked : {"Format\\Fett *", "Format\\Zentriert *", "Schriftgrad\\12 *"})
        EXPECT_NE(std::find(menu.begin(), menu.end(), ticked), menu.end()) << ticked;
    menu = MenuTextsOfCell(grid(), 1, 3);
    EXPECT_NE(std::find(menu.begin(), menu.end(), "Nachkommastellen\\4 *"), menu.end());
    MenuOnCell(grid(), 1, 1, CVarDefGrid::kFirstFormat);  // bold off again
    EXPECT_EQ(table().GetEntry(0)->format, CVarDef::kCentred);
    MenuOnCell(grid(), 1, 1, CVarDefGrid::kStandardSize);
    EXPECT_EQ(table().GetEntry(0)->textHeight, 0);
    // A heading has no decimals.
    menu = MenuTextsOfCell(grid(), 2, 3);
    EXPECT_EQ(std::count_if(menu.begin(), menu.end(), [](const std::string& t) { return t.find("Nachkomma") == 0; }),
              0);
}

// The check box of column 5 does not refresh the table at once; the next
// exchange takes it over.
TEST_F(VarDefPage, TheExportCheckCountsAtTheNextExchange) {
    addVariable("Breite", "b", "1");
    CRect cell;
    grid().GetCellBounds(1, 5, &cell);
    auto* check = dynamic_cast<CGridCellCheck*>(grid().GetCellObject(1, 5));
    ASSERT_NE(check, nullptr);
    const int updates = data.updates;
    win::test::Click(grid().m_hWnd, CGridCellCheck::BoxRect(cell, check->GetMargin()).CenterPoint());
    EXPECT_EQ(grid().GetCheck(1, 5), 1);
    EXPECT_EQ(at<CVarDef::CVarDefVariable>(0).bExported, 0);
    EXPECT_EQ(data.updates, updates);
    main.page.UpdatePage(TRUE);
    EXPECT_EQ(at<CVarDef::CVarDefVariable>(0).bExported, 1);
}

// The editor page's value takeover runs dialog 522 on the position, its
// single value dialog 536; cancelled, neither changes the text.
TEST_F(VarDefPage, TheEditorsValueTakeoverRunsTheTakeoverDialogs) {
    g_RegSettings.SetRegInt("", "buVEX", 1);
    main.page.UpdatePage(FALSE);
    CuVEXSubDlg& editor = main.page.editorPage;
    std::vector<std::string> ran;
    for (const char* name : {"CDlgImportVal", "CDlgSimpleImportVal"})
        win::test::ScriptModal(name, [&ran, name](CDialog& d) {
            ran.push_back(name);
            d.EndDialog(IDCANCEL);
        });
    const std::string before = editor.edit.GetWindowText();
    editor.SendMessage(WM_COMMAND, 11547, 0);
    win::test::ScriptMenuChoice(400u);
    editor.ShowContextMenu(5, 5);
    EXPECT_EQ(ran, (std::vector<std::string>{"CDlgImportVal", "CDlgSimpleImportVal"}));
    EXPECT_EQ(editor.edit.GetWindowText(), before);
    g_RegSettings.SetRegInt("", "buVEX", 0);
}

// With "buVEX" on, loading the page shows the editor page in the grid's
// place; the data object's calculation document knows the page.
TEST_F(VarDefPage, TheSettingPutsTheEditorPageInTheGridsPlace) {
    EXPECT_EQ(data.m_uVEXData.m_pPage, &main.page.editorPage);
    EXPECT_EQ(main.page.editorPage.data, &data.m_uVEXData);
    const auto visible = [](CWnd& w) { return (w.GetStyle() & WS_VISIBLE) != 0; };
    EXPECT_TRUE(visible(grid()));
    EXPECT_FALSE(visible(main.page.editorPage));
    g_RegSettings.SetRegInt("", "buVEX", 1);
    main.page.UpdatePage(FALSE);
    EXPECT_FALSE(visible(grid()));
    EXPECT_TRUE(visible(main.page.editorPage));
    // Both lie on the same place of the page.
    CRect g, e;
    grid().GetWindowRect(&g);
    main.page.editorPage.GetWindowRect(&e);
    EXPECT_EQ(g.left, e.left);
    EXPECT_EQ(g.right, e.right);
    main.page.ShowWindow(SW_HIDE);
    EXPECT_FALSE(visible(main.page.editorPage));
    main.page.ShowWindow(SW_SHOW);
    EXPECT_TRUE(visible(main.page.editorPage));
    g_RegSettings.SetRegInt("", "buVEX", 0);
    main.page.UpdatePage(FALSE);
    EXPECT_TRUE(visible(grid()));
    EXPECT_FALSE(visible(main.page.editorPage));
}

// "Datei wählen": the chosen file's bytes and name go into the picture; a
// cancelled choice or a file that cannot be read leaves it as it was.
TEST_F(VarDefPage, APictureTakesTheChosenFile) {
    TempDir dir;
    const std::string picture = dir.write("Schnitt A.emf", std::string("EMF\0bytes\xff", 10));
    PickInCell(grid(), 1, 0, CVarDef::kPicture);
    win::test::ScriptFileChoice(picture);
    scenario::ClickCell(grid(), 1, 2);
    auto& p = at<CVarDef::CVarDefPicture>(0);
    EXPECT_EQ(p.fileName, "Schnitt A.emf");
    EXPECT_EQ(std::string(p.fileBuffer.begin(), p.fileBuffer.end()), std::string("EMF\0bytes\xff", 10));
    EXPECT_EQ(grid().GetTextAt(1, 1), "Schnitt A.emf");
    const auto& log = win::test::FileDialogLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].open);
    EXPECT_EQ(log[0].owner, grid().m_hWnd);
    EXPECT_EQ(log[0].defaultExtension, "*.emf");
    EXPECT_EQ(log[0].filter, "emf Dateien (*.emf)|*.emf|Bitmap Dateien (*.bmp)|*.bmp|Alle Dateien (*.*)|*.*||");
    EXPECT_EQ(log[0].initialDir, GetProgramRootFolder() + "\\Abbildungen");
    EXPECT_EQ(log[0].flags & (OFN_HIDEREADONLY | OFN_NOCHANGEDIR), OFN_HIDEREADONLY | OFN_NOCHANGEDIR);

    for (std::optional<std::string> choice : {std::optional<std::string>(), std::optional(dir.file("fehlt.emf"))}) {
        win::test::ScriptFileChoice(choice);
        scenario::ClickCell(grid(), 1, 2);
        EXPECT_EQ(p.fileName, "Schnitt A.emf");
        EXPECT_EQ(p.fileBuffer.size(), 10u);
    }
    EXPECT_TRUE(scenario::Messages().empty());
}

namespace {

// Names the sketch program in the current settings folder's registry.
void setSketchProgram(const std::string& program) {
    registry::test::Reload();
    CRegistry reg;
    ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
    ASSERT_TRUE(reg.Create(CVarDefGrid::kSketchProgramKey));
    ASSERT_TRUE(reg.SetStringValue(CVarDefGrid::kSketchProgramValue, program));
}

// A small sketch program: notes its working folder, leaves a sketch when
// told to and ends with the code.
std::string sketchScript(const TempDir& dir, const std::string& name, bool leaves, int code) {
    std::string text = "#!/bin/sh\npwd > \"" + dir.file(name + ".wo") + "\"\n";
    if (leaves) text += "printf 'EMF-SKIZZE' > xxxx.emf\nprintf 'x' > .rtf\n";
    text += "exit " + std::to_string(code) + "\n";
    const std::string path = dir.write(name, text);
    ::chmod(path.c_str(), 0700);
    return path;
}

}  // namespace

// "Erstellen" runs the configured sketch program in a private folder of its
// own; what it leaves there becomes the sketch only when it ended with 0.
// Files of the current directory, a stale "xxxx.emf" among them, are never
// taken nor deleted; any failure keeps the sketch and says why once.
TEST_F(VarDefPage, ASketchComesOnlyFromTheProgramsOwnFolder) {
    TempDir tools, work;
    work.write("xxxx.emf", "ALT");  // a stale sketch
    work.write(".rtf", "Notizen");   // a user's file
    const ScopedCurrentDir here(work.path());
    PickInCell(grid(), 1, 0, CVarDef::kSkizze);
    auto& sketch = at<CVarDef::CVarDefSkizze>(0);
    sketch.fileBuffer = {'O', 'L', 'D'};

    struct Case {
        const char* name;
        bool configured, leaves;
        int code;
        const char* stored;
        const char* message;  // "" for none
    };
    const Case kCases[] = {
        {"fails", true, true, 3, "OLD", "Das Skizzenprogramm endete mit dem Code 3; die Skizze bleibt unverändert."},
        {"leaves-nothing", true, false, 0, "OLD",
         "Das Skizzenprogramm hat keine Skizze 'xxxx.emf' hinterlassen; die Skizze bleibt unverändert."},
        {"none", false, false, 0, "OLD",
         "Es ist kein Skizzenprogramm eingerichtet.\n\nDer Einstellungswert \"skizzenProgramm\" unter "
         "\"software\\QVI\\Kostra2005\" muss das Programm mit vollständigem Pfad nennen."},
        {"works", true, true, 0, "EMF-SKIZZE", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        win::test::ResetMessageBoxes();
        setSketchProgram(c.configured ? sketchScript(tools, c.name, c.leaves, c.code) : std::string());
        scenario::ClickCell(grid(), 1, 2);
        EXPECT_EQ(std::string(sketch.fileBuffer.begin(), sketch.fileBuffer.end()), c.stored);
        EXPECT_EQ(scenario::Messages(), *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        if (!c.configured) continue;
        // It worked in a folder of its own, which is gone again.
        std::string folder = ReadFileBytes(tools.file(std::string(c.name) + ".wo"));
        folder.erase(folder.find_last_not_of('\n') + 1);
        EXPECT_NE(folder, work.path());
        EXPECT_FALSE(folder.empty());
        EXPECT_FALSE(std::filesystem::exists(folder));
    }
    EXPECT_EQ(ReadFileBytes(work.file("xxxx.emf")), "ALT");
    EXPECT_EQ(ReadFileBytes(work.file(".rtf")), "Notizen");
    setSketchProgram("");
}

// A stored table with a slot that holds no entry: the slot shows as an
// empty row, the page works on, and the slot is written back as it was.
TEST_F(VarDefPage, AnEmptySlotShowsAsAnEmptyRowAndStaysEmpty) {
    table().SetCount(3);
    table().SetEntryType(0, CVarDef::kVariable);
    table().SetEntryType(2, CVarDef::kText);
    static_cast<CVarDef::CVarDefVariable*>(table().GetEntry(0))->varName = "a";
    static_cast<CVarDef::CVarDefText*>(table().GetEntry(2))->text = "Hinweis";
    main.page.UpdatePage(FALSE);
    ASSERT_EQ(grid().GetRowCount(), 5);
    EXPECT_EQ(grid().GetComboIndex(2, 0), -1);
    for (int c = 1; c < CVarDefGrid::kColumns; ++c) EXPECT_EQ(grid().GetTextAt(2, c), "") << c;
    EXPECT_EQ(grid().GetTextAt(3, 1), "Hinweis");

    TypeInCell(grid(), 1, 3, "7");
    scenario::ClickCell(grid(), 2, 1);  // titles and menu of the empty row
    MenuTextsOfCell(grid(), 2, 1);
    main.page.UpdatePage(TRUE);
    EXPECT_EQ(table().GetCount(), 3);
    EXPECT_EQ(table().GetEntry(1), nullptr);
    EXPECT_NEAR(at<CVarDef::CVarDefVariable>(0).val.m_value, 7.0, 1e-12);
    EXPECT_EQ(at<CVarDef::CVarDefText>(2).text, "Hinweis");
    // Moving it keeps it empty.
    grid().OnMenuCommand(2, 1, CVarDefGrid::kMoveToTop);
    EXPECT_EQ(table().GetEntry(0), nullptr);
    EXPECT_EQ(table().GetCount(), 3);
}
