// The actions dialog over the load-combination generator, worked as a user
// works it in its modal run, and the load-case grid as a module page holds it.
#include "dialogs/CLKDlg.h"

#include <gtest/gtest.h>

#include <functional>

#include "DialogScenario.h"
#include "Expectations.h"
#include "dialogs/CLKResultDlg.h"
#include "win/Input.h"
#include "win/msgbox.h"
#include "winsys/shell.h"

using scenario::PickInCell;
using scenario::TypeInCell;

namespace {

using Einw = CLKData::LK_EinwType;

// Offered load groups of the EC code without alternative load cases, in
// list order: permanent, variable, accidental, permanent one by one.
constexpr int kStaendig = 0;
constexpr int kVeraenderlich = 1;
// EC categories: 0 "Kategorie A: Wohnflächen", 8 "Schnee, Orte bis NN + 1000 m".
constexpr int kKategorieA = 0;
constexpr int kSchnee = 8;
// Duration classes: 0 "ständig" … 4 "sehr kurz".
constexpr int kMittel = 2;
constexpr int kKurz = 3;

Einw action(int number, int group, int category, int kled) {
    Einw a;
    a.einw = number;
    a.indexGruppe = group;
    a.indexGruppeHHHH = group;
    a.indexKategorie = category;
    a.indexKLED = kled;
    return a;
}

// An EC position: a permanent action (load cases 1 and 2) and an imposed
// one (load case 3), both from their load cases; two combinations.
void fillEc(CLKData& lk) {
    lk.SetNorm(CLKData::kEc);
    lk.modus = CLKData::kModusVoll;
    lk.mitNichtAufteilen = true;
    lk.lastfaelle = {{1, 1}, {2, 1}, {3, 2}};
    lk.einwirkungen = {action(1, kStaendig, 0, 0), action(2, kVeraenderlich, kKategorieA, kMittel)};
    lk.results = {{"Ed", "1.35*(1,2)+1.5*(3)", "1.35*(1,2)+1.5*(3)", "", {1.35, 1.35, 1.5}}};
}

class LKDialog : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        fillEc(data);
    }
    void TearDown() override { win::test::Reset(); }

    // Runs dialog 510 on the data as a module page opens it: the copy for
    // Cancel made first.
    INT_PTR run(std::function<void(CLKDlg&)> act, bool manuell = false) {
        win::test::ScriptModal("CLKDlg", [act](CDialog& d) { act(static_cast<CLKDlg&>(d)); });
        CLKDlg dlg;
        dlg.pLKData = &data;
        *dlg.pSicherung = data;
        data.kombiManuell = manuell;
        dlg.manuell = manuell;
        data.CreateSimplifiedEinwirkungen();
        return dlg.DoModal();
    }

    CLKData data;
};

void press(CDialog& d, int id) {
    CRect r;
    d.GetDlgItem(id)->GetWindowRect(&r);
    d.ScreenToClient(&r);
    win::test::Click(d.m_hWnd, r.CenterPoint());
}

bool visible(CDialog& d, int id) { return (d.GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }

std::vector<int> numbers(const CLKData& lk) {
    std::vector<int> out;
    for (const Einw& w : lk.einwirkungen) out.push_back(w.einw);
    return out;
}

}  // namespace

// The rows as the data holds them; a number typed into the empty row adds
// a row, 0 becomes 1, and an action that no load case uses goes again when
// the actions come from the load cases.
TEST_F(LKDialog, NumbersTypedIntoTheGridMakeActions) {
    run([](CLKDlg& d) {
        CLKDlg::CLKEinwGrid& g = d.grid;
        ASSERT_EQ(g.GetRowCount(), 4);  // header, two actions, the empty row
        EXPECT_EQ(g.GetCellInt(1, 1), 1);
        EXPECT_EQ(g.GetTextAt(1, 2), "1 , 2 ");
        EXPECT_EQ(g.GetTextAt(2, 3), "Veränderliche Einwirkungen");
        EXPECT_EQ(g.GetTextAt(2, 4), "Kategorie A: Wohnflächen");
        EXPECT_EQ(g.GetTextAt(2, 5), "mittel");

        TypeInCell(g, 3, 1, "7");  // no load case belongs to 7
        EXPECT_EQ(g.GetRowCount(), 4);
        EXPECT_EQ(numbers(*d.pLKData), (std::vector<int>{1, 2}));

        d.pLKData->einwAusLastfaellen = false;
        TypeInCell(g, 3, 1, "0");  // 0 becomes 1 and stays, as a row of its own
        EXPECT_EQ(g.GetCellInt(3, 1), 1);
        EXPECT_EQ(g.GetRowCount(), 5);
        EXPECT_EQ(numbers(*d.pLKData), (std::vector<int>{1, 2, 1}));
        TypeInCell(g, 3, 1, "3");
        EXPECT_EQ(numbers(*d.pLKData), (std::vector<int>{1, 2, 3}));
        d.EndDialog(IDCANCEL);
    });
}

