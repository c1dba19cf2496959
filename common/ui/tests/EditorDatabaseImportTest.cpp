// The database import of the calculation-document page over small material
// databases written for the test, and over the shipped profile tables.
#include <gtest/gtest.h>

#include <memory>

#include "EditorTestPage.h"
#include "ScopedEnv.h"
#include "calcdoc/tests/CalcPage.h"
#include "windowhelpers/TreePath.h"
#include "materials/CMateHandler.h"
#include "ui/editor/CuVEXMatDlg.h"

using kostra::testing::CalcPage;
using kostra::testing::EditorTest;
using DatabaseImport = EditorTest;

namespace {

std::string Objekt(const std::string& name, const std::string& priority, const std::string& body) {
    return "<Objekt Name=\"" + name + "\" Prioritaet=\"" + priority + "\">" + body + "</Objekt>";
}

std::string Prop(const std::string& shortName, const std::string& value, const std::string&, const std::string& unit) {
    return "<Eigenschaft Name=\"" + shortName + "\" Kurzname=\"" + shortName + "\" Wert01=\"" + value +
           "\" Formel=\"\" Einheit=\"" + unit + "\"/>";
}

void ReopenMaterials() {
    mateHandler.SetUserMode(FALSE);
    mateHandler.OpenStandardDb(FALSE);
    mateHandler.OpenUserDb(FALSE);
    mateHandler.OpenStandardDb(TRUE);
    mateHandler.OpenUserDb(TRUE);
}

// The standard material database written into an installation root of the
// test's own (no user database), opened for the test's length; afterwards
// the shipped databases are opened again.
class Databases {
public:
    explicit Databases(const std::string& standardXml) {
        m_root.write("standard.material.dat", standardXml);
        m_rootEnv = std::make_unique<kostra::testing::ScopedEnv>("KOSTRA_ROOT", m_root.path());
        m_settingsEnv = std::make_unique<kostra::testing::ScopedEnv>("KOSTRA_SETTINGS", m_settings.path());
        ReopenMaterials();
    }
    ~Databases() {
        m_rootEnv.reset();
        m_settingsEnv.reset();
        ReopenMaterials();
    }

private:
    kostra::testing::TempDir m_root, m_settings;
    std::unique_ptr<kostra::testing::ScopedEnv> m_rootEnv, m_settingsEnv;
};

}  // namespace

namespace {

std::string Standard() {
    std::string many;
    for (int i = 1; i <= 34; ++i) many += Prop("w" + std::to_string(i), std::to_string(i), "", "MPa");
    return "<root><Kategorie Name=\"Beton\" Prioritaet=\"0\"><Unterkategorie Name=\"Normalbeton\" Prioritaet=\"0\">"
           "<Norm Name=\"EC2\" Prioritaet=\"0\">" +
           Objekt("C20/25", "0", Prop("fck", "20", "", "MPa") + Prop("fctm", "2.2", "", "MPa") + Prop("Ecm", "30000", "", "MPa")) +
           Objekt("C30/37", "1", Prop("fck", "30", "", "MPa") + Prop("fctm", "2.9", "", "MPa") + Prop("Ecm", "33000", "", "MPa")) +
           "</Norm><Norm Name=\"DIN 1045-1\" Prioritaet=\"1\">" + Objekt("C20/25", "0", Prop("fck", "20", "", "MPa") + Prop("fctm", "2.2", "", "MPa")) +
           "</Norm></Unterkategorie></Kategorie><Kategorie Name=\"Test\" Prioritaet=\"1\"><Unterkategorie Name=\"Viele\" "
           "Prioritaet=\"0\"><Norm Name=\"N\" Prioritaet=\"0\">" +
           Objekt("X", "0", many) + "</Norm></Unterkategorie></Kategorie></root>";
}

void Pick(CuVEXMatDlg& d, const std::string& path) {
    HTREEITEM item = nullptr;
    ASSERT_TRUE(TreeSelectPath(item, path, &d.tree, TRUE)) << path;
}

std::vector<int> Checks(CuVEXMatDlg& d) {
    std::vector<int> out;
    for (int r = 1; r < d.grid.GetRowCount(); ++r) out.push_back(d.grid.GetCheck(r, 0));
    return out;
}

// The user toggles the check of a value with the space key.
void Toggle(CuVEXMatDlg& d, int row) {
    d.grid.SelectCell(row, 0);
    win::test::Key(VK_SPACE);
}

}  // namespace

