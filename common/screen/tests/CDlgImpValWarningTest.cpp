// Dialog 562 and the refresh of imported values that asks it.
#include "screen/CDlgImpValWarning.h"

#include <gtest/gtest.h>

#include "ScopedCurrentDir.h"
#include "TempDir.h"
#include "exchange/CVarDef.h"
#include "frame/CRegSettings.h"
#include "win/msgbox.h"

using kostra::testing::ScopedCurrentDir;
using kostra::testing::TempDir;

namespace {

// The first two lines share the branch P1\Lasten, so a test can drop a leaf, a branch or a whole
// position. The value belongs to the last step of the path, so a leaf is found only by its text
// including " = 12.50". The small p of p3 serves the case-blind search.
const std::vector<std::string> kLines = {
    "P1\\Lasten\\Auflager A [kN] = 12.50",
    "P1\\Lasten\\Auflager B [kN] = 3.00",
    "P1\\Breite [m] = 0.30",
    "p3\\x [] = 1.00",
};

// Two blanks per level put depth, order and text into one comparable list: a leaf at level 2
// starts with four blanks.
std::vector<std::string> itemTexts(const CDlgImpValWarning& dlg) {
    std::vector<std::string> out;
    for (const auto& item : dlg.GetItems()) out.push_back(std::string(2 * item.level, ' ') + item.text);
    return out;
}

// The dialog as a modal run shows it, for a script to act on.
CDlgImpValWarning& running(CDialog& d) { return static_cast<CDlgImpValWarning&>(d); }

// Results of dialog 562 alone, in the order of the runs; other modal dialogs in the log are left
// out.
std::vector<INT_PTR> modalResults() {
    std::vector<INT_PTR> out;
    for (const auto& run : win::test::ModalLog())
        if (run.templateId == CDlgImpValWarning::IDD) out.push_back(run.result);
    return out;
}

}  // namespace

TEST(CDlgImpValWarning, ShowsTheLinesAsAnExpandedTreeWithTheSecondItemSelected) {
    CDlgImpValWarning dlg;
    dlg.m_lines = kLines;
    dlg.m_lines.push_back("");  // a removed reference shows nothing
    dlg.m_lines.push_back("P1\\lasten\\Auflager C [kN] = 1.00");  // levels are found case-blind
    ASSERT_TRUE(dlg.Create(CDlgImpValWarning::IDD));  // WM_INITDIALOG fills the tree and names the window
    // Six lines give eight items. The empty line adds none, and the last line joins the branch
    // Lasten although it is spelt "lasten", so Auflager C comes before Breite in tree order.
    EXPECT_EQ(itemTexts(dlg), (std::vector<std::string>{"P1", "  Lasten", "    Auflager A [kN] = 12.50",
                                                        "    Auflager B [kN] = 3.00", "    Auflager C [kN] = 1.00",
                                                        "  Breite [m] = 0.30", "p3", "  x [] = 1.00"}));
    EXPECT_EQ(dlg.GetItems()[2].numbers, std::vector<int>{1});
    // Numbers are the line's index plus one, and empty lines count: Auflager C is the line at
    // index 5, so it carries 6 although only five lines are shown.
    EXPECT_EQ(dlg.GetItems()[4].numbers, std::vector<int>{6});
    // Lasten is only a step on the way; no line ends there.
    EXPECT_TRUE(dlg.GetItems()[1].numbers.empty());
    EXPECT_EQ(dlg.GetSelectedItem(), 1);
    EXPECT_TRUE(dlg.HasContextMenu());
    EXPECT_EQ(dlg.GetWindowText(), "Wertübernahme");

    CDlgImpValWarning single;
    single.m_lines = {"P9"};
    ASSERT_TRUE(single.Create(CDlgImpValWarning::IDD));
    EXPECT_EQ(single.GetSelectedItem(), -1);  // one item: nothing selected
    EXPECT_FALSE(single.HasContextMenu());
}

TEST(CDlgImpValWarning, RemovingAnItemEmptiesItsLineAndEveryLineBelowIt) {
    struct Case {
        const char* item;
        std::vector<std::string> lines;
    };
    // Emptied lines keep their place, so the list stays four long and each index still means the
    // same value. The last case looks for P3 where the line says p3.
    const Case kCases[] = {
        {"P1\\Lasten", {"", "", kLines[2], kLines[3]}},
        {"P1\\Lasten\\Auflager B [kN] = 3.00", {kLines[0], "", kLines[2], kLines[3]}},
        {"P1", {"", "", "", kLines[3]}},
        {"P3", {kLines[0], kLines[1], kLines[2], ""}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.item);
        CDlgImpValWarning dlg;
        dlg.m_lines = kLines;
        // Called directly, without creating a window: the item list alone has to be enough for
        // selecting and removing.
        dlg.OnInitDialog();
        ASSERT_TRUE(dlg.SelectPath(c.item));
        dlg.OnMenuCommand(CDlgImpValWarning::kRemoveCommand);
        EXPECT_EQ(dlg.m_lines, c.lines);
        // The tree is filled again from what is left.
        std::size_t left = 0;
        // Each line that is left ends at exactly one item, so the numbers of all items add up to
        // the lines left: three after dropping one leaf, one after dropping P1.
        for (const auto& item : dlg.GetItems()) left += item.numbers.size();
        EXPECT_EQ(left, static_cast<std::size_t>(std::count_if(c.lines.begin(), c.lines.end(),
                                                                [](const std::string& l) { return !l.empty(); })));
    }
    CDlgImpValWarning dlg;
    dlg.m_lines = kLines;
    dlg.OnInitDialog();
    dlg.SelectItem(-1);
    dlg.OnMenuCommand(CDlgImpValWarning::kRemoveCommand);  // nothing selected: no menu, no change
    dlg.SelectItem(0);
    // An item is selected this time, but 2 is not the remove command.
    dlg.OnMenuCommand(2);
    EXPECT_EQ(dlg.m_lines, kLines);
}

