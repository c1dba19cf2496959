#pragma once
// The cases of a module's interface tests that every module built on the
// kit's main dialog and preview answers alike, written once over the
// module's description (see ModuleInterfaceHost.h), which adds:
//   static constexpr const char* kExample = "...";  // an example that calculates
//   static constexpr int kResultsTab = ...;         // the main dialog's results tab
//   static constexpr int kInputTab = ...;           // an input tab of the main dialog
//   // Where a calculation that leaves no "result" leaves the main dialog:
//   // kInputTab where the module returns to its input, kResultsTab where it
//   // stays and says so on its results page.
//   static constexpr int kTabWithoutResult = ...;
//   // What the results page shows, as text (a tree's items one a line);
//   // what it shows after a calculation that left no "result", and after
//   // one that stopped.
//   static std::string ResultsShown(Dlg&);
//   static constexpr const char* kNoResultShows = "...";
//   static constexpr const char* kStoppedShows = "...";
//   // Whether the module's data object calculates its own record in this
//   // process instead of calling the routine its program record names: then
//   // no routine of the test stands in for its calculation.
//   static constexpr bool kCalculatesItself = ...;
//   // Whether the preview has "bearbeiten" and "drucken" for its output tab.
//   static constexpr bool kOutputButtons = ...;
//   // Whether the position keeps the preview's 3D view; where, if it does.
//   static constexpr bool kStoresView = ...;
//   static std::vector<float>& StoredView(Dlg&);    // only with kStoresView
// A test program runs them for its module with
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, ModuleInterfaceCases, Module);
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModuleInterfaceHost.h"
#include "dialogkit/DialogLinks.h"
#include "graph3d/Control.h"

// Outside a namespace, so that a test program names the suite as it stands.
template <class Module>
class ModuleInterfaceCases : public kostra::testing::ModuleInterfaceHost<Module> {
protected:
    // The example in the main dialog with its preview, given as the host
    // gives a position; reading it says nothing.
    QVDOMHANDLE ShowExample() {
        const QVDOMHANDLE doc = this->OpenExample(Module::kExample, "pos.qvx");
        this->Open();
        if (this->HasFatalFailure()) return doc;
        EXPECT_EQ(this->Call("SetData", {{"CWnd*", this->wnd()}, {"int", doc}}), 1);
        std::vector<std::string> said;
        for (const ShownMessageBox& box : win::test::MessageBoxLog()) said.push_back(box.text);
        EXPECT_EQ(said, std::vector<std::string>{});
        return doc;
    }
};

TYPED_TEST_SUITE_P(ModuleInterfaceCases);

// A calculation that leaves no "result" runs once and leaves the main
// dialog where the module goes without results, the preview off a result
// tab, and the results page shows no results.
TYPED_TEST_P(ModuleInterfaceCases, ACalculationThatLeavesNoResult) {
    using Module = TypeParam;
    if constexpr (Module::kCalculatesItself) {
        GTEST_SKIP() << "the module's data object calculates its own record; no routine stands in for it";
    } else {
        const QVDOMHANDLE doc = this->ShowExample();
        ASSERT_FALSE(this->HasFatalFailure());

        this->routine = kostra::testing::CalcRoutine::kNoResult;
        this->dlg->SelectTab(Module::kResultsTab);
        EXPECT_EQ(this->calls, 1);
        EXPECT_EQ(this->dlg->GetCurrentTab(), Module::kTabWithoutResult);
        EXPECT_NE(this->preview->SelectedTab(), ModulePreviewDialog::kTabResult);
        EXPECT_EQ(Module::ResultsShown(*this->dlg), Module::kNoResultShows);
        QVDOM_CloseDoc(doc);
    }
}

