// The corbel's material page: the shared page over the corbel's fields, with
// the corbel's labels and no creep coefficient, worked in its modal run as
// a user works it. The lists come from the material database under the
// position's code; the expected entries are read from the same database.
#include "bral/CBralMateDlg.h"

#include <gtest/gtest.h>

#include "materials/CMateHandler.h"
#include "win/Input.h"
#include "win/msgbox.h"

namespace {

std::vector<std::string> objects(const std::string& category, const std::string& group, const std::string& code) {
    std::vector<std::string> names;
    mateHandler.GetObjectNames(category, group, code, names);
    return names;
}

void clickButton(CWnd& dlg, int id) {
    CWnd* c = dlg.GetDlgItem(id);
    ASSERT_NE(c, nullptr);
    CRect r;
    c->GetClientRect(&r);
    win::test::Click(c->m_hWnd, CPoint(4, r.Height() / 2));
}

}  // namespace

// Three columns ("Gruppe", "Spezifikation"), the rows "Konsole" and
// "Balken"; the beam's group changed resets its grade; OK stores the copy,
// Abbrechen leaves the corbel as it was.
TEST(CBralMateDlg, TheCorbelsMaterialsOnACopy) {
    win::test::Reset();
    CBralData data;
    data.m_norm = DocumentCode::FromNumber(0);  // EC2
    const std::string code = data.GetNormName();
    std::vector<std::string> groups;
    ASSERT_GE(mateHandler.GetSubcategoryNames("Beton", groups), 2);
    const std::vector<std::string> grades = objects("Beton", groups[0], code);
    const std::vector<std::string> light = objects("Beton", groups[1], code);
    const std::vector<std::string> steels = objects("Stahl", "Betonstahl", code);
    ASSERT_GE(grades.size(), 2u);
    ASSERT_FALSE(light.empty());
    ASSERT_FALSE(steels.empty());
    data.mate.beton_konsole_gruppe = data.mate.beton_balken_gruppe = groups[0];
    data.mate.beton_konsole = data.mate.beton_balken = grades[1];
    data.mate.betonstahl_konsole = "";  // takes the first steel

    for (int button : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(button == IDOK ? "OK" : "Abbrechen");
        win::test::ScriptModal("CBralMateDlg", [&](CDialog& d) {
            auto& dlg = dynamic_cast<CBralMateDlg&>(d);
            CBralMateGrid01& concrete = dlg.m_grid01;
            EXPECT_EQ(concrete.GetColumnCount(), 3);
            EXPECT_EQ(concrete.GetTextAt(1, 0), "Konsole");
            EXPECT_EQ(concrete.GetTextAt(2, 0), "Balken");
            EXPECT_EQ(concrete.GetTextAt(0, 2), "Spezifikation");
            EXPECT_EQ(dlg.m_copy.mate.betonstahl_konsole, steels.front());
            EXPECT_EQ(data.mate.betonstahl_konsole, "");
            // The beam's group: the list's second entry, picked with the keys.
            CRect cell;
            concrete.GetCellBounds(2, 1, &cell);
            win::test::Click(concrete.m_hWnd, cell.CenterPoint());
            for (int i = 0; i < 8; ++i) win::test::Key(VK_UP);
            win::test::Key(VK_DOWN);
            win::test::Key(VK_RETURN);
            EXPECT_EQ(dlg.m_copy.mate.beton_balken_gruppe, groups[1]);
            EXPECT_EQ(dlg.m_copy.mate.beton_balken, light.front());
            EXPECT_EQ(dlg.m_copy.mate.beton_konsole, grades[1]);
            concrete.GetCellBounds(1, 0, &cell);
            win::test::Click(concrete.m_hWnd, cell.CenterPoint());
            clickButton(dlg, button);
        });
        CBralMateDlg dlg;
        dlg.AttachData(&data);
        EXPECT_EQ(dlg.DoModal(), button);
        if (button == IDCANCEL) {
            EXPECT_EQ(data.mate.beton_balken_gruppe, groups[0]);
            EXPECT_EQ(data.mate.betonstahl_konsole, "");
        } else {
            EXPECT_EQ(data.mate.beton_balken_gruppe, groups[1]);
            EXPECT_EQ(data.mate.beton_balken, light.front());
            EXPECT_EQ(data.mate.beton_konsole, grades[1]);
            EXPECT_EQ(data.mate.betonstahl_konsole, steels.front());
        }
    }
    win::test::Reset();
}