// A permanent action shows columns 4 to 7 read-only; a variable group makes
// them editable and suggests the duration class of an imposed load, a snow
// category ticks "not split" and suggests its own (EN 1995-1-1 Table 2.2:
// imposed floor loads medium-term, snow short-term).
TEST_F(LKDialog, TheGroupAndCategoryOfARowSuggestItsDurationClass) {
    run([](CLKDlg& d) {
        CLKDlg::CLKEinwGrid& g = d.grid;
        for (int c = 4; c <= 7; ++c) EXPECT_FALSE(g.IsCellEditable(1, c)) << c;
        EXPECT_TRUE(g.IsCellEditable(1, 3));
        PickInCell(g, 1, 3, kVeraenderlich);
        for (int c = 4; c <= 7; ++c) EXPECT_TRUE(g.IsCellEditable(1, c)) << c;
        EXPECT_EQ(g.GetComboIndex(1, 4), kKategorieA);
        EXPECT_EQ(g.GetComboIndex(1, 5), kMittel);
        EXPECT_EQ(g.GetCheck(1, 6), 0);
        PickInCell(g, 1, 4, kSchnee);
        EXPECT_EQ(g.GetComboIndex(1, 5), kKurz);
        EXPECT_EQ(g.GetCheck(1, 6), 1);
        const Einw& w = d.pLKData->einwirkungen[0];
        EXPECT_EQ(w.indexGruppeHHHH, CLKData::kGruppeVeraenderlich);
        EXPECT_EQ(w.indexKategorie, kSchnee);
        EXPECT_EQ(w.indexKLED, kKurz);
        EXPECT_TRUE(w.einwNichtAufteilen);
        PickInCell(g, 1, 3, kStaendig);
        for (int c = 4; c <= 7; ++c) EXPECT_FALSE(g.IsCellEditable(1, c)) << c;
        EXPECT_EQ(d.pLKData->einwirkungen[0].indexKLED, 0);  // permanent: "ständig"
        d.EndDialog(IDCANCEL);
    });
}

// OK stays while two actions share a number; otherwise it generates the
// combinations and closes.
TEST_F(LKDialog, OkRefusesADuplicateNumberAndGeneratesOtherwise) {
    data.einwAusLastfaellen = false;
    data.results.clear();
    EXPECT_EQ(run([](CLKDlg& d) {
                  TypeInCell(d.grid, 2, 1, "1");
                  win::test::ResetMessageBoxes();
                  press(d, IDOK);
                  EXPECT_TRUE(d.IsModalRunning());
                  EXPECT_EQ(scenario::Messages(),
                            std::vector<std::string>{"Einwirkung 1 ist mehrfach definiert worden"});
                  TypeInCell(d.grid, 2, 1, "2");
                  press(d, IDOK);
              }),
              IDOK);
    EXPECT_FALSE(data.results.empty());
}

// OK stays while the combinations cannot be formed, saying why: an action
// made from a load case comes without a load group and is named (it was
// formed as the first group offered, the permanent one); a table where no
// load case belongs to an action forms nothing (the dialog closed with the
// combinations of before). The combinations stay as they were.
TEST_F(LKDialog, OkStaysWhileTheCombinationsCannotBeFormed) {
    const std::string before = data.results.at(0).regel;
    data.lastfaelle.push_back({4, 3});  // load case 4, of a new action 3
    EXPECT_EQ(run([](CLKDlg& d) {
                  int row = 1;
                  while (row < d.grid.GetRowCount() && d.grid.GetCellInt(row, 1) != 3) ++row;
                  ASSERT_LT(row, d.grid.GetRowCount());
                  EXPECT_EQ(d.grid.GetTextAt(row, 2), "4 ");
                  EXPECT_EQ(d.grid.GetTextAt(row, 3), "");
                  win::test::ResetMessageBoxes();
                  press(d, IDOK);
                  EXPECT_TRUE(d.IsModalRunning());
                  EXPECT_EQ(scenario::Messages(),
                            std::vector<std::string>{"Die Lastkombinationen können nicht generiert werden:\n"
                                                     "Einwirkung 3: bitte ihre Lastgruppe wählen"});
              }),
              IDCANCEL);
    EXPECT_EQ(data.results.at(0).regel, before);

    for (CLKData::LK_LastfallType& l : data.lastfaelle) l.einw = 0;
    EXPECT_EQ(run([](CLKDlg& d) {
                  win::test::ResetMessageBoxes();
                  press(d, IDOK);
                  EXPECT_TRUE(d.IsModalRunning());
                  EXPECT_EQ(scenario::Messages(),
                            std::vector<std::string>{"Keinem Lastfall ist eine Einwirkung zugeordnet: es lassen sich "
                                                     "keine Lastkombinationen bilden."});
              }),
              IDCANCEL);
    EXPECT_EQ(data.results.at(0).regel, before);
}

