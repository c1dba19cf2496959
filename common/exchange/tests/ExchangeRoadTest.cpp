// Two positions of the test module in one project folder: P1 exports values,
// P2 takes them over into the formulas of its input and is calculated
// silently on the frame's road, with the test module's calculation library.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "ScopedCurrentDir.h"
#include "TempDir.h"
#include "screen/CDlgImpValWarning.h"
#include "basedata/CBaseData.h"
#include "frame/CRegSettings.h"
#include "win/CWnd.h"
#include "win/msgbox.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::ScopedCurrentDir;
using kostra::testing::TempDir;

namespace {

// The test module's data: a rectangle b x h whose sides may be formulas.
class CRectangleData : public CBaseData {
public:
    CRectangleData() {
        m_progName = "KOSTRATEST";
        m_moduleName = "TEST";
    }
    void ReadData(QVDOMHANDLE doc) override {
        CBaseData::ReadData(doc);
        const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
        m_b = DomGetCDouble(input, "b");
        m_b.m_parser = &m_parser;
        m_h = DomGetCDouble(input, "h");
        m_h.m_parser = &m_parser;
    }
    void WriteData(QVDOMHANDLE doc) override {
        CBaseData::WriteData(doc);
        const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
        DomSetCDouble(input, "b", &m_b);
        DomSetCDouble(input, "h", &m_h);
    }
    bool CheckInput(std::vector<std::string>&, int) override { return true; }

    CDouble m_b{0.0, &m_parser};  // m
    CDouble m_h{0.0, &m_parser};  // m
};

// P1 as the engineer left it: an exported variable "Last" (q, kN/m) and, as
// the calculation document files them, a support force under "Lasten".
std::string p1(double q, double support) {
    char xml[2048];
    std::snprintf(xml, sizeof xml,
                  "<root progname=\"KOSTRATEST\" modulename=\"TEST\" version=\"1.00\">"
                  "<info norm=\"30\"/>"
                  "<input b=\"0.3\" h=\"0.5\"><vardef version=\"1.1\" numOfEntries=\"1\" bPageBreak=\"0\">"
                  "<entry idx=\"0\" type=\"0\" format=\"0\" textHeight=\"0\" digits=\"2\" desc=\"Last\" varName=\"q\" "
                  "val=\"%g\" unit=\"kN/m\" bExported=\"1\"/></vardef></input>"
                  "<exports><value desc=\"Last\" varName=\"q\" val=\"%g\" unit=\"kN/m\"/>"
                  "<folder desc=\"Lasten\"><value desc=\"Auflager A\" varName=\"A\" val=\"%g\" unit=\"kN\"/></folder>"
                  "</exports></root>",
                  q, q, support);
    return xml;
}

// P2 takes both over: b = q * 0.03 m, h = A / 50 m.
const char kP2[] =
    "<root progname=\"KOSTRATEST\" modulename=\"TEST\" version=\"1.00\">"
    "<info norm=\"30\"/>"
    "<input b=\"0\" h=\"0\"><b exp=\"q*0.03\"/><h exp=\"A/50\"/>"
    "<vardef version=\"1.1\" numOfEntries=\"3\" bPageBreak=\"0\">"
    "<entry idx=\"0\" type=\"1\" title=\"Übernommene Werte\"/>"
    "<entry idx=\"1\" type=\"6\" varPath=\"P1\\Last\" desc=\"Last\" varName=\"q\" value=\"0\" unit=\"\"/>"
    "<entry idx=\"2\" type=\"6\" varPath=\"P1\\Lasten\\Auflager A\" desc=\"Auflager A\" varName=\"A\" value=\"0\" "
    "unit=\"\"/></vardef></input></root>";

class ExchangeRoad : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::ResetMessageBoxes();
        win::test::ResetModals();
        g_RegSettings.SetRegInt("", "bLTWarning", 1);
        m_project.write("P1.qvx", p1(10, 25));
        m_project.write("P2.qvx", kP2);
    }
    void TearDown() override {
        g_RegSettings.SetRegInt("", "bLTWarning", 1);
        g_RegSettings.SetRegInt("", "buVEX", 0);
    }

    // What the host does for a silent calculation: a data object of its own
    // on the open position, then the position saved.
    double silentArea(QVDOMHANDLE doc, CRectangleData& data) {
        data.m_hDoc = doc;
        data.Reset();
        data.ReadData(doc);
        data.SilentCalc();
        EXPECT_EQ(QVDOM_SaveDoc(doc), 1);
        return QVDOM_GetDouble(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result"), "A");
    }
    double silentArea(QVDOMHANDLE doc) {
        CRectangleData data;
        return silentArea(doc, data);
    }
    int dialogs() const {
        int n = 0;
        for (const auto& run : win::test::ModalLog()) n += run.templateId == CDlgImpValWarning::IDD;
        return n;
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> texts;
        for (const auto& b : win::test::MessageBoxLog()) texts.push_back(b.text);
        return texts;
    }

    TempDir m_project;
};

}  // namespace