// A calculation that stops stays on the results tab, which shows what the
// module shows in place of results ("Keine Rechenergebnisse" as the only
// item, where the results page is the kit's tree), and shows it again when
// the tab is entered anew with the input unchanged.
TYPED_TEST_P(ModuleInterfaceCases, ACalculationThatStops) {
    using Module = TypeParam;
    if constexpr (Module::kCalculatesItself) {
        GTEST_SKIP() << "the module's data object calculates its own record; no routine stands in for it";
    } else {
        const QVDOMHANDLE doc = this->ShowExample();
        ASSERT_FALSE(this->HasFatalFailure());

        this->routine = kostra::testing::CalcRoutine::kStop;
        this->dlg->SelectTab(Module::kResultsTab);
        EXPECT_EQ(this->calls, 1);
        EXPECT_EQ(this->dlg->GetCurrentTab(), Module::kResultsTab);
        EXPECT_EQ(Module::ResultsShown(*this->dlg), Module::kStoppedShows);

        this->dlg->SelectTab(Module::kInputTab);
        this->dlg->SelectTab(Module::kResultsTab);
        EXPECT_EQ(this->dlg->GetCurrentTab(), Module::kResultsTab);
        EXPECT_EQ(Module::ResultsShown(*this->dlg), Module::kStoppedShows);
        QVDOM_CloseDoc(doc);
    }
}

// The preview shows "bearbeiten" and "drucken" on its output tab only,
// whichever tab it comes from and goes to; a preview without them has no
// such windows at all.
TYPED_TEST_P(ModuleInterfaceCases, OutputButtonsOnTheOutputTabOnly) {
    using Module = TypeParam;
    using Preview = typename Module::Preview;
    const QVDOMHANDLE doc = this->ShowExample();
    ASSERT_FALSE(this->HasFatalFailure());
    Preview& preview = *this->preview;
    if constexpr (!Module::kOutputButtons) {
        EXPECT_EQ(preview.m_btnEdit.m_hWnd, nullptr);
        EXPECT_EQ(preview.m_btnPrint.m_hWnd, nullptr);
        QVDOM_CloseDoc(doc);
        return;
    }

    // Every other tab, the output tab, then the first again.
    const int output = preview.m_tabs.IndexOf(ModulePreviewDialog::kTabOutput);
    ASSERT_GE(output, 0);
    std::vector<int> walk;
    for (int tab = 0; tab < preview.m_tab.GetItemCount(); ++tab)
        if (tab != output) walk.push_back(tab);
    walk.push_back(output);
    walk.push_back(0);
    for (int tab : walk) {
        preview.m_tab.SetCurSel(tab);
        preview.ShowCurrentPage(FALSE);
        const bool shown = tab == output;
        EXPECT_EQ((preview.m_btnEdit.GetStyle() & WS_VISIBLE) != 0, shown) << tab;
        EXPECT_EQ((preview.m_btnPrint.GetStyle() & WS_VISIBLE) != 0, shown) << tab;
    }
    QVDOM_CloseDoc(doc);
}

// The 3D view saved keeps the control's parameters, and restoring with none
// stored leaves the view alone but redraws the 3D sketch on the 3D tab.
TYPED_TEST_P(ModuleInterfaceCases, TheStored3DView) {
    using Module = TypeParam;
    if constexpr (!Module::kStoresView) {
        GTEST_SKIP() << "the module keeps no 3D view with its positions";
    } else {
        const QVDOMHANDLE doc = this->ShowExample();
        ASSERT_FALSE(this->HasFatalFailure());
        auto& preview = *this->preview;
        this->dlg->SelectTab(Module::kInputTab);

        preview.SelectTab(ModulePreviewDialog::kTab3D, FALSE);
        preview.m_page3D.SavePerspective();
        const LONG count = preview.m_page3D.m_view.GetViewParamCount();
        std::vector<float>& stored = Module::StoredView(*this->dlg);
        EXPECT_EQ(stored.size(), static_cast<std::size_t>(count > 0 ? count : 0));
        stored.clear();
        preview.m_page3D.m_view.GetControl()->ClearCalls();
        preview.RestorePerspective3D();
        EXPECT_FALSE(preview.m_page3D.m_view.GetControl()->Calls().empty());
        QVDOM_CloseDoc(doc);
    }
}