TEST(CDlgImpValWarning, AnswersWithTheLinesAsTheEngineerLeftThem) {
    win::test::ResetModals();
    std::vector<std::string> lines = kLines;
    // Unattended: OK with nothing removed.
    EXPECT_TRUE(AskUnavailableImportedValues(lines));
    EXPECT_EQ(lines, kLines);

    win::test::ScriptModal("562", [](CDialog& d) {
        // This command also closes the dialog with OK, so the script needs no EndDialog.
        d.SendMessage(WM_COMMAND, CDlgImpValWarning::kRemoveAllId);  // "Alle entfernen"
    });
    EXPECT_TRUE(AskUnavailableImportedValues(lines));
    // Four empty strings and not an empty list: the caller tells by position which references to
    // remove.
    EXPECT_EQ(lines, std::vector<std::string>(4));

    lines = kLines;
    // This script is matched by the class name, the one before by the template number.
    win::test::ScriptModal("CDlgImpValWarning", [](CDialog& d) {
        running(d).SelectPath("P1");
        running(d).OnMenuCommand(CDlgImpValWarning::kRemoveCommand);
        // The dialog's own lines have changed by now; the cancel must keep them from reaching the
        // caller.
        d.EndDialog(IDCANCEL);
    });
    EXPECT_FALSE(AskUnavailableImportedValues(lines));
    EXPECT_EQ(lines, kLines);  // cancelled: nothing changes
    // The first OK comes from the unattended run at the top.
    EXPECT_EQ(modalResults(), (std::vector<INT_PTR>{IDOK, IDOK, IDCANCEL}));
}

// A table of imported values, two of them from a position that is not there.
class ImportedRefresh : public ::testing::Test {
protected:
    // Slot 0 can be read again: P1.qvx holds 12.5 where the table still has 1.0. Slots 1 and 3
    // point to P2, for which no file is written. Slot 2 is a formula over A and B, and slot 4 a
    // sum, so both show whether the table was recalculated.
    void SetUp() override {
        win::test::ResetModals();
        win::test::ResetMessageBoxes();
        g_RegSettings.SetRegInt("", "bLTWarning", 1);
        m_dir.write("P1.qvx",
                    "<root><exports><folder desc=\"Lasten\">"
                    "<value desc=\"Auflager A\" val=\"12.5\" unit=\"kN\"/></folder></exports></root>");
        m_table.SetCount(5);
        m_table.SetEntryType(0, CVarDef::kImpVal);
        m_table.SetEntryType(1, CVarDef::kImpVal);
        m_table.SetEntryType(2, CVarDef::kVariable);
        m_table.SetEntryType(3, CVarDef::kImpVal);
        m_table.SetEntryType(4, CVarDef::kTableSum);
        set(0, "P1\\Lasten\\Auflager A", "A", 1.0);
        set(1, "P2\\Lasten\\Auflager B", "B", 3.0);
        set(3, "P2\\Breite", "b", 0.3);
        auto& v = static_cast<CVarDef::CVarDefVariable&>(*m_table.GetEntry(2));
        v.varName = "c";
        v.val = CDouble("A+B");
        static_cast<CVarDef::CVarDefTableSum&>(*m_table.GetEntry(4)).varName = "s";
    }
    // The setting is global and one test turns it off, so it is put back for the tests that
    // follow.
    void TearDown() override { g_RegSettings.SetRegInt("", "bLTWarning", 1); }

    // The slot must already have the type kImpVal, because the cast does not check it.
    void set(int slot, const char* path, const char* name, double value) {
        CImportData::ImpVal& iv = static_cast<CVarDef::CVarDefImpVal&>(*m_table.GetEntry(slot)).impVal;
        iv.varPath = path;
        iv.varName = name;
        iv.value = value;
        iv.unit = "kN";
    }
    // GetVariables fills four lists side by side; only the names are of interest here.
    std::vector<std::string> names() {
        std::vector<std::string> n, d, u;
        std::vector<double> v;
        m_table.GetVariables(n, d, u, v, FALSE);
        return n;
    }

    TempDir m_dir;
    CVarDef m_table;
};

