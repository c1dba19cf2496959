// The host's commands as the module answers them, in process: the main
// dialog's shell with its tabs, annotations and position documents (the
// protocol checks of every module are host/tests/ModuleProtocolTest.cpp).
#include "rova/RovaInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Expectations.h"
#include "rova/CRovaData.h"
#include "rovacalc/tests/RovaTestPositions.h"
#include "frame/InterfaceCallDoc.h"
#include "rova/CRovaDlg.h"
#include "win/CWnd.h"
#include "win/msgbox.h"

namespace {

using Texts = std::vector<std::string>;
using Params = std::vector<std::pair<const char*, std::int64_t>>;

Texts Messages() { return kostra::testing::TextsOf(win::test::MessageBoxLog()); }

std::int64_t Call(const char* action, const Params& params, int warn = 1) {
    const QVDOMHANDLE doc = CreateInterfaceDoc(action, warn);
    for (const auto& [type, value] : params) AddInterfaceParam(doc, type, value);
    const std::int64_t result = RovaInterface(doc);
    QVDOM_CloseDoc(doc);
    return result;
}

template <class T>
std::int64_t Value(T* p) {
    return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(p));
}

class RovaInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::ResetMessageBoxes();
        m_host.CreateWnd(nullptr, 0, CRect(0, 0, 800, 600), "Host", 0);
    }
    void TearDown() override { win::test::ResetMessageBoxes(); }
    CWnd m_host;
};

}  // namespace

TEST_F(RovaInterfaceTest, MainDialogShell) {
    CRovaData a;
    rova_test::TBeam(a);
    for (int i = 0; i < 6; ++i) a.rec.ein.m_Anmerkungen[static_cast<std::size_t>(i)] = "Reiter " + std::to_string(i);
    a.m_posDesc = "Unterzug";
    const QVDOMHANDLE doc = rova_test::MakeDocument(a);

    auto* dlg = reinterpret_cast<CRovaDlg*>(
        static_cast<std::uintptr_t>(Call("CreateInputDlg", {{"CWnd*", Value(&m_host)}})));
    ASSERT_NE(dlg, nullptr);
    EXPECT_STREQ(dlg->GetRuntimeClass()->m_lpszClassName, "CRovaDlg");
    EXPECT_EQ(dlg->GetParent(), &m_host);
    EXPECT_EQ(dlg->GetTemplateId(), 9002u);
    const std::int64_t wnd = Value(static_cast<CWnd*>(dlg));

    // Until "SetData" the first tab is selected: an annotation is its own.
    EXPECT_EQ(dlg->GetCurSel(), 0);
    std::string text = "vorher";
    EXPECT_EQ(Call("Annotation", {{"CWnd*", wnd}, {"CString*", Value(&text)}, {"BOOL", 1}}), 1);
    EXPECT_EQ(dlg->m_data.rec.ein.m_Anmerkungen[0], "vorher");
    // No tab selected: an annotation neither changes nor is read.
    dlg->SetCurSel(-1);
    text = "danach";
    EXPECT_EQ(Call("Annotation", {{"CWnd*", wnd}, {"CString*", Value(&text)}, {"BOOL", 0}}), 1);
    EXPECT_EQ(text, "danach");
    EXPECT_EQ(Call("Annotation", {{"CWnd*", wnd}, {"CString*", Value(&text)}, {"BOOL", 1}}), 1);
    EXPECT_EQ(dlg->m_data.rec.ein.m_Anmerkungen[0], "vorher");

    // (A window of another class reads nothing: the shared interface cases.)
    EXPECT_EQ(Call("SetData", {{"CWnd*", wnd}, {"int", doc}}), 1);
    EXPECT_EQ(dlg->m_data.m_hDoc, doc);
    EXPECT_EQ(dlg->m_data.rec.ein.m_Querschnitt, CRovaData::kPlattenbalken);
    EXPECT_EQ(dlg->GetCurSel(), CRovaDlg::kStartTab);
    EXPECT_EQ(Call("Annotation", {{"CWnd*", wnd}, {"CString*", Value(&text)}, {"BOOL", 0}}), 1);
    EXPECT_EQ(text, "Reiter 2");

    // Per tab: stored on tab 3, read back on tab 3; tab 4 keeps its own.
    dlg->SetCurSel(3);
    text = "Lager B";
    Call("Annotation", {{"CWnd*", wnd}, {"CString*", Value(&text)}, {"BOOL", 1}});
    dlg->SetCurSel(4);
    Call("Annotation", {{"CWnd*", wnd}, {"CString*", Value(&text)}, {"BOOL", 0}});
    EXPECT_EQ(text, "Reiter 4");
    dlg->SetCurSel(3);
    Call("Annotation", {{"CWnd*", wnd}, {"CString*", Value(&text)}, {"BOOL", 0}});
    EXPECT_EQ(text, "Lager B");

    std::string pos;
    EXPECT_EQ(Call("PosAnnotation", {{"CWnd*", wnd}, {"CString*", Value(&pos)}, {"BOOL", 0}}), 1);
    EXPECT_EQ(pos, "Unterzug");
    pos = "Unterzug Achse B";
    Call("PosAnnotation", {{"CWnd*", wnd}, {"CString*", Value(&pos)}, {"BOOL", 1}});
    EXPECT_EQ(dlg->m_data.m_posDesc, "Unterzug Achse B");

    // "GetData" writes the data object's own document (no other one: the
    // shared interface cases).
    EXPECT_EQ(Call("GetData", {{"CWnd*", wnd}, {"int", doc}}), 1);
    const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
    EXPECT_EQ(QVDOM_GetString(input, "Anmerkung_3"), "Lager B");
    EXPECT_EQ(QVDOM_GetString(input, "posDesc"), "Unterzug Achse B");
    // The tab is remembered for the document: reading it again selects it.
    dlg->SetCurSel(0);
    Call("SetData", {{"CWnd*", wnd}, {"int", doc}});
    EXPECT_EQ(dlg->GetCurSel(), 3);

    const std::int64_t empty = Call("CreateEmptyDoc", {{"CWnd*", wnd}});
    EXPECT_NE(empty, 0);
    EXPECT_NE(QVDOM_GetRootElement(empty), 0);
    QVDOM_CloseDoc(empty);
    EXPECT_TRUE(Messages().empty());

    dlg->DestroyWindow();
    delete dlg;
    QVDOM_CloseDoc(doc);
}
