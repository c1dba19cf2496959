// The protocol across a real library boundary: the caller side drives the
// test module the way the host does.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <sys/wait.h>

#include "TempDir.h"
#include "frame/CProgInfo.h"
#include "qvdom/qvdom.h"
#include "win/module.h"
#include "win/msgbox.h"

namespace {

const std::string kModule = std::string(KOSTRA_BIN_DIR) + "/DlgKostraTest.so";

std::string run(const std::string& command, int* status = nullptr) {
    std::string out;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    const int rc = pclose(p);
    if (status) *status = WEXITSTATUS(rc);
    return out;
}

class CHostWnd : public CWnd {};

class KostraHost : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::ResetMessageBoxes();
        m_info.DLLName = kModule;
        m_info.ProcName = "interfaceFunc";
        ASSERT_TRUE(m_host.CreateWnd(nullptr, 0, CRect(0, 0, 800, 600), "host", WS_VISIBLE));
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> texts;
        for (const auto& b : win::test::MessageBoxLog()) texts.push_back(b.text);
        return texts;
    }
    CProgInfo m_info;
    CHostWnd m_host;
};

}  // namespace

TEST_F(KostraHost, DrivesAModuleThroughItsCommands) {
    const std::int64_t dlgAddress = m_info.CreateInputDlg(&m_host);
    ASSERT_NE(dlgAddress, 0);
    auto* dlg = reinterpret_cast<CWnd*>(static_cast<std::uintptr_t>(dlgAddress));
    EXPECT_EQ(dlg->GetParent(), &m_host);
    EXPECT_STREQ(dlg->GetRuntimeClass()->m_lpszClassName, "CTestMainDlg");

    const QVDOMHANDLE doc = m_info.CreateEmptyDoc(dlg);
    ASSERT_NE(doc, 0);
    EXPECT_EQ(QVDOM_GetString(QVDOM_GetRootElement(doc), "progname"), "KOSTRATEST");
    EXPECT_EQ(m_info.SetData(dlg, doc), 1);
    EXPECT_EQ(m_info.GetData(dlg, doc), 1);
    EXPECT_EQ(m_info.SilentCalc(doc), 1);
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    EXPECT_NEAR(QVDOM_GetDouble(result, "A"), 0.15, 1e-12);  // 0.30 m x 0.50 m

    std::string text = "Bemerkung";
    EXPECT_EQ(m_info.Annotation(dlg, &text, TRUE), 1);
    std::string back;
    EXPECT_EQ(m_info.Annotation(dlg, &back, FALSE), 1);
    EXPECT_EQ(back, "Bemerkung");
    vecExportToStruct targets{{"old", "entry"}};
    EXPECT_EQ(m_info.CanExportTo(&targets, &text), 1);
    EXPECT_EQ(targets, (vecExportToStruct{{"KOSTRATEST", "EXPORT"}}));

    // A window of another class is refused.
    EXPECT_EQ(m_info.CreateEmptyDoc(&m_host), 0);
    EXPECT_TRUE(boxes().empty());
    QVDOM_CloseDoc(doc);
    dlg->DestroyWindow();
    delete dlg;  // the host owns the dialog and deletes it through its virtual destructor
}

TEST_F(KostraHost, ModuleChecksArgumentsAndUnknownCommands) {
    // Wrong count, wrong type, unknown command with and without the warning flag.
    QVDOMHANDLE d = CreateInterfaceDoc("SetData", 1);
    AddInterfaceParam(d, "CWnd*", 0);
    EXPECT_EQ(m_info.CallInterface(d), 0);
    d = CreateInterfaceDoc("SetData", 1);
    AddInterfaceParam(d, "CWnd*", 0);
    AddInterfaceParam(d, "long", 0);
    EXPECT_EQ(m_info.CallInterface(d), 0);
    MSG msg;
    EXPECT_EQ(m_info.PreTranslateMessage(&msg), 0);
    BOOL flag = TRUE;
    EXPECT_EQ(m_info.CreatePreviewDlg(&m_host, nullptr, flag), 0);  // no warning flag: silent
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Wrong number of parameters!", "Type mismatch!",
                                                 "Funktion 'PreTranslateMessage' nicht implementiert!"}));
}

TEST_F(KostraHost, LoadsOnceAndLooksTheRoutineUpEveryCall) {
    const int loaded = win::LoadedLibraryCount();
    EXPECT_EQ(m_info.SilentCalc(0), 0);
    const HMODULE first = m_info.hModule;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(m_info.SilentCalc(0), 0);
    EXPECT_EQ(m_info.hModule, first);
    EXPECT_LE(win::LoadedLibraryCount(), loaded + 1);
    m_info.ProcName = "noSuchRoutine";
    EXPECT_EQ(m_info.SilentCalc(0), 0);
    EXPECT_EQ(m_info.pInterfaceFunc, nullptr);
    // A host-program name in other letter case is a library name like any other.
    CProgInfo other;
    other.DLLName = "Kostra2005.exe";
    other.ProcName = "0x1234";
    EXPECT_EQ(other.SilentCalc(0), 0);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Interface im Modul " + kModule + " nicht gefunden",
                                                 "Modul Kostra2005.exe nicht gefunden"}));
}

TEST(ModuleLibrary, ExportsOnlyItsEntryPoints) {
    int status = -1;
    const std::string out = run("nm -D --defined-only " + kModule, &status);
    ASSERT_EQ(status, 0) << out;
    std::vector<std::string> exported;
    std::istringstream lines(out);
    std::string addr, kind, name;
    while (lines >> addr >> kind >> name)
        if (kind != "A") exported.push_back(name);  // version-node markers are not code
    EXPECT_EQ(exported, std::vector<std::string>{"interfaceFunc"});
}

TEST(KostraCommand, RunsACommandSequenceAndSavesTheDocument) {
    kostra::testing::TempDir dir;
    const std::string kostra = std::string(KOSTRA_BIN_DIR) + "/kostra";
    int status = -1;
    const std::string out =
        run(kostra + " call " + kModule +
                " CreateInputDlg 'CWnd*=window' -- CreateEmptyDoc 'CWnd*=%1' -- GetData 'CWnd*=%1' int=%2"
                " -- SilentCalc int=%2 -- save %2 " + dir.file("pos.qvx") + " -- PreTranslateMessage 'MSG*=0'",
            &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("SilentCalc -> 1"), std::string::npos) << out;
    EXPECT_NE(out.find("Funktion 'PreTranslateMessage' nicht implementiert!"), std::string::npos) << out;
    const QVDOMHANDLE doc = QVDOM_OpenDoc(dir.file("pos.qvx"));
    ASSERT_NE(doc, 0);
    EXPECT_NEAR(QVDOM_GetDouble(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result"), "A"), 0.15, 1e-12);
    QVDOM_CloseDoc(doc);

    EXPECT_NE(run(kostra + " --help", &status).find("usage: kostra call"), std::string::npos);
    EXPECT_EQ(status, 0);
    run(kostra + " call " + kModule + " SetData 'CWnd*=%9'", &status);
    EXPECT_EQ(status, 2);
}