TEST_F(ImportedRefresh, ReadsAgainAndListsWhatIsGoneOncePerTable) {
    // The position files are looked up in the current directory, which therefore has to be the
    // test's folder.
    const ScopedCurrentDir project(m_dir.path());
    std::vector<std::string> shown;
    win::test::ScriptModal("562", [&](CDialog& d) {
        // Copied, because the dialog and its lines are gone once the refresh returns.
        shown = running(d).m_lines;
        d.EndDialog(IDOK);
    });
    m_table.RefreshImportedValues();
    // A line is the path, the unit in brackets and the value with two decimals, so 0.3 becomes
    // 0.30. Breite shows kN because set gives every slot that unit.
    EXPECT_EQ(shown, (std::vector<std::string>{"P2\\Lasten\\Auflager B [kN] = 3.00", "P2\\Breite [kN] = 0.30"}));
    EXPECT_EQ(m_table.bImpValWarningShown, 1);
    EXPECT_EQ(m_table.GetEntry(0)->GetImportError(), "");
    EXPECT_EQ(m_table.GetEntry(1)->GetImportError(),
              "Datei 'P2.qvx' nicht gefunden (alter Wert B=3.00 kN).");
    // Recalculated with the value read and the last values of the others.
    auto* c = static_cast<CVarDef::CVarDefVariable*>(m_table.GetEntry(2));
    EXPECT_NEAR(c->val.m_value, 12.5 + 3.0, 1e-12);
    // The sum takes the rows above it, c included: 12.5 + 3.0 + 15.5 + 0.3 = 31.3.
    EXPECT_NEAR(static_cast<CVarDef::CVarDefTableSum*>(m_table.GetEntry(4))->val, 12.5 + 3.0 + 15.5 + 0.3, 1e-12);

    m_table.RefreshImportedValues();  // the same table asks no more
    EXPECT_EQ(modalResults().size(), 1u);
    // RemoveAll also clears the mark that the question was shown. The next run has no script and
    // ends with the default OK.
    m_table.RemoveAll();
    m_table.SetCount(1);
    m_table.SetEntryType(0, CVarDef::kImpVal);
    set(0, "P2\\x", "x", 1.0);
    m_table.RefreshImportedValues();  // after the reset it asks again
    EXPECT_EQ(modalResults().size(), 2u);
}

TEST_F(ImportedRefresh, RemovesTheRowsTheEngineerDrops) {
    const ScopedCurrentDir project(m_dir.path());
    win::test::ScriptModal("562", [](CDialog& d) {
        // This branch holds only Auflager B. P2\Breite is gone as well but stays in the table, so
        // five rows become four.
        ASSERT_TRUE(running(d).SelectPath("P2\\Lasten"));
        running(d).OnMenuCommand(CDlgImpValWarning::kRemoveCommand);
        d.SendMessage(WM_COMMAND, IDOK);
    });
    m_table.RefreshImportedValues();
    ASSERT_EQ(m_table.GetCount(), 4);
    // The name of an imported value is its path with the last step replaced by the variable name:
    // P2\Breite with the name b gives P2\b. The formula and the sum have no path.
    EXPECT_EQ(names(), (std::vector<std::string>{"P1\\Lasten\\A", "c", "P2\\b", "s"}));
    // c = A + B, and B is gone: the formula no longer finds it.
    EXPECT_NEAR(static_cast<CVarDef::CVarDefVariable*>(m_table.GetEntry(1))->val.m_value, 12.5, 1e-12);

    m_table.RemoveAll();
    m_table.SetCount(3);
    for (int i = 0; i < 3; ++i) m_table.SetEntryType(i, CVarDef::kImpVal);
    set(0, "P2\\a", "a", 1);
    set(1, "P1\\Lasten\\Auflager A", "A", 1);
    set(2, "P2\\c", "c", 1);
    win::test::ScriptModal("562", [](CDialog& d) { running(d).RemoveAll(); });
    m_table.RefreshImportedValues();
    EXPECT_EQ(names(), std::vector<std::string>{"P1\\Lasten\\A"});
}

TEST_F(ImportedRefresh, CancelOrTheSettingKeepEveryRow) {
    const ScopedCurrentDir project(m_dir.path());
    win::test::ScriptModal("562", [](CDialog& d) {
        running(d).RemoveAll();
        // RemoveAll has already ended the dialog with OK; the later call sets the result that
        // counts.
        d.EndDialog(IDCANCEL);
    });
    m_table.RefreshImportedValues();
    EXPECT_EQ(m_table.GetCount(), 5);
    EXPECT_EQ(modalResults(), std::vector<INT_PTR>{IDCANCEL});

    CVarDef other;
    other.SetCount(1);
    other.SetEntryType(0, CVarDef::kImpVal);
    static_cast<CVarDef::CVarDefImpVal&>(*other.GetEntry(0)).impVal.varPath = "P2\\x";
    g_RegSettings.SetRegInt("", "bLTWarning", 0);
    other.RefreshImportedValues();
    // The one run is the cancelled one above; with the setting at 0 the second table adds none.
    EXPECT_EQ(modalResults().size(), 1u);  // never asked
    // The mark is set only when the dialog was really shown.
    EXPECT_EQ(other.bImpValWarningShown, 0);
    EXPECT_EQ(other.GetCount(), 1);
}