// The host's commands aimed at a window that is not the module's main
// dialog leave everything alone: no preview is made for it, "SetData",
// "GetData", "Annotation" and "PosAnnotation" answer 1 and touch neither
// the dialog's data, the document nor the text, "CreateEmptyDoc" answers 0;
// and "GetData" for the main dialog writes into no document but its own.
TYPED_TEST_P(ModuleInterfaceCases, CommandsForAnotherWindowOrDocumentLeaveThemAlone) {
    using Module = TypeParam;
    this->Open();
    ASSERT_FALSE(this->HasFatalFailure());
    const std::int64_t host = this->Value(&this->host);
    const int windows = win::WindowCount();
    EXPECT_EQ(this->Call("CreatePreviewDlg", {{"CWnd*", host}, {"CWnd*", host}, {"BOOL", 1}}), 0);
    EXPECT_EQ(win::WindowCount(), windows);

    const QVDOMHANDLE doc = this->OpenExample(Module::kExample, "pos.qvx");
    EXPECT_EQ(this->Call("SetData", {{"CWnd*", host}, {"int", doc}}), 1);
    EXPECT_EQ(this->dlg->m_data.m_hDoc, 0);
    std::string text = "unberührt";
    for (const char* command : {"Annotation", "PosAnnotation"})
        for (int set : {1, 0}) {
            EXPECT_EQ(this->Call(command, {{"CWnd*", host}, {"CString*", this->Value(&text)}, {"BOOL", set}}), 1);
            EXPECT_EQ(text, "unberührt") << command << set;
        }
    EXPECT_NE(this->dlg->m_data.m_posDesc, "unberührt");
    EXPECT_EQ(this->Call("CreateEmptyDoc", {{"CWnd*", host}}), 0);

    // The main dialog with the position and a description of its own.
    EXPECT_EQ(this->Call("SetData", {{"CWnd*", this->wnd()}, {"int", doc}}), 1);
    EXPECT_EQ(this->dlg->m_data.m_hDoc, doc);
    std::string description = "Position der Schnittstelle";
    EXPECT_EQ(this->Call("PosAnnotation", {{"CWnd*", this->wnd()}, {"CString*", this->Value(&description)}, {"BOOL", 1}}),
              1);
    ASSERT_TRUE(QVDOM_SaveDocAs(doc, this->dir.file("pos.qvx")));
    const std::string before = kostra::testing::ReadWholeFile(this->dir.file("pos.qvx"));
    EXPECT_EQ(this->Call("GetData", {{"CWnd*", host}, {"int", doc}}), 1);
    const QVDOMHANDLE other = this->OpenExample(Module::kExample, "other.qvx");
    ASSERT_TRUE(QVDOM_SaveDocAs(other, this->dir.file("other.qvx")));
    const std::string otherBefore = kostra::testing::ReadWholeFile(this->dir.file("other.qvx"));
    EXPECT_EQ(this->Call("GetData", {{"CWnd*", this->wnd()}, {"int", other}}), 1);
    ASSERT_TRUE(QVDOM_SaveDocAs(other, this->dir.file("other.qvx")));
    EXPECT_EQ(kostra::testing::ReadWholeFile(this->dir.file("other.qvx")), otherBefore);
    QVDOM_CloseDoc(other);
    ASSERT_TRUE(QVDOM_SaveDocAs(doc, this->dir.file("pos.qvx")));
    EXPECT_EQ(kostra::testing::ReadWholeFile(this->dir.file("pos.qvx")), before);
    // Its own document takes what the dialog holds.
    EXPECT_EQ(this->Call("GetData", {{"CWnd*", this->wnd()}, {"int", doc}}), 1);
    EXPECT_EQ(QVDOM_GetString(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "posDesc"), description);
    std::vector<std::string> said;
    for (const ShownMessageBox& box : win::test::MessageBoxLog()) said.push_back(box.text);
    EXPECT_EQ(said, std::vector<std::string>{});
    QVDOM_CloseDoc(doc);
}

REGISTER_TYPED_TEST_SUITE_P(ModuleInterfaceCases, ACalculationThatLeavesNoResult, ACalculationThatStops,
                            OutputButtonsOnTheOutputTabOnly, TheStored3DView,
                            CommandsForAnotherWindowOrDocumentLeaveThemAlone);
