#pragma once
// The cases of a module's interface tests that every module built on the
// shared main dialog and preview answers alike, written once over the
// module's description (see ModuleInterfaceHost.h), which adds:
//   static constexpr const char* kExample = "...";  // an example that calculates
//   static constexpr int kResultsTab = ...;         // the main dialog's results tab
//   static constexpr int kInputTab = ...;           // where a calculation without result returns to
//   static std::vector<float>& StoredView(Dlg&);    // the position's stored 3D view
// A test program runs them for its module with
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, ModuleInterfaceCases, Module);
#include <gtest/gtest.h>

#include <vector>

#include "ModuleInterfaceHost.h"
#include "graph3d/Control.h"

// Outside a namespace, so that a test program names the suite as it stands.
template <class Module>
class ModuleInterfaceCases : public kostra::testing::ModuleInterfaceHost<Module> {};

TYPED_TEST_SUITE_P(ModuleInterfaceCases);

// A calculation that leaves no "result" returns to the module's input tab
// and leaves the preview off its result tab; one that stops shows
// "Keine Rechenergebnisse" as the results page's only item.
TYPED_TEST_P(ModuleInterfaceCases, ResultsWithoutResultReturnToTheInputTab) {
    using Module = TypeParam;
    const QVDOMHANDLE doc = this->OpenExample(Module::kExample, "pos.qvx");
    this->Open();
    ASSERT_FALSE(this->HasFatalFailure());
    this->Call("SetData", {{"CWnd*", this->wnd()}, {"int", doc}});

    this->routine = kostra::testing::CalcRoutine::kNoResult;
    this->dlg->SelectTab(Module::kResultsTab);
    EXPECT_EQ(this->dlg->GetCurrentTab(), Module::kInputTab);
    EXPECT_NE(this->preview->SelectedTab(), Module::Preview::kTabResult);

    this->routine = kostra::testing::CalcRoutine::kStop;
    this->dlg->SelectTab(Module::kResultsTab);
    EXPECT_EQ(this->dlg->GetCurrentTab(), Module::kResultsTab);
    EXPECT_EQ(this->firstTreeItem(), "Keine Rechenergebnisse");
    EXPECT_EQ(this->dlg->m_resuPage.m_tree.GetCount(), 1u);
    QVDOM_CloseDoc(doc);
}

// The preview shows "bearbeiten" and "drucken" on its output tab only,
// whichever tab it comes from; the 3D view saved keeps the control's
// parameters, and restoring with none stored leaves the view alone but
// redraws the 3D sketch on the 3D tab.
TYPED_TEST_P(ModuleInterfaceCases, OutputButtonsAndThe3DView) {
    using Module = TypeParam;
    using Preview = typename Module::Preview;
    const QVDOMHANDLE doc = this->OpenExample(Module::kExample, "pos.qvx");
    this->Open();
    ASSERT_FALSE(this->HasFatalFailure());
    this->Call("SetData", {{"CWnd*", this->wnd()}, {"int", doc}});
    Preview& preview = *this->preview;

    for (int tab : {0, 1, 3, 2}) {
        preview.m_tab.SetCurSel(tab);
        preview.ShowCurrentPage(FALSE);
        const bool output = tab == Preview::kTabOutput;
        EXPECT_EQ((preview.m_btnEdit.GetStyle() & WS_VISIBLE) != 0, output) << tab;
        EXPECT_EQ((preview.m_btnPrint.GetStyle() & WS_VISIBLE) != 0, output) << tab;
    }
    this->dlg->SelectTab(Module::kInputTab);

    preview.SelectTab(Preview::kTab3D, FALSE);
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

REGISTER_TYPED_TEST_SUITE_P(ModuleInterfaceCases, ResultsWithoutResultReturnToTheInputTab, OutputButtonsAndThe3DView);