TEST_F(ExchangeRoad, P2CalculatesWithWhatP1Exports) {
    const ScopedCurrentDir here(m_project.path());
    const QVDOMHANDLE p2 = QVDOM_OpenDoc("P2.qvx");
    ASSERT_NE(p2, 0);
    // b = 10 * 0.03 = 0.30 m, h = 25 / 50 = 0.50 m
    EXPECT_NEAR(silentArea(p2), 0.30 * 0.50, 1e-12);

    // P1 changes: its variable through its own data object (the write puts the
    // new value in place of the old export), its support force by hand.
    {
        const QVDOMHANDLE doc = QVDOM_OpenDoc("P1.qvx");
        CRectangleData data;
        data.m_hDoc = doc;
        data.Reset();
        data.ReadData(doc);
        static_cast<CVarDef::CVarDefVariable*>(data.m_varDef.GetEntry(0))->val = 20.0;
        data.UpdateVariables();
        data.WriteData(doc);
        const QVDOMHANDLE exports = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "exports");
        const QVDOMHANDLE last = QVDOM_FindFirstChildWithAttr(exports, "desc", "Last");
        EXPECT_EQ(QVDOM_GetDouble(last, "val"), 20.0);
        EXPECT_EQ(QVDOM_FindNextChildWithAttr(last, "desc", "Last"), 0);  // no stale value behind it
        const QVDOMHANDLE folder = QVDOM_FindFirstChild(exports, "folder");
        const QVDOMHANDLE support = QVDOM_FindFirstChildWithAttr(folder, "desc", "Auflager A");
        QVDOM_SetDouble(support, "val", 50.0);
        ASSERT_EQ(QVDOM_SaveDoc(doc), 1);
        QVDOM_CloseDoc(doc);
    }
    // b = 20 * 0.03 = 0.60 m, h = 50 / 50 = 1.00 m
    EXPECT_NEAR(silentArea(p2), 0.60 * 1.00, 1e-12);
    EXPECT_EQ(dialogs(), 0);
    EXPECT_TRUE(boxes().empty()) << boxes().front();
    // The report carries the variable table with the taken-over values.
    const std::string report = ReadFileBytes(m_project.file("P2.rtf"));
    EXPECT_NE(report.find("P1 - Lasten - Auflager A"), std::string::npos);
    EXPECT_NE(report.find("A = 50.00 kN"), std::string::npos);
    QVDOM_CloseDoc(p2);
}

TEST_F(ExchangeRoad, WithoutP1P2KeepsTheLastValuesAndAsksOncePerDataObject) {
    const ScopedCurrentDir here(m_project.path());
    const QVDOMHANDLE p2 = QVDOM_OpenDoc("P2.qvx");
    ASSERT_NE(p2, 0);
    EXPECT_NEAR(silentArea(p2), 0.15, 1e-12);
    std::filesystem::remove(m_project.file("P1.qvx"));

    CRectangleData data;
    EXPECT_NEAR(silentArea(p2, data), 0.15, 1e-12);  // the last values: 10 kN/m and 25 kN
    EXPECT_EQ(data.m_varDef.GetEntry(1)->GetImportError(),
              "Datei 'P1.qvx' nicht gefunden (alter Wert q=10.00 kN/m).");
    EXPECT_EQ(data.m_varDef.GetEntry(2)->GetImportError(),
              "Datei 'P1.qvx' nicht gefunden (alter Wert A=25.00 kN).");
    EXPECT_EQ(dialogs(), 1);
    data.SilentCalc();  // the same data object does not ask again
    EXPECT_EQ(dialogs(), 1);
    EXPECT_NEAR(silentArea(p2), 0.15, 1e-12);  // a new one does
    EXPECT_EQ(dialogs(), 2);

    g_RegSettings.SetRegInt("", "bLTWarning", 0);
    EXPECT_NEAR(silentArea(p2), 0.15, 1e-12);
    EXPECT_EQ(dialogs(), 2);  // never with the setting off

    // Dropping the references: the variables are gone and the formulas give 0.
    g_RegSettings.SetRegInt("", "bLTWarning", 1);
    win::test::ScriptModal("562", [](CDialog& d) { d.SendMessage(WM_COMMAND, CDlgImpValWarning::kRemoveAllId); });
    CRectangleData dropped;
    silentArea(p2, dropped);
    EXPECT_EQ(dropped.m_varDef.GetCount(), 1);
    EXPECT_EQ(dropped.m_b.GetValue(), 0.0);
    QVDOM_CloseDoc(p2);
}

TEST_F(ExchangeRoad, WithTheCalculationDocumentOnTheTableBecomesItsFirstText) {
    const ScopedCurrentDir here(m_project.path());
    g_RegSettings.SetRegInt("", "buVEX", 1);
    const QVDOMHANDLE p1 = QVDOM_OpenDoc("P1.qvx");
    CRectangleData data;
    CWnd editorPage;  // the calculation-document page is open
    data.m_uVEXData.m_pPage = &editorPage;
    data.m_hDoc = p1;
    data.Reset();
    data.ReadData(p1);
    g_RegSettings.SetRegInt("", "buVEX", 0);  // the settings as the other tests expect them
    const std::string text = data.m_uVEXData.m_rtf.GetText();
    EXPECT_NE(text.find("\\cf2 q = 10.00\\cf1  kN/m"), std::string::npos);
    EXPECT_NE(text.find("\\red7\\green13\\blue255"), std::string::npos);
    EXPECT_EQ(data.m_uVEXData.m_bIsEmpty, 0);
    EXPECT_TRUE(data.m_uVEXData.m_bRepaste);
    EXPECT_FALSE(std::filesystem::exists(m_project.file("P1.tmp.rtf")));

    // Without the setting the page keeps its own (empty) text.
    CRectangleData plain;
    plain.m_uVEXData.m_pPage = &editorPage;
    plain.m_hDoc = p1;
    plain.Reset();
    plain.ReadData(p1);
    EXPECT_EQ(plain.m_uVEXData.m_rtf.GetBlockCount(), 0);
    EXPECT_EQ(plain.m_uVEXData.m_bIsEmpty, 1);
    QVDOM_CloseDoc(p1);
}