// The values of one norm share their marks; another norm has its own; one
// active value gives one row naming the entry and the value.
TEST_F(DatabaseImport, MasksFollowTheNormAndOneValueGivesOneRow) {
    Databases db(Standard());
    Open(CalcPage({"#Baustoffe"}));
    std::vector<int> c20, c30, din;
    std::string shownName;
    win::test::ScriptModal("CuVEXMatDlg", [&](CDialog& dlg) {
        auto& d = static_cast<CuVEXMatDlg&>(dlg);
        Pick(d, "Beton\\Normalbeton\\EC2\\C20/25");
        shownName = d.grid.GetCellText(2, 1);
        Toggle(d, 2);
        c20 = Checks(d);
        Pick(d, "Beton\\Normalbeton\\EC2\\C30/37");
        c30 = Checks(d);
        Pick(d, "Beton\\Normalbeton\\DIN 1045-1\\C20/25");
        din = Checks(d);
        Pick(d, "Beton\\Normalbeton\\EC2\\C30/37");
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    edit().SetSelection(0, 0);
    win::test::Key('M', win::test::kAlt);
    EXPECT_EQ(shownName, "fctm");
    EXPECT_EQ(c20, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(c30, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(din, (std::vector<int>{0, 0}));
    EXPECT_EQ(data.m_pathChecks["Beton\\Normalbeton\\EC2"], 2);
    EXPECT_EQ(data.m_lastPath, "Beton\\Normalbeton\\EC2");
    EXPECT_EQ(data.m_lastObject, "C30/37");
    const std::string text = Text();
    EXPECT_NE(text.find("Normalbeton - EC2 - C30/37 - fctm\tfctm\t=\t2.9\t[MPa]"), std::string::npos) << text;
    EXPECT_NE(text.find("Baustoffe"), std::string::npos);
}

// Two values: a bold title row and one row per value; the remembered entry
// is selected when the dialog opens again.
TEST_F(DatabaseImport, TwoValuesGiveATitleRowAndTheEntryIsRemembered) {
    Databases db(Standard());
    Open(CalcPage({"#x"}));
    data.m_lastPath = "Beton\\Normalbeton\\EC2";
    data.m_lastObject = "C20/25";
    data.m_pathChecks["Beton\\Normalbeton\\EC2"] = 5;  // fck and Ecm
    std::vector<int> shown;
    win::test::ScriptModal("CuVEXMatDlg", [&](CDialog& dlg) {
        shown = Checks(static_cast<CuVEXMatDlg&>(dlg));
        dlg.SendMessage(WM_COMMAND, IDOK, 0);
    });
    page().SendMessage(WM_COMMAND, 40043, 0);
    EXPECT_EQ(shown, (std::vector<int>{1, 0, 1}));
    const std::string text = Text(), rtf = Rtf();
    EXPECT_NE(text.find("Normalbeton - EC2 - C20/25"), std::string::npos) << text;
    EXPECT_NE(text.find("fck\t=\t20\t[MPa]"), std::string::npos) << text;
    EXPECT_NE(text.find("Ecm\t=\t30000\t[MPa]"), std::string::npos) << text;
    EXPECT_EQ(text.find("fctm"), std::string::npos);
    EXPECT_NE(rtf.find("\\b Normalbeton - EC2 - C20/25"), std::string::npos) << rtf;
}

// From the 33rd value on a value always starts inactive; a category node
// shows an empty grid and clears nothing; Cancel keeps the marks of the
// entries left before but drops the changes on the one shown last.
TEST_F(DatabaseImport, The33rdValueCategoryNodesAndCancel) {
    Databases db(Standard());
    Open(CalcPage({"#x"}));
    data.m_pathChecks["Test\\Viele\\N"] = -1;  // all 32 bits
    std::vector<int> many;
    int categoryRows = -1;
    std::string pathAfterCategory;
    win::test::ScriptModal("CuVEXMatDlg", [&](CDialog& dlg) {
        auto& d = static_cast<CuVEXMatDlg&>(dlg);
        Pick(d, "Test\\Viele\\N\\X");
        many = Checks(d);
        Pick(d, "Beton");
        categoryRows = d.grid.GetRowCount();
        pathAfterCategory = d.data->m_lastPath;
        Pick(d, "Beton\\Normalbeton\\EC2\\C20/25");
        Toggle(d, 1);  // fck: kept, the entry is left
        Pick(d, "Beton\\Normalbeton\\EC2\\C30/37");
        Toggle(d, 3);  // Ecm: dropped with Cancel
        d.EndDialog(IDCANCEL);
        d.OnCancel();
    });
    page().SendMessage(WM_COMMAND, 40043, 0);
    ASSERT_EQ(many.size(), 34u);
    EXPECT_EQ(std::count(many.begin(), many.begin() + 32, 1), 32);
    EXPECT_EQ(many[32], 0);
    EXPECT_EQ(many[33], 0);
    EXPECT_EQ(categoryRows, 1);
    EXPECT_EQ(pathAfterCategory, "Test\\Viele\\N");
    EXPECT_EQ(data.m_pathChecks["Beton\\Normalbeton\\EC2"], 1);
    EXPECT_EQ(Text(), "x");
}

// Profiles of the shipped tables: "mm" values with one decimal, the others with two.
TEST_F(DatabaseImport, ProfileValuesInMillimetresHaveOneDecimal) {
    Open(CalcPage({"#x"}));
    std::vector<std::pair<std::string, std::string>> values;  // value, unit
    std::string title;
    win::test::ScriptModal("CuVEXMatDlg", [&](CDialog& dlg) {
        auto& d = static_cast<CuVEXMatDlg&>(dlg);
        Pick(d, "Profile\\IPE\\IPE 200");
        title = d.title;
        for (const auto& item : d.grid.items) values.emplace_back(item.value, item.unit);
        d.EndDialog(IDCANCEL);
    });
    page().SendMessage(WM_COMMAND, 40043, 0);
    EXPECT_EQ(title, "Querschnittswerte für IPE - IPE 200");
    ASSERT_FALSE(values.empty());
    bool sawMillimetres = false;
    for (const auto& [value, unit] : values) {
        SCOPED_TRACE(value + " " + unit);
        const std::size_t dot = value.find('.');
        ASSERT_NE(dot, std::string::npos);
        EXPECT_EQ(value.size() - dot - 1, unit == "mm" ? 1u : 2u);
        if (unit == "mm" && !sawMillimetres) {
            sawMillimetres = true;
        }
    }
    EXPECT_TRUE(sawMillimetres);
    EXPECT_EQ(data.m_lastPath, "Profile\\IPE");
    EXPECT_EQ(data.m_lastObject, "IPE 200");
}
