#pragma once
// The cases of a module's interface tests that every module built on the
// shared main dialog and preview answers alike, written once over the
// module's description (see ModuleInterfaceHost.h), which adds:
//   static constexpr const char* kExample = "...";  // an example that calculates
//   static constexpr int kResultsTab = ...;         // the main dialog's results tab
//   static constexpr int kInputTab = ...;           // where a calculation without result returns to
// A test program runs them for its module with
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, ModuleInterfaceCases, Module);
#include <gtest/gtest.h>

#include "ModuleInterfaceHost.h"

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

REGISTER_TYPED_TEST_SUITE_P(ModuleInterfaceCases, ResultsWithoutResultReturnToTheInputTab);