// Cancel after "ansehen" puts back what the caller's copy holds: actions,
// load cases, combinations, settings and the factor on γG,sup.
TEST_F(LKDialog, CancelAfterViewingRestoresEverythingTheCopyHolds) {
    data.schneeHoehe = 300;
    const CLKData before(data);
    win::test::ScriptModal("CLKResultDlg", [](CDialog& d) { d.EndDialog(IDOK); });
    EXPECT_EQ(run([](CLKDlg& d) {
                  press(d, CLKDlg::kGammaSupId);
                  press(d, CLKDlg::kGammaInfId);
                  d.SetDlgItemText(CLKDlg::kHoeheId, "1200,5");
                  PickInCell(d.grid, 2, 4, 1);  // "Kategorie B: Büroflächen"
                  EXPECT_EQ(d.pLKData->einwirkungen[1].indexKategorie, 1);
                  press(d, CLKDlg::kRegelnAnsehenId);
                  EXPECT_TRUE(d.generiert);
                  EXPECT_NEAR(d.pLKData->GInfFactor, 1.5 / 1.35, 1e-12);  // γG,sup 1.50 instead of 1.35
                  EXPECT_NEAR(d.pLKData->schneeHoehe, 1200.5, 1e-12);
                  press(d, IDCANCEL);
              }),
              IDCANCEL);
    ASSERT_EQ(win::test::ModalLog().size(), 2u);
    EXPECT_EQ(win::test::ModalLog()[0].className, "CLKResultDlg");
    EXPECT_EQ(data.GInfFactor, 1.0);
    EXPECT_EQ(data.schneeHoehe, 300.0);
    EXPECT_EQ(data.nachweisMitGammaInf, before.nachweisMitGammaInf);
    EXPECT_EQ(numbers(data), numbers(before));
    EXPECT_EQ(data.einwirkungen[1].indexKategorie, kKategorieA);
    ASSERT_EQ(data.lastfaelle.size(), before.lastfaelle.size());
    ASSERT_EQ(data.results.size(), before.results.size());
    EXPECT_EQ(data.results[0].regelUser, before.results[0].regelUser);
    EXPECT_EQ(data.results[0].factors, before.results[0].factors);
}

