// The stairs material page as a user works it: opened from the flights
// page, groups picked and the creep coefficient typed, closed with OK or
// Abbrechen. The lists come from the material database under the
// position's code; the expected entries are read from the same database.
#include "stov/CStovMateDlg.h"

#include <gtest/gtest.h>

#include "StovDialogs.h"
#include "materials/CMateHandler.h"
#include "win/msgbox.h"

using namespace stov_test;

namespace {

std::vector<std::string> objects(const std::string& category, const std::string& group, const std::string& code) {
    std::vector<std::string> names;
    mateHandler.GetObjectNames(category, group, code, names);
    return names;
}

std::vector<std::string> groups() {
    std::vector<std::string> names;
    mateHandler.GetSubcategoryNames("Beton", names);
    return names;
}

class CStovMateDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        data().m_norm = DocumentCode::FromNumber(1);  // DIN 1045-1
        data().m_lauf.assign(1, CStovData::StovLauf());
        data().m_lauf[0].bezeichnung = "Lauf 1";
        // Every page shows the data, then the flights tab is chosen.
        ASSERT_NE(host.preview, nullptr);
        host.dlg->ExchangeAllPages(FALSE);
        host.Open(CStovData::kTabLauf);
        code = data().GetNormName();
    }
    CStovData& data() { return host.data(); }
    // "Material" on the flights page; the user's steps run in the dialog.
    void openMaterials(std::function<void(CStovMateDlg&)> steps) {
        win::test::ScriptModal("CStovMateDlg", [steps](CDialog& d) { steps(dynamic_cast<CStovMateDlg&>(d)); });
        ClickButton(host.lauf(), CStovLaufDlg::kMaterial);
    }
    // The window layer is reset before the dialogs are made.
    ResetWindows reset;
    StovDialogs host;
    std::string code;
};

}  // namespace

// Empty material fields take the code's first group, its first grade and the
// first steel, in the working copy only: Abbrechen leaves the position's
// fields empty, OK stores them.
TEST_F(CStovMateDlgTest, EmptyFieldsTakeTheFirstMaterialsOfTheCode) {
    const std::vector<std::string> g = groups();
    ASSERT_FALSE(g.empty());
    const std::vector<std::string> grades = objects("Beton", g.front(), code);
    const std::vector<std::string> steels = objects("Stahl", "Betonstahl", code);
    ASSERT_FALSE(grades.empty());
    ASSERT_FALSE(steels.empty());
    for (int button : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(button == IDOK ? "OK" : "Abbrechen");
        CStovData::StovMate seen;
        std::string shownGrade;
        openMaterials([&](CStovMateDlg& dlg) {
            seen = dlg.m_copy.m_mate;
            shownGrade = dlg.m_grid01.GetComboText(2, CStovMateGrid01::kGradeColumn);
            EXPECT_EQ(data().m_mate.beton_lauf, "");
            ClickButton(dlg, button);
        });
        EXPECT_EQ(seen.beton_lauf_gruppe, g.front());
        EXPECT_EQ(seen.beton_pode_gruppe, g.front());
        EXPECT_EQ(seen.beton_lauf, grades.front());
        EXPECT_EQ(seen.beton_pode, grades.front());
        EXPECT_EQ(shownGrade, grades.front());
        EXPECT_EQ(seen.betonstahl_lauf, steels.front());
        EXPECT_EQ(seen.betonstahl_pode, steels.front());
        const CStovData::StovMate& stored = data().m_mate;
        if (button == IDCANCEL) {
            EXPECT_EQ(stored.beton_lauf_gruppe, "");
            EXPECT_EQ(stored.beton_pode, "");
            EXPECT_EQ(stored.betonstahl_lauf, "");
        } else {
            EXPECT_EQ(stored.beton_lauf_gruppe, g.front());
            EXPECT_EQ(stored.beton_pode, grades.front());
            EXPECT_EQ(stored.betonstahl_pode, steels.front());
        }
    }
}

// Another group picked for the landings resets their grade to the first of
// that group and leaves the flights' row as it was; Abbrechen afterwards
// leaves the position as before, OK stores the change. The flights' creep
// coefficient is typed per mille; the landings have none (read-only).
TEST_F(CStovMateDlgTest, ANewGroupResetsItsRowsGrade) {
    const std::vector<std::string> g = groups();
    ASSERT_GE(g.size(), 2u);
    const std::vector<std::string> otherGrades = objects("Beton", g[1], code);
    ASSERT_FALSE(otherGrades.empty());
    const std::vector<std::string> grades = objects("Beton", g[0], code);
    ASSERT_GE(grades.size(), 3u);
    CStovData::StovMate& m = data().m_mate;
    m.beton_lauf_gruppe = m.beton_pode_gruppe = g[0];
    m.beton_lauf = m.beton_pode = grades[2];
    m.betonstahl_lauf = m.betonstahl_pode = objects("Stahl", "Betonstahl", code).front();
    m.epsL = 2.5;

    for (int button : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(button == IDOK ? "OK" : "Abbrechen");
        openMaterials([&](CStovMateDlg& dlg) {
            CStovMateGrid01& concrete = dlg.m_grid01;
            EXPECT_FALSE(concrete.IsCellEditable(2, CStovMateGrid01::kCreepColumn));
            EXPECT_TRUE(concrete.IsCellEditable(1, CStovMateGrid01::kCreepColumn));
            EXPECT_EQ(concrete.GetTextAt(1, CStovMateGrid01::kCreepColumn), "2.50 ‰");
            PickInCell(concrete, 2, CStovMateGrid01::kGroupColumn, 1);
            EXPECT_EQ(dlg.m_copy.m_mate.beton_pode_gruppe, g[1]);
            EXPECT_EQ(dlg.m_copy.m_mate.beton_pode, otherGrades.front());
            EXPECT_EQ(concrete.GetComboText(2, CStovMateGrid01::kGradeColumn), otherGrades.front());
            EXPECT_EQ(dlg.m_copy.m_mate.beton_lauf_gruppe, g[0]);
            EXPECT_EQ(dlg.m_copy.m_mate.beton_lauf, grades[2]);
            TypeInCell(concrete, 1, CStovMateGrid01::kCreepColumn, "1,8");
            ClickCell(concrete, 1, 0);  // ends the editor Enter opened on the next cell
            ClickButton(dlg, button);
        });
        if (button == IDCANCEL) {
            EXPECT_EQ(m.beton_pode_gruppe, g[0]);
            EXPECT_EQ(m.beton_pode, grades[2]);
            EXPECT_DOUBLE_EQ(m.epsL.GetValue(), 2.5);
        } else {
            EXPECT_EQ(m.beton_pode_gruppe, g[1]);
            EXPECT_EQ(m.beton_pode, otherGrades.front());
            EXPECT_EQ(m.beton_lauf, grades[2]);
            EXPECT_DOUBLE_EQ(m.epsL.GetValue(), 1.8);
        }
    }
    // The flights are the position's own still, on its parser.
    ASSERT_EQ(data().m_lauf.size(), 1u);
    EXPECT_EQ(data().m_lauf[0].bezeichnung, "Lauf 1");
}