// The altitude is read as every number field reads it: "5abc" was 5 m.
// Refused by its name, the dialog stays open and the data keeps 300 m.
TEST_F(LKDialog, AnAltitudeThatIsNoNumberIsRefusedByItsName) {
    data.SetNorm(CLKData::kSia260);
    data.schneeHoehe = 300;
    run([](CLKDlg& d) {
        win::test::ResetMessageBoxes();
        d.SetDlgItemText(CLKDlg::kHoeheId, "5abc");
        press(d, IDOK);
        EXPECT_EQ(kostra::testing::TextsOf(win::test::MessageBoxLog()),
                  std::vector<std::string>{"Höhe über NN: \"5abc\" ist keine Zahl."});
        EXPECT_EQ(d.pLKData->schneeHoehe, 300.0);
        EXPECT_TRUE(::IsWindow(d.m_hWnd));
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(data.schneeHoehe, 300.0);
}

// What the dialog shows: the γG,inf box only where it may be chosen, the
// altitude only for SIA 260, "erzeugen" only when combinations are edited
// by hand; F1 opens the help document.
TEST_F(LKDialog, ShowsTheControlsTheCodeAndTheModeAskFor) {
    struct Case {
        int code;
        bool choosable, manuell;
    };
    const Case kCases[] = {{CLKData::kEc, false, false}, {CLKData::kSia260, true, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        data.SetNorm(c.code);
        data.gammaInfWaehlbar = c.choosable;
        data.schneeHoehe = 812;
        run(
            [c](CLKDlg& d) {
                EXPECT_EQ(visible(d, CLKDlg::kGammaInfId), c.choosable);
                EXPECT_EQ(visible(d, CLKDlg::kHoeheId), c.code == CLKData::kSia260);
                EXPECT_EQ(visible(d, CLKDlg::kHoeheTextId), c.code == CLKData::kSia260);
                EXPECT_EQ(visible(d, CLKDlg::kRegelnErzeugenId), c.manuell);
                EXPECT_TRUE(visible(d, CLKDlg::kRegelnAnsehenId));
                EXPECT_EQ(d.GetDlgItemText(CLKDlg::kHoeheId), "     812");
                d.EndDialog(IDCANCEL);
            },
            c.manuell);
    }
    win::test::ResetShellExecute();
    run([](CLKDlg& d) {
        d.grid.SetFocus();
        win::test::Key(VK_F1);
        d.EndDialog(IDCANCEL);
    });
    ASSERT_EQ(win::test::ShellExecuteLog().size(), 1u);
    EXPECT_NE(win::test::ShellExecuteLog()[0].file.find("Einwirkungen definieren.pdf"), std::string::npos);
}

// A generator that offers no load group (no code chosen): one message, and
// the grid has no rows to work on.
TEST_F(LKDialog, NoLoadGroupsGiveOneMessageAndAnEmptyGrid) {
    CLKData none;
    none.lastfaelle = {{1, 1}};
    win::test::ResetMessageBoxes();
    win::test::ScriptModal("CLKDlg", [](CDialog& dlg) {
        auto& d = static_cast<CLKDlg&>(dlg);
        EXPECT_EQ(d.grid.GetRowCount(), 1);
        EXPECT_TRUE(d.grid.HasNoGroups());
        d.EndDialog(IDCANCEL);
    });
    CLKDlg dlg;
    dlg.pLKData = &none;
    *dlg.pSicherung = none;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(scenario::Messages(),
              std::vector<std::string>{"Der Lastkombinationsgenerator bietet für die gewählte Norm keine Lastgruppen "
                                       "an; es können keine Einwirkungen definiert werden."});
}

// The load-case grid a module page holds: load cases numbered 1 … n in row
// order whatever was stored, the action chosen from a list: the position's
// actions with their texts and a new one (the next free number), or in the
// simplified mode "ständige Last" / "Verkehr additiv" standing for 1 and 2.
// No number is typed: a new load case shows no action and stores none (0).
TEST_F(LKDialog, TheLoadCaseGridNumbersItsRowsAndOffersTheActions) {
    struct Case {
        int modus;
        std::vector<std::string> shown;  // column 2 of rows 1 and 2
        std::vector<std::string> offered;
    };
    const Case kCases[] = {
        // The texts the actions' titles have (a first category is not named).
        {CLKData::kModusVoll,
         {"1: Ständige Einwirkungen", "2: Veränderliche Einwirkungen"},
         {"1: Ständige Einwirkungen", "2: Veränderliche Einwirkungen", "3: neue Einwirkung"}},
        {CLKData::kModusVereinfacht, {"ständige Last", "Verkehr additiv"}, {"ständige Last", "Verkehr additiv"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.modus);
        win::test::Reset();
        CWnd page;
        page.CreateWnd(nullptr, 0, CRect(0, 0, 400, 300), "Lasten", WS_VISIBLE);
        CLKDlg::CLKLastfallGrid grid;
        grid.Create(CRect(10, 10, 300, 250), &page, 25059, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
        data.modus = c.modus;
        data.lastfaelle = {{5, 1}, {9, 2}};
        grid.pLKData = &data;
        grid.InitGrid();
        grid.ExchangeData(FALSE);
        ASSERT_EQ(grid.GetRowCount(), 3);
        EXPECT_EQ(grid.GetTextAt(0, 1), "Lastfall");
        EXPECT_EQ(grid.GetCellInt(1, 1), 1);
        EXPECT_EQ(grid.GetCellInt(2, 1), 2);
        EXPECT_EQ(data.lastfaelle[1].lf, 2);
        EXPECT_EQ(grid.GetTextAt(1, 2), c.shown[0]);
        EXPECT_EQ(grid.GetTextAt(2, 2), c.shown[1]);
        std::vector<std::string> offered;
        grid.GetComboItems(1, 2, offered);
        EXPECT_EQ(offered, c.offered);
        PickInCell(grid, 1, 2, 1);
        EXPECT_EQ(data.lastfaelle[0].einw, 2);  // picked, stored at once
        grid.SetNumOfLastfaelle(3);
        ASSERT_EQ(data.lastfaelle.size(), 3u);
        EXPECT_EQ(data.lastfaelle[0].einw, 2);
        EXPECT_EQ(data.lastfaelle[2].lf, 3);
        EXPECT_EQ(data.lastfaelle[2].einw, 0);
        EXPECT_EQ(grid.GetRowCount(), 4);
        EXPECT_EQ(grid.GetTextAt(3, 2), "");
        grid.ExchangeData(TRUE);
        EXPECT_EQ(data.lastfaelle[1].einw, 2);
        EXPECT_EQ(data.lastfaelle[2].einw, 0);
        if (c.modus != CLKData::kModusVoll) continue;
        // A new action chosen: the next free number is offered as new.
        PickInCell(grid, 3, 2, 2);
        EXPECT_EQ(data.lastfaelle[2].einw, 3);
        grid.GetComboItems(3, 2, offered);
        EXPECT_EQ(offered.back(), "4: neue Einwirkung");
        EXPECT_EQ(grid.GetTextAt(3, 2), "3: neue Einwirkung");
    }
}
